#pragma once
// What each calculator hands the chart screen after "&Calculate" (the
// points of its chart, Given()), and the shared state it leaves for the
// chart screen's choice of chart; the fund book's tables for the fund
// charts. Values are the calculators' worked examples.
#include <QString>
#include "calc/CalcResult.h"
#include "calc/growth/CompoundCalc.h"
#include "calc/growth/SavingsCalc.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

namespace Fixture {

inline Currency C(double v)
{
    return Currency::fromDouble(v);
}

// The chart points the calculator of the last fixture gives.
inline ChartPoints g_given;
inline const ChartPoints& Given()
{
    return g_given;
}

// A year table of the values at the end of years 1..n, then the total row
// with `totalYear` as its number and `total` as its value.
inline PeriodTable Years(const QList<double>& ends, int totalYear, double total, double start = 0)
{
    PeriodTable t;
    for (int y = 1; y <= ends.size(); ++y)
        t.rows.append({.number = y, .balance = C(ends[y - 1])});
    t.total = {.number = totalYear, .balance = C(total)};
    t.start = C(start);
    return t;
}

// A calculator's year chart: its table charted as the calculator does,
// and RowCount the years made.
inline void YearRows(const PeriodTable& t, const QString& title, ChartedValue value)
{
    g_given = PeriodChart(t, title, value);
    State().RowCount = int16_t(t.rows.size());
    State().ChartTitle = title;
}

// Savings growth, planning mode: 100.00 a year at 10% for 3 years.
inline void SavingsPlanning()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsPlanning;
    YearRows(Years({110.00, 231.00, 364.10}, 3, 364.10), QStringLiteral("Investment value at end of each Year"),
             ChartedValue::EndOfPeriod);
    s.ChartSource = ChartOrigin::SavingsGrowth;
}

// Savings growth, planning mode, a term of one year.
inline void SavingsOneYear()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsPlanning;
    YearRows(Years({110.00}, 1, 110.00), QStringLiteral("Investment value at end of each Year"),
             ChartedValue::EndOfPeriod);
    s.ChartSource = ChartOrigin::SavingsGrowth;
}

// Savings comparisons: three projections.
inline void SavingsComparisons()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsComparison;
    QList<Savings::ComparisonEntry> made;
    for (double final : {364.10, 133.10, 331.00})
        made.append({.finalValue = C(final)});
    g_given = Savings::ComparisonChart(made, s.CurrSym);
    s.RowCount = 3;
    s.ChartTitle = QStringLiteral("Savings Comparisons");
    s.ChartSource = ChartOrigin::SavingsGrowth;
}

// Capital required: 364.10 at 10% over 3 years (column 1 of the total row unused).
inline void CapitalRequired()
{
    SharedState& s = State();
    YearRows(Years({110.00, 231.00, 364.10}, 0, 364.10), QStringLiteral("Investment value at end of each Year"),
             ChartedValue::EndOfPeriod);
    s.ChartSource = ChartOrigin::CapitalRequired;
}

// Retirement income, "Percentage": 100.00 at 20% drawing 15% for 3 years.
inline void RetirementPercentage()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::IncomePercentage;
    YearRows(Years({105.00, 110.25, 115.76}, 3, 115.76, 100), QStringLiteral("Retirement value at end of each Year"),
             ChartedValue::EndOfPeriod);
    s.ChartSource = ChartOrigin::IncomeEndOfYear;
}

// Retirement income, "Fixed Amount": 500.00 at 10% drawing 10.00 a month;
// the capital runs out in year 6.
inline void RetirementFixed()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::IncomeFixedAmount;
    YearRows(Years({424.75, 345.24, 258.10, 162.64, 40.26, 0}, 6, 0, 500),
             QStringLiteral("Retirement value at start of each Year"), ChartedValue::StartOfPeriod);
    s.ChartSource = ChartOrigin::IncomeStartOfYear;
}

// Mortgage of 100,000.00 at 10% over 3 years, monthly compounding.
inline void Mortgage3Years()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::Mortgage;
    YearRows(Years({69924.72, 36493.16, -0.0004}, 3, 0, 100000), QStringLiteral("Mortgage balance at start of each Year"),
             ChartedValue::StartOfPeriod);
    s.ChartSource = ChartOrigin::MortgageLoan;
}

// A loan over `months` months, paid down evenly.
inline void Loan(int months)
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::Loan;
    QList<double> balances;
    for (int m = 1; m <= months; ++m)
        balances.append(100000.0 * (months - m) / months);
    YearRows(Years(balances, months, 0, 100000), QStringLiteral("Loan balance at start of each Month"),
             ChartedValue::StartOfPeriod);
    s.ChartSource = ChartOrigin::MortgageLoan;
}

// 401(k): balance 100.00, salary 500.00, 5% and 4%, raise 4%, return 10%, 3 years.
inline void Plan401k()
{
    SharedState& s = State();
    YearRows(Years({159.50, 226.93, 303.16}, 3, 303.16, 100), QStringLiteral("Investment value at end of each Year"),
             ChartedValue::EndOfPeriod);
    s.ChartSource = ChartOrigin::PlanK;
}

// Compound rate finder: the three help examples.
inline void CompoundRates()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::None;
    const double rates[] = {14.8698, 10.9569, 12.2462};
    QList<CompoundEntry> made;
    for (int k = 1; k <= 3; ++k) {
        CompoundEntry e;
        e.chartLabel = QStringLiteral("Row ") + LabelNumber(k);
        e.chartValue = C(rates[k - 1]);
        made.append(e);
    }
    g_given = CompoundChart(made);
    s.RowCount = 3;
    s.ChartTitle = QStringLiteral("Annual compound growth comparisons");
    s.ChartSource = ChartOrigin::CompoundRate;
}

// Investment manager after the current value computation: three funds.
inline void Funds()
{
    g_given = ChartPoints(); // the fund charts are drawn from the book's tables
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::None;
    s.NameTable.allocate(1, 31);
    s.FundTotals.allocate(6, 31);
    const char* names[] = {"Growth Fund", "Bond Fund", "Index 500"};
    const double values[] = {12000.75, 5400.20, 20000.99};
    const double percents[] = {20.5, -3.25, 11};
    for (int k = 1; k <= 3; ++k) {
        s.NameTable(0, k) = QString::fromLatin1(names[k - 1]);
        s.NameTable(1, k) = LabelNumber(k);
        s.FundTotals(3, k) = C(values[k - 1]);
        s.FundTotals(5, k) = C(percents[k - 1]);
    }
    s.NameTable(0, 31) = QStringLiteral("All Records");
    s.NameTable(1, 31) = QStringLiteral("31");
    s.RowCount = 3;
    s.ChartSource = ChartOrigin::FundBook;
}

inline void Load(const QString& name)
{
    g_given = ChartPoints();
    if (name == QLatin1String("savings")) SavingsPlanning();
    else if (name == QLatin1String("savings1")) SavingsOneYear();
    else if (name == QLatin1String("comparisons")) SavingsComparisons();
    else if (name == QLatin1String("capital")) CapitalRequired();
    else if (name == QLatin1String("percentage")) RetirementPercentage();
    else if (name == QLatin1String("fixed")) RetirementFixed();
    else if (name == QLatin1String("mortgage")) Mortgage3Years();
    else if (name == QLatin1String("401k")) Plan401k();
    else if (name == QLatin1String("compound")) CompoundRates();
    else if (name == QLatin1String("funds")) Funds();
}

} // namespace Fixture
