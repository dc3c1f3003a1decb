#include <limits>
#include <QTest>
#include "calc/growth/CapitalCalc.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "TestCore.h"

namespace {

// The entries the next calculation takes, as the screen's fields hold them.
Capital::Input g_in;

void Inputs(double capital, double rate, double years)
{
    FreshState();
    State().ValTable.allocate(5, 101);
    g_in = {Currency::fromDouble(capital), Currency::fromDouble(rate), Currency::fromDouble(years), QString()};
}

// Calculates with the entries set and the currency symbol of the moment.
CalcResult Run()
{
    g_in.currSym = State().CurrSym;
    return CalculateCapital(g_in, State());
}

} // namespace

class TestCapitalCalc : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // renaming one means renaming both. QFETCH finds a column by name and type, so local variables
    // must match the addColumn calls.
    void gridRows_data();
    void gridRows();
    void helpExample();
    void threeYears();
    void failures_data();
    void failures();
    void overflowKeepsRowsWritten();
};

// Each case: inputs, the number of years, and the grid rows expected at
// given positions (row index -> 4 texts), including the total row.
void TestCapitalCalc::gridRows_data()
{
    QTest::addColumn<double>("capital");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("years");
    QTest::addColumn<int>("expectedGridRows");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<QStringList>>("texts");

    // The grid needs years + 4 rows: 25 + 4 = 29. Row 26 is a blank separator and row 27 holds the
    // totals. 25 payments of 176.5607 make 4,414.02, and the rest of the 100,000 is growth.
    QTest::newRow("help example") << 100000.0 << 20.0 << 25.0 << 29
        << QList<int>{1, 2, 25, 26, 27}
        << QList<QStringList>{{"1", "176.56", "35.31", "211.87"},
                              {"2", "176.56", "77.69", "466.12"},
                              {"25", "176.56", "16,666.67", "100,000.00"},
                              {"", "", "", ""},
                              {"Total:", "$4,414.02", "$95,585.98", "$100,000.00"}};
    // Payments fall at the start of a year, so over three years 1 grows to 1.1 + 1.21 + 1.331 =
    // 3.641, and 364.10 / 3.641 = 100. The grid stays at its minimum of 25 rows although 3 + 4 is
    // only 7.
    QTest::newRow("364.10 at 10% over 3") << 364.10 << 10.0 << 3.0 << 25
        << QList<int>{1, 2, 3, 4, 5, 6}
        << QList<QStringList>{{"1", "100.00", "10.00", "110.00"},
                              {"2", "100.00", "21.00", "231.00"},
                              {"3", "100.00", "33.10", "364.10"},
                              {"", "", "", ""},
                              {"Total:", "$300.00", "$64.10", "$364.10"},
                              {"", "", "", ""}};
    QTest::newRow("one year") << 110.0 << 10.0 << 1.0 << 25
        << QList<int>{1, 2, 3}
        << QList<QStringList>{{"1", "100.00", "10.00", "110.00"},
                              {"", "", "", ""},
                              {"Total:", "$100.00", "$10.00", "$110.00"}};
    // Small payments show no leading zero in the rows, but do in the total row.
    QTest::newRow("100 years accepted") << 100000.0 << 10.0 << 100.0 << 104
        << QList<int>{1, 100, 102}
        << QList<QStringList>{{"1", ".66", ".07", ".73"},
                              {"100", ".66", "9,090.91", "100,000.00"},
                              {"Total:", "$65.97", "$99,934.03", "$100,000.00"}};
    // 21 + 4 = 25 just fills the minimum grid; the next case, 22 + 4 = 26, is the first that
    // enlarges it.
    QTest::newRow("21 years: grid still 25 rows, total at 23") << 1000.0 << 5.0 << 21.0 << 25
        << QList<int>{23}
        << QList<QStringList>{{"Total:", "$559.92", "$440.08", "$1,000.00"}};
    QTest::newRow("22 years: grid grows to 26") << 1000.0 << 5.0 << 22.0 << 26
        << QList<int>{24}
        << QList<QStringList>{{"Total:", "$544.14", "$455.86", "$1,000.00"}};
}

void TestCapitalCalc::gridRows()
{
    QFETCH(double, capital);
    QFETCH(double, rate);
    QFETCH(double, years);
    QFETCH(int, expectedGridRows);
    QFETCH(QList<int>, rows);
    QFETCH(QList<QStringList>, texts);
    Inputs(capital, rate, years);
    const CalcResult res = Run();
    QCOMPARE(res.message, QString());
    QCOMPARE(res.gridRows, expectedGridRows);
    QCOMPARE(State().RowCount, int(years));
    QCOMPARE(State().ChartTitle, QStringLiteral("Investment value at end of each Year"));
    QCOMPARE(res.texts.size(), int(years) + 2);
    for (int i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const QStringList got = r <= res.texts.size() ? res.texts[r - 1] : QStringList{"", "", "", ""};
        QCOMPARE(got, texts[i]);
    }
}

void TestCapitalCalc::helpExample()
{
    Inputs(100000, 20, 25);
    Run();
    const SharedState& s = State();
    // Year 1's interest is stored as computed; later years in cents.
    QCOMPARE(s.ValTable(3, 1), Currency::fromDouble(35.3121));
    QCOMPARE(s.ValTable(3, 2), Currency::fromDouble(77.69));
    QCOMPARE(s.ValTable(2, 1), Currency::fromDouble(176.5607));
    QCOMPARE(s.ValTable(2, 25), Currency::fromDouble(176.5607));
    // The value column adds the unrounded interest and reaches the goal.
    QCOMPARE(s.ValTable(4, 1), Currency::fromDouble(211.8729));
    QCOMPARE(s.ValTable(4, 2), Currency::fromDouble(466.1204));
    QCOMPARE(s.ValTable(4, 25), Currency::fromDouble(100000));
    for (int y = 1; y <= 25; ++y)
        QCOMPARE(s.ValTable(1, y), Currency::fromInt(y));
    // Total row: column 1 unused, then invested, growth, value at the end.
    QCOMPARE(s.ValTable(1, 26), Currency());
    QCOMPARE(Format(s.ValTable(2, 26), "####,,##0.00"), QStringLiteral("4,414.02"));
    QCOMPARE(Format(s.ValTable(3, 26), "####,,##0.00"), QStringLiteral("95,585.98"));
    QCOMPARE(s.ValTable(4, 26), Currency::fromDouble(100000));
}

void TestCapitalCalc::threeYears()
{
    Inputs(364.10, 10, 3);
    State().CurrSym = QStringLiteral("DM");
    const CalcResult res = Run();
    QCOMPARE(res.texts[4], (QStringList{"Total:", "DM300.00", "DM64.10", "DM364.10"}));
    const SharedState& s = State();
    QCOMPARE(s.ValTable(2, 4), Currency::fromInt(300));
    QCOMPARE(s.ValTable(3, 4), Currency::fromDouble(64.10));
    QCOMPARE(s.ValTable(4, 4), Currency::fromDouble(364.10));
}

void TestCapitalCalc::failures_data()
{
    QTest::addColumn<double>("capital");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("years");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("expectedGridRows");

    // The first refused term has the rows its own table would need: 101 + 4.
    QTest::newRow("101 years") << 100000.0 << 20.0 << 101.0 << Capital::YearLimitMessage << 105;
    QTest::newRow("rate 0") << 100000.0 << 0.0 << 25.0 << Capital::WrongEntryMessage << 29;
    QTest::newRow("term 0") << 100000.0 << 20.0 << 0.0 << Capital::WrongEntryMessage << 25;
    QTest::newRow("capital 0, term 0") << 0.0 << 20.0 << 0.0 << Capital::WrongEntryMessage << 25;
    // A term far beyond the limit does not make the grid grow with it.
    QTest::newRow("5000 years") << 100000.0 << 20.0 << 5000.0 << Capital::YearLimitMessage << 105;
    // 40000 is above 32767, the largest 16-bit signed number, and gets the general wrong-entry
    // message instead of the year-limit one. The grid size is still held at 105.
    QTest::newRow("beyond a 16-bit count") << 100000.0 << 20.0 << 40000.0 << Capital::WrongEntryMessage
                                          << 105;
}

void TestCapitalCalc::failures()
{
    QFETCH(double, capital);
    QFETCH(double, rate);
    QFETCH(double, years);
    QFETCH(QString, message);
    QFETCH(int, expectedGridRows);
    Inputs(capital, rate, years);
    State().RowCount = 7;
    const CalcResult res = Run();
    QCOMPARE(res.message, message);
    QCOMPARE(res.gridRows, expectedGridRows);
    QVERIFY(res.texts.isEmpty());
    QCOMPARE(State().RowCount, 0);
}

void TestCapitalCalc::overflowKeepsRowsWritten()
{
    // The largest amount a field holds: the value reaches it only at the
    // last year, where it no longer fits.
    Inputs(0, 15, 3);
    g_in.capital = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    const CalcResult res = Run();
    QCOMPARE(res.message, Capital::WrongEntryMessage);
    QCOMPARE(res.texts.size(), 2);
    QCOMPARE(res.texts[0][0], QStringLiteral("1"));
    QCOMPARE(res.texts[1][0], QStringLiteral("2"));
    QCOMPARE(State().RowCount, 0);
}

// The calculation needs no widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestCapitalCalc)
#include "tst_capitalcalc.moc"
