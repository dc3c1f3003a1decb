#include "app/StartUp.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include "app/AppNavigator.h"
#include "app/Backdrop.h"
#include "app/CommandLine.h"
#include "app/FontWarmup.h"
#include "app/MenuMain.h"
#include "app/Translations.h"
#include "common/AccessibleNames.h"
#include "common/Currency.h"
#include "common/Navigation.h"
#include "common/PersonalSettings.h"
#include "common/ProgramFiles.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/StyleSettings.h"
#include "common/Ui.h"

namespace {

// Runs `later` from the event loop once `w` has been painted the first time.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* w, void (*later)()) : QObject(w), m_later(later) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            obj->removeEventFilter(this);
            QTimer::singleShot(0, m_later);
            deleteLater();
        }
        return false;
    }

private:
    void (*m_later)();
};

// Looking the icon up in the icon theme reads the theme's index file (the
// fallback theme's lists some 650 folders): about a megabyte of short-lived
// allocations. Made after the menu's first paint, nothing reuses that memory
// afterwards, and the C library keeps it in the heap below the menu's live
// data; it is given back to the system once the icon is set.
void ReleaseFreedHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void AfterMenuShown()
{
    EndFontWarmup();
    SetApplicationIcon();
    QTimer::singleShot(0, ReleaseFreedHeap);
}

} // namespace

void StartFontConfiguration()
{
    BeginFontWarmup();
}

MenuMain* StartUp()
{
    // Files named without a path (help guides, samples) are looked up in the
    // program's own directory, or in its share/pelbrook when installed.
    QDir::setCurrent(ProgramDataFolder());
    InstallAppNavigator();
    // Asking the printer system loads it and can take a while: it is asked
    // for its lines per page by the first printout, and until then 59 stand.
    MeasurePageLinesOnFirstUse();
    ReadPersonalSettings();
    // The number style and the language sit beside the personal settings.
    LoadStyleSettings();
    InstallTranslation(StartUpLanguage());
    // Entry boxes and grids get names a screen reader reads out.
    InstallAccessibleNames();
    // On a screen smaller than the stage every window is drawn smaller.
    Ui::FitLayoutToScreen();
    WarmUpMenuFonts(Ui::Font(9.75), Ui::SerifFont(24));
    auto* backdrop = new Bakgnd;
    backdrop->show();
    auto* menu = new MenuMain;
    // The window icon's pictures and the icon theme are read once the menu
    // is on the screen.
    new AfterFirstPaint(menu, AfterMenuShown);
    ShowUserName();
    menu->show();
    menu->raise();
    menu->activateWindow();
    return menu;
}
