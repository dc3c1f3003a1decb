#pragma once
// The end of start-up for whole-process timing: the first paint of the last
// window shown. By default the program ends there (launch to "the last
// window is on the screen"); started with --stay it writes "painted" on its
// output at that moment and keeps running, so that its memory can be read
// while it stands at its first screen.
#include <cstdio>
#include <cstring>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitOnPaint : public QObject {
public:
    QuitOnPaint(int argc, char** argv)
    {
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], "--stay") == 0)
                m_stay = true;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || m_done)
            return false;
        m_done = true;
        if (!m_stay) {
            QCoreApplication::exit(0);
            return false;
        }
        // Written once the paint has been handled.
        QMetaObject::invokeMethod(
            this,
            [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_stay = false;
    bool m_done = false;
};
