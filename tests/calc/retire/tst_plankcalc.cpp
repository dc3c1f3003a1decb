/*
 * Feeds sets of inputs to CalculatePlanK and compares the outcome with figures that can be worked
 * out by hand. The results come back by two routes: the returned CalcResult, with grid texts, year
 * table and message, and the tables in State(), which the calculation fills as it goes. That is
 * why init allocates new tables before each test and why every test goes through run. In ValTable
 * the first index is the column and the second the row: row 0 has the opening balance, rows 1 to n
 * the years and row n + 1 the totals.
 */
#include <QTest>
#include "calc/retire/PlanKCalc.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "TestCore.h"

// The 401(k) projection, read back as the grid's texts.
class TestPlanKCalc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void workedExamples_data();
    void workedExamples();
    void contributionCarriedRounded();
    void firstYearContributionRounded();
    void gridRows_data();
    void gridRows();
    void zeroYears();
    void failures_data();
    void failures();

private:
    // Tests fill this by position, so the order of the fields matters. The years are a double as
    // well, which lets a test pass 50.6.
    struct Inputs {
        double balance, salary, own, company, raise, ret, infl, years;
    };
    static CalcResult run(const Inputs& in);
};

// Makes the list of rows a metatype, the form in which addColumn and QFETCH carry the values of a
// column.
Q_DECLARE_METATYPE(QVector<QStringList>)

void TestPlanKCalc::init()
{
    // Qt Test calls init before each test function and, where there is a data table, before each
    // of its rows, so each run starts with newly allocated tables.
    FreshState();
    State().InVals.allocate(8);
    State().ValTable.allocate(5, 101);
}

CalcResult TestPlanKCalc::run(const Inputs& in)
{
    auto C = [](double v) { return Currency::fromDouble(v); };
    // The inputs go in by position, in the order of the Inputs fields, with the currency sign from
    // the shared state at the end. The second argument is the state in which the tests afterwards
    // look up ValTable and RowCount.
    return CalculatePlanK({C(in.balance), C(in.salary), C(in.own), C(in.company), C(in.raise), C(in.ret), C(in.infl),
                           C(in.years), State().CurrSym},
                          State());
}

void TestPlanKCalc::workedExamples_data()
{
    // These columns are not in the order of Inputs: inflation and ret stand before own, company
    // and raise. workedExamples fetches them by name and puts them in order.
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("salary");
    QTest::addColumn<double>("inflation");
    QTest::addColumn<double>("ret");
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("company");
    QTest::addColumn<double>("raise");
    QTest::addColumn<int>("years");
    QTest::addColumn<QVector<QStringList>>("rows"); // grid rows from row 1

    // A blank grid row, expected between the last year and the total and once more after the
    // total.
    const QStringList empty{"", "", "", "", ""};
    // Contributions are 5 % + 4 % of the salary and earn a full year's return: 45.00, then (100 +
    // 45) * 10 % = 14.50, which makes 159.50. The total of 240.47 counts the opening 100.00 as
    // paid in.
    QTest::newRow("no inflation") << 100.0 << 500.0 << 0.0 << 10.0 << 5.0 << 4.0 << 4.0 << 3
        << QVector<QStringList>{{"", "", "", "", "100.00"},
                                {"1", "500.00", "45.00", "14.50", "159.50"},
                                {"2", "520.00", "46.80", "20.63", "226.93"},
                                {"3", "540.80", "48.67", "27.56", "303.16"},
                                empty,
                                {"Total:", "", "$240.47", "$62.69", "$303.16"},
                                empty};
    // Inflation reduces the balance after the return is added: 159.50 * 0.97 = 154.715, shown as
    // 154.72. The Interest cells stay before inflation, so they do not add up to the total return;
    // that is 281.36 less 240.47, worked out on four decimals as 40.88.
    QTest::newRow("3 % inflation") << 100.0 << 500.0 << 3.0 << 10.0 << 5.0 << 4.0 << 4.0 << 3
        << QVector<QStringList>{{"", "", "", "", "100.00"},
                                {"1", "500.00", "45.00", "14.50", "154.72"},
                                {"2", "520.00", "46.80", "20.15", "215.02"},
                                {"3", "540.80", "48.67", "26.37", "281.36"},
                                empty,
                                {"Total:", "", "$240.47", "$40.88", "$281.36"},
                                empty};
    // Two payments at the start of each year, no opening balance row.
    QTest::newRow("two payments") << 0.0 << 400.0 << 0.0 << 8.0 << 6.0 << 3.0 << 0.0 << 2
        << QVector<QStringList>{{"1", "400.00", "36.00", "2.88", "38.88"},
                                {"2", "400.00", "36.00", "5.99", "80.87"},
                                empty,
                                {"Total:", "", "$72.00", "$8.87", "$80.87"},
                                empty};
    // A balance of exactly 1 is not shown as an opening row.
    QTest::newRow("balance of 1") << 1.0 << 400.0 << 0.0 << 8.0 << 6.0 << 3.0 << 0.0 << 1
        << QVector<QStringList>{{"1", "400.00", "36.00", "2.96", "39.96"},
                                empty,
                                {"Total:", "", "$37.00", "$2.96", "$39.96"},
                                empty};
    // Just above the limit, so the opening row appears and the years move down by one. The year
    // earns (1.01 + 36.00) * 8 % = 2.9608, and the balance of 39.9708 shows as 39.97.
    QTest::newRow("balance of 1.01") << 1.01 << 400.0 << 0.0 << 8.0 << 6.0 << 3.0 << 0.0 << 1
        << QVector<QStringList>{{"", "", "", "", "1.01"},
                                {"1", "400.00", "36.00", "2.96", "39.97"},
                                empty,
                                {"Total:", "", "$37.01", "$2.96", "$39.97"},
                                empty};
    // Inflation above the return: the total return is negative.
    QTest::newRow("inflation above return") << 1000.0 << 0.0 << 10.0 << 0.0 << 0.0 << 0.0 << 0.0 << 1
        << QVector<QStringList>{{"", "", "", "", "1,000.00"},
                                {"1", ".00", ".00", ".00", "900.00"},
                                empty,
                                {"Total:", "", "$1,000.00", "$-100.00", "$900.00"},
                                empty};
}

void TestPlanKCalc::workedExamples()
{
    QFETCH(double, balance);
    QFETCH(double, salary);
    QFETCH(double, inflation);
    QFETCH(double, ret);
    QFETCH(double, own);
    QFETCH(double, company);
    QFETCH(double, raise);
    QFETCH(int, years);
    QFETCH(QVector<QStringList>, rows);
    // The order here must be that of Inputs, not that of the data columns. A mix-up would still
    // compile, since all the fields are doubles.
    const CalcResult r = run({balance, salary, own, company, raise, ret, inflation, double(years)});
    QVERIFY(r.ok());
    // The texts begin at grid row 1, so there is one fewer than grid rows, and texts[i] belongs to
    // grid row i + 1.
    QCOMPARE(r.gridRows, 25);
    QCOMPARE(r.texts.size(), 24);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(r.texts[i], rows[i]);
    const SharedState& s = State();
    QCOMPARE(int(s.RowCount), years);
    QCOMPARE(s.ChartTitle, QString("Investment value at end of each Year"));
    // Row 0 keeps the opening balance even where the grid leaves it out, as with 0 or 1. The total
    // row starts with the number of years.
    QCOMPARE(s.ValTable(4, 0), Currency::fromDouble(balance));
    QCOMPARE(s.ValTable(1, years + 1), Currency::fromInt(years));
}

void TestPlanKCalc::contributionCarriedRounded()
{
    // Each year's contribution grows from last year's as kept to four
    // decimals: 29.9997, then 30.9987 (not 30.99869), then 32.0310, where
    // growing the unrounded amounts would give 32.0309.
    run({0, 333.33, 5, 4, 3.33, 10, 0, 3});
    const SharedState& s = State();
    QCOMPARE(s.ValTable(2, 1), Currency::fromDouble(29.9997));
    QCOMPARE(s.ValTable(2, 2), Currency::fromDouble(30.9987));
    QCOMPARE(s.ValTable(2, 3), Currency::fromDouble(32.031));
    // 29.9997 + 30.9987 + 32.0310 = 93.0294, as there is no opening balance to add. The total
    // return must equal the final balance less this sum.
    QCOMPARE(s.ValTable(2, 4), Currency::fromDouble(93.0294));
    QCOMPARE(s.ValTable(3, 4), s.ValTable(4, 4) - s.ValTable(2, 4));
}

void TestPlanKCalc::firstYearContributionRounded()
{
    // 5 % of 4,552.749 is 227.63745, a fifth decimal: the year's row keeps
    // 227.6375, and year 2's contribution grows from that (236.7430, where
    // growing 227.63745 gives 236.7429). Year 1 itself works with the
    // amount as computed: its return is 10 % of 227.63745 (22.7637, not
    // 22.7638), and the total paid in adds it unrounded (464.3804, not 464.3805).
    const CalcResult r = run({0, 4552.749, 3.5, 1.5, 4, 10, 0, 2});
    QVERIFY(r.ok());
    const SharedState& s = State();
    QCOMPARE(s.ValTable(2, 1), Currency::fromDouble(227.6375));
    QCOMPARE(s.ValTable(3, 1), Currency::fromDouble(22.7637));
    QCOMPARE(s.ValTable(4, 1), Currency::fromDouble(250.4012));
    QCOMPARE(s.ValTable(2, 2), Currency::fromDouble(236.743));
    QCOMPARE(s.ValTable(4, 2), Currency::fromDouble(535.8585));
    QCOMPARE(s.ValTable(2, 3), Currency::fromDouble(464.3804));
    // 535.8585 - 464.3804 = 71.4781, the final balance less the total paid in.
    QCOMPARE(s.ValTable(3, 3), Currency::fromDouble(71.4781));
    // The year table the chart and the printout are given holds the same.
    QCOMPARE(r.periods.rows.at(0).paidIn, Currency::fromDouble(227.6375));
    // periods.rows counts from 0, so at(1) is year 2, which ValTable has in row 2.
    QCOMPARE(r.periods.rows.at(1).paidIn, Currency::fromDouble(236.743));
    QCOMPARE(r.periods.total.paidIn, Currency::fromDouble(464.3804));
}

void TestPlanKCalc::gridRows_data()
{
    QTest::addColumn<double>("years");
    QTest::addColumn<int>("gridRows");
    // The grid has five rows more than there are years but at least 25: 20 + 5 is just 25, 21
    // gives 26 and 50 gives 55.
    QTest::newRow("20 keep 25") << 20.0 << 25;
    QTest::newRow("21") << 21.0 << 26;
    QTest::newRow("50 accepted") << 50.0 << 55;
}

void TestPlanKCalc::gridRows()
{
    QFETCH(double, years);
    QFETCH(int, gridRows);
    const CalcResult r = run({10000, 50000, 5, 4, 4, 10, 0, years});
    QVERIFY(r.ok());
    QCOMPARE(r.gridRows, gridRows);
    const int n = int(years);
    QCOMPARE(State().RowCount, int16_t(n));
    // Opening row, n year rows, an empty row, the total row.
    QCOMPARE(r.texts[0][4], QString("10,000.00"));
    // The opening row takes texts[0], so year n is found at index n. Without an opening balance it
    // would be at n - 1.
    QCOMPARE(r.texts[n][0], QString::number(n));
    QCOMPARE(r.texts[n + 1], QStringList({"", "", "", "", ""}));
    QCOMPARE(r.texts[n + 2][0], QString("Total:"));
    // The total row repeats the last year's balance with a dollar sign in front.
    QCOMPARE(r.texts[n + 2][4], "$" + Format(State().ValTable(4, n), "####,,##0.00"));
}

void TestPlanKCalc::zeroYears()
{
    // Year 1 and the total row are still made, but nothing counts as calculated.
    const CalcResult r = run({0, 400, 6, 3, 0, 8, 0, 0});
    // With no opening row year 1 is texts[0], the blank row texts[1] and the total texts[2].
    // RowCount stays 0 although these rows have texts.
    QVERIFY(r.ok());
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(r.texts[0], QStringList({"1", "400.00", "36.00", "2.88", "38.88"}));
    QCOMPARE(r.texts[2], QStringList({"Total:", "", "$36.00", "$2.88", "$38.88"}));
}

void TestPlanKCalc::failures_data()
{
    QTest::addColumn<double>("salary");
    QTest::addColumn<double>("years");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString caption = "401(k) Investment Growth Calculations";
    // The grid rows are already counted when the limit is checked, so a refused 51 still reports
    // 51 + 5 = 56. The largest input, 40000 years, ends with 0 rows.
    QTest::newRow("51 years") << 50000.0 << 51.0 << 56 << "Wrong entry, 50 Years limit." << caption;
    QTest::newRow("50.6 rounds to 51") << 50000.0 << 50.6 << 56 << "Wrong entry, 50 Years limit." << caption;
    QTest::newRow("too large") << 900000000000000.0 << 25.0 << 30 << "Wrong entry, try again" << "Help";
    QTest::newRow("years beyond a grid") << 50000.0 << 40000.0 << 0 << "Wrong entry, try again" << "Help";
}

void TestPlanKCalc::failures()
{
    QFETCH(double, salary);
    QFETCH(double, years);
    QFETCH(int, gridRows);
    QFETCH(QString, message);
    QFETCH(QString, title);
    const CalcResult r = run({10000, salary, 5, 4, 4, 10, 0, years});
    QVERIFY(!r.ok());
    QCOMPARE(r.message, message);
    QCOMPARE(r.title, title);
    QCOMPARE(r.gridRows, gridRows);
    // A failed calculation must leave no rows counted in the shared state, whichever message it
    // gives.
    QCOMPARE(State().RowCount, int16_t(0));
}

// The calculation needs no widgets, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestPlanKCalc)
#include "tst_plankcalc.moc"
