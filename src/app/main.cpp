/*
 * Runs the program in one of two ways: arguments that have a reply are answered on the console and
 * end the process, otherwise the desktop application starts and runs its event loop. The display
 * check stands between the two, so a reply still works where no display exists.
 */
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
    if (CommandLineReplies(args)) {
        // Answered without a display: a plain application object finds the
        // program's folder and the settings path.
        QCoreApplication app(argc, argv);
        SetApplicationIdentity();
        // With no reply the block ends and destroys `app`, as it must before Application is made:
        // Qt allows one application object at a time.
        if (const auto reply = ReplyToCommandLine(QCoreApplication::arguments())) {
            std::fputs(reply->text.toLocal8Bit().constData(), reply->status == 0 ? stdout : stderr);
            return reply->status;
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
    // Otherwise Qt would end the event loop once the last visible window closes, for instance
    // while one screen gives way to the next.
    QApplication::setQuitOnLastWindowClosed(false);
    SetBeepHandler([] { QApplication::beep(); });
    StartUp();
    return app.exec();
}
