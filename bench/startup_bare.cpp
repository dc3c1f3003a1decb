// The floor for start-up: a bare Qt Widgets program showing two empty windows.
#include <QApplication>
#include "BareWindows.h"
#include "QuitOnPaint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindows windows;
    QuitOnPaint quit(argc, argv);
    windows.front.installEventFilter(&quit);
    windows.front.show();
    return app.exec();
}
