#include "app/Application.h"

#include <cstdio>
#include <exception>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include "common/Messages.h"

namespace {

int g_faults = 0;
bool g_reportPending = false;

// The message is shown from the event loop, after the event that failed has
// returned: a fault inside a paint or a layout never opens a box inside it,
// and a burst of faults gives one message.
void ReportLater()
{
    if (g_reportPending)
        return;
    g_reportPending = true;
    QPointer<QWidget> where(QApplication::activeWindow());
    QTimer::singleShot(0, qApp, [where] {
        ShowMessage(where.data(), Application::tr("Wrong entry, try again"), Application::tr("Help"));
        g_reportPending = false;
    });
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ++g_faults;
        std::fprintf(stderr, "Pelbrook: an event handler failed: %s\n", e.what());
    } catch (...) {
        ++g_faults;
        std::fprintf(stderr, "Pelbrook: an event handler failed\n");
    }
    ReportLater();
    return false;
}

int Application::escapedFaults()
{
    return g_faults;
}
