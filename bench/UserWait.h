#pragma once
// Timing what the user waits for: from a click until the widget that shows
// its result has been repainted and the window put on the screen (the end of
// the event whose handling painted it), in this process or in a freshly
// started copy of it. Work the program does in later events (a timer that
// runs after the paint) is not waited for. Every timed click comes after a
// pause, as a person's clicks do: what the program and the display server
// still had to finish from the click before is not counted in the next one.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QWidget>

namespace UserWait {

class PaintLog;

// The application the benchmarks run in: it knows when the outermost event
// being handled (the update request or exposure that paints a window and
// flushes it to the screen) is done.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override;
    static inline PaintLog* log = nullptr;

private:
    int m_depth = 0;
};

// Notes every widget that receives a paint event while it is installed, and
// when the event in whose handling a widget was painted ended.
class PaintLog : public QObject {
public:
    PaintLog() : m_previous(Application::log)
    {
        qApp->installEventFilter(this);
        Application::log = this;
    }
    ~PaintLog() override
    {
        qApp->removeEventFilter(this);
        Application::log = m_previous;
    }
    bool painted(const QObject* w) const { return m_painted.contains(w); }
    // The nanoseconds of `clock` when the event that painted `w` ended; -1
    // when unknown (another application class, or not painted).
    qint64 shownAt(const QObject* w) const { return m_shown.value(w, -1); }
    void outermostEventDone(qint64 ns)
    {
        for (const QObject* w : std::as_const(m_pending))
            m_shown.insert(w, ns);
        m_pending.clear();
    }
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            m_painted.insert(obj);
            if (!m_shown.contains(obj))
                m_pending.insert(obj);
        }
        return false;
    }

private:
    PaintLog* m_previous;
    QSet<const QObject*> m_painted;
    QSet<const QObject*> m_pending;
    QHash<const QObject*, qint64> m_shown;
};

inline bool Application::notify(QObject* receiver, QEvent* e)
{
    ++m_depth;
    const bool done = QApplication::notify(receiver, e);
    if (--m_depth == 0 && log && log->clock.isValid())
        log->outermostEventDone(log->clock.nsecsElapsed());
    return done;
}

// Processes events until `w` has been painted (its paint event handled), or
// two seconds went by; false then.
inline bool UntilPainted(const PaintLog& log, const QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while (!log.painted(w)) {
        if (t.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Handles events for `ms` milliseconds: far less than any person takes
// between seeing a result and the next click, and long enough for the timers
// a result sets off and for the display server to take the last frame. The
// wait keeps handling events without sleeping, so the processor does not go
// idle: on a shared machine how long it takes to come back would be a
// large, random part of the next figure.
inline void Pause(int ms = 15)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents();
}

// Milliseconds `work` takes, started after a pause.
inline double AfterPause(const std::function<void()>& work)
{
    Pause();
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// Shows `w` and waits for its first paint (and what follows it).
inline void ShowAndSettle(QWidget* w, const QWidget* paintedPart)
{
    PaintLog log;
    w->show();
    UntilPainted(log, paintedPart ? paintedPart : w);
    Pause();
}

// Milliseconds from `click` (after a pause) until the widget `shown()` names
// (asked after the click) has been repainted; a negative figure when it never
// was.
inline double ClickToPaint(const std::function<void()>& click, const std::function<const QWidget*()>& shown)
{
    Pause();
    PaintLog log;
    log.clock.start();
    click();
    const QWidget* w = shown();
    if (!w || !UntilPainted(log, w))
        return -1;
    const qint64 at = log.shownAt(w);
    return double(at >= 0 ? at : log.clock.nsecsElapsed()) / 1e6;
}

// Scenarios a fresh copy of the program runs once: each returns the
// milliseconds measured (negative on failure).
using Scenario = std::function<double()>;
inline std::map<std::string, Scenario>& Scenarios()
{
    static std::map<std::string, Scenario> all;
    return all;
}

// Runs `name` in a new process of this program (same platform, same
// environment) and returns the milliseconds it measured.
inline double InFreshProcess(const std::string& name)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), QString::fromStdString(name)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    bool ok = false;
    const double ms = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

// A benchmark of one scenario in fresh processes: one run per repetition,
// so the median is over separate program starts.
inline void RegisterFresh(const std::string& name, Scenario s, int runs = 10)
{
    Scenarios()[name] = std::move(s);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [name](benchmark::State& st) {
                                     for (auto _ : st) {
                                         const double ms = InFreshProcess(name);
                                         if (ms < 0) {
                                             st.SkipWithError("the fresh process measured nothing");
                                             break;
                                         }
                                         st.SetIterationTime(ms / 1000.0);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(runs)
        ->ReportAggregatesOnly(true);
}

// The program's main: `--once NAME` runs one scenario and prints its
// figure; otherwise the benchmarks run. Offscreen unless QT_QPA_PLATFORM
// says otherwise (xcb under xvfb-run for the OpenGL figures).
inline int Main(int argc, char** argv, const std::function<void()>& registerAll,
                benchmark::BenchmarkReporter* reporter = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    registerAll();
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0) {
        const auto it = Scenarios().find(argv[2]);
        if (it == Scenarios().end())
            return 2;
        const double ms = it->second();
        std::printf("%.4f\n", ms);
        return ms < 0 ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace UserWait
