// What the user waits for around the screens themselves: a calculator
// opened from the main menu (the menu button's click to the screen's first
// paint), the main menu's paints as the program shows it, and the file
// dialogs of the fund book and the net worth statement (the click on the
// dialog's Open or Save to the screen repainted with the file's contents).
// Each wait starts after a pause, as a person's clicks do (UserWait.h).
//
//   build-bench/bench/bench_screens                                (offscreen)
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/bench_screens
//
// Offscreen, a window a dialog leaves uncovered is not exposed again, so a
// dialog's wait there ends with the command (the file read or written, the
// screen's texts set, the dialog gone) unless the screen repaints itself.
#include "UserWait.h"

#include <cstdio>
#include <memory>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include "app/AppNavigator.h"
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "calc/CalculatorFrame.h"
#include "common/FileDialogs.h"
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/SharedState.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "networth/DispNet.h"

namespace {

QString SampleFile(const char* name)
{
    // The sample files sit beside the program in the build, as installed.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QLatin1String(name));
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Milliseconds from the click on the file dialog's Open or Save (the file
// name typed first, the dialog settled) until `shown()` has been repainted,
// or, when nothing is repainted within 100 ms (offscreen), until `command`
// returned. `command` opens the dialog and runs the command that follows it.
double DialogToPaint(QAbstractButton* command, const QString& file, const std::function<const QWidget*()>& shown)
{
    UserWait::Pause();
    std::unique_ptr<UserWait::PaintLog> log;
    bool clicked = false;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (clicked || !dlg || !dlg->isVisible())
            return;
        clicked = true;
        poll.stop();
        // The dialog as the user first sees it, its folder read.
        UserWait::Pause(150);
        // Typed into the name box, as a user types a path.
        if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(file);
        auto* box = dlg->findChild<QDialogButtonBox*>();
        QPushButton* accept = box ? box->button(dlg->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                              : QDialogButtonBox::Open)
                                  : nullptr;
        // The button takes the name once the dialog has found the file in
        // its folder, as the user sees it.
        QElapsedTimer ready;
        ready.start();
        do
            UserWait::Pause();
        while (accept && !accept->isEnabled() && ready.elapsed() < 2000);
        log = std::make_unique<UserWait::PaintLog>();
        log->clock.start();
        if (accept)
            accept->click();
        else
            dlg->reject();
    });
    poll.start();
    command->click();
    poll.stop();
    if (!log)
        return -1;
    const double returned = double(log->clock.nsecsElapsed()) / 1e6;
    const QWidget* w = shown();
    QElapsedTimer waited;
    waited.start();
    while (w && !log->painted(w) && waited.elapsed() < 100)
        QCoreApplication::processEvents();
    if (!w || !log->painted(w))
        return returned;
    const qint64 at = log->shownAt(w);
    return at >= 0 ? double(at) / 1e6 : returned;
}

void Fresh()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    ForgetFileFolder();
}

// --- Calculators opened from the menu ---------------------------------

struct MenuFixture {
    std::unique_ptr<MenuMain> menu;
    MenuFixture()
    {
        Fresh();
        InstallAppNavigator();
        menu = std::make_unique<MenuMain>();
        UserWait::ShowAndSettle(menu.get(), nullptr);
    }
};

QWidget* OpenedScreen(const MenuRow& row)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(row.form) && w->isVisible())
            return w;
    return nullptr;
}

// The menu button's click until the calculator has been painted; then the
// screen is left by its exit button, back to the menu.
double OpenCalculator(MenuMain* menu, const MenuRow& row)
{
    auto* button = menu->findChild<QPushButton*>(QString::fromLatin1(row.name));
    const double ms = UserWait::ClickToPaint([button] { button->click(); }, [&row] { return OpenedScreen(row); });
    if (auto* calc = qobject_cast<CalculatorFrame*>(OpenedScreen(row))) {
        UserWait::Pause();
        calc->button(CalculatorFrame::Exit)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ms;
}

void BM_OpenCalculator(benchmark::State& st, const MenuRow* row)
{
    MenuFixture f;
    for (auto _ : st) {
        const double ms = OpenCalculator(f.menu.get(), *row);
        if (ms < 0) {
            st.SkipWithError("the screen was not painted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
}

// --- The main menu's paints ----------------------------------------------

// Counts the paints the menu's window takes from its show until `settleMs`
// later, the window activated as the program activates it.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // One paint of the window's backing store: the event that paints the
        // window itself or any part of it, counted once per update request.
        if (e->type() == QEvent::UpdateRequest && obj == m_window)
            m_inRequest = true;
        if (e->type() == QEvent::Paint && obj->isWidgetType()
            && static_cast<QWidget*>(obj)->window() == m_window && m_inRequest) {
            ++m_count;
            m_inRequest = false;
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_inRequest = false;
    int m_count = 0;
};

void BM_MenuPaints(benchmark::State& st)
{
    Fresh();
    InstallAppNavigator();
    double total = 0;
    int runs = 0;
    for (auto _ : st) {
        auto menu = std::make_unique<MenuMain>();
        WindowPaints paints(menu.get());
        UserWait::PaintLog log;
        log.clock.start();
        menu->show();
        menu->raise();
        menu->activateWindow();
        UserWait::UntilPainted(log, menu.get());
        UserWait::Pause(100);
        total += paints.count();
        ++runs;
        st.SetIterationTime(double(log.shownAt(menu.get())) / 1e9);
    }
    st.counters["paints"] = runs ? total / runs : 0;
}

// --- The file dialogs ----------------------------------------------------

int g_saved = 0;

QString NewPath(const char* suffix)
{
    return Folder().filePath(QStringLiteral("Saved%1.%2").arg(++g_saved).arg(QLatin1String(suffix)));
}

void BM_OpenFundBook(benchmark::State& st)
{
    Fresh();
    auto menu = std::make_unique<FundMenu>();
    UserWait::ShowAndSettle(menu.get(), nullptr);
    auto* load = menu->findChild<QPushButton*>(QStringLiteral("Loadfile"));
    const QString sample = SampleFile("Dtasampl.KZS");
    for (auto _ : st) {
        // The book in memory is the one opened last, unchanged: no question.
        const double ms = DialogToPaint(load, sample, [&] { return menu.get(); });
        if (ms < 0 || State().RecCount == 0) {
            st.SkipWithError("the book was not opened");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
}

void BM_SaveFundBook(benchmark::State& st)
{
    Fresh();
    auto menu = std::make_unique<FundMenu>();
    UserWait::ShowAndSettle(menu.get(), nullptr);
    menu->openBookFile(SampleFile("Dtasampl.KZS"));
    auto* save = menu->findChild<QPushButton*>(QStringLiteral("SaveFile"));
    for (auto _ : st) {
        const QString path = NewPath("kzs");
        const double ms = DialogToPaint(save, path, [&] { return menu.get(); });
        if (ms < 0 || !QFile::exists(path)) {
            st.SkipWithError("the book was not saved");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
}

void BM_OpenStatement(benchmark::State& st)
{
    Fresh();
    auto screen = std::make_unique<DispNet>();
    UserWait::ShowAndSettle(screen.get(), nullptr);
    auto* load = screen->findChild<QPushButton*>(QStringLiteral("Loadnet"));
    auto* assets = screen->findChild<Grid*>(QStringLiteral("Grid6"));
    const QString sample = SampleFile("NetSampl.KZW");
    for (auto _ : st) {
        // The grid shows the statement read again; emptied first, so that
        // every open writes it.
        const double ms = DialogToPaint(load, sample, [&] { return assets->viewport(); });
        if (ms < 0 || State().AssetCount == 0) {
            st.SkipWithError("the statement was not opened");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
}

void BM_SaveStatement(benchmark::State& st)
{
    Fresh();
    auto screen = std::make_unique<DispNet>();
    UserWait::ShowAndSettle(screen.get(), nullptr);
    screen->openStatementFile(SampleFile("NetSampl.KZW"));
    auto* save = screen->findChild<QPushButton*>(QStringLiteral("SaveNet"));
    for (auto _ : st) {
        const QString path = NewPath("kzw");
        const double ms = DialogToPaint(save, path, [&] { return screen.get(); });
        if (ms < 0 || !QFile::exists(path)) {
            st.SkipWithError("the statement was not saved");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
}

void Timed(benchmark::internal::Benchmark* b, int iterations = 10)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(iterations)->Repetitions(5)->ReportAggregatesOnly(true);
}

void RegisterAll()
{
    SetMessageHook([](QMessageBox&) { return MsgAnswer::Yes; });
    for (const MenuRow& row : CalculatorRows())
        Timed(benchmark::RegisterBenchmark((std::string("OpenCalculator/") + row.name).c_str(), BM_OpenCalculator,
                                           &row));
    UserWait::RegisterFresh("OpenCalculator/Savings/FirstInFreshProcess", [] {
        MenuFixture f;
        const MenuRow* row = FindMenuRow(CalculatorRows(), "Savings");
        return OpenCalculator(f.menu.get(), *row);
    });
    Timed(benchmark::RegisterBenchmark("MenuPaints", BM_MenuPaints), 3);
    Timed(benchmark::RegisterBenchmark("FileDialog/OpenFundBook", BM_OpenFundBook));
    Timed(benchmark::RegisterBenchmark("FileDialog/SaveFundBook", BM_SaveFundBook));
    Timed(benchmark::RegisterBenchmark("FileDialog/OpenStatement", BM_OpenStatement));
    Timed(benchmark::RegisterBenchmark("FileDialog/SaveStatement", BM_SaveStatement));
}

} // namespace

int main(int argc, char** argv)
{
    return UserWait::Main(argc, argv, RegisterAll);
}
