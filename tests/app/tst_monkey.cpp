// A monkey on the whole program: from the main menu, random clicks on the
// visible enabled buttons, option buttons and grid cells, random keys to the
// focus, random close requests and random answers to every message, on
// whichever window a user could reach at that moment (the modal dialog when
// one is up). It fails on a crash, an exception that reached the
// application (the application reports it as a wrong entry and goes on;
// with PELBROOK_MONKEY_LENIENT=1 the run only lists them), or a program left
// without a window to work in; a stall of the event loop ends the run. Every failure names its seed and event so it
// replays:
//   PELBROOK_MONKEY_SEEDS=<seed> PELBROOK_MONKEY_EVENTS=<n> tst_monkey
// PELBROOK_MONKEY_SEEDS also takes a count ("+200": seeds 1..200) for long
// runs, PELBROOK_MONKEY_TRACE=1 prints every event.
// Nothing leaves a temporary folder: printouts go to a recording printer,
// charts print to PDF files there, file dialogs answer with paths inside
// it, the settings file lives there, and no outside program is started.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <unistd.h>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "TestSupport.h"
#include "app/Application.h"
#include "app/Calculators.h"
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "app/StartUp.h"
#include "common/PersonalSettings.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "common/FileDialogs.h"

namespace {

// What the crash handler and the watchdog print: the event being run.
char g_where[256] = "before the first event";
std::atomic<long long> g_progress{0};
std::atomic<bool> g_running{false};

void OnFatalSignal(int sig)
{
    const char head[] = "\nMONKEY CRASH at ";
    [[maybe_unused]] ssize_t n = write(2, head, sizeof head - 1);
    n = write(2, g_where, strlen(g_where));
    n = write(2, "\n", 1);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Opens URLs instead of the desktop: nothing is started.
class NoDesktop : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) {}
};

QString DataFile(const QString& name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/") + name;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUse();

private:
    void runSeed(unsigned seed, int events);
    void step();
    void act();
    void unwind();
    QWidget* target();
    void clickButton(QWidget* win);
    void clickCell(QWidget* win);
    void pressKey(QWidget* win);
    void note(const QString& what);
    bool failed() const { return !m_failure.isEmpty(); }

    QTemporaryDir m_dir;
    RecordingPrinter m_printer;
    NoDesktop m_noDesktop;
    std::mt19937 m_rng;
    unsigned m_seed = 0;
    int m_event = 0;
    int m_events = 0;
    int m_depth = 0;
    int m_faultsBefore = 0;
    bool m_done = false;
    bool m_trace = false;
    bool m_strict = false;
    QStringList m_escaped;
    QEventLoop* m_loop = nullptr;
    QString m_failure;
    QSet<QString> m_visited;
    // The calculators worked in, by their menu row (a screen in its variant).
    QSet<QString> m_calculators;
    long long m_total = 0;

    int pick(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }
};

void TestMonkey::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_trace = qEnvironmentVariableIntValue("PELBROOK_MONKEY_TRACE") != 0;
    m_strict = qEnvironmentVariableIntValue("PELBROOK_MONKEY_LENIENT") == 0;
    std::signal(SIGSEGV, OnFatalSignal);
    std::signal(SIGABRT, OnFatalSignal);
    std::signal(SIGBUS, OnFatalSignal);
    std::signal(SIGFPE, OnFatalSignal);

    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
    SetGuideDirectoryOverride(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data"));
    SetTestPrinter(&m_printer);
    SetPdfOnly(true);
    SetPdfViewerHook([](const QString&) {});
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_noDesktop, "open");
    QFile::copy(DataFile(QStringLiteral("Dtasampl.KZS")), m_dir.filePath(QStringLiteral("Dtasampl.KZS")));
    QFile::copy(DataFile(QStringLiteral("NetSampl.KZW")), m_dir.filePath(QStringLiteral("NetSampl.KZW")));

    // File dialogs: cancelled, a sample, a file saved before, or a new name,
    // always inside the temporary folder.
    SetFileDialogHook([this](FilePurpose mode, const QString&) -> QString {
        const bool save = mode == FilePurpose::SaveFundBook || mode == FilePurpose::SaveNetWorth;
        const bool book = mode == FilePurpose::OpenFundBook || mode == FilePurpose::SaveFundBook;
        const QString ext = book ? QStringLiteral("KZS") : QStringLiteral("KZW");
        switch (pick(4)) {
        case 0: return QString();
        case 1: return m_dir.filePath((book ? QStringLiteral("Dtasampl.") : QStringLiteral("NetSampl.")) + ext);
        case 2: return m_dir.filePath(QStringLiteral("Saved.") + ext);
        default: return save ? m_dir.filePath(QStringLiteral("New%1.").arg(pick(3)) + ext)
                             : m_dir.filePath(QStringLiteral("Missing.") + ext);
        }
    });
    // Messages: any of the box's own answers.
    SetMessageHook([this](QMessageBox& box) {
        note(QStringLiteral("message \"%1\" (%2)").arg(box.text().left(60), box.windowTitle()));
        const auto buttons = box.standardButtons();
        if (buttons & QMessageBox::Yes)
            return pick(2) ? MsgAnswer::Yes : MsgAnswer::No;
        if (buttons & QMessageBox::Cancel)
            return pick(2) ? MsgAnswer::Ok : MsgAnswer::Cancel;
        return MsgAnswer::Ok;
    });

    // The stall watchdog: the event loop must keep moving.
    g_running = true;
    std::thread([] {
        long long last = -1;
        int still = 0;
        while (g_running) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long now = g_progress.load();
            still = now == last ? still + 1 : 0;
            last = now;
            if (still >= 60) {
                std::fprintf(stderr, "\nMONKEY STALL: no event for 60 s at %s\n", g_where);
                std::fflush(stderr);
                _exit(3);
            }
        }
    }).detach();
}

void TestMonkey::cleanupTestCase()
{
    g_running = false;
    SetMessageHook(nullptr);
    SetFileDialogHook(nullptr);
    SetTestPrinter(nullptr);
    SetPdfViewerHook(nullptr);
    SetPersonalSettingsPathOverride(QString());
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestMonkey::note(const QString& what)
{
    std::snprintf(g_where, sizeof g_where, "seed %u event %d: %s", m_seed, m_event, qPrintable(what.left(180)));
    if (m_trace)
        std::fprintf(stderr, "%s\n", g_where);
}

QWidget* TestMonkey::target()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("bakgnd") && !qobject_cast<QMenu*>(w))
            shown.append(w);
    if (shown.isEmpty())
        return nullptr;
    QWidget* active = QApplication::activeWindow();
    if (active && shown.contains(active) && pick(4) != 0)
        return active;
    return shown.at(pick(int(shown.size())));
}

void TestMonkey::clickButton(QWidget* win)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : win->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->window() == win)
            buttons.append(b);
    if (buttons.isEmpty())
        return pressKey(win);
    QAbstractButton* b = buttons.at(pick(int(buttons.size())));
    // Exits come up less often, so the screens get explored.
    if (b->text().contains(QLatin1String("E&xit")) && pick(3) != 0)
        b = buttons.at(pick(int(buttons.size())));
    note(QStringLiteral("click %1 \"%2\" on %3").arg(b->objectName(), b->text(), win->objectName()));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void TestMonkey::clickCell(QWidget* win)
{
    QList<QTableWidget*> grids;
    for (QTableWidget* g : win->findChildren<QTableWidget*>())
        if (g->isVisible() && g->isEnabled() && g->window() == win && g->rowCount() > 0 && g->columnCount() > 0)
            grids.append(g);
    if (grids.isEmpty())
        return clickButton(win);
    QTableWidget* g = grids.at(pick(int(grids.size())));
    const int row = pick(g->rowCount()), col = pick(g->columnCount());
    const QModelIndex index = g->model()->index(row, col);
    g->scrollTo(index);
    const QRect r = g->visualRect(index);
    note(QStringLiteral("click cell %1,%2 of %3 on %4").arg(row).arg(col).arg(g->objectName(), win->objectName()));
    if (!g->viewport()->rect().contains(r.center()))
        return;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

void TestMonkey::pressKey(QWidget* win)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != win)
        focus = win;
    static const Qt::Key special[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down,
                                      Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Home, Qt::Key_End};
    static const char typed[] = "0123456789012345678901234567890123456789.,.,-$%/ abcdefghijklmnopqrstuvwxyzABCXYZ!?&()#";
    const int kind = pick(10);
    if (kind < 5) {
        const char c = typed[pick(int(sizeof typed) - 1)];
        note(QStringLiteral("type '%1' into %2 on %3").arg(QChar::fromLatin1(c)).arg(focus->objectName(), win->objectName()));
        QTest::keyClick(focus, c);
    } else if (kind < 8) {
        const Qt::Key k = special[pick(int(std::size(special)))];
        note(QStringLiteral("key %1 to %2 on %3").arg(QKeySequence(k).toString(), focus->objectName(), win->objectName()));
        QTest::keyClick(focus, k);
    } else {
        // An access key: mostly one the window's buttons show, sometimes any letter.
        QList<QChar> keys;
        for (QAbstractButton* b : win->findChildren<QAbstractButton*>()) {
            const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
            if (b->isVisible() && amp >= 0 && amp + 1 < b->text().size())
                keys.append(b->text().at(amp + 1).toUpper());
        }
        const QChar c = !keys.isEmpty() && pick(4) != 0 ? keys.at(pick(int(keys.size())))
                                                        : QChar(QLatin1Char(char('A' + pick(26))));
        const int key = c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A + (c.unicode() - 'A');
        note(QStringLiteral("Alt+%1 to %2 on %3").arg(c).arg(focus->objectName(), win->objectName()));
        QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
    }
}

void TestMonkey::act()
{
    QWidget* win = target();
    if (!win) {
        m_failure = QStringLiteral("seed %1 event %2: no window left to work in (after %3)")
                        .arg(m_seed).arg(m_event).arg(QString::fromLocal8Bit(g_where));
        return;
    }
    m_visited.insert(win->objectName());
    for (const MenuRow& row : CalculatorRows())
        if (win->objectName() == QLatin1String(row.form) && State().ScreenMode == row.variant)
            m_calculators.insert(QString::fromLatin1(row.name));
    if (!win->isActiveWindow())
        QApplication::setActiveWindow(win);
    const int kind = pick(100);
    if (kind < 38)
        clickButton(win);
    else if (kind < 50)
        clickCell(win);
    else if (kind < 97 || win == MenuMain::instance() || QApplication::activeModalWidget())
        pressKey(win);
    else {
        note(QStringLiteral("close request to %1").arg(win->objectName()));
        win->close();
    }
}

void TestMonkey::unwind()
{
    // Leaves every dialog, innermost first, then ends the seed.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* exit = modal->findChild<QPushButton*>(QStringLiteral("ExitFonts")))
            exit->click();
        else if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->reject();
        else
            modal->close();
    } else if (m_depth == 0) {
        m_loop->quit();
        return;
    }
    QTimer::singleShot(0, this, &TestMonkey::step);
}

void TestMonkey::step()
{
    ++g_progress;
    if (m_done || failed()) {
        unwind();
        return;
    }
    if (m_event >= m_events) {
        m_done = true;
        QTimer::singleShot(0, this, &TestMonkey::step);
        return;
    }
    ++m_event;
    ++m_total;
    // The next event is due even while this one runs a dialog's own loop.
    QTimer::singleShot(0, this, &TestMonkey::step);
    ++m_depth;
    act();
    --m_depth;
    if (Application::escapedFaults() != m_faultsBefore) {
        // The application reported it as a wrong entry and went on; a
        // lenient run only lists it.
        m_faultsBefore = Application::escapedFaults();
        const QString what = QStringLiteral("an exception reached the application: %1").arg(QString::fromLocal8Bit(g_where));
        m_escaped.append(what);
        if (m_strict && !failed())
            m_failure = what;
    }
}

void TestMonkey::runSeed(unsigned seed, int events)
{
    m_seed = seed;
    m_rng.seed(seed);
    m_event = 0;
    m_events = events;
    m_depth = 0;
    m_done = false;
    m_faultsBefore = Application::escapedFaults();
    FreshState();
    QFile::remove(m_dir.filePath(QStringLiteral("Personal.plb")));
    MenuMain* menu = StartUp();
    // "E&xit Pelbrook" ends the program at once; it is tested on its own.
    Find<QPushButton>(menu, QStringLiteral("ExitButten"))->setEnabled(false);
    note(QStringLiteral("start"));

    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(0, this, &TestMonkey::step);
    loop.exec();
    m_loop = nullptr;

    // Deferred deletes first, then every window left, each once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMonkey::randomUse()
{
    QList<unsigned> seeds{11, 23, 37, 41, 53, 67, 79, 83};
    int events = 2500;
    const QString seedsEnv = qEnvironmentVariable("PELBROOK_MONKEY_SEEDS");
    if (seedsEnv.startsWith(QLatin1Char('+'))) {
        seeds.clear();
        for (unsigned s = 1, n = seedsEnv.mid(1).toUInt(); s <= n; ++s)
            seeds.append(s);
    } else if (!seedsEnv.isEmpty()) {
        seeds.clear();
        for (const QString& s : seedsEnv.split(QLatin1Char(','), Qt::SkipEmptyParts))
            seeds.append(s.trimmed().toUInt());
    }
    if (qEnvironmentVariableIsSet("PELBROOK_MONKEY_EVENTS"))
        events = qEnvironmentVariableIntValue("PELBROOK_MONKEY_EVENTS");

    for (unsigned seed : seeds) {
        runSeed(seed, events);
        QVERIFY2(!failed(), qPrintable(m_failure));
    }
    // Straight to stderr: a long run passes the test library's warning limit.
    for (const QString& e : m_escaped)
        std::fprintf(stderr, "MONKEY %s\n", qPrintable(e));
    std::fprintf(stderr, "MONKEY %lld events over %d seeds, %d exceptions reported as wrong entries; windows worked in: %s\n",
                 m_total, int(seeds.size()), int(m_escaped.size()),
                 qPrintable(QStringList(m_visited.values()).join(QLatin1Char(' '))));
    // The monkey got everywhere the menu leads, not only to the menu.
    if (seeds.size() >= 8 && events >= 2500) {
        QVERIFY(m_visited.contains(QStringLiteral("MenuMain")));
        for (const MenuRow& row : MenuRows())
            if (row.form)
                QVERIFY2(m_visited.contains(QString::fromLatin1(row.form)), row.form);
        for (const MenuRow& row : CalculatorRows())
            QVERIFY2(m_calculators.contains(QString::fromLatin1(row.name)), row.name);
    }
}

int main(int argc, char** argv)
{
    // A home of its own: the PDF printouts of charts and anything else the
    // program keeps in the user's folders stay inside it.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral(".cache"))));
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMonkey t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_monkey.moc"
