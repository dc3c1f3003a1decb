#include "charts/ChartPoints.h"

#include "common/NumberFormat.h"
#include "common/SharedState.h"

SourceChart ChartForSource(ChartOrigin chartSource, ScreenVariant screenMode)
{
    switch (chartSource) {
    case ChartOrigin::FundBook:
        return {ChartFamily::Funds, WorkingCopy::None};
    case ChartOrigin::SavingsGrowth:
        if (screenMode == ScreenVariant::SavingsPlanning)
            return {ChartFamily::Year, WorkingCopy::Plain};
        return {ChartFamily::Compare, WorkingCopy::None};
    case ChartOrigin::IncomeEndOfYear:
    case ChartOrigin::CapitalRequired:
    case ChartOrigin::PlanK:
        return {ChartFamily::Year, WorkingCopy::Plain};
    case ChartOrigin::IncomeStartOfYear:
    case ChartOrigin::MortgageLoan:
        return {ChartFamily::Year, WorkingCopy::Shifted};
    case ChartOrigin::CompoundRate:
    case ChartOrigin::Performance:
        return {ChartFamily::Compare, WorkingCopy::None};
    }
    // A number that names no source (ChartSource is a 16-bit code underneath).
    return {};
}

bool IsCompareSource(ChartOrigin chartSource, ScreenVariant screenMode)
{
    return ChartForSource(chartSource, screenMode).family == ChartFamily::Compare;
}

WorkingCopy WorkingCopyFor(ChartOrigin chartSource, ScreenVariant screenMode)
{
    return ChartForSource(chartSource, screenMode).copy;
}

int ChartPointCount(const SharedState& s)
{
    if (s.RowCount <= 0)
        return 0;
    return s.RowCount == 1 ? 2 : s.RowCount;
}

bool FillWorkingColumn(SharedState& s, WorkingCopy copy)
{
    const int n = ChartPointCount(s);
    if (copy == WorkingCopy::None || n == 0)
        return true;
    CurrencyTable2& t = s.ValTable;
    if (copy == WorkingCopy::Plain) {
        // Every point drawn gets its end-of-period value, the second point of a
        // one-period result included (the total row), so no value left over
        // from an earlier chart of a longer table is ever drawn.
        if (!t.inBounds(ChartColumn::Drawn, n))
            return false;
        for (int k = 1; k <= n; ++k)
            t(ChartColumn::Drawn, k) = t(ChartColumn::EndValue, k);
        return true;
    }
    // Start-of-period values: the start value, then the end of the period before.
    const int rows = s.RowCount;
    if (!t.inBounds(ChartColumn::Drawn, rows + 1) || !s.InVals.inBounds(ChartColumn::StartValueInput))
        return false;
    for (int k = rows; k >= 1; --k)
        t(ChartColumn::Drawn, k + 1) = t(ChartColumn::EndValue, k);
    t(ChartColumn::Drawn, 1) = s.InVals(ChartColumn::StartValueInput);
    return true;
}

QString NumberLabelText(Currency v)
{
    return PlainText(v);
}

namespace {

// Reads n points through `read`; a table that does not hold them gives no
// points at all rather than a part of a chart.
template <typename Read>
void ReadPoints(ChartPoints& p, int n, Read read)
{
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
    int64_t q = raw / Currency::Scale;
    if (raw % Currency::Scale != 0 && raw < 0)
        --q; // cut down, also below zero
    return Currency::fromRaw(q * Currency::Scale);
}

} // namespace

ChartPoints YearChartPoints(const SharedState& s)
{
    ChartPoints p;
    p.title = s.ChartTitle;
    p.numberLabels = true;
    ReadPoints(p, ChartPointCount(s), [&](int k, QString& label, Currency& value) {
        label = NumberLabelText(s.ValTable(ChartColumn::Period, k));
        value = s.ValTable(ChartColumn::Drawn, k);
    });
    return p;
}

ChartPoints CompareChartPoints(const SharedState& s)
{
    ChartPoints p;
    p.title = s.ChartTitle;
    p.axisTitle = s.ScreenMode == ScreenVariant::SavingsComparison ? QStringLiteral("Value ") + s.CurrSym
                                                                   : QStringLiteral("Gain %");
    ReadPoints(p, ChartPointCount(s), [&](int k, QString& label, Currency& value) {
        label = s.NameTable(ChartColumn::Name, k);
        value = s.FundTotals(ChartColumn::Charted, k);
    });
    return p;
}

ChartPoints FundGainPoints(const SharedState& s)
{
    ChartPoints p;
    p.title = QStringLiteral("Current Value ");
    p.axisTitle = QStringLiteral("Gain %");
    ReadPoints(p, ChartPointCount(s), [&](int k, QString& label, Currency& value) {
        label = s.NameTable(ChartColumn::Name, k);
        value = s.FundTotals(ChartColumn::Charted, k);
    });
    return p;
}

ChartPoints FundValuePoints(const SharedState& s)
{
    ChartPoints p;
    p.title = QStringLiteral("Distribution");
    p.axisTitle = QStringLiteral("Value");
    ReadPoints(p, ChartPointCount(s), [&](int k, QString& label, Currency& value) {
        label = s.NameTable(ChartColumn::Name, k);
        value = WholeUnits(s.FundTotals(ChartColumn::CurrentValue, k));
    });
    return p;
}
