#pragma once
// Ends the program at the first paint of a window: start-up timing of whole
// processes measures launch to "the last window is on the screen".
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitOnPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QCoreApplication::exit(0);
        return false;
    }
};
