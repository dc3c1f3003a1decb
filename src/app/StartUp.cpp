#include "app/StartUp.h"

#include <dlfcn.h>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include "app/AppNavigator.h"
#include "app/Backdrop.h"
#include "app/CommandLine.h"
#include "app/MenuMain.h"
#include "common/Currency.h"
#include "common/Navigation.h"
#include "common/PersonalSettings.h"
#include "common/ProgramFiles.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/Ui.h"

namespace {

// Runs `later` from the event loop once `w` has been painted the first time.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* w, void (*later)()) : QObject(w), m_later(later) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            obj->removeEventFilter(this);
            QTimer::singleShot(0, m_later);
            deleteLater();
        }
        return false;
    }

private:
    void (*m_later)();
};

// The system's font configuration (some fifty XML files and the font caches)
// is read the first time a text is measured or drawn: for the menu, inside
// its first paint. Read on a thread of its own while the windows are made
// and mapped, it is ready by then. The font library is thread-safe and
// loaded with the program (the GUI library links it); where it is not,
// nothing is done and the paint reads it as before.
class FontConfigReader {
public:
    static void start()
    {
        static bool started = false;
        if (started)
            return;
        started = true;
        using Init = int (*)();
        const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
        if (!init)
            return;
        thread() = std::thread(init);
        // The configuration is released with the application: never while
        // it is still being read.
        qAddPostRoutine(finish);
    }
    static void finish()
    {
        if (thread().joinable())
            thread().join();
    }

private:
    static std::thread& thread()
    {
        static std::thread t;
        return t;
    }
};

// Looking the icon up in the icon theme reads the theme's index file (the
// fallback theme's lists some 650 folders): about a megabyte of short-lived
// allocations. Made after the menu's first paint, nothing reuses that memory
// afterwards, and the C library keeps it in the heap below the menu's live
// data; it is given back to the system once the icon is set.
void ReleaseFreedHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void AfterMenuShown()
{
    FontConfigReader::finish();
    SetApplicationIcon();
    QTimer::singleShot(0, ReleaseFreedHeap);
}

} // namespace

MenuMain* StartUp()
{
    FontConfigReader::start();
    // Files named without a path (help guides, samples) are looked up in the
    // program's own directory, or in its share/pelbrook when installed.
    QDir::setCurrent(ProgramDataFolder());
    InstallAppNavigator();
    // Asking the printer system loads it and can take a while: it is asked
    // for its lines per page by the first printout, and until then 59 stand.
    MeasurePageLinesOnFirstUse();
    ReadPersonalSettings();
    // On a screen smaller than the stage every window is drawn smaller.
    Ui::FitLayoutToScreen();
    auto* backdrop = new Bakgnd;
    backdrop->show();
    auto* menu = new MenuMain;
    // The window icon's pictures and the icon theme are read once the menu
    // is on the screen.
    new AfterFirstPaint(menu, AfterMenuShown);
    ShowUserName();
    menu->show();
    menu->raise();
    menu->activateWindow();
    return menu;
}
