#include <cstdio>
#include "app/Application.h"
#include "app/StartUp.h"
#include "common/NumberFormat.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "Pelbrook Ver95 is a desktop program and needs a display, but none was found.\n"
                     "Start it from a desktop session, or without one through a virtual display:\n"
                     "  xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelbrook Ver95"));
    QApplication::setOrganizationName(QStringLiteral("Pelbrook"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetBeepHandler([] { QApplication::beep(); });
    StartUp();
    return app.exec();
}
