/*
 * Maps a chart's source to a chart family and turns the fund book's tables into labelled points.
 * Both source tests go through ChartForSource, so they agree with the chart the screen opens with.
 * The two fund charts take their length from ChartPointCount and their rows through ReadPoints,
 * and differ in texts, value column and rounding.
 */
#include "charts/ChartPoints.h"

#include <QCoreApplication>

#include "common/SharedState.h"

SourceChart ChartForSource(ChartOrigin chartSource, ScreenVariant screenMode)
{
    switch (chartSource) {
    case ChartOrigin::FundBook:
        return {ChartFamily::Funds};
    case ChartOrigin::SavingsGrowth:
        // The screen mode matters for this source alone; the other cases ignore it.
        if (screenMode == ScreenVariant::SavingsPlanning)
            return {ChartFamily::Year};
        return {ChartFamily::Compare};
    case ChartOrigin::IncomeEndOfYear:
    case ChartOrigin::CapitalRequired:
    case ChartOrigin::PlanK:
    case ChartOrigin::IncomeStartOfYear:
    case ChartOrigin::MortgageLoan:
        return {ChartFamily::Year};
    case ChartOrigin::CompoundRate:
    case ChartOrigin::Performance:
        return {ChartFamily::Compare};
    }
    // A number that names no source (ChartSource is a 16-bit code underneath).
    return {};
}

bool IsCompareSource(ChartOrigin chartSource, ScreenVariant screenMode)
{
    return ChartForSource(chartSource, screenMode).family == ChartFamily::Compare;
}

bool IsYearSource(ChartOrigin chartSource, ScreenVariant screenMode)
{
    return ChartForSource(chartSource, screenMode).family == ChartFamily::Year;
}

int ChartPointCount(const SharedState& s)
{
    if (s.RowCount <= 0)
        return 0;
    return s.RowCount == 1 ? 2 : s.RowCount;
}

namespace {

// Reads n points through `read`; a table that does not hold them gives no
// points at all rather than a part of a chart.
template <typename Read>
void ReadPoints(ChartPoints& p, int n, Read read)
{
    // Rows count from 1. Both appends follow a completed read, so labels and values stay equal in
    // length. If row 3 throws CalcError, rows 1 and 2 are dropped too; other exceptions pass
    // through.
    try {
        for (int k = 1; k <= n; ++k) {
            QString label;
            Currency value;
            read(k, label, value);
            p.labels.append(label);
            p.values.append(value);
        }
    } catch (const CalcError&) {
        p.labels.clear();
        p.values.clear();
    }
}

Currency WholeUnits(Currency v)
{
    int64_t raw = v.raw();
    // Division cuts towards zero, so negative fractions need one step more: -2.5 gives q = -2 and
    // then -3, while 2.5 gives 2 and an exact -2 stays -2.
    int64_t q = raw / Currency::Scale;
    if (raw % Currency::Scale != 0 && raw < 0)
        --q; // cut down, also below zero
    return Currency::fromRaw(q * Currency::Scale);
}

} // namespace

ChartPoints FundGainPoints(const SharedState& s)
{
    ChartPoints p;
    p.title = QCoreApplication::translate("ChartScreen", "Current Value ");
    p.axisTitle = QCoreApplication::translate("ChartScreen", "Gain %");
    ReadPoints(p, ChartPointCount(s), [&](int k, QString& label, Currency& value) {
        label = s.NameTable(ChartColumn::Name, k);
        value = s.FundTotals(ChartColumn::Charted, k);
    });
    return p;
}

ChartPoints FundValuePoints(const SharedState& s)
{
    ChartPoints p;
    // ChartScreen::Show3DFund compares the shown title with this text in the same translation
    // context; change both together.
    p.title = QCoreApplication::translate("ChartScreen", "Distribution");
    p.axisTitle = QCoreApplication::translate("ChartScreen", "Value");
    ReadPoints(p, ChartPointCount(s), [&](int k, QString& label, Currency& value) {
        label = s.NameTable(ChartColumn::Name, k);
        value = WholeUnits(s.FundTotals(ChartColumn::CurrentValue, k));
    });
    return p;
}
