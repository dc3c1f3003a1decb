/*
 * Opens the 401(k) screen from the menu with simulated mouse and key events, then compares what
 * the boxes, grid and messages show with the values held in State(). Each test starts from a fresh
 * state, menu and screen built by init, fills the boxes through typeAll or TypeInto, presses
 * buttons through click and reads results back with gridRow. A recorder catches the messages, so
 * it is created before anything that could raise one. The widgets are taken down in cleanup,
 * except that a test which closes the screen must clear m_screen itself.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "app/MenuMain.h"
#include "calc/retire/PlanK.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "TestSupport.h"

// The 401(k) screen, driven as a user does.
class TestPlanK : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsDefaults();
    void workedExampleTyped();
    void deleteEmptiesTheBox();
    void yearsLimit();
    void zeroYearsShowsYearOneButNothingToChart();
    void helpText();
    void graphAfterCalculate();
    void exitBackToMenu();

private:
    PlanK* open();
    void click(const QString& name);
    void typeAll(const QStringList& values);
    QStringList gridRow(int row) const;

    MenuMain* m_menu = nullptr;
    // Opened by the menu but deleted by cleanup, unless the screen has closed itself and the test
    // has set this to null.
    PlanK* m_screen = nullptr;
    MessageRecorder* m_messages = nullptr;
};

namespace {
// Index i belongs to InVals(i + 1): the first, second and last box are checked against InVals(1),
// InVals(2) and InVals(8). The typing and default-value checks depend on this order.
const QStringList kBoxes = {"InCurrBal", "InCurrSal", "InCntrbRate", "InCompRate",
                            "InAnnSalRaise", "InRetnRate", "InInflRate", "InNumYears"};
}

void TestPlanK::init()
{
    // Comes first, because the menu and screen built below share State() and would otherwise start
    // from the previous test's values.
    FreshState();
    State().ScreenMode = ScreenVariant::Loan; // left over by another screen: not this one's concern
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
    m_screen = open();
}

void TestPlanK::cleanup()
{
    // Null after exitBackToMenu, or when open found no screen.
    if (m_screen)
        delete m_screen;
    delete m_menu;
    delete m_messages;
    // Widgets queued with deleteLater are destroyed here, so the next test's search for a
    // top-level window can't meet one left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null when no window of that name and type appears, since QVERIFY's bare return can't be
// used in a function with a result; loadShowsDefaults makes the check instead. The window is made
// active because Qt gives keyboard focus to widgets of the active window.
PlanK* TestPlanK::open()
{
    QTest::mouseClick(Find<QPushButton>(m_menu, "Plan401K"), Qt::LeftButton);
    auto* w = qobject_cast<PlanK*>(TopLevel("PlanK"));
    if (w)
        QApplication::setActiveWindow(w);
    return w;
}

// A failed QVERIFY2 leaves this helper but not the test that called it. Pending events are run
// before returning, so callers can look at the result at once.
void TestPlanK::click(const QString& name)
{
    auto* w = Find<QWidget>(m_screen, name);
    QVERIFY2(w, qPrintable(name));
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// Takes at most eight values, in the order of kBoxes. On return the boxes already show formatted
// text, as workedExampleTyped sees before it clicks Calc.
void TestPlanK::typeAll(const QStringList& values)
{
    for (int i = 0; i < values.size(); ++i)
        TypeInto(Find(m_screen, kBoxes[i]), values[i], Find(m_screen, "Calc"));
}

QStringList TestPlanK::gridRow(int row) const
{
    auto* g = Find<Grid>(m_screen, "Grid7");
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->text(row, c);
    return cells;
}

void TestPlanK::loadShowsDefaults()
{
    QVERIFY(m_screen);
    QCOMPARE(m_screen->windowTitle(), QString("401(k) Investment Growth Calculations"));
    // Money is padded on the left to 13 characters, percentages and the year count to 15. A zero
    // rate has no digit before the point.
    const QStringList shown = {"   $10,000.00", "   $50,000.00", "          5.00%", "          4.00%",
                               "          4.00%", "         10.00%", "           .00%", QString(13, ' ') + "25"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(ShownText(Find(m_screen, kBoxes[i])), shown[i]);
        QVERIFY(qobject_cast<QLineEdit*>(Find(m_screen, kBoxes[i])));
    }
    QCOMPARE(State().InVals(1), Currency::fromInt(10000));
    QCOMPARE(State().InVals(8), Currency::fromInt(25));
    QCOMPARE(State().ValTable.upperRow(), 101);
    QCOMPARE(State().InVals.upper(), 8);
    QCOMPARE(Find<QLabel>(m_screen, "Label6")->text(), QString(" Annual rate(%)  of return on    your 401(k)."));
    auto* g = Find<Grid>(m_screen, "Grid7");
    // The grid starts at its least size, although calculating the 25 years in the box takes 25 + 5
    // = 30 rows.
    QCOMPARE(g->rows(), 25);
    QCOMPARE(gridRow(0), QStringList({"Year Number", "  Annual    Salary", " Combined Contributions",
                                      " Interest/Growth Compounded", "      Current        Value"}));
}

void TestPlanK::workedExampleTyped()
{
    typeAll({"100", "500", "5", "4", "4", "10", "3", "3"});
    QCOMPARE(ShownText(Find(m_screen, "InCurrSal")), QString("      $500.00"));
    QCOMPARE(ShownText(Find(m_screen, "InInflRate")), QString("          3.00%"));
    QCOMPARE(ShownText(Find(m_screen, "InNumYears")), QString(14, ' ') + "3");
    click("Calc");
    QCOMPARE(m_messages->count(), 0);
    // An opening balance above 1 takes the first row, so year k stands on row k + 1 and the total
    // on row years + 3, here 6.
    QCOMPARE(gridRow(1), QStringList({"", "", "", "", "100.00"}));
    // Contribution 500 x (5% + 4%) = 45; growth (100 + 45) x 10% = 14.50; then 159.50 less 3%
    // inflation is 154.715, shown as 154.72.
    QCOMPARE(gridRow(2), QStringList({"1", "500.00", "45.00", "14.50", "154.72"}));
    QCOMPARE(gridRow(4), QStringList({"3", "540.80", "48.67", "26.37", "281.36"}));
    QCOMPARE(gridRow(5), QStringList({"", "", "", "", ""}));
    // Contributions include the opening balance: 100 + 45 + 46.80 + 48.67. Total growth is worked
    // out before rounding to cents, 281.3556 - 240.472 = 40.8836, so it can be a cent off the
    // difference of the figures shown.
    QCOMPARE(gridRow(6), QStringList({"Total:", "", "$240.47", "$40.88", "$281.36"}));
    QCOMPARE(State().RowCount, int16_t(3));

    // Without inflation.
    TypeInto(Find(m_screen, "InInflRate"), "0", Find(m_screen, "Calc"));
    QCOMPARE(gridRow(2)[1], QString()); // the change cleared the table
    click("Calc");
    QCOMPARE(gridRow(4), QStringList({"3", "540.80", "48.67", "27.56", "303.16"}));
    QCOMPARE(gridRow(6), QStringList({"Total:", "", "$240.47", "$62.69", "$303.16"}));

    // No opening balance: the years start on the first row.
    typeAll({"0", "400", "6", "3", "0", "8", "0", "2"});
    click("Calc");
    QCOMPARE(gridRow(1), QStringList({"1", "400.00", "36.00", "2.88", "38.88"}));
    // (38.88 + 36) x 8% = 5.99: a year's contribution earns growth for that whole year.
    QCOMPARE(gridRow(2), QStringList({"2", "400.00", "36.00", "5.99", "80.87"}));
    QCOMPARE(gridRow(4), QStringList({"Total:", "", "$72.00", "$8.87", "$80.87"}));
}

void TestPlanK::deleteEmptiesTheBox()
{
    click("Calc");
    QVERIFY(State().RowCount > 0);
    auto* box = Find<QLineEdit>(m_screen, "InCurrSal");
    FocusOn(box);
    box->setCursorPosition(5);
    // The cursor stands inside the text, yet one Delete press empties the whole box and drops the
    // results before focus leaves it.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString());
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(gridRow(1), QStringList({"", "", "", "", ""}));
    QTest::keyClicks(box, "42000");
    FocusOn(Find(m_screen, "Calc"));
    QCOMPARE(box->text(), QString("   $42,000.00"));
    QCOMPARE(State().InVals(2), Currency::fromInt(42000));

    // Delete and leave: the box stores 0.
    FocusOn(box);
    QTest::keyClick(box, Qt::Key_Delete);
    FocusOn(Find(m_screen, "Calc"));
    QCOMPARE(box->text(), QString(9, ' ') + "$.00");
    QCOMPARE(State().InVals(2), Currency());
}

void TestPlanK::yearsLimit()
{
    TypeInto(Find(m_screen, "InNumYears"), "51", Find(m_screen, "Calc"));
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, 50 Years limit."));
    QCOMPARE(m_messages->last().title, QString("401(k) Investment Growth Calculations"));
    auto* g = Find<Grid>(m_screen, "Grid7");
    // The refused entry still sizes the grid, 51 + 5 rows, but leaves it without results.
    QCOMPARE(g->rows(), 56);
    QCOMPARE(gridRow(1), QStringList({"", "", "", "", ""}));
    QCOMPARE(State().RowCount, int16_t(0));

    TypeInto(Find(m_screen, "InNumYears"), "50", Find(m_screen, "Calc"));
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(g->rows(), 55);
    // Year 50 is on row 51 because the opening balance has row 1; row 52 separates it from the
    // total.
    QCOMPARE(gridRow(51)[0], QString("50"));
    QCOMPARE(gridRow(53)[0], QString("Total:"));
    QCOMPARE(State().RowCount, int16_t(50));

    TypeInto(Find(m_screen, "InCurrSal"), "900000000000000", Find(m_screen, "Calc"));
    click("Calc");
    QCOMPARE(m_messages->count(), 2);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
    // This failure is titled Help instead of the screen's caption, and it wipes the 50-year table
    // made by the click before.
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(gridRow(1), QStringList({"", "", "", "", ""}));
}

void TestPlanK::zeroYearsShowsYearOneButNothingToChart()
{
    TypeInto(Find(m_screen, "InNumYears"), "0", Find(m_screen, "Calc"));
    click("Calc");
    // The default balance fills row 1, so year 1 is on row 2 and the total on row 4. Graphs and
    // Prt refuse all the same: a filled grid is not enough while RowCount is 0.
    QCOMPARE(gridRow(2)[0], QString("1"));
    QCOMPARE(gridRow(4)[0], QString("Total:"));
    QCOMPARE(State().RowCount, int16_t(0));
    click("Graphs");
    QCOMPARE(m_messages->last().text, QString("No Data to work with. Calculate."));
    QCOMPARE(m_messages->last().title, QString("Advisory"));
    click("Prt");
    QCOMPARE(m_messages->last().text, QString("No data to print. Calculate."));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(m_messages->count(), 2);
}

void TestPlanK::helpText()
{
    BeepCounter beeps;
    // Results have to exist first, or the blank row and zero RowCount at the end would prove
    // nothing.
    click("Calc");
    click("Help1");
    auto* help = Find<QPlainTextEdit>(m_screen, "TxtBox");
    QVERIFY(help->isVisible());
    QVERIFY(!Find<Grid>(m_screen, "Grid7")->isVisible());
    QVERIFY(!Find<QPushButton>(m_screen, "Prt")->isEnabled());
    QVERIFY(!Find<QPushButton>(m_screen, "Graphs")->isEnabled());
    QCOMPARE(Find<QPushButton>(m_screen, "Help1")->text(), QString("Close &Help"));
    const QStringList lines = help->toPlainText().split('\n');
    QCOMPARE(lines.size(), 32);
    QCOMPARE(lines[0], QString(" For results click Calculate. Click any yellow box and type in your figures."));
    QCOMPARE(lines[2], QString(" If you have already have a plan, type the current balance. If none type 0."));
    QCOMPARE(lines[5], QString(" Type in your current annual salary."));
    QCOMPARE(lines[9], QString(" Type in your annual contribution rate."));
    QCOMPARE(lines[13], QString(" Your company contribution rate. If none type 0."));
    QCOMPARE(lines[17], QString(" Type in the estimated percentage of annual salary increase."));
    QCOMPARE(lines[20], QString(" Type in the estimated annual income/growth rate of your plan."));
    QCOMPARE(lines[23], QString(" Leave at 0 unless you want to see the purchasing power in today's dollars."));
    QCOMPARE(lines[24], QString(" Type in inflation rate. Current Value each year will be reduced at this rate."));
    QCOMPARE(lines[27], QString(" Type in the estimated number of years to retirement."));
    QCOMPARE(lines[31], QString(50, ' ') + "End");
    QTest::keyClicks(help, "x");
    QCOMPARE(beeps.count(), 1);
    QTest::keyClick(help, Qt::Key_Return);
    // QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Find<QLineEdit>(m_screen, "InCurrBal")));

    click("Help1");
    QVERIFY(!help->isVisible());
    QVERIFY(Find<Grid>(m_screen, "Grid7")->isVisible());
    QVERIFY(Find<QPushButton>(m_screen, "Prt")->isEnabled());
    // A visit to the help text costs the results, so Calc has to be clicked again before charting
    // or printing.
    QCOMPARE(gridRow(2), QStringList({"", "", "", "", ""}));
    QCOMPARE(State().RowCount, int16_t(0));
}

void TestPlanK::graphAfterCalculate()
{
    click("Calc");
    click("Graphs");
    QCOMPARE(m_messages->count(), 0);
    LeaveChart(m_screen);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    m_messages->answerNext(MsgAnswer::No);
    click("Prt");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Continue with Printout."));
    QCOMPARE(m_messages->last().title, QString("Printer"));
    QCOMPARE(State().ChartSource, ChartOrigin::PlanK);
    QCOMPARE(State().ChartTitle, QString("Investment value at end of each Year"));
}

void TestPlanK::exitBackToMenu()
{
    click("Calc");
    click("Graphs");
    QCOMPARE(State().ChartSource, ChartOrigin::PlanK);
    // Still typing in a box when leaving.
    FocusOn(Find(m_screen, "InRetnRate"));
    QTest::keyClicks(Find(m_screen, "InRetnRate"), "7");
    click("Exitbut1");
    // The screen's delayed deletion is carried out now, and m_screen is cleared before the first
    // check that can fail, so cleanup doesn't delete it twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_screen = nullptr;
    QVERIFY(!TopLevel("PlanK"));
    QVERIFY(m_menu->isVisible());
    const SharedState& s = State();
    // init had set Loan, so this shows that leaving resets the mode. Both arrays are released too,
    // and whoever uses them next has to allocate them again.
    QCOMPARE(s.ScreenMode, ScreenVariant::None);
    QCOMPARE(s.RowCount, int16_t(0));
    QCOMPARE(s.ChartSource, ChartOrigin::FundBook);
    QCOMPARE(s.EditPending, false);
    QVERIFY(!s.InVals.allocated());
    QVERIFY(!s.ValTable.allocated());
}

// Makes the QApplication that widgets need. The moc include follows because the Q_OBJECT class is
// declared in this .cpp and not in a header.
QTEST_MAIN(TestPlanK)
#include "tst_plank.moc"
