#include <QTest>
#include "common/NumberFormat.h"
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartPoints.h"

// The points each chart source draws: a calculator's as its result gives
// them, the fund book's read from its tables.
class TestChartPoints : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }
    void points_data();
    void points();
    void oneYearAfterLongerChart();
    void shiftedCopyReachesTotalRow();
    void missingTablesDrawNothing();
    void fundValuesInWholeUnits();
    void shownLabels_data();
    void shownLabels();
    void axisScale();
};

namespace {

ChartPoints PointsFor(const SharedState& s)
{
    if (s.ChartSource == ChartOrigin::FundBook)
        return FundGainPoints(s);
    return Fixture::Given();
}

QStringList Texts(const QList<Currency>& values)
{
    QStringList out;
    for (const Currency& v : values)
        out.append(Format(v, QStringLiteral("###,,##0.00")));
    return out;
}

} // namespace

void TestChartPoints::points_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");

    const QString endOfYear = QStringLiteral("Investment value at end of each Year");
    QTest::newRow("savings planning") << "savings" << endOfYear << ""
                                      << QStringList{"1", "2", "3"} << QStringList{"110.00", "231.00", "364.10"};
    // A single result is drawn with a second point: the total row after it.
    QTest::newRow("one year, two points") << "savings1" << endOfYear << ""
                                          << QStringList{"1", "1"} << QStringList{"110.00", "110.00"};
    QTest::newRow("savings comparisons") << "comparisons" << "Savings Comparisons" << "Value $"
                                         << QStringList{"Row  1", "Row  2", "Row  3"}
                                         << QStringList{"364.10", "133.10", "331.00"};
    QTest::newRow("capital required") << "capital" << endOfYear << ""
                                      << QStringList{"1", "2", "3"} << QStringList{"110.00", "231.00", "364.10"};
    QTest::newRow("retirement percentage") << "percentage" << "Retirement value at end of each Year" << ""
                                           << QStringList{"1", "2", "3"} << QStringList{"105.00", "110.25", "115.76"};
    // Start of each year: the capital first, then the end of the year before;
    // the value the capital runs out at is not drawn.
    QTest::newRow("retirement fixed amount") << "fixed" << "Retirement value at start of each Year" << ""
                                             << QStringList{"1", "2", "3", "4", "5", "6"}
                                             << QStringList{"500.00", "424.75", "345.24", "258.10", "162.64", "40.26"};
    QTest::newRow("mortgage of 3 years") << "mortgage" << "Mortgage balance at start of each Year" << ""
                                         << QStringList{"1", "2", "3"}
                                         << QStringList{"100,000.00", "69,924.72", "36,493.16"};
    QTest::newRow("401(k)") << "401k" << endOfYear << ""
                            << QStringList{"1", "2", "3"} << QStringList{"159.50", "226.93", "303.16"};
    QTest::newRow("compound rate finder") << "compound" << "Annual compound growth comparisons" << "Gain %"
                                          << QStringList{"Row  1", "Row  2", "Row  3"}
                                          << QStringList{"14.87", "10.96", "12.25"};
    QTest::newRow("funds, gain %") << "funds" << "Current Value " << "Gain %"
                                   << QStringList{"Growth Fund", "Bond Fund", "Index 500"}
                                   << QStringList{"20.50", "-3.25", "11.00"};
}

void TestChartPoints::points()
{
    QFETCH(QString, fixture);
    QFETCH(QString, title);
    QFETCH(QString, axisTitle);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);
    Fixture::Load(fixture);
    const ChartPoints p = PointsFor(State());
    QCOMPARE(p.title, title);
    QCOMPARE(p.axisTitle, axisTitle);
    QCOMPARE(p.labels, labels);
    QCOMPARE(Texts(p.values), values);
}

void TestChartPoints::oneYearAfterLongerChart()
{
    // A 3-year result was charted, then the term changed to 1 year on the
    // same screen: the one year is drawn with its total row, nothing of the
    // year 2 of the chart before.
    Fixture::SavingsPlanning();
    QCOMPARE(Texts(Fixture::Given().values), (QStringList{"110.00", "231.00", "364.10"}));
    const ChartPoints p = PeriodChart(Fixture::Years({110.00}, 1, 110.00), QString(), ChartedValue::EndOfPeriod);
    QCOMPARE(p.labels, (QStringList{"1", "1"}));
    QCOMPARE(Texts(p.values), (QStringList{"110.00", "110.00"}));
}

void TestChartPoints::shiftedCopyReachesTotalRow()
{
    // The balance at the start of each year: the amount borrowed, then the
    // end of the year before; the end balance of year 3 is not drawn.
    Fixture::Mortgage3Years();
    const ChartPoints p = Fixture::Given();
    QCOMPARE(p.values.size(), 3);
    QVERIFY(!p.values.contains(Fixture::C(-0.0004)));
    QCOMPARE(p.values.first(), Fixture::C(100000));
    // A single month: its start, then its end with the total row's number.
    const ChartPoints one = PeriodChart(Fixture::Years({0}, 1, 0, 500), QString(), ChartedValue::StartOfPeriod);
    QCOMPARE(one.labels, (QStringList{"1", "1"}));
    QCOMPARE(Texts(one.values), (QStringList{"500.00", "0.00"}));
}

void TestChartPoints::missingTablesDrawNothing()
{
    // A result without periods or entries, and a fund book whose tables were
    // released or are smaller than RowCount says.
    QVERIFY(PeriodChart(PeriodTable(), QString(), ChartedValue::StartOfPeriod).values.isEmpty());
    QVERIFY(CompoundChart({}).labels.isEmpty());
    QVERIFY(Savings::ComparisonChart({}, QStringLiteral("$")).labels.isEmpty());
    SharedState& s = State();
    s.ChartSource = ChartOrigin::FundBook;
    s.RowCount = 3;
    QVERIFY(FundGainPoints(s).values.isEmpty());
    s.NameTable.allocate(1, 2);
    s.FundTotals.allocate(6, 2);
    QVERIFY(FundValuePoints(s).labels.isEmpty());
    s.RowCount = 0;
    QCOMPARE(ChartPointCount(s), 0);
    QVERIFY(FundGainPoints(s).values.isEmpty());
}

void TestChartPoints::fundValuesInWholeUnits()
{
    Fixture::Funds();
    const ChartPoints p = FundValuePoints(State());
    QCOMPARE(p.title, QStringLiteral("Distribution"));
    QCOMPARE(p.axisTitle, QStringLiteral("Value"));
    QCOMPARE(p.labels, (QStringList{"Growth Fund", "Bond Fund", "Index 500"}));
    QCOMPARE(Texts(p.values), (QStringList{"12,000.00", "5,400.00", "20,000.00"}));
}

void TestChartPoints::shownLabels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("first"); // the numbers of the first labels shown
    QTest::addColumn<int>("shownCount");
    QTest::newRow("25 years, all") << 25 << QList<int>{1, 2, 3} << 25;
    QTest::newRow("50 years, every 2nd") << 50 << QList<int>{2, 4, 6} << 25;
    QTest::newRow("480 months, every 20th") << 480 << QList<int>{1, 20, 40} << 25;
}

void TestChartPoints::shownLabels()
{
    QFETCH(int, count);
    QFETCH(QList<int>, first);
    QFETCH(int, shownCount);
    const QList<bool> s = Charts::ShownLabels(count, 30);
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        if (s[i])
            numbers.append(i + 1);
    QCOMPARE(numbers.mid(0, 3), first);
    QCOMPARE(int(numbers.size()), shownCount);
    QCOMPARE(numbers.last(), count); // the last point is always labelled
}

void TestChartPoints::axisScale()
{
    // The value axis of a mortgage balance and of gains and losses.
    Charts::AxisScale s = Charts::NiceScale({100000, 69924.72, 36493.16});
    QCOMPARE(s.lo, 0.0);
    QCOMPARE(Charts::TickText(s.hi, s.decimals), QStringLiteral("100,000"));
    QCOMPARE(Charts::TickText(s.lo + s.step, s.decimals), QStringLiteral("20,000"));
    // The ticks follow the number style in use.
    SetNumberStyle(NumberStyle::DotComma);
    QCOMPARE(Charts::TickText(s.hi, s.decimals), QStringLiteral("100.000"));
    QCOMPARE(Charts::TickText(-2.5, 1), QStringLiteral("-2,5"));
    SetNumberStyle(NumberStyle::BlankComma);
    QCOMPARE(Charts::TickText(1234567.25, 2), QStringLiteral("1 234 567,25"));
    SetNumberStyle(NumberStyle::English);
    QCOMPARE(Charts::TickText(-2.5, 1), QStringLiteral("-2.5"));
    s = Charts::NiceScale({14.8698, -12.94});
    QVERIFY(s.lo <= -12.94 && s.lo > -20);
    QVERIFY(s.hi >= 14.8698 && s.hi <= 20);
    s = Charts::NiceScale({0, 0});
    QVERIFY(s.hi > s.lo);
}

QTEST_GUILESS_MAIN(TestChartPoints)
#include "tst_chartpoints.moc"
