#pragma once
// The columns of the result table each calculator leaves in ValTable, read
// by its chart and its printout: rows 1.. hold one period each (a year, or a
// month of a loan), the row after the last period the totals. The two amount
// columns hold what the calculator's grid shows in its second and third
// columns.
namespace ResultTable {

enum Column : int {
    Salary = 0,       // 401(k): the year's salary
    Period = 1,       // the year (or month) number
    FirstAmount = 2,  // invested (savings, capital), growth (income), interest (loans), contributions (401(k))
    SecondAmount = 3, // interest or growth (savings, capital, 401(k)), drawn (income), principal repaid (loans)
    Balance = 4,      // the value or balance at the end of the period
    Payments = 5,     // loans, in the total row: all payments made
};

// The comparison screens' chart: the label of entry k in NameTable(ChartLabel, k),
// its value in FundTotals(ChartValue, k).
constexpr int ChartLabel = 0;
constexpr int ChartValue = 5;

} // namespace ResultTable
