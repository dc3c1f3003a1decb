/*
 * Checks savings calculations through their visible results: grid rows, messages, the tables and
 * texts kept in the shared state, and the yearly amount made from periodic deposits. A test sets
 * the entries with Inputs, and Run copies them, adds the mode and currency symbol, calculates and
 * shows the result in a grid. The test then compares the grid with State(), since the two hold the
 * same figures in different layouts. Shared state is renewed before each test, while the entries
 * last until the next Inputs call.
 */
#include <QRegularExpression>
#include <QTest>
#include "calc/growth/Annualiser.h"
#include "calc/growth/SavingsCalc.h"
#include "common/SharedState.h"
#include "TestCore.h"

using namespace Savings;

namespace {

// Currency counts in ten-thousandths, so 200,000.0030 has the raw value 2000000030. Expected
// amounts pass through the same conversion as entries, which lets a literal such as 33.1 be
// compared for equality.
Currency C(double v)
{
    return Currency::fromDouble(v);
}

// The entries the next calculation takes, as the six fields hold them.
Input g_in;

// Replaces the whole entry set, so nothing from an earlier case survives. Percentages are given as
// typed: 10 means 10%, not 0.10.
void Inputs(double lump, double amount, double rate, double term, double inflation, double increase)
{
    g_in = {.lumpSum = C(lump),
            .firstAmount = C(amount),
            .rate = C(rate),
            .years = C(term),
            .inflation = C(inflation),
            .increase = C(increase)};
}

// Runs the calculation on the entries set and shows its result in g.
CalcResult Run(Mode mode, int16_t& count, TextGrid& g)
{
    // Works on a copy, so g_in stays free of mode and symbol and one set of entries can be run in
    // both modes, as fiftyYearLimit does.
    Input in = g_in;
    in.mode = mode;
    in.currSym = State().CurrSym;
    const CalcResult r = Calculate(in, count, State());
    // Failed results are shown too: the tests rely on this to see that a refused plan empties the
    // grid and a refused comparison leaves it alone.
    g.show(r);
    return r;
}

TextGrid PlanningGrid()
{
    TextGrid g(PlanningRows, 4);
    // Row 0 is marked so that planningYears can tell whether showing a result leaves the heading
    // in place.
    g.setText(0, 0, "heading");
    return g;
}

} // namespace

class TestSavingsCalc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void planningYears_data();
    void planningYears();
    void totalRowStored();
    void singlePrecisionRate();
    void termOneAndZero();
    void fiftyYearLimit();
    void hugeTermKeepsGridSmall();
    void arithmeticFailure();
    void comparisonRows();
    void comparisonLimitAndTables();
    void comparisonPrintLine();
    void comparisonFailureDoesNotCount();
    void helpTexts();
    void annualise_data();
    void annualise();
    void annualiseTooLarge();
};

// Qt Test calls this before every test function and every data row, so tables, row counts and
// print texts cannot leak between cases.
void TestSavingsCalc::init()
{
    FreshState();
    AllocateTables();
}

void TestSavingsCalc::planningYears_data()
{
    QTest::addColumn<QList<double>>("in"); // lump, amount, rate, term, inflation, increase
    QTest::addColumn<QList<QStringList>>("rows"); // grid rows 1..m, then the total row's three amounts

    // Each year's amount joins the balance before growth is taken: 100 earns 10, then 110 + 100 =
    // 210 earns 21, then 331 earns 33.10. The total row sums amounts and growth and repeats the
    // last value.
    QTest::newRow("yearly 100 at 10% for 3 years")
        << QList<double>{0, 100, 10, 3, 0, 0}
        << QList<QStringList>{{"1", "100.00", "10.00", "110.00"},
                              {"2", "100.00", "21.00", "231.00"},
                              {"3", "100.00", "33.10", "364.10"},
                              {"$300.00", "$64.10", "$364.10"}};
    // The lump sum appears as the amount of year 1 only. Later years show ".00", as year rows have
    // no leading zero or currency symbol.
    QTest::newRow("lump sum alone")
        << QList<double>{100, 0, 10, 3, 0, 0}
        << QList<QStringList>{{"1", "100.00", "10.00", "110.00"},
                              {"2", ".00", "11.00", "121.00"},
                              {"3", ".00", "12.10", "133.10"},
                              {"$100.00", "$33.10", "$133.10"}};
    // The increase starts in year 2 and compounds: 100, 110, 121. A zero in the total row reads
    // "$0.00", unlike the ".00" of the year rows.
    QTest::newRow("amount increased 10% a year, no growth")
        << QList<double>{0, 100, 0, 3, 0, 10}
        << QList<QStringList>{{"1", "100.00", ".00", "100.00"},
                              {"2", "110.00", ".00", "210.00"},
                              {"3", "121.00", ".00", "331.00"},
                              {"$331.00", "$0.00", "$331.00"}};
    // Inflation reduces the value, not the growth column: 500 x 0.95 = 475, then 451.25. The loss
    // shows up in the total row's growth, 451.25 - 500 = -48.75.
    QTest::newRow("inflation 5%")
        << QList<double>{500, 0, 0, 2, 5, 0}
        << QList<QStringList>{{"1", "500.00", ".00", "475.00"},
                              {"2", ".00", ".00", "451.25"},
                              {"$500.00", "$-48.75", "$451.25"}};
    QTest::newRow("inflation -5%")
        << QList<double>{500, 0, 0, 2, -5, 0}
        << QList<QStringList>{{"1", "500.00", ".00", "525.00"},
                              {"2", ".00", ".00", "551.25"},
                              {"$500.00", "$51.25", "$551.25"}};
    QTest::newRow("negative increase")
        << QList<double>{0, 1000, 0, 3, 0, -10}
        << QList<QStringList>{{"1", "1,000.00", ".00", "1,000.00"},
                              {"2", "900.00", ".00", "1,900.00"},
                              {"3", "810.00", ".00", "2,710.00"},
                              {"$2,710.00", "$0.00", "$2,710.00"}};
}

void TestSavingsCalc::planningYears()
{
    QFETCH(QList<double>, in);
    QFETCH(QList<QStringList>, rows);
    Inputs(in[0], in[1], in[2], in[3], in[4], in[5]);
    TextGrid g = PlanningGrid();
    // Row 20 lies far below a three-year table, so this text disappears only if the whole grid is
    // emptied, not just the rows being rewritten.
    g.setText(20, 2, "stale");
    int16_t count = 0;
    const CalcResult o = Run(Planning, count, g);
    QCOMPARE(o.message, QString());
    QVERIFY(o.message.isEmpty());
    // The last list in rows is the total, so the number of years is one less than the size.
    const int m = int(rows.size()) - 1;
    for (int y = 1; y <= m; ++y)
        QCOMPARE(g.row(y), rows[y - 1]);
    // The grid keeps an empty row between the last year and the total, which puts the total at m +
    // 2.
    QCOMPARE(g.row(m + 1), QStringList({"", "", "", ""}));
    QCOMPARE(g.row(m + 2), QStringList({"Total:"}) + rows[m]);
    QCOMPARE(g.text(20, 2), QString()); // an earlier table is emptied first
    QCOMPARE(g.text(0, 0), QString("heading"));
    QCOMPARE(g.rows(), PlanningRows);
    QCOMPARE(State().RowCount, int16_t(m));
    QCOMPARE(State().ChartTitle, QString("Investment value at end of each Year"));
    QCOMPARE(count, int16_t(0));
}

void TestSavingsCalc::totalRowStored()
{
    Inputs(0, 100, 10, 3, 0, 0);
    TextGrid g = PlanningGrid();
    int16_t count = 0;
    Run(Planning, count, g);
    const SharedState& s = State();
    // Year rows: year, amount, growth, value; the total row's year column is m.
    QCOMPARE(s.ValTable(1, 3), C(3));
    QCOMPARE(s.ValTable(2, 3), C(100));
    QCOMPARE(s.ValTable(3, 3), C(33.1));
    QCOMPARE(s.ValTable(4, 3), C(364.1));
    // The stored table has no gap: the total follows the last year directly, at 4 here, while the
    // grid shows it in row 5.
    QCOMPARE(s.ValTable(1, 4), C(3));
    QCOMPARE(s.ValTable(2, 4), C(300));
    QCOMPARE(s.ValTable(3, 4), C(64.1));
    QCOMPARE(s.ValTable(4, 4), C(364.1));
    QCOMPARE(s.ValTable(5, 1), Currency()); // left for the chart screen
}

void TestSavingsCalc::singlePrecisionRate()
{
    // The rate is held in single precision: 20% is 0.200000003 and a million
    // earns 200,000.0030 in the stored table, while the grid shows cents.
    Inputs(1000000, 0, 20, 1, 0, 0);
    TextGrid g = PlanningGrid();
    int16_t count = 0;
    Run(Planning, count, g);
    // Compared as raw counts because the excess is smaller than a cent: 1,000,000 x 0.200000003 is
    // 200,000.0030, which any text with two decimals would hide.
    QCOMPARE(State().ValTable(3, 1).raw(), int64_t(2000000030));
    QCOMPARE(State().ValTable(4, 1).raw(), int64_t(12000000030));
    QCOMPARE(g.row(1), QStringList({"1", "1,000,000.00", "200,000.00", "1,200,000.00"}));
    QCOMPARE(g.text(3, 2), QString("$200,000.00"));
}

void TestSavingsCalc::termOneAndZero()
{
    for (int term : {1, 0}) {
        // Qt Test runs init once for the whole function, so the second pass has to renew the state
        // itself.
        init();
        Inputs(0, 100, 10, term, 0, 0);
        TextGrid g = PlanningGrid();
        int16_t count = 0;
        QCOMPARE(Run(Planning, count, g).message, QString());
        QCOMPARE(g.row(1), QStringList({"1", "100.00", "10.00", "110.00"}));
        QCOMPARE(g.row(2), QStringList({"", "", "", ""}));
        QCOMPARE(g.row(3), QStringList({"Total:", "$100.00", "$10.00", "$110.00"}));
        // With a term of 0, year 1 is still computed and the total's year column says 1, while
        // RowCount keeps the term as entered.
        QCOMPARE(State().ValTable(1, 2), C(1));
        QCOMPARE(State().RowCount, int16_t(term));
    }
}

void TestSavingsCalc::fiftyYearLimit()
{
    Inputs(0, 1000, 20, 50, 0, 0);
    TextGrid g = PlanningGrid();
    int16_t count = 0;
    QCOMPARE(Run(Planning, count, g).message, QString());
    // Row 0 is the heading, 1 to 50 the years, 51 the gap and 52 the total, leaving one row after
    // it.
    QCOMPARE(g.rows(), 54);
    QCOMPARE(g.text(50, 0), QString("50"));
    QCOMPARE(g.row(51), QStringList({"", "", "", ""}));
    QCOMPARE(g.text(52, 0), QString("Total:"));
    QCOMPARE(g.text(52, 1), QString("$50,000.00"));
    QCOMPARE(State().RowCount, int16_t(50));

    // The fifty-year run left 50 here. Clearing it lets the check below show that a refused term
    // stores no row count.
    State().RowCount = 0;
    g_in.years = C(51);
    const CalcResult o = Run(Planning, count, g);
    QVERIFY(!o.ok());
    QCOMPARE(o.message, QString("Wrong entry, 50 Years limit."));
    QCOMPARE(o.title, QString("Investment Growth Calculations"));
    // The same grid held the fifty-year table a moment ago, so empty cells prove that the refusal
    // cleared it.
    QCOMPARE(g.text(1, 1), QString());
    QCOMPARE(g.text(52, 0), QString());
    QCOMPARE(State().RowCount, int16_t(0));

    TextGrid cg(ComparisonRows, 8);
    // The entries still ask for 51 years; only the mode differs, and the message title follows the
    // mode.
    QCOMPARE(Run(Comparison, count, cg).title, QString("Investment Growth Comparisons"));
    QCOMPARE(count, int16_t(0));
}

void TestSavingsCalc::hugeTermKeepsGridSmall()
{
    Inputs(0, 1000, 20, 900000000, 0, 0);
    TextGrid g = PlanningGrid();
    int16_t count = 0;
    const CalcResult o = Run(Planning, count, g);
    QCOMPARE(o.message, QString("Wrong entry, try again")); // the term does not fit a 16-bit count
    // The grid must not be sized from the entered term, or this entry would ask for hundreds of
    // millions of rows.
    QVERIFY(g.rows() <= 55);
    // 30,000 fits a 16-bit count, whose maximum is 32,767, so this term gets as far as the 50-year
    // check and earns the other message.
    Inputs(0, 1000, 20, 30000, 0, 0);
    QCOMPARE(Run(Planning, count, g).message, QString("Wrong entry, 50 Years limit."));
    QVERIFY(g.rows() <= 55);
}

void TestSavingsCalc::arithmeticFailure()
{
    // Doubling 100 billion a year leaves Currency's range in year 4: the
    // years already computed stay in the table, the grid stays empty.
    Inputs(100000000000000.0, 0, 100, 10, 0, 0);
    TextGrid g = PlanningGrid();
    int16_t count = 0;
    const CalcResult o = Run(Planning, count, g);
    QCOMPARE(o.message, QString("Wrong entry, try again"));
    QCOMPARE(o.message, QString("Wrong entry, try again"));
    QCOMPARE(o.title, QString("Help"));
    QCOMPARE(State().RowCount, int16_t(0));
    // The value doubles to 200, 400 and 800 trillion in years 1 to 3. The next doubling passes the
    // limit of about 922 trillion that a 64-bit count of ten-thousandths allows.
    QCOMPARE(State().ValTable(4, 3), C(800000000000000.0));
    QCOMPARE(g.text(1, 0), QString());

    // The sum of lump sum and first amount already overflows.
    Inputs(900000000000000.0, 100000000000000.0, 10, 3, 0, 0);
    QCOMPARE(Run(Planning, count, g).message, QString("Wrong entry, try again"));
}

void TestSavingsCalc::comparisonRows()
{
    TextGrid g(ComparisonRows, 8);
    int16_t count = 0;
    // The first-year amount is shown as entered, though it grows 10% a year.
    Inputs(500, 1000, 10, 3, 3, 10);
    QCOMPARE(Run(Comparison, count, g).message, QString());
    // Total paid in is 500 + 1,000 + 1,100 + 1,210 = 3,810. The last cell is compared with itself
    // here and checked against a figure below.
    QCOMPARE(g.row(1), QStringList({"3", "500.00", "1,000.00", "10.00%", "10.00%", "3.00%", "3,810.00",
                                    g.text(1, 7)}));
    // Each year adds the amount, gains 10% and then loses 3%: 1,600.50, then 2,881.43, then
    // 4,365.56.
    QCOMPARE(g.text(1, 7), QString("4,365.56"));
    QCOMPARE(count, int16_t(1));
    // In this mode RowCount is the number of comparisons made, not the number of years.
    QCOMPARE(State().RowCount, int16_t(1));
    QCOMPARE(State().ChartTitle, QString("Savings Comparisons"));

    // A term of 0 still computes year 1; nothing stays as a percent of 0.
    Inputs(0, 100, 0, 0, 0, 0);
    Run(Comparison, count, g);
    QCOMPARE(g.row(2), QStringList({"1", ".00", "100.00", ".00%", ".00%", ".00%", "100.00", "100.00"}));
    QCOMPARE(g.row(1).at(6), QString("3,810.00")); // earlier comparisons stay
    QCOMPARE(State().RowCount, int16_t(2));
}

void TestSavingsCalc::comparisonLimitAndTables()
{
    TextGrid g(ComparisonRows, 8);
    int16_t count = 0;
    for (int k = 1; k <= 22; ++k) {
        Inputs(0, 100 * k, 10, 3, 0, 0);
        QCOMPARE(Run(Comparison, count, g).message, QString());
    }
    QCOMPARE(count, int16_t(22));
    const SharedState& s = State();
    QCOMPARE(s.NameTable(0, 3), QString("Row  3"));
    QCOMPARE(s.NameTable(0, 22), QString("Row  22"));
    QCOMPARE(s.FundTotals(5, 1), C(364.1));
    QCOMPARE(s.FundTotals(5, 22), C(364.1 * 22));
    // Each comparison prints three line ends: its figures, the rule and an empty line. The first
    // block holds 15 comparisons, giving 45, and the other 7 give 21.
    QCOMPARE(s.PrintHeads(1).count("\r\n"), 45);
    QCOMPARE(s.PrintHeads(2).count("\r\n"), 21);
    QVERIFY(s.PrintHeads(2).startsWith("  3    "));
    QVERIFY(s.PrintHeads(2).contains("    1,600.00  10.00%")); // comparison 16 opens the second block
    QVERIFY(!s.PrintHeads(1).contains("    1,600.00  10.00%"));
    QCOMPARE(g.text(22, 2), QString("2,200.00"));

    // A 23rd comparison is refused before anything changes: the count, the row count and the grid
    // rows all stay, whereas a refused plan clears its grid.
    const CalcResult o = Run(Comparison, count, g);
    QVERIFY(!o.ok());
    QCOMPARE(o.message, QString("Limit is 22 entries"));
    QCOMPARE(o.title, QString("Help"));
    QCOMPARE(s.RowCount, int16_t(22));
    QCOMPARE(count, int16_t(22));
    QCOMPARE(g.text(22, 2), QString("2,200.00"));
    QCOMPARE(g.text(1, 2), QString("100.00"));
}

void TestSavingsCalc::comparisonPrintLine()
{
    TextGrid g(ComparisonRows, 8);
    int16_t count = 0;
    Inputs(0, 100, 10, 3, 0, 0);
    Run(Comparison, count, g);
    // The rule is 78 characters wide with its leading space, matching the printed columns: 3 + 12
    // + 12 + 8 + 8 + 8 + 13 + 14.
    const QString rule = " " + QString(77, '_');
    QCOMPARE(State().PrintHeads(1),
             QString("  3         .00      100.00  10.00%    .00%    .00%       300.00        364.10\r\n")
                 + rule + "\r\n\r\n");
    // Percents with a sign and a large amount keep their widths.
    QCOMPARE(ComparisonPrintLine({25, C(30000), C(1500), C(12.5), C(-3), C(5), C(37500), C(1234567.891)}),
             QString(" 25   30,000.00    1,500.00  12.50%  -3.00%   5.00%    37,500.00  1,234,567.89\r\n")
                 + rule + "\r\n\r\n");
    QCOMPARE(State().PrintHeads(2), QString());
}

void TestSavingsCalc::comparisonFailureDoesNotCount()
{
    TextGrid g(ComparisonRows, 8);
    int16_t count = 0;
    Inputs(100000000000000.0, 0, 100, 10, 0, 0);
    QCOMPARE(Run(Comparison, count, g).message, QString("Wrong entry, try again"));
    // The count may rise only on success; otherwise the next comparison would leave a blank row 1
    // behind.
    QCOMPARE(count, int16_t(0));
    QCOMPARE(g.text(1, 0), QString());
    QCOMPARE(State().PrintHeads(1), QString());
}

void TestSavingsCalc::helpTexts()
{
    const QString plan = HelpText(Planning, "$");
    const QString comp = HelpText(Comparison, "$");
    QVERIFY(plan.startsWith(" Always PgDn to End to read all text.          For results click Calculate.\n"
                            " To change any number, click yellow box, delete and type in your own.\n"));
    QVERIFY(comp.startsWith(" Change entries in any Input Box and click Calculate for comparisions.\n"
                            " To change any number, click yellow box, delete and type in your own.\n"));
    for (const QString& t : {plan, comp}) {
        QVERIFY(t.endsWith("\n" + QString(50, ' ') + "End"));
        QVERIFY(t.contains("What its future purchasing power is compared to today."));
        QVERIFY(t.contains("What it would have to be worth in future to have the same buying power as today. "
                           "Minus factor should be used only in this one calculation."));
        QVERIFY(t.contains("\"Annual Amount Invested each Year\""));
    }
    QVERIFY(plan.contains("\"Total Current Value\""));
    QVERIFY(plan.contains("(25, 24, ... 1)"));
    QVERIFY(!comp.contains("Total Current Value"));

    // Each example: its six values one under the other, three empty lines apart.
    const QStringList lines = plan.split('\n');
    const QList<QStringList> values = {
        {" $0", " $1,000.00", " 0%", " 20%", " 25", " 0%"},
        {" $1,000.00", " $0", " 0%", " 20%", " 25", " 0%"},
        {" $0", " $1,000.00", " 5%", " 20%", " 25", " 0%"},
        {" $30,000.00", " $0", " 0%", " 0%", " 25", " 5%"},
        {" $30,000.00", " $0", " 0%", " 0%", " 25", " -5%"},
    };
    for (int e = 0; e < 5; ++e) {
        // indexOf with a regular expression must match the whole line, hence the trailing ".*". It
        // returns -1 when the heading is absent, which the next check catches before head is used
        // as an index.
        const int head = int(lines.indexOf(QRegularExpression(QString("^ Example %1\\..*").arg(e + 1))));
        QVERIFY2(head > 0, qPrintable(QString::number(e + 1)));
        for (int i = 0; i < 6; ++i) {
            // Values sit four lines apart: the first at head + 1, the second at head + 5, the
            // sixth at head + 21.
            QCOMPARE(lines[head + 1 + 4 * i], values[e][i]);
            if (i < 5)
                QCOMPARE(lines.mid(head + 2 + 4 * i, 3), QStringList({"", "", ""}));
        }
    }
    QVERIFY(lines.indexOf(QRegularExpression("^ Example 1\\..*")) == 2);
    // The sentence names the first amount with the user's currency symbol.
    const QString pound = HelpText(Planning, "£");
    QVERIFY(pound.contains(" The future value of £1,000.00 invested"));
    QVERIFY(pound.contains("A lump sum of £30,000.00"));
    // A single dollar sign left over would mean that an amount ignores the symbol passed in.
    QVERIFY(!pound.contains("$"));
}

void TestSavingsCalc::annualise_data()
{
    QTest::addColumn<double>("deposit");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("periods");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QString>("shown");
    // Interest within the year is simple: at 1% a month the first deposit earns 12 months and the
    // last one month, so 100 x 1% x 78 = 78 on top of 1,200.
    QTest::newRow("100 monthly at 12%") << 100.0 << 12.0 << 12 << true << "    $1,278.00";
    QTest::newRow("500 quarterly at 8%") << 500.0 << 8.0 << 4 << true << "    $2,100.00";
    QTest::newRow("500 semiannually at 8%") << 500.0 << 8.0 << 2 << true << "    $1,060.00";
    // 4 deposits plus 0.25% x 10 periods make 4.025, which rounds up to 4.03. In the next row
    // .60325 rounds down to .60.
    QTest::newRow("a half cent goes up") << 1.0 << 1.0 << 4 << true << "        $4.03";
    QTest::newRow("below a half cent goes down") << 0.05 << 1.0 << 12 << true << "         $.60";
    QTest::newRow("no deposit") << 0.0 << 12.0 << 12 << true << "         $.00";
    // A rate of 0 is reported as not computed with a zero amount, not as 1,200.00, while a zero
    // deposit above counts as computed.
    QTest::newRow("rate 0") << 100.0 << 0.0 << 12 << false << "         $.00";
}

void TestSavingsCalc::annualise()
{
    QFETCH(double, deposit);
    QFETCH(double, rate);
    QFETCH(int, periods);
    QFETCH(bool, computed);
    QFETCH(QString, shown);
    const Annualiser::Result r = Annualiser::AnnualiseDeposits(C(deposit), C(rate), periods);
    QCOMPARE(r.computed, computed);
    QCOMPARE(Annualiser::ResultText(r.yearAmount, "$"), shown);
    // A cent is 100 raw units, so this shows that the amount itself is rounded and not merely its
    // text.
    QCOMPARE(r.yearAmount.raw() % 100, int64_t(0)); // whole cents
}

// Here overflow reaches the caller as a CalcError, unlike Calculate, which returns a message.
// Twelve deposits come to 1,200 trillion, beyond the limit of about 922 trillion.
void TestSavingsCalc::annualiseTooLarge()
{
    // Twelve deposits of 100 trillion leave Currency's range.
    QVERIFY_THROWS_EXCEPTION(CalcError, Annualiser::AnnualiseDeposits(C(100000000000000.0), C(12), 12));
}

// The tests need no GUI application. The moc include after this line supplies the meta-object code
// for the Q_OBJECT class declared in this source file and has to stay.
QTEST_GUILESS_MAIN(TestSavingsCalc)
#include "tst_savingscalc.moc"
