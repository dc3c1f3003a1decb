#include "app/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include "app/Backdrop.h"
#include "app/MenuMain.h"
#include "common/Currency.h"
#include "common/Navigation.h"
#include "common/PersonalSettings.h"
#include "common/ProgramFiles.h"
#include "common/Printing.h"
#include "common/SharedState.h"

namespace {

// Runs `action` once, from the event loop, after the watched window's first paint.
class FirstPaint : public QObject {
public:
    FirstPaint(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_action) {
            obj->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_action();
                m_action = nullptr;
            });
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

MenuMain* StartUp()
{
    SharedState& s = State();
    // Files named without a path (help guides, samples) are looked up in the
    // program's own directory, or in its share/pelbrook when installed.
    QDir::setCurrent(ProgramDataFolder());
    // Asking the printer system can take a while; the menu does not wait for
    // it, and until the answer 59 lines per page stand.
    s.PageLines = 59;
    ReadPersonalSettings();
    auto* backdrop = new Bakgnd;
    backdrop->show();
    auto* menu = new MenuMain;
    ShowUserName();
    menu->show();
    menu->raise();
    menu->activateWindow();
    // The printer is asked once the menu has been drawn, so the user never
    // waits for it.
    auto* afterFirstPaint = new FirstPaint(menu, [] { State().PageLines = int16_t(StartupPageLines()); });
    menu->installEventFilter(afterFirstPaint);
    return menu;
}
