#include "calc/retire/RetireReports.h"

#include "calc/PeriodReport.h"
#include "common/NumberFormat.h"
#include "common/PrintPages.h"
#include "common/TextPrinter.h"

namespace {
const QString kMoney = QStringLiteral("####,,###.00");

QString RJ(Currency v, const QString& pattern, int width)
{
    return RightJustify(Format(v, pattern), width);
}

// A rate stored in percent, written as a percentage ("###.00%").
QString Rate(Currency percent, int width)
{
    return RightJustify(Format(percent.toDouble() / 100, QStringLiteral("###.00%")), width);
}
} // namespace

void WriteIncomeReport(TextPrinter& p, const IncomeInput& in, const CalcResult& result)
{
    const bool fixed = in.option == IncomeOption::FixedAmount;
    const TableHeading heading{
        QStringLiteral("Year         Interest/Growth         Annual Income         Current Value"), Rule(72)};

    PrintReportTitle(p, 27, QStringLiteral("Retirement Income Calculation"));
    p.endLine();
    p.endLine();
    PrintInputLine(p, QStringLiteral("Current Value of your Investments on Retirement"), 51,
                   CurrencyField(in.capital, kMoney, 14));
    PrintInputLine(p, QStringLiteral("Annual Interest/Growth Rate (%)"), 52, Rate(in.rate, 14));
    if (fixed) {
        PrintInputLine(p, QStringLiteral("Monthly Amount of Cash Withdrawn"), 51, CurrencyField(in.drawn, kMoney, 14));
    } else {
        PrintInputLine(p, QStringLiteral("Annual Income Withdrawn as a (%) of Current Value"), 52, Rate(in.drawn, 14));
        PrintInputLine(p, QStringLiteral("Time in Years"), 51, RJ(in.years, QStringLiteral("###"), 14));
    }
    p.endLine();
    heading(p);
    // Under "Fixed Amount" the capital may run out before the term: as many
    // years as the calculation made.
    const QList<ReportField> fields{
        {&PeriodRow::interest, 17, 13}, {&PeriodRow::drawn, 39, 14}, {&PeriodRow::balance, 61, 13}};
    PrintPeriodTable(p, result.periods, heading, fixed ? 15 : 17, 6, fields, fields);
    EndPrintout(p);
}

void WritePlanKReport(TextPrinter& p, const PlanKInput& in, const CalcResult& result)
{
    const TableHeading heading{
        QStringLiteral(" Year   Annual Salary   Contributions   Interest/Growth    Current Value"),
        QLatin1Char(' ') + Rule(71)};
    auto pct = [](Currency v) { return RightJustify(Format(v, QStringLiteral("###.00")) + QLatin1Char('%'), 14); };

    PrintReportTitle(p, 25, QStringLiteral("Investment Growth - 401K Plan"));
    p.endLine();
    p.endLine();
    PrintInputLine(p, QStringLiteral("Current balance in your 401K account"), 52,
                   CurrencyField(in.balance, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QStringLiteral("Your current annual salary"), 52,
                   CurrencyField(in.salary, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QStringLiteral("Your annual 401K rate of contribution"), 53, pct(in.ownRate));
    PrintInputLine(p, QStringLiteral("The company contribution rate"), 53, pct(in.companyRate));
    PrintInputLine(p, QStringLiteral("Estimated rate of annual salary raises"), 53, pct(in.raise));
    PrintInputLine(p, QStringLiteral("Annual rate of return on your 401K"), 53, pct(in.growth));
    PrintInputLine(p, QStringLiteral("Estimated rate of annual inflation"), 53, pct(in.inflation));
    PrintInputLine(p, QStringLiteral("The number of years to retirement"), 52, RJ(in.years, QStringLiteral("###"), 14));
    p.endLine();
    heading(p);

    // The balance today opens the table, above the year-end balances, when
    // there is one.
    std::optional<ReportField> opening;
    if (result.periods.start > Currency::fromInt(1))
        opening = ReportField{&PeriodRow::balance, 61, 13};
    PrintPeriodTable(p, result.periods, heading, opening ? 26 : 25, 6,
                     {{&PeriodRow::salary, 11, 12},
                      {&PeriodRow::paidIn, 24, 14},
                      {&PeriodRow::interest, 44, 13},
                      {&PeriodRow::balance, 61, 13}},
                     {{&PeriodRow::paidIn, 24, 14}, {&PeriodRow::interest, 44, 13}, {&PeriodRow::balance, 61, 13}},
                     opening);
    EndPrintout(p);
}

void WriteMortgageReport(TextPrinter& p, const Mortgage::Input& in, const CalcResult& result)
{
    const bool loan = in.mode == Mortgage::Loan;
    const TableHeading heading{
        loan ? QStringLiteral("Month         Interest Paid           Principal Paid                Balance")
             : QStringLiteral("Year          Interest Paid           Principal Paid                Balance"),
        Rule(75)};
    auto box = [&result](Mortgage::Box b) { return RightJustify(result.boxes.value(b), 14); };

    if (loan)
        PrintReportTitle(p, 28, QStringLiteral("Monthly Payments on a Loan"));
    else
        PrintReportTitle(p, 32, QStringLiteral(" Mortgage Table"));
    p.endLine();
    PrintInputLine(p, loan ? QStringLiteral("Principal Amount of Loan") : QStringLiteral("Amount of Mortgate"), 47,
                   CurrencyField(in.principal, QStringLiteral("#####,,###.00"), 14));
    PrintInputLine(p, QStringLiteral("Annual Interest Rate (%)"), 47, Rate(in.rate, 15), 15);
    PrintInputLine(p, loan ? QStringLiteral("Term in Months") : QStringLiteral("Term in Years"), 47,
                   RJ(in.term, QStringLiteral("###"), 14));
    PrintInputLine(p, QStringLiteral("Compounding Periods"), 47, RightJustify(in.compounding, 14));
    PrintInputLine(p, QStringLiteral("Monthly Principal and Interest Payment"), 47, box(Mortgage::MonthPIBox));
    PrintInputLine(p, QStringLiteral("Total of Monthly Payments over One Year"), 47, box(Mortgage::TotYearBox));
    PrintInputLine(p, QStringLiteral("Total of All Payments"), 47, box(Mortgage::AllPaymentsBox));
    p.endLine();
    heading(p);
    const QList<ReportField> fields{
        {&PeriodRow::interest, 15, 14}, {&PeriodRow::repaid, 40, 14}, {&PeriodRow::balance, 63, 14}};
    PrintPeriodTable(p, result.periods, heading, 22, 7, fields, fields);
    EndPrintout(p);
}
