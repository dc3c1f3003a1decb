#pragma once
// Which chart a source asks for, and the points of the fund charts, read
// from the tables the investment manager leaves in SharedState. The
// calculators hand their points to the chart screen (common/ChartData.h).
// Plain logic: no widgets.
#include "common/ChartData.h"
#include "common/SharedState.h"

// The fund book's table columns the fund charts read.
namespace ChartColumn {
// FundTotals: each fund's current value, and its gain or loss %.
constexpr int CurrentValue = 3;
constexpr int Charted = 5;
// NameTable: the fund's name.
constexpr int Name = 0;
} // namespace ChartColumn

// The chart a source is drawn with when the chart screen opens.
enum class ChartFamily {
    None,    // a source the screen does not know: nothing is drawn
    Funds,   // the investment manager's fund charts
    Year,    // a calculator's year (or month) chart
    Compare, // a comparison chart, a bar per compared result
};

struct SourceChart {
    ChartFamily family = ChartFamily::None;
};

// The one place that says how each source is charted. Every ChartOrigin has
// its case there and none is left to a default, so a source added without
// one fails the build.
SourceChart ChartForSource(ChartOrigin chartSource, ScreenVariant screenMode);

// A comparison chart: the compound rate finder, or the savings growth
// calculator in any mode other than planning.
bool IsCompareSource(ChartOrigin chartSource, ScreenVariant screenMode);
// A year (or month) chart: the savings growth calculator in planning mode,
// and the capital, retirement income, 401(k) and mortgage calculators.
bool IsYearSource(ChartOrigin chartSource, ScreenVariant screenMode);

// The number of fund points: RowCount, but 2 when RowCount is 1 (a single
// fund is drawn with the row after it as a second point). 0 when there are none.
int ChartPointCount(const SharedState& s);

// Fund charts: gain or loss % per fund, or each fund's current value (whole units).
ChartPoints FundGainPoints(const SharedState& s);
ChartPoints FundValuePoints(const SharedState& s);
