// The program's own start-up (backdrop and main menu, as main.cpp starts
// them), ending at the menu's first paint.
#include <QApplication>
#include "QuitOnPaint.h"
#include "app/CommandLine.h"
#include "app/MenuMain.h"
#include "app/StartUp.h"
#include "common/NumberFormat.h"

int main(int argc, char* argv[])
{
    StartFontConfiguration();
    QApplication app(argc, argv);
    SetApplicationIdentity();
    QApplication::setQuitOnLastWindowClosed(false);
    SetBeepHandler([] { QApplication::beep(); });
    MenuMain* menu = StartUp();
    QuitOnPaint quit(argc, argv);
    menu->installEventFilter(&quit);
    return app.exec();
}
