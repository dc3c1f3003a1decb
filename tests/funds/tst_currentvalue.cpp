/*
 * Checks the current value of a book's funds twice over: as a bare computation and through the
 * price screen. The computation tests call PrepareTotals, put prices into State().FundTotals, let
 * SumRecords add up the records, and have Compute turn the sums into table rows. The screen tests
 * fill the same price column by clicking cells and typing keys, then read the result from the
 * "Table1" window that Calculate opens. Both halves meet in the one shared state, so init refills
 * it before each test function and each data row.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "DisplayBook.h"
#include "TestSupport.h"
#include "common/Grid.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/CurrValue.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FundScreens.h"

using DisplayBook::Amt;

// Qt Test runs the private slots in the order they are declared. A slot named with "_data"
// supplies the rows for its partner, and init and cleanup run around each row. The helpers further
// down are not slots, so they are not run as tests.
class TestCurrentValue : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The value computation.
    void valuesPerFundAndTotal();
    void percentCases_data();
    void percentCases();
    void totalPercentWithoutBase();
    void pricesCheck();
    void fundWithoutSharesNeedsNoPrice();
    void emptyFundCheck();

    // The price screen.
    void loadShowsFundsAndHeadings();
    void typingAPrice();
    void keysOutsideDigitsBeep();
    void pricesInEachStyle_data();
    void pricesInEachStyle();
    void priceBeyondTheRange_data();
    void priceBeyondTheRange();
    void enterMovesDown();
    void backspaceAndDeleteClear();
    void rowLimit();
    void pricesSurviveLeavingAndReopening();
    void calculateOpensTheTable();
    void calculateRefusesMissingPrice();
    void calculateWithoutTheTotalsTable();
    void helpAndExit();
    void openCurrentValueRefusesEmptyFund();

private:
    // Column 2 of FundTotals is the price per share and the second index is the fund number. The
    // screen stores typed prices in the same place, so this stands in for typing when a test needs
    // no window.
    static void price(int fund, double p) { State().FundTotals(2, fund) = Amt(p); }
    CurrValue* openScreen();
    Grid* grid() { return Find<Grid>(m_screen, QStringLiteral("Grid8")); }
    void pickCell(int row, int col);
    QStringList tableRow(QWidget* table, int r);

    // The screen deletes itself some time after Calculate or Exit. The QPointer then turns null,
    // which the tests wait for, and deleting it again in cleanup does no harm.
    QPointer<CurrValue> m_screen;
    QList<QPointer<QWidget>> m_others;
    // A new recorder is made for each test, so the message counts below start from 0.
    MessageRecorder* m_msgs = nullptr;
};

void TestCurrentValue::init()
{
    FreshState();
    // The filled book has three funds: Growth Fund with 10 shares at a book cost of 47, Acme Corp
    // with 40 at 125 and Income Trust with 19 at 910. The expected totals of 69 shares and
    // 1,082.00 come from these; changing the book changes most numbers in the tests.
    DisplayBook::Fill();
    m_msgs = new MessageRecorder;
}

// A failed QCOMPARE merely returns from the test function, and cleanup still runs. Windows a test
// left open must therefore go here, or later tests would find them by name.
void TestCurrentValue::cleanup()
{
    DisplayBook::StopWaiting();
    delete m_screen;
    for (const QPointer<QWidget>& w : m_others)
        delete w.data();
    m_others.clear();
    // Tables opened by Calculate are held by no member, so they are found by their object name.
    // One left over would break the tests that expect no "Table1" window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Table1"))
            delete w;
    delete m_msgs;
    m_msgs = nullptr;
    // The number style outlives a test. Left at DotComma, it would make a later test's "20.5" beep
    // at the period and read as 205.
    SetNumberStyle(NumberStyle::English);
}

CurrValue* TestCurrentValue::openScreen()
{
    m_screen = new CurrValue;
    m_screen->show();
    // Keyboard focus goes to a widget of the active window, so the screen is made active before a
    // test types into its grid.
    QApplication::setActiveWindow(m_screen);
    return m_screen;
}

// Uses a real click instead of setting the current cell, so the screen's own handling of a picked
// cell runs: it notes the price row and column and starts a new price.
void TestCurrentValue::pickCell(int row, int col)
{
    FocusOn(grid());
    // visualRect answers in viewport coordinates, and an item view gets its mouse events through
    // the viewport. The click must go there, not to the grid itself.
    const QRect r = grid()->visualRect(grid()->model()->index(row, col));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Gathers the shown text of one table row, so a test can compare a whole row at once. Row 0 holds
// the headings, which puts row r of the table at rows[r - 1] of Compute.
QStringList TestCurrentValue::tableRow(QWidget* table, int r)
{
    Grid* g = Find<Grid>(table, QStringLiteral("Grid5"));
    QStringList l;
    for (int c = 0; c < g->cols(); ++c)
        l << g->text(r, c);
    return l;
}

void TestCurrentValue::valuesPerFundAndTotal()
{
    CurrentValue::PrepareTotals();
    price(1, 20);
    price(2, 3);
    price(3, 60);
    QCOMPARE(CurrentValue::SumRecords(), 0);
    const QVector<QStringList> rows = CurrentValue::Compute();
    const SharedState& s = State();
    // Shares held, book cost and gross book value per fund: sales and unit
    // fees count negative; the gross value leaves the sales out.
    QCOMPARE(s.FundTotals(0, 1), Amt(10));
    QCOMPARE(s.FundTotals(1, 1), Amt(47));
    QCOMPARE(s.FundTotals(6, 1), Amt(105));
    QCOMPARE(s.FundTotals(0, 3), Amt(19));
    QCOMPARE(s.FundTotals(1, 3), Amt(910));
    QCOMPARE(s.FundTotals(6, 3), Amt(910));
    // Fund 1 is worth 10 shares x 20 = 200. Less its cost of 47 that leaves a gain of 153, and 153
    // / 47 gives 325.5319 percent.
    QCOMPARE(s.FundTotals(3, 1), Amt(200));
    QCOMPARE(s.FundTotals(5, 1), Amt(325.5319));
    // Row 31 holds the totals over the funds. The gross values add up to 1140, while the percent
    // is taken of the book cost: 378 / 1082 = 34.9353.
    QCOMPARE(s.FundTotals(6, 31), Amt(1140));
    QCOMPARE(s.FundTotals(5, 31), Amt(34.9353));
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], (QStringList{"Growth Fund", "10.0000", "47.00", "$20.00", "200.00", "153.00", "325.53%"}));
    QCOMPARE(rows[1], (QStringList{"Acme Corp", "40.0000", "125.00", "$3.00", "120.00", "-5.00", "-4.00%"}));
    QCOMPARE(rows[2], (QStringList{"Income Trust", "19.0000", "910.00", "$60.00", "1,140.00", "230.00", "25.27%"}));
    // Two blank rows part the funds from the total, so the total stands at index fund count + 2: 5
    // here, 3 with one fund and 4 with two.
    QVERIFY(rows[3].join(QString()).isEmpty());
    QVERIFY(rows[4].join(QString()).isEmpty());
    QCOMPARE(rows[5], (QStringList{"Total:", "69.0000", "$1,082.00", "", "$1,460.00", "$378.00", "34.94%"}));
}

void TestCurrentValue::percentCases_data()
{
    QTest::addColumn<QVector<QStringList>>("records"); // code, price, shares, commission, cash, book
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("shown");

    // The value is 10 x 20 = 200 and the cost 105, so the gain of 95 is 90.4762 percent of the
    // cost.
    QTest::newRow("bought") << QVector<QStringList>{{"B", "10", "10", "5", "0", "105"}} << 20.0 << 90.4762
                            << "90.48%";
    // After the sale no shares are left and the cost is 105 - 117.5 = -12.5, which makes a gain of
    // 12.5. The percent is taken of the gross book value, which leaves the sale out: 12.5 / 105 =
    // 11.9048.
    QTest::newRow("all sold, percent of purchases")
        << QVector<QStringList>{{"B", "10", "10", "5", "0", "105"}, {"S", "12", "-10", "2.5", "0", "-117.5"}}
        << 0.0 << 11.9048 << "11.90%";
    // Shares from a dividend cost nothing, so the whole value of 5 x 4 = 20 is gain. With both
    // bases at 0 there is nothing to divide by, and the percent is set to 100.
    QTest::newRow("book cost and gross value 0")
        << QVector<QStringList>{{"D", "20", "5", "0", "0", "0"}} << 4.0 << 100.0 << "100.00%";
    // The cash dividends count in the gross book value (negative): the
    // percent is taken of -50.
    QTest::newRow("cash dividends above cost")
        << QVector<QStringList>{{"B", "10", "10", "0", "0", "100"}, {"C", "0", "0", "0", "150", "-150"}} << 10.0
        << -300.0 << "-300.00%";
    // The fee raises the cost to 120, which equals the value of 10 x 12, so nothing is gained. A
    // zero percent is shown without a leading zero.
    QTest::newRow("fee lowers the gain")
        << QVector<QStringList>{{"B", "10", "10", "0", "0", "100"}, {"F", "0", "0", "20", "0", "20"}} << 12.0
        << 0.0 << ".00%";
    // The unit fee takes 2 shares and leaves the cost alone: 8 x 10 = 80 against 100 is a loss of
    // 20 percent.
    QTest::newRow("unit fee")
        << QVector<QStringList>{{"B", "10", "10", "0", "0", "100"}, {"U", "10", "-2", "0", "0", "0"}} << 10.0
        << -20.0 << "-20.00%";
}

void TestCurrentValue::percentCases()
{
    QFETCH(QVector<QStringList>, records);
    QFETCH(double, price);
    QFETCH(double, percent);
    QFETCH(QString, shown);
    // Replaces the book filled by init with an empty one, so the fund added next becomes fund 1.
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Only"));
    for (const QStringList& r : records)
        DisplayBook::AddRecord(1, r[0], QDate(1996, 1, 1), r[1].toDouble(), r[2].toDouble(), r[3].toDouble(),
                               r[4].toDouble(), r[5].toDouble());
    CurrentValue::PrepareTotals();
    // The fetched local variable price hides the helper of the same name, hence the this->.
    this->price(1, price);
    QCOMPARE(CurrentValue::SumRecords(), 0);
    const QVector<QStringList> rows = CurrentValue::Compute();
    QCOMPARE(State().FundTotals(5, 1), Amt(percent));
    QCOMPARE(rows[0][6], shown);
}

void TestCurrentValue::totalPercentWithoutBase()
{
    // Cash dividends equal to the purchase, then a sale: the book cost is
    // below 0, the gross book value 0, so the total percent has no base.
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Only"));
    DisplayBook::AddRecord(1, "B", QDate(1996, 1, 1), 10, 10, 0, 0, 100);
    DisplayBook::AddRecord(1, "C", QDate(1996, 2, 1), 0, 0, 0, 100, -100);
    DisplayBook::AddRecord(1, "S", QDate(1996, 3, 1), 12, -5, 0, 0, -60);
    CurrentValue::PrepareTotals();
    price(1, 10);
    QCOMPARE(CurrentValue::SumRecords(), 0);
    const QVector<QStringList> rows = CurrentValue::Compute();
    // The 5 shares left are worth 50 and the cost is 100 - 100 - 60 = -60, so the gain is 110.
    // While shares are held the fund's percent is taken of that negative cost: 110 / -60 =
    // -183.33.
    QCOMPARE(rows[0], (QStringList{"Only", "5.0000", "-60.00", "$10.00", "50.00", "110.00", "-183.33%"}));
    QCOMPARE(rows[3], (QStringList{"Total:", "5.0000", "$-60.00", "", "$50.00", "$110.00", ".00%"}));
}

void TestCurrentValue::pricesCheck()
{
    CurrentValue::PrepareTotals();
    price(1, 20);
    price(3, 60);
    // Acme Corp holds 40 shares and has no price.
    QCOMPARE(CurrentValue::SumRecords(), 2);
    // The sums are reset, the prices kept, so Calculate can run again.
    for (int i : {1, 2, 3, 31})
        for (int c : {0, 1, 3, 4, 5, 6})
            QCOMPARE(State().FundTotals(c, i), Currency());
    QCOMPARE(State().FundTotals(2, 1), Amt(20));
    // A negative price counts as missing, just as an empty one does.
    price(2, -1);
    QCOMPARE(CurrentValue::SumRecords(), 2);
    price(2, 3);
    QCOMPARE(CurrentValue::SumRecords(), 0);
    QCOMPARE(State().FundTotals(0, 2), Amt(40));
}

// A price is asked for where shares are held. Fund 1 sold its 10 shares again, so leaving its
// price at 0 must not stop the computation, and its past gain still counts in the total.
void TestCurrentValue::fundWithoutSharesNeedsNoPrice()
{
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Sold Out"));
    DisplayBook::AddFund(QStringLiteral("Held"));
    DisplayBook::AddRecord(1, "B", QDate(1996, 1, 1), 10, 10, 5, 0, 105);
    DisplayBook::AddRecord(2, "B", QDate(1996, 1, 2), 5, 10, 0, 0, 50);
    DisplayBook::AddRecord(1, "S", QDate(1996, 2, 1), 12, -10, 2.5, 0, -117.5);
    CurrentValue::PrepareTotals();
    price(2, 6);
    QCOMPARE(CurrentValue::SumRecords(), 0);
    const QVector<QStringList> rows = CurrentValue::Compute();
    QCOMPARE(rows[0], (QStringList{"Sold Out", ".0000", "-12.50", "$.00", ".00", "12.50", "11.90%"}));
    QCOMPARE(rows[1], (QStringList{"Held", "10.0000", "50.00", "$6.00", "60.00", "10.00", "20.00%"}));
    // Total book cost 37.50, gain 22.50: 60%.
    QCOMPARE(rows[4], (QStringList{"Total:", "10.0000", "$37.50", "", "$60.00", "$22.50", "60.00%"}));
}

void TestCurrentValue::emptyFundCheck()
{
    // The result is the number of a named fund without records, or 0 when there is none. The fund
    // added next is the fourth and has no record yet.
    QCOMPARE(CurrentValue::FindEmptyFund(), 0);
    DisplayBook::AddFund(QStringLiteral("New Fund"));
    QCOMPARE(CurrentValue::FindEmptyFund(), 4);
    // A fund row without a name is not checked.
    State().NameTable(0, 4).clear();
    QCOMPARE(CurrentValue::FindEmptyFund(), 0);
}

void TestCurrentValue::loadShowsFundsAndHeadings()
{
    openScreen();
    QCOMPARE(m_screen->objectName(), QStringLiteral("CurrValue"));
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("Current Prices"));
    QCOMPARE(Find<QLabel>(m_screen, "Label2")->text(),
             QStringLiteral("Enter the current price per share for each Fund"));
    QCOMPARE(Find<QPushButton>(m_screen, "CancelBut")->text(), QStringLiteral("E&xit to Menu"));
    QCOMPARE(Find<QPushButton>(m_screen, "Help9")->text(), QStringLiteral("&Help"));
    QCOMPARE(Find<QPushButton>(m_screen, "CurValOK")->text(), QStringLiteral("&Calculate"));
    QCOMPARE(grid()->rows(), 35);
    QCOMPARE(grid()->cols(), 2);
    QCOMPARE(grid()->text(0, 0), QStringLiteral("            Name of Fund/Company"));
    QCOMPARE(grid()->text(0, 1), QStringLiteral("  Current Price"));
    QCOMPARE(grid()->text(1, 0), QStringLiteral("Growth Fund"));
    QCOMPARE(grid()->text(3, 0), QStringLiteral("Income Trust"));
    QCOMPARE(grid()->text(4, 0), QString());
    QCOMPARE(grid()->text(1, 1), QString());
    QVERIFY(State().FundTotals.inBounds(8, 31));
}

void TestCurrentValue::typingAPrice()
{
    openScreen();
    pickCell(2, 1);
    QCOMPARE(m_screen->priceRow(), 2);
    QCOMPARE(m_screen->priceCol(), 1);
    // The cell is formatted anew as keys arrive, while the typed text goes on growing behind it.
    // That is how "20.5" ends up shown as 20.50 and stored as 20.5.
    QTest::keyClicks(grid(), "20.5");
    QCOMPARE(grid()->text(2, 1), QStringLiteral("20.50"));
    QCOMPARE(State().FundTotals(2, 2), Amt(20.5));
    // Picking the cell again starts a new price.
    pickCell(1, 1);
    // Going by way of row 1 makes the click on row 2 a change of cell. The old 20.50 is then
    // replaced by the new digits instead of being extended.
    pickCell(2, 1);
    QTest::keyClicks(grid(), "1234");
    QCOMPARE(grid()->text(2, 1), QStringLiteral("1,234.00"));
    QCOMPARE(State().FundTotals(2, 2), Amt(1234));
    // Typing in the name column changes nothing.
    pickCell(3, 0);
    QTest::keyClicks(grid(), "7");
    QCOMPARE(grid()->text(3, 0), QStringLiteral("Income Trust"));
    QCOMPARE(grid()->text(3, 1), QString());
    QCOMPARE(State().FundTotals(2, 3), Currency());
}

// Makes the enum usable as a test data column. It has to stand at global scope, ahead of the first
// addColumn that names the type.
Q_DECLARE_METATYPE(NumberStyle)

void TestCurrentValue::pricesInEachStyle_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("total");
    // Fund 1 at 26.05 is worth 260.50; with 120 and 1,140 for the others the total is 1,520.50.
    // Less the cost of 1,082 that leaves 438.50, or 40.53 percent. The three lists differ in their
    // separators alone.
    const QStringList en{"Total:", "69.0000", "$1,082.00", "", "$1,520.50", "$438.50", "40.53%"};
    const QStringList dot{"Total:", "69,0000", "$1.082,00", "", "$1.520,50", "$438,50", "40,53%"};
    const QStringList blank{"Total:", "69,0000", "$1 082,00", "", "$1 520,50", "$438,50", "40,53%"};
    QTest::newRow("en") << NumberStyle::English << "26.05" << "26.05" << 26.05 << 0 << en;
    // The wrong decimal sign is dropped with one beep and the digits around it join up, so "26,05"
    // becomes 2605. The empty list ends the test before Calculate.
    QTest::newRow("en comma beeps") << NumberStyle::English << "26,05" << "2,605.00" << 2605.0 << 1 << QStringList();
    QTest::newRow("dot") << NumberStyle::DotComma << "26,05" << "26,05" << 26.05 << 0 << dot;
    QTest::newRow("dot period beeps") << NumberStyle::DotComma << "26.05" << "2.605,00" << 2605.0 << 1
                                      << QStringList();
    QTest::newRow("blank") << NumberStyle::BlankComma << "26,05" << "26,05" << 26.05 << 0 << blank;
}

void TestCurrentValue::pricesInEachStyle()
{
    QFETCH(NumberStyle, style);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, price);
    QFETCH(int, beeps);
    QFETCH(QStringList, total);
    SetNumberStyle(style);
    BeepCounter beep;
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), typed);
    QCOMPARE(grid()->text(1, 1), shown);
    QCOMPARE(State().FundTotals(2, 1), Amt(price));
    QCOMPARE(beep.count(), beeps);
    if (total.isEmpty())
        return;
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "3");
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "60");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 0);
    // The screen is deleted after the click has been handled, so the test lets the event loop run
    // until the pointer turns null.
    QTRY_VERIFY(!m_screen);
    QWidget* table = TopLevel(QStringLiteral("Table1"));
    QVERIFY(table);
    QCOMPARE(tableRow(table, 6), total);
}

void TestCurrentValue::keysOutsideDigitsBeep()
{
    BeepCounter beeps;
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), "1x2");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(grid()->text(1, 1), QStringLiteral("12.00"));
    // A price too long for an amount is refused key by key.
    pickCell(2, 1);
    // Fourteen nines fit into an amount, whose limit is about 922 trillion; the fifteenth would
    // pass it. The beep from the "x" above is already counted, so the check below asks for more
    // than one.
    QTest::keyClicks(grid(), "99999999999999999999");
    QVERIFY(beeps.count() > 1);
    QCOMPARE(m_msgs->count(), 0);
}

void TestCurrentValue::priceBeyondTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("value"); // fund 1's current total (10 shares), empty when refused
    // The key that would take a price beyond what an amount holds is
    // refused with a beep: the cell keeps the price typed so far.
    QTest::newRow("2e34") << "2" + QString(34, QLatin1Char('0')) << "200,000,000,000,000.00" << 20 << "";
    QTest::newRow("10^15") << "1" + QString(15, QLatin1Char('0')) << "100,000,000,000,000.00" << 1 << "";
    // The price fits, but 10 shares at this price come to about 9.2 quadrillion. Typing raises no
    // beep and Calculate has to refuse it.
    QTest::newRow("largest") << "922337203685477.5" << "922,337,203,685,477.50" << 0 << "";
    // Ten shares are worth 900 trillion, just within the range, so the table opens and shows the
    // value.
    QTest::newRow("a value that fits") << "90000000000000" << "90,000,000,000,000.00" << 0
                                       << "900,000,000,000,000.00";
}

// A price that fits but whose value does not is refused by Calculate with
// the screen's message; the screen stays, and no table is shown.
void TestCurrentValue::priceBeyondTheRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(QString, value);
    BeepCounter beeper;
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), typed);
    QCOMPARE(grid()->text(1, 1), shown);
    QCOMPARE(beeper.count(), beeps);
    // The other two funds get ordinary prices, so that fund 1's value is the one reason left for
    // Calculate to refuse.
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "3");
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "60");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    if (value.isEmpty()) {
        QCOMPARE(m_msgs->count(), 1);
        QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
        QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
        QVERIFY(m_screen && m_screen->isVisible());
        QCOMPARE(grid()->text(1, 1), shown);
        QVERIFY(!TopLevel(QStringLiteral("Table1")));
        return;
    }
    QCOMPARE(m_msgs->count(), 0);
    QTRY_VERIFY(!m_screen);
    QWidget* table = TopLevel(QStringLiteral("Table1"));
    QVERIFY(table);
    QCOMPARE(tableRow(table, 1)[4], value);
}

void TestCurrentValue::enterMovesDown()
{
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), "20");
    QTest::keyClick(grid(), Qt::Key_Return);
    QCOMPARE(grid()->currentRow(), 2);
    // Enter moves the screen's own price row along with the grid's current cell. If they parted,
    // the next digits would be stored for the wrong fund.
    QCOMPARE(m_screen->priceRow(), 2);
    QTest::keyClicks(grid(), "3");
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "60");
    QCOMPARE(grid()->text(1, 1), QStringLiteral("20.00"));
    QCOMPARE(grid()->text(2, 1), QStringLiteral("3.00"));
    QCOMPARE(grid()->text(3, 1), QStringLiteral("60.00"));
    QCOMPARE(State().FundTotals(2, 3), Amt(60));
    // The arrow keys pick cells too.
    QTest::keyClick(grid(), Qt::Key_Up);
    QCOMPARE(m_screen->priceRow(), 2);
    QTest::keyClicks(grid(), "4");
    QCOMPARE(grid()->text(2, 1), QStringLiteral("4.00"));
}

void TestCurrentValue::backspaceAndDeleteClear()
{
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), "20");
    // Backspace empties the whole cell, not just the last digit, and sets the stored price back to
    // zero. The typed text goes too: the 5 that follows gives 5.00, not 205.00.
    QTest::keyClick(grid(), Qt::Key_Backspace);
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(State().FundTotals(2, 1), Currency());
    QTest::keyClicks(grid(), "5");
    QCOMPARE(grid()->text(1, 1), QStringLiteral("5.00"));
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(State().FundTotals(2, 1), Currency());
    // Without the price, Calculate reports the fund that holds shares.
    pickCell(2, 1);
    QTest::keyClicks(grid(), "3");
    pickCell(3, 1);
    QTest::keyClicks(grid(), "60");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Check missing entry"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Entry Error"));
}

void TestCurrentValue::calculateWithoutTheTotalsTable()
{
    // The totals table released under the screen: Calculate reports the
    // wrong entry, and the clean-up after it does not fail in turn.
    openScreen();
    State().FundTotals.release();
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(m_screen->isVisible());
}

void TestCurrentValue::rowLimit()
{
    openScreen();
    // Row 31 of the totals table holds the sums over the funds, so a price typed there would land
    // among them. Both typing and Delete are turned away with the message.
    pickCell(31, 1);
    QTest::keyClicks(grid(), "5");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("30 Row limit."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(grid()->text(31, 1), QString());
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(m_msgs->count(), 2);
    // Row 30 is the last that takes a price. It does so even though the book has just three funds,
    // since the limit goes by the row and not by the fund count.
    pickCell(30, 1);
    QTest::keyClicks(grid(), "5");
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(grid()->text(30, 1), QStringLiteral("5.00"));
}

void TestCurrentValue::pricesSurviveLeavingAndReopening()
{
    // Fund 1 has no price: the prices typed for the others still survive.
    openScreen();
    pickCell(2, 1);
    QTest::keyClicks(grid(), "3.25");
    pickCell(3, 1);
    QTest::keyClicks(grid(), "7");
    QCOMPARE(grid()->text(2, 1), QStringLiteral("3.25"));
    QTest::mouseClick(Find<QPushButton>(m_screen, "CancelBut"), Qt::LeftButton);
    QTRY_VERIFY(!m_screen || !m_screen->isVisible());
    // Exit may leave the screen hidden but not yet deleted. Deleting it here makes the next
    // openScreen start from the shared state alone; if it is gone already, the pointer is null.
    delete m_screen;
    State().FundTotals(0, 2) = Amt(999); // an old sum is cleared
    openScreen();
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(grid()->text(2, 1), QStringLiteral("3.25"));
    QCOMPARE(grid()->text(3, 1), QStringLiteral("7.00"));
    QCOMPARE(State().FundTotals(0, 2), Currency());

    // Fund 1's price typed, then taken away again: the others stay.
    pickCell(1, 1);
    QTest::keyClicks(grid(), "20");
    QTest::keyClick(grid(), Qt::Key_Backspace);
    QTest::mouseClick(Find<QPushButton>(m_screen, "CancelBut"), Qt::LeftButton);
    delete m_screen;
    openScreen();
    QCOMPARE(grid()->text(1, 1), QString());
    QCOMPARE(grid()->text(2, 1), QStringLiteral("3.25"));
}

void TestCurrentValue::calculateOpensTheTable()
{
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), "20");
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "3");
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClicks(grid(), "60");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 0);
    QTRY_VERIFY(!m_screen);
    QWidget* table = TopLevel(QStringLiteral("Table1"));
    QVERIFY(table);
    QCOMPARE(table->windowTitle(), QStringLiteral("Current Value of all Funds"));
    // The flag is set once a calculation has succeeded. calculateRefusesMissingPrice checks that a
    // refused one leaves it false.
    QCOMPARE(State().PriceFlag, true);
    Grid* g = Find<Grid>(table, QStringLiteral("Grid5"));
    QCOMPARE(g->rows(), 35);
    QCOMPARE(g->cols(), 7);
    QCOMPARE(tableRow(table, 0),
             (QStringList{"    Name of      Fund/Company", "Number of Shares", "   Book     Cost ",
                          "  Current     Price ", "Current   Total ", "Gain or  Loss $", "Gain or   Loss %"}));
    QCOMPARE(tableRow(table, 1),
             (QStringList{"Growth Fund", "10.0000", "47.00", "$20.00", "200.00", "153.00", "325.53%"}));
    QCOMPARE(tableRow(table, 6),
             (QStringList{"Total:", "69.0000", "$1,082.00", "", "$1,460.00", "$378.00", "34.94%"}));
    QCOMPARE(tableRow(table, 7), QStringList(7, QString()));
    QCOMPARE(Find<QPushButton>(table, "DrwGraph")->text(), QStringLiteral("&Show Graph"));
    QVERIFY(Find<QPushButton>(table, "DrwGraph")->isVisible());
}

void TestCurrentValue::calculateRefusesMissingPrice()
{
    openScreen();
    pickCell(1, 1);
    QTest::keyClicks(grid(), "20");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Check missing entry"));
    QVERIFY(m_screen && m_screen->isVisible());
    QVERIFY(!TopLevel(QStringLiteral("Table1")));
    QCOMPARE(State().PriceFlag, false);
    // The user adds the missing prices and calculates again: the sums are
    // not counted twice.
    pickCell(2, 1);
    QTest::keyClicks(grid(), "3");
    pickCell(3, 1);
    QTest::keyClicks(grid(), "60");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CurValOK"), Qt::LeftButton);
    QWidget* table = TopLevel(QStringLiteral("Table1"));
    QVERIFY(table);
    // The shares are 10 + 40 + 19 = 69. Sums left over from the refused attempt would show up here
    // as a larger number.
    QCOMPARE(tableRow(table, 6)[1], QStringLiteral("69.0000"));
}

void TestCurrentValue::helpAndExit()
{
    openScreen();
    QTest::mouseClick(Find<QPushButton>(m_screen, "Help9"), Qt::LeftButton);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Select Current Price cell by clicking on it or by using arrow keys to move around. "
                            "Selected cell will have dotted lines around it.\n\nCell will only accept input from "
                            "number and period or decimal keys. Delete entries with Backspace key.\n\nFor DtaSampl "
                            "enter 20.00 for all Current Price inputs. "));
    // In a style with the decimal comma the help speaks of the comma, and
    // its example is written as the cell takes it.
    SetNumberStyle(NumberStyle::DotComma);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Help9"), Qt::LeftButton);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Select Current Price cell by clicking on it or by using arrow keys to move around. "
                            "Selected cell will have dotted lines around it.\n\nCell will only accept input from "
                            "number and comma or decimal keys. Delete entries with Backspace key.\n\nFor DtaSampl "
                            "enter 20,00 for all Current Price inputs. "));
    SetNumberStyle(NumberStyle::English);
    pickCell(1, 1);
    QTest::keyClicks(grid(), "20");
    QTest::mouseClick(Find<QPushButton>(m_screen, "CancelBut"), Qt::LeftButton);
    QTRY_VERIFY(!m_screen);
    QVERIFY(!TopLevel(QStringLiteral("Table1")));
    // Leaving through Exit computes nothing, so the value column stays zero, while the typed price
    // remains for the next visit.
    QCOMPARE(State().FundTotals(3, 1), Currency());
    QCOMPARE(State().FundTotals(2, 1), Amt(20));
}

void TestCurrentValue::openCurrentValueRefusesEmptyFund()
{
    auto* menu = new QWidget;
    menu->setObjectName(QStringLiteral("FundMenu"));
    // The menu belongs to the test, so it is listed for cleanup to delete even if a check below
    // fails.
    m_others.append(menu);
    menu->show();
    DisplayBook::AddFund(QStringLiteral("New Fund"));
    OpenCurrentValue(menu);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("You have Added a Fund Name but have not entered a record in it. Either delete the "
                            "Fund name or add a record. I cannot work with an empty Fund."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(menu->isVisible());
    QVERIFY(!TopLevel(QStringLiteral("CurrValue")));

    // With a record in the new fund the price screen opens and the menu hides.
    DisplayBook::AddRecord(4, "B", QDate(1997, 1, 1), 1, 1, 0, 0, 1);
    OpenCurrentValue(menu);
    QCOMPARE(m_msgs->count(), 1);
    QVERIFY(!menu->isVisible());
    // OpenCurrentValue made this screen, not openScreen. Storing it in m_screen lets grid() work
    // and has cleanup delete it.
    m_screen = qobject_cast<CurrValue*>(TopLevel(QStringLiteral("CurrValue")));
    QVERIFY(m_screen);
    QCOMPARE(grid()->text(4, 0), QStringLiteral("New Fund"));
}

// Widgets need a QApplication, which this macro creates because the widget headers are included.
// The moc file comes last because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCurrentValue)
#include "tst_currentvalue.moc"
