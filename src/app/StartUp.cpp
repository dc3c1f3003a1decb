#include "app/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include "app/Backdrop.h"
#include "app/MenuMain.h"
#include "common/Currency.h"
#include "common/Navigation.h"
#include "common/PersonalSettings.h"
#include "common/Printing.h"
#include "common/SharedState.h"

MenuMain* StartUp()
{
    SharedState& s = State();
    // Files named without a path (settings, help guides, samples) are looked
    // up in the program's own directory.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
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
    QTimer::singleShot(0, menu, [] { State().PageLines = int16_t(StartupPageLines()); });
    return menu;
}
