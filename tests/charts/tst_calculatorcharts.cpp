/*
 * Drives the real calculator screens by mouse clicks and compares the points held by the chart
 * with the text shown in the calculator's grid. A run opens a screen, clicks its calculate button,
 * opens the chart from the graph button, compares labels and values, and leaves the chart again.
 * Screen and chart meet in the shared State(), which is why every test starts from FreshState().
 * Amounts are compared as formatted text, so they have to agree as displayed.
 */
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "../calc/CalculatorScreens.h"
#include "TestSupport.h"
#include "calc/growth/CalcInpt.h"
#include "calc/growth/FindComp.h"
#include "charts/ChartControl.h"
#include "charts/ChartScreen.h"
#include "common/Grid.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

// Each calculator's "&Show Graph" after "&Calculate": the chart draws what
// the grid shows, one bar per year (or month), labelled with its number,
// at its end value or, for the start-of-period charts, at the value the
// period starts with.
class TestCalculatorCharts : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }
    void cleanup();
    void yearChartIsTheGrid_data();
    void yearChartIsTheGrid();
    void comparisonChartsAreTheEntries();

private:
    ChartScreen* showGraph(QWidget* screen, const QString& button = QStringLiteral("Graphs"));
    // A QPointer turns null when its widget is deleted, so cleanup() can delete it even after a
    // test has already deleted the screen itself.
    QPointer<QWidget> m_screen;
};

namespace {

QString GridText(QWidget* screen, const QString& grid, int row, int col)
{
    return Find<Grid>(screen, grid)->model()->index(row, col).data(Qt::DisplayRole).toString();
}


} // namespace

void TestCalculatorCharts::cleanup()
{
    // A failed check leaves the test before LeaveChart is reached, so a chart may still be open
    // here. Charts go first, then the calculator they were opened from.
    DeleteOpenCharts();
    delete m_screen.data();
}

// Returns null if no top-level "Form1" is found or it is not a ChartScreen, so callers verify the
// result before using it. The compound rate finder names its button "Graph", hence the parameter.
ChartScreen* TestCalculatorCharts::showGraph(QWidget* screen, const QString& button)
{
    QTest::mouseClick(Find<QPushButton>(screen, button), Qt::LeftButton);
    return qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
}

void TestCalculatorCharts::yearChartIsTheGrid_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("calc");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("firstRow");   // the grid row of period 1
    QTest::addColumn<int>("valueCol");   // the grid column of the value at the period's end
    QTest::addColumn<double>("start");   // the value before period 1; -1: the chart draws end values
    QTest::addColumn<int>("points");
    QTest::newRow("savings") << "savings" << "Calc" << "Grid1" << 1 << 3 << -1.0 << 25;
    QTest::newRow("capital required") << "capital" << "Calc" << "Grid1" << 1 << 3 << -1.0 << 25;
    QTest::newRow("income, percentage") << "percentage" << "Calc" << "Grid2" << 1 << 3 << -1.0 << 20;
    // A start of zero or more selects the start-of-period comparison. Here bar 1 must be 100000.00
    // and bar 2 the end value in grid row 1, so the end value of the last period, in row 17, is
    // not drawn.
    QTest::newRow("income, fixed amount") << "fixed" << "Calc" << "Grid2" << 1 << 3 << 100000.0 << 17;
    // The opening balance has a grid row of its own.
    QTest::newRow("401(k)") << "401k" << "Calc" << "Grid7" << 2 << 4 << -1.0 << 25;
    QTest::newRow("mortgage") << "mortgage" << "Calc4" << "Grid4" << 1 << 3 << 100000.0 << 25;
    QTest::newRow("loan") << "loan" << "Calc4" << "Grid4" << 1 << 3 << 10000.0 << 12;
}

void TestCalculatorCharts::yearChartIsTheGrid()
{
    QFETCH(QString, screen);
    QFETCH(QString, calc);
    QFETCH(QString, grid);
    QFETCH(int, firstRow);
    QFETCH(int, valueCol);
    QFETCH(double, start);
    QFETCH(int, points);
    MessageRecorder messages;
    m_screen = OpenCalculator(screen);
    QTest::mouseClick(Find<QPushButton>(m_screen, calc), Qt::LeftButton);
    // A message here would mean the calculation was not accepted as entered, and the grid would be
    // no basis for the comparison.
    QCOMPARE(messages.count(), 0);
    ChartScreen* chart = showGraph(m_screen);
    QVERIFY(chart);
    const ChartPoints& p = chart->graph()->points();
    QCOMPARE(p.title, State().ChartTitle);
    QCOMPARE(int(p.values.size()), points);
    QCOMPARE(int(p.labels.size()), points);
    const QString money = QStringLiteral("####,,###.00");
    for (int k = 1; k <= points; ++k) {
        // For the 401(k), firstRow is 2, so period 1 is read from grid row 2 and period 25 from
        // row 26. In the other rows of the table, period k is simply grid row k.
        const int row = firstRow + k - 1;
        QCOMPARE(p.labels[k - 1], GridText(m_screen, grid, row, 0));
        const QString drawn = Format(p.values[k - 1], money);
        // The -1 marker works because a real opening value is not negative. End-of-period charts
        // read the bar's own row, while the others read the row before it, except for bar 1, which
        // has no earlier period.
        if (start < 0)
            QCOMPARE(drawn, GridText(m_screen, grid, row, valueCol));
        else if (k == 1)
            QCOMPARE(drawn, Format(start, money));
        else
            QCOMPARE(drawn, GridText(m_screen, grid, row - 1, valueCol));
    }
    LeaveChart(m_screen);
    // Back on the calculator, the results are as they were.
    QCOMPARE(int(State().RowCount), int(points));
}

void TestCalculatorCharts::comparisonChartsAreTheEntries()
{
    // Two savings comparisons, then the compound rate finder's one entry,
    // which is drawn beside an empty second bar.
    MessageRecorder messages;
    auto* savings = new CalcInpt(Savings::Comparison);
    m_screen = savings;
    savings->show();
    QTest::mouseClick(Find<QPushButton>(savings, QStringLiteral("Calc")), Qt::LeftButton);
    // The second click adds another entry instead of replacing the first, so the chart is expected
    // to hold two bars.
    QTest::mouseClick(Find<QPushButton>(savings, QStringLiteral("Calc")), Qt::LeftButton);
    ChartScreen* chart = showGraph(savings);
    QVERIFY(chart);
    // Labels are compared exactly, including the two spaces before the number.
    QCOMPARE(chart->graph()->points().labels, (QStringList{"Row  1", "Row  2"}));
    QCOMPARE(chart->graph()->valueAxisTitle(), QStringLiteral("Value $"));
    // Entry k stands in grid row k, with its charted value in column 7.
    for (int k = 1; k <= 2; ++k)
        QCOMPARE(Format(chart->graph()->points().values[k - 1], QStringLiteral("#####,,##0.00")),
                 GridText(savings, QStringLiteral("Grid1"), k, 7));
    LeaveChart(savings);
    // Deleting the screen also clears m_screen, which is free to take the finder next.
    delete savings;

    // The savings half leaves its row count and chart settings in the shared state, so they are
    // reset before the second calculator opens.
    FreshState();
    auto* finder = new FindComp;
    m_screen = finder;
    finder->show();
    TypeInto(Find<QWidget>(finder, QStringLiteral("InCost")), QStringLiteral("1000"), nullptr);
    TypeInto(Find<QWidget>(finder, QStringLiteral("InValNow")), QStringLiteral("2000"), nullptr);
    TypeInto(Find<QWidget>(finder, QStringLiteral("InTerm")), QStringLiteral("5"),
             Find<QWidget>(finder, QStringLiteral("Calc1")));
    QTest::mouseClick(Find<QPushButton>(finder, QStringLiteral("Calc1")), Qt::LeftButton);
    QCOMPARE(messages.count(), 0);
    chart = showGraph(finder, QStringLiteral("Graph"));
    QVERIFY(chart);
    QCOMPARE(chart->graph()->title(), QStringLiteral("Annual compound growth comparisons"));
    QCOMPARE(chart->graph()->valueAxisTitle(), QStringLiteral("Gain %"));
    QCOMPARE(chart->graph()->points().labels, (QStringList{"Row  1", QString()}));
    // 1000 growing to 2000 in 5 years is a yearly factor of 2^(1/5) = 1.148698, a gain of 14.8698
    // %. The second point has an empty label and a default Currency.
    QCOMPARE(chart->graph()->points().values, (QList<Currency>{Currency::fromDouble(14.8698), Currency()}));
    LeaveChart(finder);
}

QTEST_MAIN(TestCalculatorCharts)
#include "tst_calculatorcharts.moc"
