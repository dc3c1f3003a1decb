#include <cstdio>
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "common/NumberFormat.h"

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.contains(QLatin1String("--version")) || args.contains(QLatin1String("--help"))
        || args.contains(QLatin1String("-h"))) {
        // Answered without a display: a plain application object finds the
        // program's folder and the settings path.
        QCoreApplication app(argc, argv);
        SetApplicationIdentity();
        if (const auto text = CommandLineAnswer(QCoreApplication::arguments())) {
            std::fputs(text->toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "Pelbrook Ver95 is a desktop program and needs a display, but none was found.\n"
                     "Start it from a desktop session, or without one through a virtual display:\n"
                     "  xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    StartFontConfiguration();
    Application app(argc, argv);
    SetApplicationIdentity();
    QApplication::setQuitOnLastWindowClosed(false);
    SetBeepHandler([] { QApplication::beep(); });
    StartUp();
    return app.exec();
}
