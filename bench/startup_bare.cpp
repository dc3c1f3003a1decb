// The floor for start-up: a bare Qt Widgets program showing two empty windows.
#include <QApplication>
#include <QWidget>
#include "QuitOnPaint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget back;
    back.resize(948, 636);
    back.show();
    QWidget front;
    front.resize(948, 636);
    QuitOnPaint quit(argc, argv);
    front.installEventFilter(&quit);
    front.show();
    return app.exec();
}
