/*
 * Checks the retirement income calculation in both its modes: drawing a percentage of the value
 * each year, or a fixed amount each month until the money runs out. Each calculation test goes
 * through run(), which builds the input and calls CalculateIncome(), then reads the outcome in two
 * places: the returned CalcResult with its grid texts, and the shared State() with its table, year
 * count and chart settings. Because that state is shared, init() renews it before each test.
 * Further tests cover the monthly rate and the help texts, which need no run.
 */
#include <QTest>
#include "calc/retire/IncomeCalc.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "TestCore.h"

// The retirement income calculation, read back as the grid's texts.
class TestIncomeCalc : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row. A slot ending
    // in _data supplies the rows for the slot of the same name, so the two names must change
    // together.
    void init();
    void percentageWorkedExample();
    void fixedAmountWorkedExample();
    void monthlyRate_data();
    void monthlyRate();
    void fixedPureGrowthStopsAtFifty();
    void fixedRunsOutWithinFirstYears_data();
    void fixedRunsOutWithinFirstYears();
    void yearLimit_data();
    void yearLimit();
    void zeroYears();
    void failures_data();
    void failures();
    void otherCurrencySymbol();
    void helpTexts();

private:
    static CalcResult run(IncomeOption opt, double value, double rate, double drawn, double years);
};

void TestIncomeCalc::init()
{
    // The tables are allocated after the reset, so they belong to the state the test is about to
    // use.
    FreshState();
    State().InVals.allocate(5);
    State().ValTable.allocate(5, 362);
}

// The meaning of drawn depends on the option: a percentage of the value per year for Percentage,
// an amount of money per month for FixedAmount. The currency symbol is read from State() at the
// time of the call, so a test that wants another one must set it beforehand.
CalcResult TestIncomeCalc::run(IncomeOption opt, double value, double rate, double drawn, double years)
{
    // The term is an entry of "Percentage" only.
    const IncomeInput in{.option = opt,
                         .capital = Currency::fromDouble(value),
                         .rate = Currency::fromDouble(rate),
                         .drawn = Currency::fromDouble(drawn),
                         .years = opt == IncomeOption::Percentage ? Currency::fromDouble(years) : Currency(),
                         .currSym = State().CurrSym};
    return CalculateIncome(in, State());
}

void TestIncomeCalc::percentageWorkedExample()
{
    // 100.00 at 20 % drawing 15 % a year for 3 years: income and value both grow 5 % a year.
    const CalcResult r = run(IncomeOption::Percentage, 100, 20, 15, 3);
    // Checked before any text is read: a failed result has no texts, and QVERIFY leaves the test
    // function here instead of letting the indexing below run out of range.
    QVERIFY(r.ok());
    QCOMPARE(r.gridRows, 25);
    QCOMPARE(r.texts.size(), 24);
    QCOMPARE(r.texts[0], QStringList({"1", "20.00", "15.00", "105.00"}));
    QCOMPARE(r.texts[1], QStringList({"2", "21.00", "15.75", "110.25"}));
    QCOMPARE(r.texts[2], QStringList({"3", "22.05", "16.53", "115.76"}));
    QCOMPARE(r.texts[3], QStringList({"", "", "", ""}));
    // The total follows one blank row, so with n years it is texts[n + 1], here texts[4]. Its last
    // column is the final value, not a sum. Drawn adds up the cut amounts: 15.00 + 15.75 + 16.53 =
    // 47.28.
    QCOMPARE(r.texts[4], QStringList({"Total:", "$63.05", "$47.28", "$115.76"}));
    for (int i = 5; i < 24; ++i)
        QCOMPARE(r.texts[i], QStringList({"", "", "", ""}));

    const SharedState& s = State();
    // ValTable takes the column first and counts from 1, while texts counts from 0: ValTable(4, 1)
    // is shown as texts[0][3]. The table has no blank row before the total, which is therefore row
    // 4 here.
    QCOMPARE(s.RowCount, int16_t(3));
    QCOMPARE(s.ChartSource, ChartOrigin::IncomeEndOfYear);
    QCOMPARE(s.ChartTitle, QString("Retirement value at end of each Year"));
    // Each amount is cut to cents and carries 0.0005 on.
    QCOMPARE(s.ValTable(3, 1), Currency::fromDouble(15.0005));
    QCOMPARE(s.ValTable(4, 1), Currency::fromDouble(105.0005));
    // Year 2 grows from the carried value, not the displayed one: 105.0005 x 20 % = 21.0001.
    QCOMPARE(s.ValTable(2, 2), Currency::fromDouble(21.0001));
    QCOMPARE(s.ValTable(1, 4), Currency::fromInt(3));
    QCOMPARE(s.ValTable(4, 4), Currency::fromDouble(115.7605));
}

void TestIncomeCalc::fixedAmountWorkedExample()
{
    // 500.00 at 10 % drawing 10.00 a month: gone in the sixth year.
    const CalcResult r = run(IncomeOption::FixedAmount, 500, 10, 10, 0);
    QVERIFY(r.ok());
    QCOMPARE(r.gridRows, 25);
    QCOMPARE(r.texts[0], QStringList({"1", "44.75", "120.00", "424.75"}));
    QCOMPARE(r.texts[4], QStringList({"5", "9.69", "120.00", "40.26"}));
    // The last year draws only what is left: 40.26 + .82 growth = 41.08, not the full 120.00. Year
    // rows drop the leading zero (".00"), whereas the total row keeps it ("$0.00").
    QCOMPARE(r.texts[5], QStringList({"6", ".82", "41.08", ".00"}));
    QCOMPARE(r.texts[6], QStringList({"", "", "", ""}));
    QCOMPARE(r.texts[7], QStringList({"Total:", "$141.08", "$641.08", "$0.00"}));

    const SharedState& s = State();
    QCOMPARE(s.RowCount, int16_t(6));
    // The chart differs by option: start of year here, end of year for Percentage.
    QCOMPARE(s.ChartSource, ChartOrigin::IncomeStartOfYear);
    QCOMPARE(s.ChartTitle, QString("Retirement value at start of each Year"));
    QCOMPARE(s.ValTable(1, 7), Currency::fromInt(6));
    QCOMPARE(s.ValTable(4, 7), Currency());
}

// The monthly rate is the one that compounds to the yearly rate, not a twelfth of it: for 10 %,
// 1.10 to the power 1/12 less 1 is about .00797, shown as .0080, while 10 / 12 would give .0083.
void TestIncomeCalc::monthlyRate_data()
{
    QTest::addColumn<double>("yearly");
    QTest::addColumn<QString>("monthly"); // to four decimals
    QTest::newRow("10 %") << 10.0 << ".0080";
    QTest::newRow("12.5 %") << 12.5 << ".0099";
    QTest::newRow("20 %") << 20.0 << ".0153";
    QTest::newRow("0 %") << 0.0 << ".0000";
}

void TestIncomeCalc::monthlyRate()
{
    QFETCH(double, yearly);
    QFETCH(QString, monthly);
    QCOMPARE(Format(IncomeMonthlyRate(Currency::fromDouble(yearly)), "###.0000"), monthly);
}

void TestIncomeCalc::fixedPureGrowthStopsAtFifty()
{
    // Nothing drawn: fifty years of growth, no partial year.
    const CalcResult r = run(IncomeOption::FixedAmount, 1000, 10, 0, 0);
    QVERIFY(r.ok());
    QCOMPARE(State().RowCount, int16_t(50));
    // 50 years plus 4 further rows. The growth of 100.34 in year 1, rather than 100.00, comes from
    // using the rounded monthly rate: 1.0080 to the power 12 is about 1.10034.
    QCOMPARE(r.gridRows, 54);
    // Month 1 earns 1000 x .0080 = 8.00; twelve months compounded 100.34.
    QCOMPARE(r.texts[0], QStringList({"1", "100.34", ".00", "1,100.34"}));
    QCOMPARE(r.texts[49][0], QString("50"));
    QCOMPARE(r.texts[50], QStringList({"", "", "", ""}));
    QCOMPARE(r.texts[51][0], QString("Total:"));
    // The final value is year 50's, and all of it beyond the start is growth.
    const SharedState& s = State();
    QCOMPARE(s.ValTable(4, 51), s.ValTable(4, 50));
    // The expected text is built from the table's own value, so this checks that grid and table
    // agree.
    QCOMPARE(r.texts[51][3], "$" + Format(s.ValTable(4, 50), "####,,##0.00"));
    QCOMPARE(s.ValTable(2, 51), s.ValTable(4, 50) - Currency::fromInt(1000));
    QCOMPARE(r.texts[51][2], QString("$0.00"));
    QCOMPARE(r.texts[52], QStringList({"", "", "", ""}));
}

void TestIncomeCalc::fixedRunsOutWithinFirstYears_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("monthly");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("partial");
    QTest::addColumn<QStringList>("total");
    // Without growth twelve monthly amounts of 10.00 are exactly the capital:
    // year 1 leaves nothing, and year 2 is an empty partial year.
    QTest::newRow("no growth, exact") << 120.0 << 0.0 << 10.0 << 2
                                      << QStringList({"2", ".00", ".00", ".00"})
                                      << QStringList({"Total:", "$0.00", "$120.00", "$0.00"});
    // 130.00 without growth: 10.00 left after year 1, one monthly amount.
    QTest::newRow("no growth, one month left") << 130.0 << 0.0 << 10.0 << 2
                                               << QStringList({"2", ".00", "10.00", ".00"})
                                               << QStringList({"Total:", "$0.00", "$130.00", "$0.00"});
}

void TestIncomeCalc::fixedRunsOutWithinFirstYears()
{
    QFETCH(double, value);
    QFETCH(double, rate);
    QFETCH(double, monthly);
    QFETCH(int, rows);
    QFETCH(QStringList, partial);
    QFETCH(QStringList, total);
    const CalcResult r = run(IncomeOption::FixedAmount, value, rate, monthly, 0);
    QVERIFY(r.ok());
    // The row count includes the partial year, so that year is texts[rows - 1] and the total,
    // after the blank row, texts[rows + 1].
    QCOMPARE(int(State().RowCount), rows);
    QCOMPARE(r.texts[rows - 1], partial);
    QCOMPARE(r.texts[rows + 1], total);
}

void TestIncomeCalc::yearLimit_data()
{
    QTest::addColumn<double>("years");
    QTest::addColumn<int>("gridRows");
    // The grid has n + 4 rows but at least 25: 21 years just fill the minimum, 22 are the first to
    // exceed it.
    QTest::newRow("21 years keep 25 rows") << 21.0 << 25;
    QTest::newRow("22 years") << 22.0 << 26;
    QTest::newRow("50 years") << 50.0 << 54;
    QTest::newRow("50.4 rounds to 50") << 50.4 << 54;
}

void TestIncomeCalc::yearLimit()
{
    QFETCH(double, years);
    QFETCH(int, gridRows);
    const CalcResult r = run(IncomeOption::Percentage, 500000, 10, 8, years);
    QVERIFY(r.ok());
    QCOMPARE(r.gridRows, gridRows);
    // The count is read back from the state because the entry may be fractional: 50.4 gives 50
    // years.
    const int n = State().RowCount;
    QCOMPARE(r.texts[n - 1][0], QString::number(n));
    QCOMPARE(r.texts[n + 1][0], QString("Total:"));
}

void TestIncomeCalc::zeroYears()
{
    const CalcResult r = run(IncomeOption::Percentage, 100, 20, 15, 0);
    QVERIFY(r.ok());
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(r.texts[0], QStringList({"", "", "", ""}));
    // With no years the blank row comes first and the total second. The final value is zero, not
    // the capital of 100.
    QCOMPARE(r.texts[1], QStringList({"Total:", "$0.00", "$0.00", "$0.00"}));
}

void TestIncomeCalc::failures_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("drawn");
    QTest::addColumn<double>("years");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("emptiesHelp");
    const QString caption = "Retirement Income Calculation";
    const QString cannot = "Cannot withdraw Annually more than you have in Savings.";
    const int pct = int(IncomeOption::Percentage), fix = int(IncomeOption::FixedAmount);
    QTest::newRow("51 years") << pct << 500000.0 << 10.0 << 8.0 << 51.0
                              << "Wrong entry, 50 Years limit." << caption << false;
    // The limit applies to the rounded term, and the half at 50.5 goes down. An empty message
    // marks a row that must succeed.
    QTest::newRow("50.5 rounds to 50") << pct << 100.0 << 10.0 << 8.0 << 50.5 << "" << "" << false;
    QTest::newRow("50.6 rounds to 51") << pct << 100.0 << 10.0 << 8.0 << 50.6
                                       << "Wrong entry, 50 Years limit." << caption << false;
    // The withdrawal of 0.0005 is more than nothing.
    QTest::newRow("no capital") << pct << 0.0 << 10.0 << 8.0 << 20.0 << cannot << caption << true;
    QTest::newRow("drawing over 100 %") << pct << 1000.0 << 10.0 << 101.0 << 20.0 << cannot << caption << true;
    // Twelve months are compared with the capital: 12 x 83.34 = 1,000.08 is over 1,000.00. In the
    // next row 12 x 83.35 = 1,000.20 equals the capital and is accepted.
    QTest::newRow("a year over the capital") << fix << 1000.0 << 10.0 << 83.34 << 0.0 << cannot << caption << true;
    QTest::newRow("a year exactly the capital") << fix << 1000.2 << 0.0 << 83.35 << 0.0 << "" << "" << false;
    QTest::newRow("nothing and nothing") << fix << 0.0 << 10.0 << 0.0 << 0.0
                                         << "Wrong entry, try again" << "Help" << false;
    // One year's growth would be 900,000,000,000 x 9,000 = 8.1 x 10^15, and the overflow must come
    // back as a message.
    QTest::newRow("overflow") << pct << 900000000000.0 << 900000.0 << 1.0 << 50.0
                              << "Wrong entry, try again" << "Help" << false;
    QTest::newRow("fixed overflow") << fix << 900000000000.0 << 900000.0 << 0.0 << 0.0
                                    << "Wrong entry, try again" << "Help" << false;
}

void TestIncomeCalc::failures()
{
    QFETCH(int, option);
    QFETCH(double, value);
    QFETCH(double, rate);
    QFETCH(double, drawn);
    QFETCH(double, years);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(bool, emptiesHelp);
    // Starting from zero, any other count after a failed run would show that the calculation had
    // stored years despite failing.
    State().RowCount = 0;
    const CalcResult r = run(IncomeOption(option), value, rate, drawn, years);
    QCOMPARE(r.ok(), message.isEmpty());
    QCOMPARE(r.message, message);
    QCOMPARE(r.title, title);
    QCOMPARE(r.emptiesHelpText, emptiesHelp);
    if (!r.ok()) {
        QCOMPARE(State().RowCount, int16_t(0));
        QVERIFY(r.texts.isEmpty());
        QVERIFY(!r.fillsGrid);
    }
}

void TestIncomeCalc::otherCurrencySymbol()
{
    // Must precede run(), which copies the symbol into the input. The help text takes its symbol
    // as an argument instead.
    State().CurrSym = "£";
    const CalcResult r = run(IncomeOption::Percentage, 100, 20, 15, 3);
    QCOMPARE(r.texts[4], QStringList({"Total:", "£63.05", "£47.28", "£115.76"}));
    QVERIFY(IncomeHelpText(IncomeOption::Percentage, "£").split("\r\n")[19].startsWith("Shows £100,000.00 lump sum"));
}

void TestIncomeCalc::helpTexts()
{
    // The help is one string with "\r\n" between lines, and the tests address lines by position,
    // so adding or removing a line shifts the indices after it, including the 19 used in
    // otherCurrencySymbol().
    const QStringList pct = IncomeHelpText(IncomeOption::Percentage, "$").split("\r\n");
    QCOMPARE(pct.size(), 24);
    QCOMPARE(pct[0], QString(20, ' ') + "With Percentage Option highlighted.");
    QCOMPARE(pct[3], QString("100,000.00"));
    QCOMPARE(pct[7], QString("         20%"));
    QCOMPARE(pct[12], QString("        15%"));
    QCOMPARE(pct[17], QString("          25"));
    QVERIFY(pct[19].startsWith("Shows $100,000.00 lump sum invested on retirement at 20% Interest/Growth"));
    QVERIFY(pct[19].endsWith("each increase by 5% annually."));
    QVERIFY(pct[21].startsWith("Annual Income Withdrawn is defined"));
    QCOMPARE(pct[23], QString(50, ' ') + "End");
    // Together with the checks above, this covers all 24 lines. The failure message counts lines
    // from 1.
    for (int i : {1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 20, 22})
        QVERIFY2(pct[i].isEmpty(), qPrintable(QString::number(i + 1)));

    const QStringList fix = IncomeHelpText(IncomeOption::FixedAmount, "$").split("\r\n");
    QCOMPARE(fix.size(), 23);
    QCOMPARE(fix[0], QString(19, ' ') + "With Fixed Amount Option highlighted.");
    QCOMPARE(fix[3], QString("100,000.00"));
    QCOMPARE(fix[7], QString("        10%"));
    QCOMPARE(fix[12], QString("   1,000.00"));
    QVERIFY(fix[14].startsWith("Shows taking out a fixed amount monthly."));
    QVERIFY(fix[16].endsWith("Interest/Growth and Current Value."));
    QVERIFY(fix[18].startsWith("Annual Amount of Cash Withdrawn is defined"));
    QCOMPARE(fix[20], QString("See 'How to use the Program' for more complex retirement planning."));
    QCOMPARE(fix[22], QString(50, ' ') + "End");
}

// Runs the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestIncomeCalc)
#include "tst_incomecalc.moc"
