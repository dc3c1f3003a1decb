#pragma once
// The shared tables as each calculator leaves them after "&Calculate", for
// the chart screen to read. Values are the calculators' worked examples.
#include <QString>
#include "common/NumberFormat.h"
#include "common/SharedState.h"

namespace Fixture {

inline Currency C(double v)
{
    return Currency::fromDouble(v);
}

// Year rows 1..n with the year in column 1 and the end value in column 4,
// then the total row n + 1 with `totalYear` in column 1 and `total` in column 4.
inline void YearRows(int upperRow, const QList<double>& ends, double totalYear, double total)
{
    SharedState& s = State();
    s.ValTable.allocate(5, upperRow);
    const int n = int(ends.size());
    for (int y = 1; y <= n; ++y) {
        s.ValTable(1, y) = Currency::fromInt(y);
        s.ValTable(4, y) = C(ends[y - 1]);
    }
    s.ValTable(1, n + 1) = C(totalYear);
    s.ValTable(4, n + 1) = C(total);
    s.RowCount = int16_t(n);
}

// Savings growth, planning mode: 100.00 a year at 10% for 3 years.
inline void SavingsPlanning()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsPlanning;
    s.InVals.allocate(8);
    s.InVals(2) = C(100);
    YearRows(101, {110.00, 231.00, 364.10}, 3, 364.10);
    s.ChartTitle = QStringLiteral("Investment value at end of each Year");
    s.ChartSource = ChartOrigin::SavingsGrowth;
}

// Savings growth, planning mode, a term of one year.
inline void SavingsOneYear()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsPlanning;
    s.InVals.allocate(8);
    YearRows(101, {110.00}, 1, 110.00);
    s.ChartTitle = QStringLiteral("Investment value at end of each Year");
    s.ChartSource = ChartOrigin::SavingsGrowth;
}

// Savings comparisons: three projections.
inline void SavingsComparisons()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsComparison;
    s.InVals.allocate(8);
    s.ValTable.allocate(5, 101);
    s.NameTable.allocate(1, 24);
    s.FundTotals.allocate(5, 24);
    const double finals[] = {364.10, 133.10, 331.00};
    for (int k = 1; k <= 3; ++k) {
        s.NameTable(0, k) = QStringLiteral("Row ") + LabelNumber(k);
        s.FundTotals(5, k) = C(finals[k - 1]);
    }
    s.RowCount = 3;
    s.ChartTitle = QStringLiteral("Savings Comparisons");
    s.ChartSource = ChartOrigin::SavingsGrowth;
}

// Capital required: 364.10 at 10% over 3 years (column 1 of the total row unused).
inline void CapitalRequired()
{
    SharedState& s = State();
    s.InVals.allocate(3);
    s.InVals(1) = C(364.10);
    YearRows(101, {110.00, 231.00, 364.10}, 0, 364.10);
    s.ChartTitle = QStringLiteral("Investment value at end of each Year");
    s.ChartSource = ChartOrigin::CapitalRequired;
}

// Retirement income, "Percentage": 100.00 at 20% drawing 15% for 3 years.
inline void RetirementPercentage()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::IncomePercentage;
    s.InVals.allocate(5);
    s.InVals(1) = C(100);
    YearRows(362, {105.00, 110.25, 115.76}, 3, 115.76);
    s.ChartTitle = QStringLiteral("Retirement value at end of each Year");
    s.ChartSource = ChartOrigin::IncomeEndOfYear;
}

// Retirement income, "Fixed Amount": 500.00 at 10% drawing 10.00 a month;
// the capital runs out in year 6.
inline void RetirementFixed()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::IncomeFixedAmount;
    s.InVals.allocate(5);
    s.InVals(1) = C(500);
    s.InVals(3) = C(10);
    YearRows(362, {424.75, 345.24, 258.10, 162.64, 40.26, 0}, 6, 0);
    s.ChartTitle = QStringLiteral("Retirement value at start of each Year");
    s.ChartSource = ChartOrigin::IncomeStartOfYear;
}

// Mortgage of 100,000.00 at 10% over 3 years, monthly compounding.
inline void Mortgage3Years()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::Mortgage;
    s.InVals.allocate(5);
    s.InVals(1) = C(100000);
    s.InVals(2) = C(10);
    s.InVals(3) = C(3);
    YearRows(500, {69924.72, 36493.16, -0.0004}, 3, 0);
    s.ChartTitle = QStringLiteral("Mortgage balance at start of each Year");
    s.ChartSource = ChartOrigin::MortgageLoan;
}

// A loan over `months` months, paid down evenly.
inline void Loan(int months)
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::Loan;
    s.InVals.allocate(5);
    s.InVals(1) = C(100000);
    QList<double> balances;
    for (int m = 1; m <= months; ++m)
        balances.append(100000.0 * (months - m) / months);
    YearRows(500, balances, months, 0);
    s.ChartTitle = QStringLiteral("Loan balance at start of each Month");
    s.ChartSource = ChartOrigin::MortgageLoan;
}

// 401(k): balance 100.00, salary 500.00, 5% and 4%, raise 4%, return 10%, 3 years.
inline void Plan401k()
{
    SharedState& s = State();
    s.InVals.allocate(8);
    s.InVals(1) = C(100);
    YearRows(101, {159.50, 226.93, 303.16}, 3, 303.16);
    s.ValTable(4, 0) = C(100);
    s.ChartTitle = QStringLiteral("Investment value at end of each Year");
    s.ChartSource = ChartOrigin::PlanK;
}

// Compound rate finder: the three help examples.
inline void CompoundRates()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::None;
    s.InVals.allocate(3);
    s.ValTable.allocate(5, 101);
    s.NameTable.allocate(1, 28);
    s.FundTotals.allocate(6, 28);
    const double rates[] = {14.8698, 10.9569, 12.2462};
    for (int k = 1; k <= 3; ++k) {
        s.NameTable(0, k) = QStringLiteral("Row ") + LabelNumber(k);
        s.FundTotals(5, k) = C(rates[k - 1]);
    }
    s.RowCount = 3;
    s.ChartTitle = QStringLiteral("Annual compound growth comparisons");
    s.ChartSource = ChartOrigin::CompoundRate;
}

// Investment manager after the current value computation: three funds.
inline void Funds()
{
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
