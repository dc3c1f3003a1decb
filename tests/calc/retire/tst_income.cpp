/*
 * Drives the retirement income window with simulated clicks and keys, then checks what the user
 * would see and the values kept in State(). Qt Test runs init before each test function or data
 * row and cleanup after it, so each starts from fresh state with the screen opened from the menu.
 * The tests fill the fields with typeRow, press buttons by object name with click and read the
 * result table with gridRow. An option has to be chosen before the fields are typed, since
 * switching it rewrites several of them.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "app/MenuMain.h"
#include "calc/retire/Income.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "TestSupport.h"

// The retirement income screen, driven as a user does.
class TestIncome : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsDefaults();
    void percentageExampleTyped();
    void fixedAmountOptionChangesFields();
    void fixedAmountExampleTyped();
    void listChoiceAndChangeClearResults();
    void switchingOptionWithHelpOpenKeepsHelp();
    void helpClosedLeavesEmptyGrid();
    void helpTextKeys();
    void messages_data();
    void messages();
    void nothingCalculatedRefusesGraphAndPrinter();
    void graphAfterCalculate();
    void exitBackToMenu();

private:
    Income* open();
    void typeRow(const QString& invest, const QString& rate, const QString& drawn, const QString& term);
    void click(const QString& name);
    QStringList gridRow(int row) const;

    // init creates these for each test and cleanup deletes them. When the window has closed by
    // itself, as in exitBackToMenu, the test sets m_screen to null so that cleanup does not delete
    // it a second time.
    MenuMain* m_menu = nullptr;
    Income* m_screen = nullptr;
    MessageRecorder* m_messages = nullptr;
};

void TestIncome::init()
{
    FreshState();
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
    m_screen = open();
}

void TestIncome::cleanup()
{
    if (m_screen)
        delete m_screen;
    delete m_menu;
    DeleteOpenCharts();
    delete m_messages;
    // No event loop runs between tests, so deletions requested through deleteLater would stay
    // queued and reach into the next one; sending them by hand finishes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Income* TestIncome::open()
{
    QTest::mouseClick(Find<QPushButton>(m_menu, "Retirement"), Qt::LeftButton);
    auto* w = qobject_cast<Income*>(TopLevel("Income"));
    // Qt gives keyboard focus only to widgets of the active window, and the typing and focus steps
    // depend on it.
    if (w)
        QApplication::setActiveWindow(w);
    return w;
}

// Finds a control by object name and clicks it. For an unknown name QVERIFY2 records the failure
// and returns from this helper alone, so the calling test goes on with its next line.
void TestIncome::click(const QString& name)
{
    auto* w = Find<QWidget>(m_screen, name);
    QVERIFY2(w, qPrintable(name));
    // A radio button reacts to clicks on its indicator and text, not on blank space beside them.
    // The default click point is the centre, which can miss when the button is wider than its
    // text, so this one lies 8 pixels from the left at half height.
    if (auto* option = qobject_cast<QRadioButton*>(w))
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// Call this after choosing the option, because a switch overwrites the amount, the withdrawal and
// the term. An empty term leaves InTerm alone; the fixed amount tests pass one, as that option
// hides the box.
void TestIncome::typeRow(const QString& invest, const QString& rate, const QString& drawn, const QString& term)
{
    auto* calc = Find<QPushButton>(m_screen, "Calc");
    TypeInto(Find(m_screen, "InInvest"), invest, calc);
    TypeInto(Find(m_screen, "InRate"), rate, calc);
    TypeInto(Find(m_screen, "InRateDrawn"), drawn, calc);
    if (!term.isEmpty())
        TypeInto(Find(m_screen, "InTerm"), term, calc);
}

// Row 0 holds the headings and results start at row 1. With n computed years, row n + 1 stays
// blank and the total is in row n + 2, so three years put it in row 5.
QStringList TestIncome::gridRow(int row) const
{
    auto* g = Find<Grid>(m_screen, "Grid2");
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->text(row, c);
    return cells;
}

void TestIncome::loadShowsDefaults()
{
    QVERIFY(m_screen);
    QVERIFY(!m_menu->isVisible());
    QCOMPARE(m_screen->windowTitle(), QString("Retirement Income Calculation"));
    // ShownText includes the padding: amounts are right-aligned to 13 characters, percentages to
    // 15 and the term to 17, hence 15 blanks before "20" here and 16 before "3" in
    // percentageExampleTyped.
    QCOMPARE(ShownText(Find(m_screen, "InInvest")), QString("  $500,000.00"));
    QCOMPARE(ShownText(Find(m_screen, "InRate")), QString("         10.00%"));
    QCOMPARE(ShownText(Find(m_screen, "InRateDrawn")), QString("          8.00%"));
    QCOMPARE(ShownText(Find(m_screen, "InTerm")), QString(15, ' ') + "20");
    QCOMPARE(Find<QLabel>(m_screen, "Label4")->text(),
             QString(" Annual Income Withdrawn  as a (%) of Current Value."));
    QVERIFY(Find<QRadioButton>(m_screen, "Option1")->isChecked());
    auto* rate = Find<QComboBox>(m_screen, "InRate");
    QCOMPARE(rate->count(), 5);
    QCOMPARE(rate->itemText(1), QString("12.5 "));
    QCOMPARE(Find<QComboBox>(m_screen, "InInvest")->itemText(5), QString("1000000"));
    QCOMPARE(Find<QComboBox>(m_screen, "InTerm")->itemText(4), QString("30"));

    const SharedState& s = State();
    QCOMPARE(s.InVals(1), Currency::fromInt(500000));
    QCOMPARE(s.InVals(2), Currency::fromInt(10));
    QCOMPARE(s.InVals(3), Currency::fromInt(8));
    QCOMPARE(s.InVals(4), Currency::fromInt(20));
    QCOMPARE(s.ScreenMode, ScreenVariant::IncomePercentage);
    QCOMPARE(s.EditPending, false);
    QCOMPARE(s.ValTable.upperRow(), 362);

    auto* g = Find<Grid>(m_screen, "Grid2");
    QCOMPARE(g->rows(), 25);
    QCOMPARE(gridRow(0), QStringList({" Year Number", "   Interest/Growth    Compounded",
                                      "   Annual Income     Withdrawn", "       Current         Value"}));
    QCOMPARE(Find<QPushButton>(m_screen, "Help2")->text(), QString("&Help"));
    QVERIFY(!Find<QPlainTextEdit>(m_screen, "TxtBox")->isVisible());
}

void TestIncome::percentageExampleTyped()
{
    typeRow("100", "20", "15", "3");
    QCOMPARE(ShownText(Find(m_screen, "InInvest")), QString("      $100.00"));
    QCOMPARE(ShownText(Find(m_screen, "InRateDrawn")), QString("         15.00%"));
    QCOMPARE(ShownText(Find(m_screen, "InTerm")), QString(16, ' ') + "3");
    click("Calc");
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(gridRow(1), QStringList({"1", "20.00", "15.00", "105.00"}));
    QCOMPARE(gridRow(2), QStringList({"2", "21.00", "15.75", "110.25"}));
    QCOMPARE(gridRow(3), QStringList({"3", "22.05", "16.53", "115.76"}));
    QCOMPARE(gridRow(4), QStringList({"", "", "", ""}));
    QCOMPARE(gridRow(5), QStringList({"Total:", "$63.05", "$47.28", "$115.76"}));
    // RowCount counts the years only, without the blank row and the total. The cast is there
    // because QCOMPARE wants the same type on both sides.
    QCOMPARE(State().RowCount, int16_t(3));
    QCOMPARE(State().ChartSource, ChartOrigin::IncomeEndOfYear);
}

// Switching replaces what was typed: 250,000 gives way to 100,000.00. The withdrawal box turns
// from a percentage into an amount with its own list, and the years are emptied and hidden because
// this option finds out itself how long the money lasts.
void TestIncome::fixedAmountOptionChangesFields()
{
    TypeInto(Find(m_screen, "InInvest"), "250000", Find(m_screen, "InRate"));
    click("Option2");
    QVERIFY(Find<QRadioButton>(m_screen, "Option2")->isChecked());
    QCOMPARE(State().ScreenMode, ScreenVariant::IncomeFixedAmount);
    QCOMPARE(State().EditPending, false);
    QCOMPARE(ShownText(Find(m_screen, "InInvest")), QString("  $100,000.00"));
    QCOMPARE(State().InVals(1), Currency::fromInt(100000));
    QCOMPARE(ShownText(Find(m_screen, "InRateDrawn")), QString("    $1,000.00"));
    QCOMPARE(State().InVals(3), Currency::fromInt(1000));
    auto* drawn = Find<QComboBox>(m_screen, "InRateDrawn");
    QCOMPARE(drawn->count(), 4);
    QCOMPARE(drawn->itemText(3), QString("4000"));
    auto* term = Find<QComboBox>(m_screen, "InTerm");
    QVERIFY(!term->isVisible());
    QCOMPARE(term->count(), 0);
    QCOMPARE(ShownText(term), QString());
    QVERIFY(!Find<QLabel>(m_screen, "Label3")->isVisible());
    QCOMPARE(Find<QLabel>(m_screen, "Label4")->text(), QString(" Monthly Amount of Cash     Withdrawn."));

    // The withdrawal is now read as an amount.
    TypeInto(drawn, "2500", Find(m_screen, "Calc"));
    QCOMPARE(ShownText(drawn), QString("    $2,500.00"));
    QCOMPARE(State().InVals(3), Currency::fromInt(2500));

    // Back to "Percentage": the value stays, the rate and the years come back.
    click("Option1");
    QCOMPARE(State().ScreenMode, ScreenVariant::IncomePercentage);
    QCOMPARE(ShownText(Find(m_screen, "InInvest")), QString("  $100,000.00"));
    QCOMPARE(ShownText(drawn), QString("          8.00%"));
    QCOMPARE(drawn->itemText(1), QString("12.5"));
    QVERIFY(term->isVisible());
    QCOMPARE(ShownText(term), QString(15, ' ') + "20");
    QCOMPARE(term->count(), 5);
    TypeInto(drawn, "12.5", Find(m_screen, "Calc"));
    QCOMPARE(ShownText(drawn), QString("         12.50%"));
}

// The capital lasts five full years and part of a sixth. Year 1 earns 44.75 and pays 12 x 10.00,
// so 500.00 becomes 424.75. Year 6 starts with 40.26, earns .82 and pays out the remaining 41.08.
// As a cross-check, 641.08 drawn less 141.08 growth is the 500.00 invested.
void TestIncome::fixedAmountExampleTyped()
{
    click("Option2");
    typeRow("500", "10", "10", QString());
    QCOMPARE(ShownText(Find(m_screen, "InRateDrawn")), QString("       $10.00"));
    click("Calc");
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(gridRow(1), QStringList({"1", "44.75", "120.00", "424.75"}));
    QCOMPARE(gridRow(5), QStringList({"5", "9.69", "120.00", "40.26"}));
    QCOMPARE(gridRow(6), QStringList({"6", ".82", "41.08", ".00"}));
    QCOMPARE(gridRow(7), QStringList({"", "", "", ""}));
    QCOMPARE(gridRow(8), QStringList({"Total:", "$141.08", "$641.08", "$0.00"}));
    QCOMPARE(State().RowCount, int16_t(6));
    QCOMPARE(State().ChartSource, ChartOrigin::IncomeStartOfYear);
    QCOMPARE(State().ChartTitle, QString("Retirement value at start of each Year"));
}

// The grid gets the years plus 4 rows, but at least 25: the heading, the years, a blank row, the
// total and one spare. 40 years therefore give 44 rows with the total in row 42.
void TestIncome::listChoiceAndChangeClearResults()
{
    // 21 years keep 25 grid rows, 22 take 26: the total row stays inside.
    typeRow("100", "20", "15", "21");
    click("Calc");
    auto* g = Find<Grid>(m_screen, "Grid2");
    QCOMPARE(g->rows(), 25);
    QCOMPARE(gridRow(23)[0], QString("Total:"));
    typeRow("100", "20", "15", "22");
    click("Calc");
    QCOMPARE(g->rows(), 26);
    QCOMPARE(gridRow(22)[0], QString("22"));
    QCOMPARE(gridRow(24)[0], QString("Total:"));
    typeRow("100", "20", "15", "40");
    click("Calc");
    QCOMPARE(g->rows(), 44);
    QCOMPARE(gridRow(42)[0], QString("Total:"));

    // A list choice clears the results; leaving the box stores the item.
    auto* rate = Find<QComboBox>(m_screen, "InRate");
    FocusOn(rate);
    QCOMPARE(State().RowCount, int16_t(40));
    // Stands in for a pick from the open list. Emitting the signal does not itself move the box's
    // current index, so the 12.5 checked below has to come from code that reacts to index 1.
    emit rate->activated(1);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(gridRow(1), QStringList({"", "", "", ""}));
    FocusOn(Find(m_screen, "Calc"));
    QCOMPARE(State().InVals(2), Currency::fromDouble(12.5));
    QCOMPARE(ShownText(rate), QString("         12.50%"));

    // Delete in a field clears them too.
    click("Calc");
    QVERIFY(State().RowCount > 0);
    FocusOn(Find(m_screen, "InTerm"));
    QTest::keyClick(Find(m_screen, "InTerm"), Qt::Key_Delete);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(gridRow(1)[1], QString());
}

// Switching the option with the help open swaps the text, from 24 lines to 23, and leaves the grid
// covered and the printer button disabled. The caption of Help2 tells which way its next click
// goes.
void TestIncome::switchingOptionWithHelpOpenKeepsHelp()
{
    typeRow("100", "20", "15", "3");
    click("Calc");
    click("Help2");
    auto* help = Find<QPlainTextEdit>(m_screen, "TxtBox");
    QVERIFY(help->isVisible());
    QVERIFY(!Find<Grid>(m_screen, "Grid2")->isVisible());
    QCOMPARE(Find<QPushButton>(m_screen, "Help2")->text(), QString("Close &Help"));
    QVERIFY(!Find<QPushButton>(m_screen, "Ptr")->isEnabled());
    QVERIFY(!Find<QPushButton>(m_screen, "Graphs")->isEnabled());
    QStringList lines = help->toPlainText().split('\n');
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines[0], QString(20, ' ') + "With Percentage Option highlighted.");
    QVERIFY(lines[19].startsWith("Shows $100,000.00 lump sum"));

    click("Option2");
    QVERIFY(help->isVisible());
    QCOMPARE(Find<QPushButton>(m_screen, "Help2")->text(), QString("Close &Help"));
    QVERIFY(!Find<QPushButton>(m_screen, "Ptr")->isEnabled());
    lines = help->toPlainText().split('\n');
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines[0], QString(19, ' ') + "With Fixed Amount Option highlighted.");
    QCOMPARE(lines[12], QString("   1,000.00"));
    QCOMPARE(lines[22], QString(50, ' ') + "End");
    QCOMPARE(State().HelpShown, true);
    QCOMPARE(State().ScreenMode, ScreenVariant::IncomeFixedAmount);

    // Typing into a field leaves the help shown too.
    TypeInto(Find(m_screen, "InRate"), "12", Find(m_screen, "InInvest"));
    QVERIFY(help->isVisible());
    QCOMPARE(State().InVals(2), Currency::fromInt(12));

    // Calculate closes the help first, then calculates.
    click("Calc");
    QVERIFY(!help->isVisible());
    QVERIFY(Find<Grid>(m_screen, "Grid2")->isVisible());
    QCOMPARE(Find<QPushButton>(m_screen, "Help2")->text(), QString("&Help"));
    QVERIFY(Find<QPushButton>(m_screen, "Ptr")->isEnabled());
    // The fixed option was chosen while the help was open, so a year draws 12 x its default of
    // 1,000.00.
    QCOMPARE(gridRow(1)[2], QString("12,000.00"));
    QVERIFY(State().RowCount > 0);
}

// Closing the help does not bring the earlier table back. The results are emptied on the way, so
// the user has to calculate again before asking for a graph or a printout.
void TestIncome::helpClosedLeavesEmptyGrid()
{
    typeRow("100", "20", "15", "3");
    click("Calc");
    QCOMPARE(gridRow(1)[0], QString("1"));
    click("Help2");
    click("Help2");
    QVERIFY(!Find<QPlainTextEdit>(m_screen, "TxtBox")->isVisible());
    QVERIFY(Find<Grid>(m_screen, "Grid2")->isVisible());
    QCOMPARE(gridRow(1), QStringList({"", "", "", ""}));
    QCOMPARE(gridRow(5), QStringList({"", "", "", ""}));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().HelpShown, false);
    QCOMPARE(State().EditPending, false);
}

void TestIncome::helpTextKeys()
{
    BeepCounter beeps;
    click("Help2");
    auto* help = Find<QPlainTextEdit>(m_screen, "TxtBox");
    const QString before = help->toPlainText();
    QTest::keyClicks(help, "ab");
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(help->toPlainText(), before);
    QTest::keyClick(help, Qt::Key_Return);
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box and its inner line edit can either one be reported as the focus
    // widget, so both are accepted.
    QVERIFY(focused == Find<QComboBox>(m_screen, "InInvest") || focused == Find<QComboBox>(m_screen, "InInvest")->lineEdit());
}

// Each row is one run of messages with its own init and cleanup. It gives the option, the three
// typed fields, and the text and title of the single message expected.
void TestIncome::messages_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("invest");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString caption = "Retirement Income Calculation";
    QTest::newRow("51 years") << false << "500000" << "8" << "51" << "Wrong entry, 50 Years limit." << caption;
    QTest::newRow("nothing invested") << false << "0" << "8" << "20"
                                      << "Cannot withdraw Annually more than you have in Savings." << caption;
    QTest::newRow("a year more than the capital") << true << "1000" << "84" << ""
                                                  << "Cannot withdraw Annually more than you have in Savings."
                                                  << caption;
    // Twelve times 0 is not more than 0, so the savings message does not apply and the general one
    // appears.
    QTest::newRow("nothing at all") << true << "0" << "0" << "" << "Wrong entry, try again" << "Help";
    // Typed with more digits than an amount holds: kept and refused, never 0.
    QTest::newRow("35 digits invested") << false << "2" + QString(34, QLatin1Char('0')) << "8" << "20"
                                        << "Wrong entry, try again" << "Help";
    QTest::newRow("35 digits invested, fixed") << true << "3" + QString(34, QLatin1Char('0')) << "1000" << ""
                                               << "Wrong entry, try again" << "Help";
    // 400 digits go past even a double, whose largest value has 309. An amount that turned into 0
    // would bring the savings message, so the expected text tells a refusal from a zero.
    QTest::newRow("400 nines invested") << false << QString(400, QLatin1Char('9')) << "8" << "20"
                                        << "Wrong entry, try again" << "Help";
}

// The defaults are calculated first so that there is a table to lose. That run must raise no
// message, or the count of 1 after the second run would not hold. The rate is 10 in every row.
void TestIncome::messages()
{
    QFETCH(bool, fixed);
    QFETCH(QString, invest);
    QFETCH(QString, drawn);
    QFETCH(QString, term);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // A table shown before stays no longer.
    click("Calc");
    QVERIFY(State().RowCount > 0);
    if (fixed)
        click("Option2");
    typeRow(invest, "10", drawn, term);
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, text);
    QCOMPARE(m_messages->last().title, title);
    QVERIFY(!m_messages->last().yesNo);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(gridRow(1), QStringList({"", "", "", ""}));
}

// Both buttons go by the computed years and not by what the grid shows: with a term of 0 the total
// stands in row 2, yet both still refuse. Four refusals make a count of 4, so the calculation in
// between raised no message.
void TestIncome::nothingCalculatedRefusesGraphAndPrinter()
{
    click("Graphs");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("No Data to work with. Calculate."));
    QCOMPARE(m_messages->last().title, QString("Advisory"));
    click("Ptr");
    QCOMPARE(m_messages->count(), 2);
    QCOMPARE(m_messages->last().text, QString("No data to print. Calculate."));
    QCOMPARE(m_messages->last().title, QString("Help"));

    // No years: a total row, yet nothing to chart or print.
    typeRow("100", "20", "15", "0");
    click("Calc");
    QCOMPARE(gridRow(2), QStringList({"Total:", "$0.00", "$0.00", "$0.00"}));
    click("Graphs");
    QCOMPARE(m_messages->last().text, QString("No Data to work with. Calculate."));
    click("Ptr");
    QCOMPARE(m_messages->count(), 4);
    QCOMPARE(m_messages->last().text, QString("No data to print. Calculate."));
}

void TestIncome::graphAfterCalculate()
{
    click("Calc");
    click("Graphs");
    QCOMPARE(m_messages->count(), 0);
    LeaveChart(m_screen);
    // The answer is queued before the click because the printer button asks for confirmation.
    // After No nothing more is reported, and the count stays at 1 through the second calculation
    // and graph.
    m_messages->answerNext(MsgAnswer::No);
    click("Ptr");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Continue with Printout."));
    QCOMPARE(m_messages->last().title, QString("Printer"));
    QCOMPARE(State().ChartSource, ChartOrigin::IncomeEndOfYear);
    click("Option2");
    click("Calc");
    click("Graphs");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(State().ChartSource, ChartOrigin::IncomeStartOfYear);
}

void TestIncome::exitBackToMenu()
{
    click("Option2");
    click("Calc");
    QVERIFY(State().RowCount > 0);
    // Typing, then leaving by the window's close request: the exit still runs.
    FocusOn(Find(m_screen, "InRate"));
    QTest::keyClicks(Find(m_screen, "InRate"), "9");
    m_screen->close();
    QApplication::processEvents();
    // processEvents does not carry out deferred deletions here, so a window deleted that way would
    // still be found by TopLevel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TopLevel("Income"));
    m_screen = nullptr;
    QVERIFY(m_menu->isVisible());
    const SharedState& s = State();
    // Leaving resets the mode, the row count and the chart source and releases both tables, so
    // elements of InVals and ValTable cannot be read until the screen is opened again.
    QCOMPARE(s.ScreenMode, ScreenVariant::None);
    QCOMPARE(s.RowCount, int16_t(0));
    QCOMPARE(s.ChartSource, ChartOrigin::FundBook);
    QVERIFY(!s.InVals.allocated());
    QVERIFY(!s.ValTable.allocated());

    // Opened again it starts from its defaults.
    m_screen = open();
    QVERIFY(m_screen);
    QCOMPARE(ShownText(Find(m_screen, "InInvest")), QString("  $500,000.00"));
    QVERIFY(Find<QRadioButton>(m_screen, "Option1")->isChecked());
    click("ExitButton");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_screen = nullptr;
    QVERIFY(!TopLevel("Income"));
    QVERIFY(m_menu->isVisible());
}

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestIncome)
#include "tst_income.moc"
