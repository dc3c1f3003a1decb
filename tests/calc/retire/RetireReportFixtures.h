#pragma once
// The retirement and loan calculators' results as their screens hand them
// to the printouts, and the reports written from them into a recording.
#include <array>
#include <initializer_list>
#include <QString>
#include <QStringList>
#include "calc/retire/RetireReports.h"
#include "common/TextPrinter.h"

namespace RetireFixture {

using Pages = RecordingPrinter::Document;

inline Currency C(double v)
{
    return Currency::fromDouble(v);
}

// What the next report is written from.
inline IncomeInput g_income;
inline PlanKInput g_planK;
inline Mortgage::Input g_mortgage;
inline CalcResult g_result;

// The two amounts a report prints after a row's number.
struct Amounts {
    Currency PeriodRow::*first;
    Currency PeriodRow::*second;
};
inline constexpr Amounts IncomeAmounts{&PeriodRow::interest, &PeriodRow::drawn};
inline constexpr Amounts PlanKAmounts{&PeriodRow::paidIn, &PeriodRow::interest};
inline constexpr Amounts LoanAmounts{&PeriodRow::interest, &PeriodRow::repaid};

// Table rows (number, two amounts, balance) from row 1, then the total row.
inline void FillRows(const Amounts& a, std::initializer_list<std::array<double, 4>> rows)
{
    QList<PeriodRow> all;
    for (const auto& r : rows) {
        PeriodRow row{.number = int(r[0]), .balance = C(r[3])};
        row.*a.first = C(r[1]);
        row.*a.second = C(r[2]);
        all.append(row);
    }
    g_result = CalcResult();
    g_result.periods.total = all.takeLast();
    g_result.periods.rows = all;
}

// n synthetic rows and a total row.
inline void FillSynthetic(const Amounts& a, int n)
{
    g_result = CalcResult();
    for (int k = 1; k <= n; ++k) {
        PeriodRow row{.number = k, .salary = C(1000 + k), .balance = C(100000 - k * 100)};
        row.*a.first = C(k * 2.5);
        row.*a.second = C(100 + k);
        g_result.periods.rows.append(row);
    }
    PeriodRow total{.number = n, .balance = C(0)};
    total.*a.first = C(12345.67);
    total.*a.second = C(100000);
    g_result.periods.total = total;
}

// "Percentage": 100.00 at 20% withdrawing 15% for 3 years.
inline void PercentageExample()
{
    g_income = {.option = IncomeOption::Percentage, .capital = C(100), .rate = C(20), .drawn = C(15), .years = C(3)};
    FillRows(IncomeAmounts,
             {{1, 20, 15, 105}, {2, 21, 15.75, 110.25}, {3, 22.05, 16.53, 115.76}, {3, 63.05, 47.28, 115.76}});
}

// "Fixed Amount": 500.00 at 10% withdrawing 10.00 a month; the capital is gone in year 6.
inline void FixedExample()
{
    g_income = {.option = IncomeOption::FixedAmount, .capital = C(500), .rate = C(10), .drawn = C(10)};
    FillRows(IncomeAmounts, {{1, 44.75, 120, 424.75},
                             {2, 37.53, 120, 342.28},
                             {3, 29.24, 120, 251.52},
                             {4, 20.05, 120, 151.57},
                             {5, 9.69, 120, 40.26},
                             {6, .82, 41.08, 0},
                             {6, 141.08, 641.08, 0}});
}

inline void PlanKInputs(double balance, double inflation, int years)
{
    g_planK = {.balance = C(balance),
               .salary = C(500),
               .ownRate = C(5),
               .companyRate = C(4),
               .raise = C(4),
               .growth = C(10),
               .inflation = C(inflation),
               .years = C(years)};
}

inline void MortgageInputs(Mortgage::Mode mode, double amount, double rate, int term, const QString& compounding)
{
    g_mortgage = {.mode = mode, .principal = C(amount), .rate = C(rate), .term = C(term), .compounding = compounding};
}

// The texts of the three result boxes.
inline void Boxes(const QString& monthPI, const QString& totYear, const QString& allPayments)
{
    g_result.boxes = {monthPI, totYear, allPayments};
}

// The three reports, written from the fixtures above.
inline void IncomeReport(TextPrinter& p)
{
    WriteIncomeReport(p, g_income, g_result);
}
inline void PlanKReport(TextPrinter& p)
{
    WritePlanKReport(p, g_planK, g_result);
}
inline void MortgageReport(TextPrinter& p)
{
    WriteMortgageReport(p, g_mortgage, g_result);
}

} // namespace RetireFixture
