// The start-up font thread. Reading the font configuration on it brought
// the menu from 1.32x to 1.25x the bare Qt program's start-up time, about
// 7 ms earlier (7182e1f, 2026-12-20); measuring the menu's fonts on it too
// took the menu's first paint from about 15 to 11 ms (335cfd5); the figures
// in full in FontWarmup.h. Measured by:
//   python3 bench/startup.py
#include "app/FontWarmup.h"

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#ifdef __GLIBC__
#include <pthread.h>
#include <sched.h>
#endif
#include <QCoreApplication>
#include <QFontMetrics>

namespace {

// The menu's first paint finds the fonts it needs ready. Its captions are
// the first text measured or drawn, so that paint would otherwise read the
// system's font configuration (some fifty XML files and the font caches),
// list the installed fonts, work out the fall-back fonts for the menu's two
// faces and open their font files. That is done here on a thread of its own:
// the configuration is read from before the application object is made (its
// connection to the display is mostly waiting), and the menu's two fonts are
// measured once start-up hands them over, while the windows are made and
// mapped. The font library and Qt's font database are thread-safe, and what
// the thread finds is shared (its own font engines end with it). Where the
// font library is not loaded with the program, the thread only measures the
// fonts.
class MenuFontLoader {
public:
    // Starts the thread (once): it reads the font configuration, then waits
    // for the fonts to measure.
    static void begin()
    {
        Loader& l = loader();
        const std::lock_guard<std::mutex> lock(l.mutex);
        if (l.started)
            return;
        l.started = true;
        l.thread = std::thread(run);
        keepOffThisProcessor(l.thread);
    }
    // Hands the menu's fonts to the thread (once). They are made by the
    // caller (they follow the layout scale) and handed over whole: the thread
    // is the only one to use them.
    static void measure(QFont caption, QFont banner)
    {
        begin();
        Loader& l = loader();
        {
            const std::lock_guard<std::mutex> lock(l.mutex);
            if (l.handed)
                return;
            l.handed = true;
            l.fonts.emplace(std::move(caption), std::move(banner));
        }
        l.wake.notify_one();
        // Fonts are released with the application: never while the thread
        // is still working with them.
        qAddPostRoutine(finish);
    }
    // Ends the thread: fonts not yet taken up are no longer measured.
    static void finish()
    {
        Loader& l = loader();
        {
            const std::lock_guard<std::mutex> lock(l.mutex);
            l.cancelled = true;
        }
        l.wake.notify_one();
        if (l.thread.joinable())
            l.thread.join();
        // Fonts handed over too late are released here, with the application.
        l.fonts.reset();
    }

private:
    struct Loader {
        std::mutex mutex;
        std::condition_variable wake;
        std::optional<std::pair<QFont, QFont>> fonts;
        bool started = false;
        bool handed = false;
        bool cancelled = false;
        std::thread thread;
        // A thread still waiting when the program ends without a menu (it
        // has never touched Qt) is ended with it.
        ~Loader() { finish(); }
    };
    // A new thread starts on its maker's processor, and there it took turns
    // with the main thread while the application object was being made (the
    // main thread waited some 4 ms for its processor). The thread is kept to
    // the program's other processors, where there are any.
    static void keepOffThisProcessor(std::thread& t)
    {
#ifdef __GLIBC__
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
            return;
        const int here = sched_getcpu();
        if (here < 0 || !CPU_ISSET(here, &allowed))
            return;
        CPU_CLR(here, &allowed);
        pthread_setaffinity_np(t.native_handle(), sizeof allowed, &allowed);
#else
        (void)t;
#endif
    }
    static Loader& loader()
    {
        static Loader l;
        return l;
    }
    static void run()
    {
        using Init = int (*)();
        if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
            init();
        Loader& l = loader();
        std::unique_lock<std::mutex> lock(l.mutex);
        l.wake.wait(lock, [&l] { return l.fonts.has_value() || l.cancelled; });
        if (l.cancelled)
            return;
        const auto fonts = std::move(*l.fonts);
        l.fonts.reset();
        lock.unlock();
        QFontMetrics(fonts.first).height();
        QFontMetrics(fonts.second).height();
    }
};

} // namespace

void BeginFontWarmup()
{
    MenuFontLoader::begin();
}

void WarmUpMenuFonts(QFont caption, QFont banner)
{
    MenuFontLoader::measure(std::move(caption), std::move(banner));
}

void EndFontWarmup()
{
    MenuFontLoader::finish();
}
