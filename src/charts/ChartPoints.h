#pragma once
// The points of every chart, read from the tables the calculators and the
// investment manager leave in SharedState. Plain logic: no widgets.
#include <QList>
#include <QString>
#include <QStringList>
#include "common/Currency.h"
#include "common/SharedState.h"

// What one chart shows: a title, a value-axis title (empty when none is set),
// one label and one value per point.
struct ChartPoints {
    QString title;
    QString axisTitle;
    QStringList labels;
    QList<Currency> values;
    // The year charts label their points with numbers (the year or month).
    bool numberLabels = false;
};

// The table columns the charts read (and the one column they write).
namespace ChartColumn {
// ValTable: the period's number (year or month), the value at the period's
// end, and the working column the year chart draws, filled from the one before.
constexpr int Period = 1;
constexpr int EndValue = 4;
constexpr int Drawn = 5;
// FundTotals: each fund's current value, and the value a fund or a compared
// result is charted by (gain or loss %, a comparison's final value or rate).
constexpr int CurrentValue = 3;
constexpr int Charted = 5;
// NameTable: the fund's or the compared result's name.
constexpr int Name = 0;
// InVals: the start value, the first point of a start-of-period year chart.
constexpr int StartValueInput = 1;
} // namespace ChartColumn

// Which working column a chart source fills before its year chart is built.
enum class WorkingCopy {
    None,    // no year chart (comparisons, funds, unknown sources)
    Plain,   // Drawn = EndValue (values at the end of each period)
    Shifted, // Drawn = the start value, then EndValue of the period before
};

// The chart a source is drawn with when the chart screen opens.
enum class ChartFamily {
    None,    // a source the screen does not know: nothing is drawn
    Funds,   // the investment manager's fund charts
    Year,    // a calculator's year (or month) chart
    Compare, // a comparison chart, a bar per compared result
};

struct SourceChart {
    ChartFamily family = ChartFamily::None;
    WorkingCopy copy = WorkingCopy::None; // what the year chart draws
};

// The one place that says how each source is charted. Every ChartOrigin has
// its case there and none is left to a default, so a source added without
// one fails the build.
SourceChart ChartForSource(ChartOrigin chartSource, ScreenVariant screenMode);

// A comparison chart: the compound rate finder, or the savings growth
// calculator in any mode other than planning.
bool IsCompareSource(ChartOrigin chartSource, ScreenVariant screenMode);
WorkingCopy WorkingCopyFor(ChartOrigin chartSource, ScreenVariant screenMode);

// The number of points: RowCount, but 2 when RowCount is 1 (a single result
// is drawn with the row after it, the total row, as a second point). 0 when
// nothing was calculated.
int ChartPointCount(const SharedState& s);

// Fills ValTable's Drawn column for the year chart: the plain copy for the
// end-of-period sources, the shifted copy with the start value first for the
// start-of-period ones. Returns false (and changes nothing) when the tables
// do not hold the rows the copy needs.
bool FillWorkingColumn(SharedState& s, WorkingCopy copy);

// Year chart: number labels from ValTable's Period column, values from its Drawn column.
ChartPoints YearChartPoints(const SharedState& s);
// Comparison chart: text labels from NameTable, values from FundTotals' Charted column;
// value-axis title "Value " + CurrSym in savings comparisons, else "Gain %".
ChartPoints CompareChartPoints(const SharedState& s);
// Fund charts: gain or loss % per fund, or each fund's current value (whole units).
ChartPoints FundGainPoints(const SharedState& s);
ChartPoints FundValuePoints(const SharedState& s);

// The text a number label shows (1 -> "1", 2.5 -> "2.5").
QString NumberLabelText(Currency v);
