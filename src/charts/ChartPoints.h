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

// Which working column a chart source fills before its year chart is built.
enum class WorkingCopy {
    None,    // no year chart (comparisons, funds, unknown sources)
    Plain,   // column 5 = column 4 (values at the end of each period)
    Shifted, // column 5 = the start value, then column 4 of the period before
};

// A comparison chart: the compound rate finder, or the savings growth
// calculator in any mode other than planning.
bool IsCompareSource(ChartOrigin chartSource, ScreenVariant screenMode);
WorkingCopy WorkingCopyFor(ChartOrigin chartSource, ScreenVariant screenMode);

// The number of points: RowCount, but 2 when RowCount is 1 (a single result
// is drawn with the row after it, the total row, as a second point). 0 when
// nothing was calculated.
int ChartPointCount(const SharedState& s);

// Fills column 5 of ValTable for the year chart: the plain copy for the
// end-of-period sources, the shifted copy with InVals(1) first for the
// start-of-period ones. Returns false (and changes nothing) when the tables
// do not hold the rows the copy needs.
bool FillWorkingColumn(SharedState& s, WorkingCopy copy);

// Year chart: number labels ValTable(1, k), values ValTable(5, k).
ChartPoints YearChartPoints(const SharedState& s);
// Comparison chart: text labels NameTable(0, k), values FundTotals(5, k);
// value-axis title "Value " + CurrSym in savings comparisons, else "Gain %".
ChartPoints CompareChartPoints(const SharedState& s);
// Fund charts: gain or loss % per fund, or each fund's current value (whole units).
ChartPoints FundGainPoints(const SharedState& s);
ChartPoints FundValuePoints(const SharedState& s);

// The text a number label shows (1 -> "1", 2.5 -> "2.5").
QString NumberLabelText(Currency v);
