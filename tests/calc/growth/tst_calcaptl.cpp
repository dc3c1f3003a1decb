/*
 * Checks the annual investment screen against figures that can be worked out by hand. The three
 * fields supply capital, rate and years; Calc turns them into grid rows and sets the shared
 * RowCount, which is back at 0 whenever the results are discarded. Showing the graph and printing
 * are refused until Calc has run. Each test gets a fresh state, message recorder and screen, and
 * the last one swaps that screen for one opened from the menu.
 */
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "app/MenuMain.h"
#include "calc/growth/CalCaptl.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "TestSupport.h"

class TestCalCaptl : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsDefaults();
    void calculateDefaults();
    void typedInputs();
    void failures_data();
    void failures();
    void fieldChangeDiscardsResults();
    void graphAndPrinter();
    void helpToggle();
    void helpOpenThenCalculate();
    void exitBackToMenu();

private:
    // This and the helpers below search under m_w at each call, so they follow it when
    // exitBackToMenu points it at another screen.
    QComboBox* field(const char* name) { return Find<QComboBox>(m_w, QString::fromLatin1(name)); }
    Grid* grid() { return Find<Grid>(m_w, QStringLiteral("Grid1")); }
    QPushButton* button(const char* name) { return Find<QPushButton>(m_w, QString::fromLatin1(name)); }
    // Sends a real mouse click, which a disabled button ignores.
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QStringList row(int r)
    {
        QStringList l;
        for (int c = 0; c < 4; ++c)
            l << grid()->text(r, c);
        return l;
    }
    // Turns null when the screen is deleted, which exitBackToMenu waits for. It also makes the
    // delete in cleanup harmless when no screen is left.
    QPointer<CalCaptl> m_w;
    MessageRecorder* m_msgs = nullptr;
};

// The state is reset first, because the screen puts its default values into it on loading.
void TestCalCaptl::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
    m_w = new CalCaptl;
    m_w->show();
    QApplication::setActiveWindow(m_w);
}

void TestCalCaptl::cleanup()
{
    delete m_w;
    delete m_msgs;
    m_msgs = nullptr;
}

void TestCalCaptl::loadShowsDefaults()
{
    QCOMPARE(m_w->objectName(), QStringLiteral("CalCaptl"));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Amount of Annual Investment Required"));
    // Amounts are padded on the left to 13 characters, here 2 spaces before 11 characters. The
    // rate is padded to 15 and the years to 17.
    QCOMPARE(ShownText(field("InLumpInv")), QStringLiteral("  $100,000.00"));
    QCOMPARE(ShownText(field("InRate")), QStringLiteral("         20.00%"));
    QCOMPARE(ShownText(field("InTerm")), QString(15, QLatin1Char(' ')) + QStringLiteral("25"));
    QCOMPARE(State().InVals(1), Currency::fromInt(100000));
    // The rate is kept as a percentage, 20 and not 0.20.
    QCOMPARE(State().InVals(2), Currency::fromInt(20));
    QCOMPARE(State().InVals(3), Currency::fromInt(25));
    QCOMPARE(field("InRate")->count(), 5);
    // List items are plain numbers; the percent sign and the padding appear only in the box.
    QCOMPARE(field("InRate")->itemText(1), QStringLiteral("12.5"));
    QCOMPARE(field("InLumpInv")->itemText(5), QStringLiteral("600000"));
    QCOMPARE(field("InTerm")->itemText(0), QStringLiteral("5"));
    QCOMPARE(Find<QLabel>(m_w, "Label5")->text(), QStringLiteral(" Amount of Capital I want  on Retirement."));
    QCOMPARE(Find<QLabel>(m_w, "Label2")->text(), QStringLiteral(" Annual Interest/Growth    Rate (%)."));
    QCOMPARE(Find<QLabel>(m_w, "Label3")->text(), QStringLiteral(" At the end of how many    Years."));
    QCOMPARE(grid()->rows(), 25);
    QCOMPARE(grid()->cols(), 4);
    QCOMPARE(row(0), (QStringList{"Year Number", "     Annual       Investment", "Interest/Growth Compounded",
                                  "        Current           Value"}));
    QCOMPARE(button("Calc")->text(), QStringLiteral("&Calculate"));
    QCOMPARE(button("Prt")->text(), QStringLiteral("To &Printer"));
    QCOMPARE(button("Graphs")->text(), QStringLiteral("&Show Graph"));
    QCOMPARE(button("Help1")->text(), QStringLiteral("&Help"));
    QCOMPARE(button("ExitButton")->text(), QStringLiteral("E&xit to Menu"));
    QVERIFY(!Find<QPlainTextEdit>(m_w, "TxtBox")->isVisible());
}

// Each investment is made at the start of its year and earns that year's interest. At 20% over 25
// years, 1 invested yearly grows to about 566.38, and 100,000 / 566.38 gives 176.56.
void TestCalCaptl::calculateDefaults()
{
    click("Calc");
    QCOMPARE(m_msgs->count(), 0);
    // The grid has the years plus 4 rows, 25 + 4 = 29, with the total in row years + 2, here 27.
    QCOMPARE(grid()->rows(), 29);
    QCOMPARE(row(1), (QStringList{"1", "176.56", "35.31", "211.87"}));
    // Interest is that of the year alone: (211.87 + 176.56) * 20% = 77.69, which brings the value
    // to 466.12.
    QCOMPARE(row(2), (QStringList{"2", "176.56", "77.69", "466.12"}));
    QCOMPARE(row(25), (QStringList{"25", "176.56", "16,666.67", "100,000.00"}));
    QCOMPARE(row(26), (QStringList{"", "", "", ""}));
    // The total comes from the unrounded investment: 25 * 176.56 would be 4,414.00, not 4,414.02.
    // Investment and interest together give exactly the capital.
    QCOMPARE(row(27), (QStringList{"Total:", "$4,414.02", "$95,585.98", "$100,000.00"}));
    QCOMPARE(State().RowCount, 25);
    QCOMPARE(State().ChartTitle, QStringLiteral("Investment value at end of each Year"));
}

// The capital is chosen to give round figures: 100 a year at 10% for 3 years grows to 110 + 121 +
// 133.10 = 364.10. The fields are filled partly by a focus change and partly by Enter, and both
// must format the value and take it over.
void TestCalCaptl::typedInputs()
{
    TypeInto(field("InLumpInv"), "364.10", field("InRate"));
    QCOMPARE(ShownText(field("InLumpInv")), QStringLiteral("      $364.10"));
    // The keys go straight to the rate box because TypeInto has just moved the focus there.
    QTest::keyClicks(field("InRate"), "10");
    QTest::keyClick(field("InRate"), Qt::Key_Return); // Enter moves on to the years
    QVERIFY(field("InTerm")->hasFocus());
    QCOMPARE(ShownText(field("InRate")), QStringLiteral("         10.00%"));
    QTest::keyClicks(field("InTerm"), "3");
    QTest::keyClick(field("InTerm"), Qt::Key_Return);
    QVERIFY(button("Calc")->hasFocus());
    click("Calc");
    // Three years would need only 7 rows, but the grid does not go below 25.
    QCOMPARE(grid()->rows(), 25);
    QCOMPARE(row(1), (QStringList{"1", "100.00", "10.00", "110.00"}));
    QCOMPARE(row(2), (QStringList{"2", "100.00", "21.00", "231.00"}));
    QCOMPARE(row(3), (QStringList{"3", "100.00", "33.10", "364.10"}));
    QCOMPARE(row(5), (QStringList{"Total:", "$300.00", "$64.10", "$364.10"}));
    QCOMPARE(row(6), (QStringList{"", "", "", ""}));
    QCOMPARE(State().RowCount, 3);

    // A longer table first, then a shorter one: the grid shrinks back and
    // keeps nothing of the longer one.
    TypeInto(field("InTerm"), "40", button("Calc"));
    click("Calc");
    // Again the years plus 4, with the total in row 40 + 2 = 42. After the change to 2 years the
    // total moves up to row 4.
    QCOMPARE(grid()->rows(), 44);
    QCOMPARE(grid()->text(42, 0), QStringLiteral("Total:"));
    TypeInto(field("InTerm"), "2", button("Calc"));
    click("Calc");
    QCOMPARE(grid()->rows(), 25);
    QCOMPARE(grid()->text(4, 0), QStringLiteral("Total:"));
    QCOMPARE(row(5), (QStringList{"", "", "", ""}));
}

// Supplies the data rows for failures, which Qt Test pairs with this function by name.
void TestCalCaptl::failures_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("gridRows");

    // The row counts follow the same rule even when the entry is refused: 101 + 4 = 105, 25 + 4 =
    // 29 when only the rate is wrong, and the minimum of 25 for 0 years.
    QTest::newRow("101 years") << "InTerm" << "101" << "Wrong entry, 100 Years limit."
                               << "Amount of Annual Investment Required" << 105;
    QTest::newRow("rate 0") << "InRate" << "0" << "Wrong entry, try again" << "Help" << 29;
    QTest::newRow("term 0") << "InTerm" << "0" << "Wrong entry, try again" << "Help" << 25;
}

// Calculates successfully first, so that the empty rows afterwards show that a refused entry
// clears older results. The title is checked too, because the limit on years uses the screen's
// title and the other refusals use "Help".
void TestCalCaptl::failures()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, gridRows);
    click("Calc"); // results on the screen first
    QCOMPARE(State().RowCount, 25);
    TypeInto(Find<QComboBox>(m_w, fieldName), typed, button("Calc"));
    click("Calc");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, message);
    QCOMPARE(m_msgs->last().title, title);
    QCOMPARE(State().RowCount, 0);
    QCOMPARE(grid()->rows(), gridRows);
    // Row 0 holds the headings, which stay.
    for (int r = 1; r < grid()->rows(); ++r)
        QCOMPARE(row(r), (QStringList{"", "", "", ""}));
    // Nothing to show or print afterwards.
    click("Graphs");
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Data to work with. Calculate."));
}

void TestCalCaptl::fieldChangeDiscardsResults()
{
    click("Calc");
    QCOMPARE(grid()->text(1, 1), QStringLiteral("176.56"));
    // The first key typed empties the box, discards the results at once.
    FocusOn(field("InTerm"));
    QTest::keyClick(field("InTerm"), Qt::Key_3);
    QCOMPARE(ShownText(field("InTerm")), QStringLiteral("3"));
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(grid()->text(27, 0), QString());
    QCOMPARE(State().RowCount, 0);
    // Choosing a list item does the same.
    FocusOn(button("Calc"));
    click("Calc");
    // Nothing but the 3 typed above was entered, so a count of 3 shows that leaving the box took
    // the value over.
    QCOMPARE(State().RowCount, 3);
    QComboBox* rate = field("InRate");
    // Emitting the signal stands in for a choice from the open list. It does not change the combo
    // box by itself, so the screen has to put the item's text into the box, where it stays the
    // plain "10" without the percent format.
    emit rate->activated(0);
    QCOMPARE(ShownText(rate), QStringLiteral("10"));
    QCOMPARE(State().RowCount, 0);
    QCOMPARE(grid()->text(1, 1), QString());
}

// Both buttons refuse to work without results, each with its own wording and title. Once there are
// results, the message count stays at 2 when the graph is opened.
void TestCalCaptl::graphAndPrinter()
{
    click("Graphs");
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Data to work with. Calculate."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Advisory"));
    // A refused graph must leave the chart origin as it was; only the successful one below changes
    // it to CapitalRequired.
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    click("Prt");
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No data to print. Calculate."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    click("Calc");
    click("Graphs");
    QCOMPARE(State().ChartSource, ChartOrigin::CapitalRequired);
    QCOMPARE(m_msgs->count(), 2);
    LeaveChart(m_w);
    // The answer has to be in place before the click, since the question is asked and answered
    // while the click is still being handled.
    m_msgs->answerNext(MsgAnswer::No);
    click("Prt");
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Printer"));
}

void TestCalCaptl::helpToggle()
{
    // The symbol changes after the screen was built, so finding it in the help shows that the text
    // is put together when the help is opened, from the current symbol and inputs.
    State().CurrSym = QStringLiteral("£");
    click("Calc");
    auto* txt = Find<QPlainTextEdit>(m_w, "TxtBox");
    click("Help1");
    QCOMPARE(button("Help1")->text(), QStringLiteral("Close &Help"));
    QVERIFY(txt->isVisible());
    QVERIFY(!grid()->isVisible());
    QVERIFY(!button("Prt")->isEnabled());
    QVERIFY(!button("Graphs")->isEnabled());
    // The help text takes the exact place of the grid, which is why only one of them is visible at
    // a time.
    QCOMPARE(txt->geometry(), grid()->geometry());
    const QString help = txt->toPlainText();
    QVERIFY(help.contains(QStringLiteral("£100,000.00\n")));
    QVERIFY(help.contains(QStringLiteral("20%\n")));
    QVERIFY(help.contains(QStringLiteral(" Example. Will show how much annual savings are required to build your Capital\n"
                                         " to £100,000.00 at 20% compounded over 25 Years.")));
    QVERIFY(help.endsWith(QString(50, QLatin1Char(' ')) + QStringLiteral("End")));
    // Keys in the text are discarded; Enter goes back to the first field.
    {
        BeepCounter beeps;
        QTest::keyClick(txt, Qt::Key_X);
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(txt->toPlainText(), help);
    }
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(field("InLumpInv")->hasFocus());
    // A field change with the help open leaves it open.
    QTest::keyClick(field("InLumpInv"), Qt::Key_5);
    QVERIFY(txt->isVisible());
    FocusOn(button("Help1"));
    // Closing the help discards the results.
    click("Help1");
    QCOMPARE(button("Help1")->text(), QStringLiteral("&Help"));
    QVERIFY(!txt->isVisible());
    QVERIFY(grid()->isVisible());
    QVERIFY(button("Prt")->isEnabled());
    QCOMPARE(State().RowCount, 0);
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(State().HelpShown, false);
}

// Calculating with the help open closes it, restores the button's caption and shows the new
// results, so the user need not press the help button first.
void TestCalCaptl::helpOpenThenCalculate()
{
    click("Help1");
    QVERIFY(Find<QPlainTextEdit>(m_w, "TxtBox")->isVisible());
    click("Calc");
    QCOMPARE(button("Help1")->text(), QStringLiteral("&Help"));
    QVERIFY(grid()->isVisible());
    QCOMPARE(grid()->text(1, 1), QStringLiteral("176.56"));
    QCOMPARE(State().RowCount, 25);
}

// Covers the way from the menu to the screen and back. The screen made by init is deleted first,
// so that the search by name further down can find only the one the menu opens.
void TestCalCaptl::exitBackToMenu()
{
    delete m_w;
    MenuMain menu;
    menu.show();
    auto* open = Find<QPushButton>(&menu, "HowMuch");
    QVERIFY(open->isEnabled());
    // Gives the screen mode a known value, which must be the same again after the exit.
    State().ScreenMode = ScreenVariant::None;
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(!menu.isVisible());
    m_w = qobject_cast<CalCaptl*>(TopLevel("CalCaptl"));
    QVERIFY(m_w);
    QApplication::setActiveWindow(m_w);
    click("Calc");
    click("Graphs");
    QCOMPARE(State().RowCount, 25);
    QCOMPARE(State().ChartSource, ChartOrigin::CapitalRequired);
    LeaveChart(m_w);
    click("ExitButton");
    // The screen may be deleted only when control returns to the event loop, so the test waits for
    // the pointer to turn null.
    QTRY_VERIFY(m_w.isNull());
    QVERIFY(menu.isVisible());
    // Leaving must free both arrays and reset the row count and chart origin, since other screens
    // work with the same state. The reference reads the live state, not a copy.
    const SharedState& s = State();
    QVERIFY(!s.InVals.allocated());
    QVERIFY(!s.ValTable.allocated());
    QCOMPARE(s.RowCount, 0);
    QCOMPARE(s.ScreenMode, ScreenVariant::None);
    QCOMPARE(s.ChartSource, ChartOrigin::FundBook);
    // Opened again, it starts from its defaults.
    QTest::mouseClick(open, Qt::LeftButton);
    m_w = qobject_cast<CalCaptl*>(TopLevel("CalCaptl"));
    QVERIFY(m_w);
    // An empty first row and 25 years show that nothing of the earlier visit is carried over. This
    // second screen stays open, and cleanup deletes it if it still exists once the local menu is
    // gone.
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(ShownText(field("InTerm")), QString(15, QLatin1Char(' ')) + QStringLiteral("25"));
}

QTEST_MAIN(TestCalCaptl)
#include "tst_calcaptl.moc"
