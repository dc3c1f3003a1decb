// Faults that used to end the program: an exception out of an event handler,
// a second working screen opened beside the first, a screen deleted while
// one of its own message boxes or file dialogs was running.
#include <stdexcept>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include "TestSupport.h"
#include "app/Application.h"
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "calc/growth/FindComp.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "calc/CalculatorFrame.h"
#include "common/Grid.h"
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "common/FileDialogs.h"
#include "funds/FundMenu.h"
#include "networth/DispNet.h"
#if defined(__SANITIZE_ADDRESS__)
#define PELBROOK_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELBROOK_LSAN 1
#endif
#endif
#ifdef PELBROOK_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// An exception that unwinds through Qt's own event delivery skips the clean-up
// of the event copies and caches Qt holds there (Qt is not exception safe);
// what is allocated while this is alive is not reported as leaked.
struct QtUnwindLeaksIgnored {
#ifdef PELBROOK_LSAN
    QtUnwindLeaksIgnored() { __lsan_disable(); }
    ~QtUnwindLeaksIgnored() { __lsan_enable(); }
#else
    QtUnwindLeaksIgnored() = default;
#endif
    QtUnwindLeaksIgnored(const QtUnwindLeaksIgnored&) = delete;
    QtUnwindLeaksIgnored& operator=(const QtUnwindLeaksIgnored&) = delete;
};

} // namespace

class TestAppFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escapedFaultIsReported_data();
    void escapedFaultIsReported();
    void loanCalculateWithReleasedTables();
    void menuTakesNoClickInsideTheSettings();
    void menuTakesNoClickWhileAScreenIsOpen();
    void menuTakesNoClickWhileAnyScreenIsOpen_data();
    void menuTakesNoClickWhileAnyScreenIsOpen();
    void screenOutlivesItsMessageBox();
    void exitUnderTheFileDialogWaits();
    void secondExitAfterLeavingDoesNothing();
    void clickAfterLeavingDoesNothing();
    void clickAfterLeavingAnyCalculatorDoesNothing_data();
    void clickAfterLeavingAnyCalculatorDoesNothing();
    void fundMenuTakesNoClickWhileItsScreenIsOpen();
    void hiddenScreenTakesNoLatePress();

private:
    QTemporaryDir m_dir;
    MessageRecorder* m_messages = nullptr;
};

void TestAppFaults::init()
{
    FreshState();
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
    m_messages = new MessageRecorder;
}

void TestAppFaults::cleanup()
{
    StopWaiting();
    SetFileDialogHook(nullptr);
    // Deleting one window deletes the windows it owns: look each one up again.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && !w->parentWidget())
            delete w.data();
    delete m_messages;
    m_messages = nullptr;
    SetPersonalSettingsPathOverride(QString());
}

void TestAppFaults::escapedFaultIsReported_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("a table index") << 0;
    QTest::newRow("any other exception") << 1;
    QTest::newRow("not a std::exception") << 2;
}

void TestAppFaults::escapedFaultIsReported()
{
    QFETCH(int, kind);
    [[maybe_unused]] const QtUnwindLeaksIgnored unwinding;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* faulty = new QPushButton(QStringLiteral("Faulty"), &window);
    auto* sound = new QPushButton(QStringLiteral("Sound"), &window);
    layout->addWidget(faulty);
    layout->addWidget(sound);
    int soundClicks = 0;
    connect(faulty, &QPushButton::clicked, this, [kind] {
        if (kind == 0)
            State().InVals(7) = Currency(); // never allocated
        else if (kind == 1)
            throw std::logic_error("broken");
        else
            throw 42;
    });
    connect(sound, &QPushButton::clicked, this, [&soundClicks] { ++soundClicks; });
    window.show();

    const int before = Application::escapedFaults();
    QTest::mouseClick(faulty, Qt::LeftButton);
    QTRY_COMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(Application::escapedFaults(), before + 1);

    // The window goes on: its buttons work, and the fault reports again.
    QTest::mouseClick(sound, Qt::LeftButton);
    QCOMPARE(soundClicks, 1);
    QTest::mouseClick(faulty, Qt::LeftButton);
    QTRY_COMPARE(m_messages->count(), 2);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
}

void TestAppFaults::loanCalculateWithReleasedTables()
{
    // Another screen's exit released the inputs under the loan screen: its
    // Calculate reports the wrong entry itself and the screen stays usable.
    auto* screen = new CdnMort(Mortgage::Loan);
    screen->show();
    State().InVals.release();
    QTest::mouseClick(Find<QPushButton>(screen, "Calc4"), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QVERIFY(screen->isVisible());
    QCOMPARE(Find<QLabel>(screen, "InMonthPI")->text(), QString());
    QCOMPARE(State().RowCount, int16_t(0));
}

void TestAppFaults::menuTakesNoClickInsideTheSettings()
{
    MenuMain menu;
    menu.show();
    bool loanOpened = true;
    bool settingsShown = false;
    WhenShown(QStringLiteral("SymbolFonts"), [&](QWidget* settings) {
        settingsShown = true;
        // A click let through to the menu while the settings run their loop.
        QTest::mouseClick(Find<QPushButton>(&menu, "LoanPmt"), Qt::LeftButton);
        loanOpened = TopLevel(QStringLiteral("CdnMort")) != nullptr;
        QTest::mouseClick(Find<QPushButton>(settings, "ExitFonts"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(&menu, "InitCurrFont"), Qt::LeftButton);
    QVERIFY(settingsShown);
    QVERIFY(!loanOpened);
    QVERIFY(!TopLevel(QStringLiteral("CdnMort")));
    QVERIFY(!TopLevel(QStringLiteral("SymbolFonts")));
    QVERIFY(menu.isVisible());
    // Once the settings are closed the menu works as before.
    QTest::mouseClick(Find<QPushButton>(&menu, "LoanPmt"), Qt::LeftButton);
    QVERIFY(TopLevel(QStringLiteral("CdnMort")));
    QVERIFY(!menu.isVisible());
}

void TestAppFaults::menuTakesNoClickWhileAScreenIsOpen()
{
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, "LoanPmt"), Qt::LeftButton);
    auto* loan = qobject_cast<CdnMort*>(TopLevel(QStringLiteral("CdnMort")));
    QVERIFY(loan);

    // A stray click on the hidden menu opens no second screen ...
    QTest::mouseClick(Find<QPushButton>(&menu, "Plan401K"), Qt::LeftButton);
    QVERIFY(!TopLevel(QStringLiteral("PlanK")));
    // ... (had it opened, its exit would release the tables the loan screen
    // calculates in) and Exit Pelbrook does not end the program under it.
    QTest::mouseClick(Find<QPushButton>(&menu, "ExitButten"), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY(loan->isVisible());

    QTest::mouseClick(Find<QPushButton>(loan, "Calc4"), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(Find<QLabel>(loan, "InMonthPI")->text().trimmed(), QString("$879.16"));
    QVERIFY(State().RowCount > 0);
}

void TestAppFaults::menuTakesNoClickWhileAnyScreenIsOpen_data()
{
    QTest::addColumn<QString>("button");
    for (const MenuRow& row : MenuRows())
        if (row.opens == MenuOpens::Calculator || row.opens == MenuOpens::Screen)
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

// Whichever working screen the menu opened, a click on any of the hidden
// menu's buttons does nothing: no second screen, no dialog, no message, and
// the program does not end under the screen.
void TestAppFaults::menuTakesNoClickWhileAnyScreenIsOpen()
{
    QFETCH(QString, button);
    const MenuRow* row = FindMenuRow(MenuRows(), qPrintable(button));
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, button), Qt::LeftButton);
    QPointer<QWidget> screen = TopLevel(QString::fromLatin1(row->form));
    QVERIFY(screen);
    const auto shown = [] {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                names << w->objectName();
        names.sort();
        return names;
    };
    const QStringList before = shown();
    for (QPushButton* b : menu.findChildren<QPushButton*>()) {
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(10);
        QVERIFY2(screen && screen->isVisible(), qPrintable(b->objectName()));
        QCOMPARE(shown(), before);
    }
    QVERIFY(!menu.isVisible());
    QCOMPARE(m_messages->count(), 0);
}

void TestAppFaults::screenOutlivesItsMessageBox()
{
    // A deferred delete of the screen that runs inside its message box's own
    // loop waits until the box has returned.
    auto* screen = new FindComp;
    screen->show();
    QPointer<FindComp> guard(screen);
    delete m_messages; // the box runs for real
    m_messages = nullptr;
    bool aliveInBox = false;
    QString boxText;
    WhenShown(QStringLiteral("Message"), [&](QWidget* box) {
        boxText = Find<QLabel>(box, "qt_msgbox_label")->text();
        screen->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInBox = !guard.isNull();
    });
    QTest::mouseClick(Find<QPushButton>(screen, "Calc1"), Qt::LeftButton);
    QVERIFY(!boxText.isEmpty());
    QVERIFY(aliveInBox);
    QTRY_VERIFY(guard.isNull());
}

void TestAppFaults::exitUnderTheFileDialogWaits()
{
    // E&xit pressed, then "&Save File" clicked before the exit ran: the exit
    // comes due inside the file dialog. The save completes on a live screen;
    // its exit does nothing while the dialog runs, and a deferred delete
    // waits for the dialog to return.
    auto* screen = new DispNet;
    screen->show();
    QPointer<DispNet> guard(screen);
    const QString sample = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/NetSampl.KZW");
    QVERIFY(QFileInfo::exists(sample));
    const QString saved = m_dir.filePath(QStringLiteral("Copy.kzw"));
    bool aliveInDialog = false;
    SetFileDialogHook([&](FilePurpose mode, const QString&) {
        if (mode == FilePurpose::OpenNetWorth)
            return sample;
        Find<QPushButton>(screen, "Exit1")->click();
        screen->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInDialog = !guard.isNull();
        return saved;
    });
    QTest::mouseClick(Find<QPushButton>(screen, "Loadnet"), Qt::LeftButton);
    QVERIFY(State().AssetCount > 0);
    m_messages->clear();
    QTest::mouseClick(Find<QPushButton>(screen, "SaveNet"), Qt::LeftButton);
    QVERIFY(aliveInDialog);
    QVERIFY(QFileInfo(saved).size() > 0);
    QCOMPARE(QFileInfo(sample).size(), QFileInfo(saved).size());
    QTRY_VERIFY(guard.isNull());
}

void TestAppFaults::secondExitAfterLeavingDoesNothing()
{
    // An exit that was already on its way (a close request's, an access
    // key's) arrives after the screen has left: it finds the statement
    // released and must not run the leaving again.
    auto* screen = new DispNet;
    screen->show();
    QPointer<DispNet> guard(screen);
    QPushButton* exit = Find<QPushButton>(screen, "Exit1");
    // A line typed and not saved: leaving looks at the lines first.
    auto* assets = Find<QTableWidget>(screen, "Grid6");
    FocusOn(assets);
    QTest::mouseClick(assets->viewport(), Qt::LeftButton, {}, assets->visualItemRect(assets->item(1, 0)).center());
    QTest::keyClicks(assets, "House");
    QTest::keyClick(assets, Qt::Key_Delete);
    m_messages->answerNext(MsgAnswer::No); // do not go back to save it
    const int faults = Application::escapedFaults();
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    exit->click(); // before the deferred delete has run
    QTRY_VERIFY(guard.isNull());
    QTest::qWait(10);
    QCOMPARE(Application::escapedFaults(), faults);
    QVERIFY(m_messages->count() <= 1);
    for (const SeenMessage& m : m_messages->seen())
        QVERIFY2(m.text != QLatin1String("Wrong entry, try again"), qPrintable(m.text));
}

void TestAppFaults::clickAfterLeavingDoesNothing()
{
    // A click already on its way (an access key's) reaches a screen that has
    // left, before it is deleted: the inputs are released, nothing may run.
    auto* screen = new Income;
    screen->show();
    QPointer<Income> guard(screen);
    QTest::mouseClick(Find<QPushButton>(screen, "ExitButton"), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(!State().InVals.allocated());
    Find<QAbstractButton>(screen, "Option2")->click();
    Find<QAbstractButton>(screen, "Calc")->click();
    QCOMPARE(m_messages->count(), 0);
    QVERIFY(!State().InVals.allocated());
    QTRY_VERIFY(guard.isNull());
}

void TestAppFaults::clickAfterLeavingAnyCalculatorDoesNothing_data()
{
    QTest::addColumn<QString>("calculator");
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

// Every calculator: a click already on its way to one of its buttons comes
// after the exit released the inputs: nothing runs, nothing is shown.
void TestAppFaults::clickAfterLeavingAnyCalculatorDoesNothing()
{
    QFETCH(QString, calculator);
    CalculatorFrame* screen = FindMenuRow(CalculatorRows(), qPrintable(calculator))->make();
    screen->show();
    QPointer<CalculatorFrame> guard(screen);
    QTest::mouseClick(screen->button(CalculatorFrame::Exit), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(!State().InVals.allocated());
    for (const CalculatorFrame::Button b :
         {CalculatorFrame::Calc, CalculatorFrame::Graph, CalculatorFrame::Print, CalculatorFrame::Help})
        screen->button(b)->click();
    QCOMPARE(m_messages->count(), 0);
    QVERIFY(!State().InVals.allocated());
    QCOMPARE(State().RowCount, int16_t(0));
    QVERIFY(!TopLevel(QStringLiteral("Form1")));
    QTRY_VERIFY(guard.isNull());
}

void TestAppFaults::fundMenuTakesNoClickWhileItsScreenIsOpen()
{
    // An access key's press on the fund menu comes due after "Add and Edit
    // Records" has opened its screen: the hidden menu must not act (it used to
    // save, show itself beside the record entry, and its exit then let the
    // main menu open a calculator that reallocates the entry's tables).
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, "Manager"), Qt::LeftButton);
    auto* funds = qobject_cast<FundMenu*>(TopLevel(QStringLiteral("FundMenu")));
    QVERIFY(funds);
    QVERIFY(funds->isVisible());
    Find<QPushButton>(funds, "SaveFile")->animateClick();
    QTest::mouseClick(Find<QPushButton>(funds, "Editrec"), Qt::LeftButton);
    QWidget* entry = TopLevel(QStringLiteral("RecordEntry"));
    QVERIFY(entry);
    QTest::qWait(300);
    QCOMPARE(m_messages->count(), 0);
    QVERIFY(!funds->isVisible());
    QVERIFY(entry->isVisible());

    // Its exit pressed the same way does not leave under the record entry.
    Find<QPushButton>(funds, "ExitButton")->click();
    QTest::qWait(20);
    QVERIFY(!menu.isVisible());
    QVERIFY(entry->isVisible());
}

void TestAppFaults::hiddenScreenTakesNoLatePress()
{
    // Alt+X on the loan screen, then "Show Graph" before the exit's press has
    // come due: the exit must not run on the screen hidden under the chart
    // (it used to leave, release the tables and show the menu beside the
    // chart, where a second calculator could be opened).
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, "LoanPmt"), Qt::LeftButton);
    QPointer<CdnMort> loan = qobject_cast<CdnMort*>(TopLevel(QStringLiteral("CdnMort")));
    QVERIFY(loan);
    QTest::mouseClick(Find<QPushButton>(loan, "Calc4"), Qt::LeftButton);
    Find<QPushButton>(loan, "ExitButt")->animateClick();
    QTest::mouseClick(Find<QPushButton>(loan, "Graphs"), Qt::LeftButton);
    QWidget* chart = TopLevel(QStringLiteral("Form1"));
    QVERIFY(chart);
    QTest::qWait(300);
    QVERIFY(loan);
    QVERIFY(!menu.isVisible());
    QVERIFY(State().InVals.allocated());

    // Back from the chart the screen works as before.
    QTest::mouseClick(Find<QPushButton>(chart, "ExitBut"), Qt::LeftButton);
    QVERIFY(loan && loan->isVisible());
    QTest::mouseClick(Find<QPushButton>(loan, "Calc4"), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(Find<QLabel>(loan, "InMonthPI")->text().trimmed(), QString("$879.16"));
    // Its exit, pressed now, leaves.
    QTest::mouseClick(Find<QPushButton>(loan, "ExitButt"), Qt::LeftButton);
    QVERIFY(menu.isVisible());
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAppFaults t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_appfaults.moc"
