#pragma once
// The result table each calculator also leaves in ValTable, where other code
// looks for it (the chart and the printouts take the typed PeriodTable):
// rows 1.. hold one period each (a year, or a month of a loan), the row
// after the last period the totals. Columns 2 and 3 hold the two amounts the
// calculator's grid shows after the number, in the order of the grid.
#include "calc/CalcResult.h"
#include "common/Tables.h"

namespace ResultTable {

enum Column : int {
    Salary = 0,       // 401(k): the year's salary
    Period = 1,       // the year (or month) number
    FirstAmount = 2,  // invested (savings, capital), growth (income), interest (loans), contributions (401(k))
    SecondAmount = 3, // interest or growth (savings, capital, 401(k)), drawn (income), principal repaid (loans)
    Balance = 4,      // the value or balance at the end of the period
    Payments = 5,     // loans, in the total row: all payments made
};

// Which values of a period row a calculator keeps in its two amount columns.
struct Amounts {
    Currency PeriodRow::*first;
    Currency PeriodRow::*second;
    bool salary = false; // the 401(k) keeps the salary in column 0
};
inline constexpr Amounts Growth{&PeriodRow::paidIn, &PeriodRow::interest};
inline constexpr Amounts Income{&PeriodRow::interest, &PeriodRow::drawn};
inline constexpr Amounts PlanK{&PeriodRow::paidIn, &PeriodRow::interest, true};
inline constexpr Amounts Loan{&PeriodRow::interest, &PeriodRow::repaid};

// Writes a period row (or the total row) into ValTable's row `row`.
inline void Store(CurrencyTable2& table, int row, const PeriodRow& r, const Amounts& a)
{
    if (a.salary)
        table(Salary, row) = r.salary;
    table(Period, row) = Currency::fromInt(r.number);
    table(FirstAmount, row) = r.*a.first;
    table(SecondAmount, row) = r.*a.second;
    table(Balance, row) = r.balance;
}

// The comparison screens' chart: the label of entry k in NameTable(ChartLabel, k),
// its value in FundTotals(ChartValue, k).
constexpr int ChartLabel = 0;
constexpr int ChartValue = 5;

} // namespace ResultTable
