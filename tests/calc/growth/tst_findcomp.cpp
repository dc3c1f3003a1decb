/*
 * Drives the compound rate screen as a user would, with typed keys, clicks and focus changes, and
 * compares what the widgets show with what the shared state holds. init() gives each test a fresh
 * state, a message recorder and an open FindComp window; cleanup() removes them, whichever window
 * m_w then points to. enter() is the usual way in: it fills the four boxes and clicks Calculate,
 * which either adds a grid row or leaves a message in the recorder. The last two tests start from
 * the main menu instead, to check what is released on exit and what must not reach the next
 * screen.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "app/MenuMain.h"
#include "calc/growth/CalCaptl.h"
#include "calc/growth/FindComp.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "TestSupport.h"

class TestFindComp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadIsEmpty();
    void entriesAddRows();
    void limitOf22Entries();
    void checkOrder_data();
    void checkOrder();
    void failedEntryLeavesNoTrace();
    void visitingAfterNameKeepsValue();
    void enterMovesOn();
    void helpKeepsEntries();
    void graphAndPrinter();
    void exitBackToMenu();
    void halfEditedNameDoesNotCarryOver();

private:
    // Widgets are looked up by object name on each call, through m_w, so these helpers also work
    // after a test has put another FindComp window there.
    QLineEdit* box(const char* name) { return Find<QLineEdit>(m_w, QString::fromLatin1(name)); }
    Grid* grid() { return Find<Grid>(m_w, QStringLiteral("Grid3")); }
    QPushButton* button(const char* name) { return Find<QPushButton>(m_w, QString::fromLatin1(name)); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The six cells of a grid row. Row 0 holds the headings, so entry n is in row n.
    QStringList row(int r)
    {
        QStringList l;
        for (int c = 0; c < 6; ++c)
            l << grid()->text(r, c);
        return l;
    }
    // Types one investment as a user does and leaves the last box by
    // clicking "&Calculate".
    void enter(const QString& cost, const QString& value, const QString& term, const QString& name = QString())
    {
        TypeInto(box("InCost"), cost, nullptr);
        TypeInto(box("InValNow"), value, nullptr);
        TypeInto(box("InTerm"), term, nullptr);
        FocusOn(box("NamInv"));
        QTest::keyClick(box("NamInv"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box("NamInv"), Qt::Key_Backspace);
        QTest::keyClicks(box("NamInv"), name);
        FocusOn(button("Calc1"));
        click("Calc1");
    }
    // A QPointer becomes null when the window is destroyed. This lets tests wait for the window to
    // close, and makes the delete in cleanup() harmless if it is already gone.
    QPointer<FindComp> m_w;
    MessageRecorder* m_msgs = nullptr;
};

const QStringList Empty6 = {"", "", "", "", "", ""};

void TestFindComp::init()
{
    FreshState();
    // Created before the window and deleted after it, so it exists for as long as the window can
    // report something.
    m_msgs = new MessageRecorder;
    m_w = new FindComp;
    m_w->show();
    QApplication::setActiveWindow(m_w);
}

void TestFindComp::cleanup()
{
    delete m_w;
    // The graph tests may leave chart windows behind; they are removed here so that the next test
    // does not find them.
    DeleteOpenCharts();
    delete m_msgs;
    m_msgs = nullptr;
}

void TestFindComp::loadIsEmpty()
{
    QCOMPARE(m_w->objectName(), QStringLiteral("FindComp"));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Find Annual Compound Rate"));
    for (const char* n : {"InCost", "InValNow", "InTerm", "NamInv"})
        QCOMPARE(box(n)->text(), QString());
    QCOMPARE(Find<QLabel>(m_w, "Label1")->text(), QStringLiteral(" Purchase Cost of       your Investment."));
    QCOMPARE(Find<QLabel>(m_w, "Label2")->text(), QStringLiteral(" Present or Future       Value.    "));
    QCOMPARE(Find<QLabel>(m_w, "Label3")->text(), QStringLiteral(" Term in Years."));
    QCOMPARE(Find<QLabel>(m_w, "Label4")->text(), QStringLiteral(" Optional: Name of      your Investment."));
    // One heading row and 23 rows below it. With at most 22 entries, the last row stays empty.
    QCOMPARE(grid()->rows(), 24);
    QCOMPARE(grid()->cols(), 6);
    QCOMPARE(row(0), (QStringList{"     Name of      Investment", "Term in Years", "   Cost of     Investment",
                                  "  Current or    Future Value", "Annual Compound", "Total Gain/Loss"}));
    QCOMPARE(button("Printr")->text(), QStringLiteral("To &Printer "));
    QCOMPARE(button("Graph")->text(), QStringLiteral("&Show Graph"));
    QCOMPARE(button("Help8")->text(), QStringLiteral("&Help"));
    QCOMPARE(button("Calc1")->text(), QStringLiteral("&Calculate"));
    QCOMPARE(button("ExitButton")->text(), QStringLiteral("E&xit to Menu"));
    QCOMPARE(State().RowCount, 0);
    QCOMPARE(State().CurIdx, 24);
}

void TestFindComp::entriesAddRows()
{
    enter("1000", "2000", "5", "Mutual fund");
    QCOMPARE(m_msgs->count(), 0);
    // Leaving a box rewrites its text in padded form: amounts are filled to 16 characters here,
    // and the term to 19, which is 18 spaces and one digit.
    QCOMPARE(box("InCost")->text(), QStringLiteral("       $1,000.00"));
    QCOMPARE(box("InValNow")->text(), QStringLiteral("       $2,000.00"));
    QCOMPARE(box("InTerm")->text(), QString(18, QLatin1Char(' ')) + QStringLiteral("5"));
    QCOMPARE(row(1), (QStringList{"Mutual fund", "5", "$1,000.00", "$2,000.00", "14.870%", "100.00%"}));
    // An unnamed entry leaves the name column empty; the rows before stay.
    enter("25000", "200000", "20");
    QCOMPARE(row(2), (QStringList{"", "20", "$25,000.00", "$200,000.00", "10.957%", "700.00%"}));
    enter("2000", "1000", "5", "Loss");
    QCOMPARE(row(3), (QStringList{"Loss", "5", "$2,000.00", "$1,000.00", "-12.945%", "-50.00%"}));
    QCOMPARE(row(1)[0], QStringLiteral("Mutual fund"));
    QCOMPARE(row(4), Empty6);
    QCOMPARE(State().RowCount, 3);
    QCOMPARE(m_w->gridRowCount(), 3);
    QCOMPARE(State().NameTable(0, 3), QStringLiteral("Row  3"));
    // Index 2 is the second entry, the house: 200,000 / 25,000 = 8 and 8^(1/20) = 1.109569, so
    // 10.9569 is kept for the chart.
    QCOMPARE(State().FundTotals(5, 2), Currency::fromDouble(10.9569));
    const QString& print = State().PrintHeads(1);
    QVERIFY(print.startsWith(QStringLiteral("\r\n Mutual fund\r\n    5 ")));
    QVERIFY(print.contains(QStringLiteral("\r\n   20          $25,000.00        $200,000.00           10.9569%")));
    QVERIFY(!print.contains(QStringLiteral("\r\n \r\n"))); // no name line for the unnamed entry
    // After an entry the grid's current cell is the first cell below the headings, not the row
    // just added.
    QCOMPARE(grid()->currentRow(), 1);
    QCOMPARE(grid()->currentColumn(), 0);
}

void TestFindComp::limitOf22Entries()
{
    enter("500", "1000", "6");
    // The boxes keep their contents after an entry, so clicking again adds the same figures as a
    // new one. One enter() and 21 clicks make 22.
    for (int k = 2; k <= 22; ++k)
        click("Calc1");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().RowCount, 22);
    QCOMPARE(row(22), (QStringList{"", "6", "$500.00", "$1,000.00", "12.246%", "100.00%"}));
    click("Calc1");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Limit of 22 entries"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    // The refused 23rd entry must not appear in the spare last row, and the count stays at 22.
    QCOMPARE(row(23), Empty6);
    QCOMPARE(State().RowCount, 22);
    // The 22 entries are split over the pages as 12 and 10.
    QCOMPARE(State().PrintHeads(1).count(QStringLiteral("12.2462%")), 12);
    QCOMPARE(State().PrintHeads(2).count(QStringLiteral("12.2462%")), 10);
}

void TestFindComp::checkOrder_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    // The term limit is checked before the empty boxes, so 61 years gives the limit message even
    // with nothing else filled in. Its title is the window's own, while the other refusals use
    // "Help".
    QTest::newRow("61 years, value empty") << "100" << "" << "61" << "Wrong entry, 60 Years limit."
                                           << "Find Annual Compound Rate";
    QTest::newRow("61 years, all else empty") << "" << "" << "61" << "Wrong entry, 60 Years limit."
                                              << "Find Annual Compound Rate";
    QTest::newRow("cost empty") << "" << "200" << "5" << "All three boxes must contain figures" << "Help";
    // A letter leaves the cost box without a figure, so this ends in the same message as an empty
    // box.
    QTest::newRow("cost a letter") << "x" << "200" << "5" << "All three boxes must contain figures" << "Help";
    QTest::newRow("term empty") << "100" << "200" << "" << "All three boxes must contain figures" << "Help";
    QTest::newRow("60 years accepted") << "100" << "200" << "60" << "" << "";
    // Typed with more digits than an amount holds: kept and refused, never 0.
    QTest::newRow("cost of 35 digits") << "2" + QString(34, QLatin1Char('0')) << "200" << "5"
                                       << "Wrong entry, try again" << "Help";
    QTest::newRow("value of 36 digits") << "100" << "1" + QString(35, QLatin1Char('0')) << "5"
                                        << "Wrong entry, try again" << "Help";
    QTest::newRow("value of 400 nines") << "100" << QString(400, QLatin1Char('9')) << "5"
                                        << "Wrong entry, try again" << "Help";
}

void TestFindComp::checkOrder()
{
    QFETCH(QString, cost);
    QFETCH(QString, value);
    QFETCH(QString, term);
    QFETCH(QString, message);
    QFETCH(QString, title);
    enter(cost, value, term);
    // Only the 60-year row has an empty message. It returns here, because the checks below
    // describe a refused entry.
    if (message.isEmpty()) {
        QCOMPARE(m_msgs->count(), 0);
        QCOMPARE(row(1), (QStringList{"", "60", "$100.00", "$200.00", "1.162%", "100.00%"}));
        return;
    }
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, message);
    QCOMPARE(m_msgs->last().title, title);
    QCOMPARE(row(1), Empty6);
    QCOMPARE(State().RowCount, 0);
    QCOMPARE(State().PrintHeads(1), QString());
}

void TestFindComp::failedEntryLeavesNoTrace()
{
    enter("1000", "2000", "5");
    // 20 more clicks after the first entry make 21, leaving exactly one place free. An entry that
    // failed but was still counted would then block the good one that follows.
    for (int k = 2; k <= 21; ++k)
        click("Calc1");
    QCOMPARE(State().RowCount, 21);
    // Entry 22 would be printed on the second page, so this is the page a failed entry could have
    // changed.
    const QString page2 = State().PrintHeads(2);
    // A one-year rate too large to chart.
    enter(".01", "999999999999", "1", "Too big");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(State().RowCount, 21);
    QCOMPARE(row(22), Empty6);
    QCOMPARE(State().NameTable(0, 22), QString());
    QCOMPARE(State().PrintHeads(2), page2);
    // The failed entry did not use up a place: the 22nd is still accepted.
    enter("500", "1000", "6", "Bond");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(row(22), (QStringList{"Bond", "6", "$500.00", "$1,000.00", "12.246%", "100.00%"}));
    QCOMPARE(State().NameTable(0, 22), QStringLiteral("Row  22"));
    QCOMPARE(State().FundTotals(5, 22), Currency::fromDouble(12.2462));
    click("Calc1");
    QCOMPARE(m_msgs->last().text, QStringLiteral("Limit of 22 entries"));
}

void TestFindComp::visitingAfterNameKeepsValue()
{
    TypeInto(box("InCost"), "1000", nullptr);
    TypeInto(box("InValNow"), "2000", nullptr);
    TypeInto(box("InTerm"), "5", nullptr);
    TypeInto(box("NamInv"), "Fund", nullptr);
    // Typing in the name box leaves the edit mark set. The visits below check that the amount
    // boxes do not take this mark as an edit of their own, which could cost them their value.
    QCOMPARE(State().EditPending, true);
    // Only visited: each box keeps its text and its value.
    FocusOn(box("InCost"));
    FocusOn(box("InValNow"));
    FocusOn(box("InTerm"));
    FocusOn(button("Calc1"));
    QCOMPARE(box("InCost")->text(), QStringLiteral("       $1,000.00"));
    QCOMPARE(box("InValNow")->text(), QStringLiteral("       $2,000.00"));
    // The values behind the boxes are checked as well as the text: InVals 1, 2 and 3 are cost,
    // present or future value, and term.
    QCOMPARE(State().InVals(1), Currency::fromInt(1000));
    QCOMPARE(State().InVals(2), Currency::fromInt(2000));
    QCOMPARE(State().InVals(3), Currency::fromInt(5));
    click("Calc1");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(row(1), (QStringList{"Fund", "5", "$1,000.00", "$2,000.00", "14.870%", "100.00%"}));
}

void TestFindComp::enterMovesOn()
{
    FocusOn(box("InCost"));
    QTest::keyClicks(box("InCost"), "1000");
    // Return acts as leaving the box: the amount is formatted and focus goes to the next one, in
    // the order cost, value, term, name, Calculate.
    QTest::keyClick(box("InCost"), Qt::Key_Return);
    QVERIFY(box("InValNow")->hasFocus());
    QCOMPARE(box("InCost")->text(), QStringLiteral("       $1,000.00"));
    QTest::keyClicks(box("InValNow"), "1500");
    QTest::keyClick(box("InValNow"), Qt::Key_Return);
    QVERIFY(box("InTerm")->hasFocus());
    {
        BeepCounter beeps;
        // The point is refused with one beep and the digits around it are kept, so the box ends up
        // with 25. The block limits the counter to these keys.
        QTest::keyClicks(box("InTerm"), "2.5"); // whole years only
        QCOMPARE(beeps.count(), 1);
    }
    QTest::keyClick(box("InTerm"), Qt::Key_Return);
    QVERIFY(box("NamInv")->hasFocus());
    // The width is again 19 characters: 17 spaces and two digits.
    QCOMPARE(box("InTerm")->text(), QString(17, QLatin1Char(' ')) + QStringLiteral("25"));
    // The name box takes letters, spaces and punctuation that the term box would refuse, and
    // leaving it does not reformat the text.
    QTest::keyClicks(box("NamInv"), "Any key: 1.5%!");
    QCOMPARE(box("NamInv")->text(), QStringLiteral("Any key: 1.5%!"));
    QTest::keyClick(box("NamInv"), Qt::Key_Return);
    QVERIFY(button("Calc1")->hasFocus());
    QCOMPARE(box("NamInv")->text(), QStringLiteral("Any key: 1.5%!"));
}

void TestFindComp::helpKeepsEntries()
{
    // Set before the entry and before the help is opened, since both show amounts with this
    // symbol.
    State().CurrSym = QStringLiteral("€");
    enter("1000", "2000", "5", "First");
    auto* txt = Find<QPlainTextEdit>(m_w, "TxtBox");
    click("Help8");
    QCOMPARE(button("Help8")->text(), QStringLiteral("Close &Help"));
    QVERIFY(txt->isVisible());
    QVERIFY(!grid()->isVisible());
    QVERIFY(!button("Printr")->isEnabled());
    QVERIFY(!button("Graph")->isEnabled());
    // The help text takes the place of the grid: same position and size, with only one of the two
    // visible. Printer and graph are switched off meanwhile.
    QCOMPARE(txt->geometry(), grid()->geometry());
    const QString help = txt->toPlainText();
    QVERIFY(help.startsWith(QStringLiteral(" To compare different investments on an annual compound yield basis.\n\n")));
    for (const char* part : {" Example 1.", "€1,000.00", "€2,000.00", "14.8698%", " Example 2.", "€25,000.00",
                             "€200,000", "10.9569%", " Example 3.", "€500.00", "12.2462%", "Calculate again"})
        QVERIFY2(help.contains(QString::fromUtf8(part)), part);
    QVERIFY(help.endsWith(QStringLiteral("\n\n\n") + QString(50, QLatin1Char(' ')) + QStringLiteral("End")));
    // Typing a name with the help open leaves it open.
    TypeInto(box("NamInv"), "x", nullptr);
    QVERIFY(txt->isVisible());
    click("Help8");
    QCOMPARE(button("Help8")->text(), QStringLiteral("&Help"));
    QVERIFY(grid()->isVisible());
    QVERIFY(button("Printr")->isEnabled());
    // Unlike the other calculators, closing the help keeps the entries.
    QCOMPARE(row(1)[0], QStringLiteral("First"));
    QCOMPARE(State().RowCount, 1);
    // Calculate closes an open help view and adds the entry.
    click("Help8");
    click("Calc1");
    QCOMPARE(button("Help8")->text(), QStringLiteral("&Help"));
    QVERIFY(grid()->isVisible());
    // The x typed while the help was open was added to "First", which was still in the box. The
    // unchanged amounts are used again for this second entry.
    QCOMPARE(row(2)[0], QStringLiteral("Firstx"));
    QCOMPARE(row(2)[2], QStringLiteral("€1,000.00"));
}

void TestFindComp::graphAndPrinter()
{
    // With no entries the button only shows a message, and ChartSource keeps its starting value
    // FundBook. It becomes CompoundRate once there is an entry to draw.
    click("Graph");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Data to work with. Calculate."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Advisory"));
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    enter("1000", "2000", "5");
    // A field change does not discard the entries: the chart still has them.
    TypeInto(box("InTerm"), "7", button("Graph"));
    QCOMPARE(State().RowCount, 1);
    click("Graph");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(State().ChartSource, ChartOrigin::CompoundRate);
    QCOMPARE(State().ChartTitle, QStringLiteral("Annual compound growth comparisons"));
}

void TestFindComp::exitBackToMenu()
{
    // The window from init() is not needed here; the test wants the one the menu opens. That one
    // is stored in m_w below, so the helpers and cleanup() work on it.
    delete m_w;
    MenuMain menu;
    menu.show();
    auto* open = Find<QPushButton>(&menu, "Compound");
    QVERIFY(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    // The menu hides while the screen is open and must be visible again after the exit.
    QVERIFY(!menu.isVisible());
    m_w = qobject_cast<FindComp*>(TopLevel("FindComp"));
    QVERIFY(m_w);
    QApplication::setActiveWindow(m_w);
    enter("1000", "2000", "5", "Kept?");
    click("Graph");
    QCOMPARE(State().ChartSource, ChartOrigin::CompoundRate);
    LeaveChart(m_w);
    click("ExitButton");
    // The window may be destroyed only after the click has returned, so this waits for the pointer
    // to become null before looking at the state.
    QTRY_VERIFY(m_w.isNull());
    QVERIFY(menu.isVisible());
    const SharedState& s = State();
    // Leaving the screen releases its arrays and resets the count, the screen mode and the chart
    // source. The checks must come before the screen is opened again, which allocates the arrays
    // anew.
    QVERIFY(!s.InVals.allocated());
    QVERIFY(!s.PrintHeads.allocated());
    QVERIFY(!s.PrintTitles.allocated());
    QVERIFY(!s.ValTable.allocated());
    QCOMPARE(s.RowCount, 0);
    QCOMPARE(s.ScreenMode, ScreenVariant::None);
    QCOMPARE(s.ChartSource, ChartOrigin::FundBook);
    // Opened again: no entries.
    QTest::mouseClick(open, Qt::LeftButton);
    m_w = qobject_cast<FindComp*>(TopLevel("FindComp"));
    QVERIFY(m_w);
    // The entry named "Kept?" must be gone from the grid, the row names, the printout and the name
    // box.
    QCOMPARE(row(1), Empty6);
    QCOMPARE(State().NameTable(0, 1), QString());
    QCOMPARE(State().PrintHeads(1), QString());
    QCOMPARE(box("NamInv")->text(), QString());
}

void TestFindComp::halfEditedNameDoesNotCarryOver()
{
    delete m_w;
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, "Compound"), Qt::LeftButton);
    m_w = qobject_cast<FindComp*>(TopLevel("FindComp"));
    QVERIFY(m_w);
    QApplication::setActiveWindow(m_w);
    // The screen is left straight after typing, with the edit still open, so that any edit mark
    // left behind would meet the next screen.
    TypeInto(box("NamInv"), "Half typed", nullptr);
    click("ExitButton");
    QTRY_VERIFY(m_w.isNull());
    // The next screen's first key still replaces the whole box.
    QTest::mouseClick(Find<QPushButton>(&menu, "HowMuch"), Qt::LeftButton);
    QPointer<QWidget> cap = TopLevel("CalCaptl");
    QVERIFY(cap);
    // The user types straight into the box that has the focus on opening.
    auto* first = Find<QComboBox>(cap, "InLumpInv");
    QApplication::setActiveWindow(cap);
    // Focus may arrive a little after the window is activated, so the test waits for it before it
    // types.
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClicks(first, "5");
    FocusOn(Find<QPushButton>(cap, "Calc"));
    // The single key 5 must become the whole amount, in the text as well as in InVals(1). Had it
    // been added to what the box showed on opening, the result could be a different figure.
    QCOMPARE(ShownText(first), QStringLiteral("        $5.00"));
    QCOMPARE(State().InVals(1), Currency::fromInt(5));
    // cleanup() only deletes m_w, which is null by now, so this second window is deleted here
    // while the menu still exists.
    delete cap;
}

// Real widgets are used, so this needs the main that creates a full application, unlike the two
// calculation tests.
QTEST_MAIN(TestFindComp)
#include "tst_findcomp.moc"
