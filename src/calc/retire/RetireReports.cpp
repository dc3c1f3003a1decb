/*
 * Lays out the income, 401(k) and mortgage reports as text in fixed columns on a TextPrinter. Each
 * report is a title, the entries as label and value, the table heading and the year or month rows,
 * closed by EndPrintout. The line count passed to PrintPeriodTable has to follow the lines written
 * above the rows, so adding or removing an entry means changing that number too. Both public
 * mortgage writers go through WriteMortgage, which adds the solving and the extras when it is
 * given a LoanResult.
 */
#include "calc/retire/RetireReports.h"

#include <QCoreApplication>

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
    // The % in the pattern scales by 100 again, hence the division: 5.25 percent becomes 0.0525
    // and prints as 5.25%.
    return RightJustify(Format(percent.toDouble() / 100, QStringLiteral("###.00%")), width);
}
} // namespace

void WriteIncomeReport(TextPrinter& p, const IncomeInput& in, const CalcResult& result)
{
    const bool fixed = in.option == IncomeOption::FixedAmount;
    const TableHeading heading{
        QCoreApplication::translate("Income",
                                    "Year         Interest/Growth         Annual Income         Current Value"),
        Rule(72)};

    PrintReportTitle(p, 27, QCoreApplication::translate("Income", "Retirement Income Calculation"));
    p.endLine();
    p.endLine();
    PrintInputLine(p, QCoreApplication::translate("Income", "Current Value of your Investments on Retirement"), 51,
                   CurrencyField(in.capital, kMoney, 14));
    // Rates start one column further right than amounts: 14 wide from column 51 ends in 64, from
    // 52 in 65. That puts the % sign one past the last digit and keeps the decimals in line.
    PrintInputLine(p, QCoreApplication::translate("Income", "Annual Interest/Growth Rate (%)"), 52, Rate(in.rate, 14));
    // in.drawn changes its meaning with the option: a monthly sum of money under FixedAmount,
    // otherwise a percentage of the current value. Label and format must therefore be chosen
    // together.
    if (fixed) {
        PrintInputLine(p, QCoreApplication::translate("Income", "Monthly Amount of Cash Withdrawn"), 51,
                       CurrencyField(in.drawn, kMoney, 14));
    } else {
        PrintInputLine(p, QCoreApplication::translate("Income", "Annual Income Withdrawn as a (%) of Current Value"),
                       52, Rate(in.drawn, 14));
        PrintInputLine(p, QCoreApplication::translate("Income", "Time in Years"), 51,
                       RJ(in.years, QStringLiteral("###"), 14));
    }
    p.endLine();
    heading(p);
    // Under "Fixed Amount" the capital may run out before the term: as many
    // years as the calculation made.
    const QList<ReportField> fields{
        {&PeriodRow::interest, 17, 13}, {&PeriodRow::drawn, 39, 14}, {&PeriodRow::balance, 61, 13}};
    // The percentage option prints one entry more, Time in Years, and an entry counts for two
    // lines: 17 instead of 15.
    PrintPeriodTable(p, result.periods, heading, fixed ? 15 : 17, 6, fields, fields);
    EndPrintout(p);
}

void WritePlanKReport(TextPrinter& p, const PlanKInput& in, const CalcResult& result)
{
    const TableHeading heading{QCoreApplication::translate(
                                   "PlanK", " Year   Annual Salary   Contributions   Interest/Growth    Current Value"),
                               QLatin1Char(' ') + Rule(71)};
    // Unlike Rate, this adds the % as plain text, so the value is not divided: 3.5 gives 3.50%.
    // The results go to column 53, one past the amounts, to leave room for the sign.
    auto pct = [](Currency v) { return RightJustify(Format(v, QStringLiteral("###.00")) + QLatin1Char('%'), 14); };

    PrintReportTitle(p, 25, QCoreApplication::translate("PlanK", "Investment Growth - 401K Plan"));
    p.endLine();
    p.endLine();
    PrintInputLine(p, QCoreApplication::translate("PlanK", "Current balance in your 401K account"), 52,
                   CurrencyField(in.balance, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "Your current annual salary"), 52,
                   CurrencyField(in.salary, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "Your annual 401K rate of contribution"), 53,
                   pct(in.ownRate));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "The company contribution rate"), 53, pct(in.companyRate));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "Estimated rate of annual salary raises"), 53,
                   pct(in.raise));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "Annual rate of return on your 401K"), 53, pct(in.growth));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "Estimated rate of annual inflation"), 53,
                   pct(in.inflation));
    PrintInputLine(p, QCoreApplication::translate("PlanK", "The number of years to retirement"), 52,
                   RJ(in.years, QStringLiteral("###"), 14));
    p.endLine();
    heading(p);

    // The balance today opens the table, above the year-end balances, when
    // there is one.
    std::optional<ReportField> opening;
    // Only a start above 1.00 gets the opening row; otherwise `opening` stays empty and the table
    // follows the heading directly.
    if (result.periods.start > Currency::fromInt(1))
        opening = ReportField{&PeriodRow::balance, 61, 13};
    // The opening row takes one line, so the count is 26 with it and 25 without. The salary is in
    // the first field list only, the one difference between the two.
    PrintPeriodTable(p, result.periods, heading, opening ? 26 : 25, 6,
                     {{&PeriodRow::salary, 11, 12},
                      {&PeriodRow::paidIn, 24, 14},
                      {&PeriodRow::interest, 44, 13},
                      {&PeriodRow::balance, 61, 13}},
                     {{&PeriodRow::paidIn, 24, 14}, {&PeriodRow::interest, 44, 13}, {&PeriodRow::balance, 61, 13}},
                     opening);
    EndPrintout(p);
}

namespace {

// A text whose last character stands in column `end` of a line starting at
// column 2: the headings over the right-justified amounts.
void PlaceEnding(QString& line, int end, const QString& text)
{
    // Index 0 of the line is column 2. "Interest Paid", 13 letters ending in column 22, starts at
    // index 22 - 2 - 13 + 1 = 8, which is column 10.
    const int at = end - 2 - int(text.size()) + 1;
    // leftJustified pads but does not cut here: a line already longer than `at` keeps its text,
    // and the new heading follows it directly, ending further right than asked.
    line = line.leftJustified(at, QLatin1Char(' '));
    line += text;
}

QString SolvedName(Mortgage::Solve s)
{
    switch (s) {
    case Mortgage::Solve::Payment:
        return QCoreApplication::translate("CdnMort", "Payment");
    case Mortgage::Solve::Amount:
        return QCoreApplication::translate("CdnMort", "Amount");
    case Mortgage::Solve::Term:
        return QCoreApplication::translate("CdnMort", "Term");
    case Mortgage::Solve::Rate:
        return QCoreApplication::translate("CdnMort", "Interest Rate");
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can point out an enumerator that was added without a name.
    return QString();
}

// With extra payments the table has five columns: the number, then each
// amount fourteen wide ending in these columns.
constexpr int kExtraTableEnds[] = {22, 38, 54, 71};

// Writes both kinds of mortgage report. `loan` may be null; in.solve and in.extras then have no
// effect and the plain table is printed. When it is given, `in` and `result` must be its own
// `solved` and `result`, because the entries and rows are read from those two and the savings from
// `loan`.
void WriteMortgage(TextPrinter& p, const Mortgage::Input& in, const CalcResult& result,
                   const Mortgage::LoanResult* loan)
{
    const bool loanMode = in.mode == Mortgage::Loan;
    const bool extras = loan && loan->hasExtras;
    const QString number = loanMode ? QCoreApplication::translate("CdnMort", "Month")
                                    : QCoreApplication::translate("CdnMort", "Year");
    TableHeading heading{
        loanMode ? QCoreApplication::translate(
            "CdnMort", "Month         Interest Paid           Principal Paid                Balance")
                 : QCoreApplication::translate(
                     "CdnMort", "Year          Interest Paid           Principal Paid                Balance"),
        Rule(75)};
    if (extras) {
        QString h = number;
        const QString titles[] = {QCoreApplication::translate("CdnMort", "Interest Paid"),
                                  QCoreApplication::translate("CdnMort", "Principal Paid"),
                                  QCoreApplication::translate("CdnMort", "Extra Paid"),
                                  QCoreApplication::translate("CdnMort", "Balance")};
        for (int k = 0; k < 4; ++k)
            PlaceEnding(h, kExtraTableEnds[k], titles[k]);
        // The line under the headings starts in column 2 and has to reach column 71, so it is 71 -
        // 1 = 70 long.
        heading = {h, Rule(kExtraTableEnds[3] - 1)};
    }
    // The boxes hold finished texts, so they are only aligned here and not formatted again.
    auto box = [&result](Mortgage::Box b) { return RightJustify(result.boxes.value(b), 14); };

    if (loanMode)
        PrintReportTitle(p, 28, QCoreApplication::translate("CdnMort", "Monthly Payments on a Loan"));
    else
        PrintReportTitle(p, 32, QCoreApplication::translate("CdnMort", " Mortgage Table"));
    p.endLine();
    PrintInputLine(p,
                   loanMode ? QCoreApplication::translate("CdnMort", "Principal Amount of Loan")
                            : QCoreApplication::translate("CdnMort", "Amount of Mortgate"),
                   47, CurrencyField(in.principal, QStringLiteral("#####,,###.00"), 14));
    // Here the rate keeps the column of the amounts and is made 15 wide instead: its last digit
    // stands in column 60 like theirs, the % sign in 61.
    PrintInputLine(p, QCoreApplication::translate("CdnMort", "Annual Interest Rate (%)"), 47, Rate(in.rate, 15), 15);
    PrintInputLine(p,
                   loanMode ? QCoreApplication::translate("CdnMort", "Term in Months")
                            : QCoreApplication::translate("CdnMort", "Term in Years"),
                   47, RJ(in.term, QStringLiteral("###"), 14));
    PrintInputLine(p, QCoreApplication::translate("CdnMort", "Compounding Periods"), 47,
                   RightJustify(Mortgage::ShownCompounding(in.compounding), 14));
    PrintInputLine(p, QCoreApplication::translate("CdnMort", "Monthly Principal and Interest Payment"), 47,
                   box(Mortgage::MonthPIBox));
    PrintInputLine(p, QCoreApplication::translate("CdnMort", "Total of Monthly Payments over One Year"), 47,
                   box(Mortgage::TotYearBox));
    PrintInputLine(p, QCoreApplication::translate("CdnMort", "Total of All Payments"), 47,
                   box(Mortgage::AllPaymentsBox));
    // Grows with each optional line printed below: two for a PrintInputLine, one for a line closed
    // by endLine. Solved for the term, with a monthly extra and two one-off payments, it reaches
    // 22 + 2 + 2 + 2 + 1 = 29.
    int counter = 22;
    // Solving for the payment adds no line, as the payment already stands among the boxes above.
    if (loan && in.solve != Mortgage::Solve::Payment) {
        PrintInputLine(p, QCoreApplication::translate("CdnMort", "Worked out from the Monthly Payment"), 47,
                       RightJustify(SolvedName(in.solve), 14));
        counter += 2;
    }
    if (extras) {
        const Mortgage::Extras& x = in.extras;
        // Without a monthly extra this line is left out, while the one-off payments below are
        // still listed.
        if (x.monthly > Currency()) {
            PrintInputLine(p,
                           QCoreApplication::translate("CdnMort", "Extra Payment each Month from Month %1").arg(x.from),
                           47, CurrencyField(x.monthly, QStringLiteral("#####,,###.00"), 14));
            counter += 2;
        }
        // One-off payments stand close together, one line each. The blank line after them, and its
        // count, come only when there was at least one.
        for (const Mortgage::OneOff& o : x.oneOffs) {
            p.printAt(2, QCoreApplication::translate("CdnMort", "Extra Payment in Month %1").arg(o.month));
            p.printAt(47, CurrencyField(o.amount, QStringLiteral("#####,,###.00"), 14));
            p.endLine();
            ++counter;
        }
        if (!x.oneOffs.isEmpty()) {
            p.endLine();
            ++counter;
        }
    }
    p.endLine();
    heading(p);
    // A report without extras ends here. The code below can therefore use `loan` without a test,
    // since `extras` is true only when `loan` is not null.
    if (!extras) {
        const QList<ReportField> fields{
            {&PeriodRow::interest, 15, 14}, {&PeriodRow::repaid, 40, 14}, {&PeriodRow::balance, 63, 14}};
        PrintPeriodTable(p, result.periods, heading, counter, 7, fields, fields);
        EndPrintout(p);
        return;
    }
    // In this table paidIn carries the extra payment. The order must stay that of `titles` and
    // kExtraTableEnds, because the same index picks value, heading and column.
    Currency PeriodRow::*const values[] = {&PeriodRow::interest, &PeriodRow::repaid, &PeriodRow::paidIn,
                                           &PeriodRow::balance};
    QList<ReportField> fields;
    // An amount 14 wide that ends in column 22 starts in 22 - 13 = 9.
    for (int k = 0; k < 4; ++k)
        fields.append({values[k], kExtraTableEnds[k] - 13, 14});
    PrintPeriodTable(p, result.periods, heading, counter, 7, fields, fields);

    // What the extras save, against the same loan without them.
    const Mortgage::Savings& sv = loan->savings;
    // One row of the savings: a label at column 2 and three cells under the last three columns of
    // the table, which is why the index is k + 1. The first cell starts in column 38 - 13 = 25,
    // leaving 23 columns for the label.
    auto line = [&p](const QString& what, const QString& with, const QString& without, const QString& saved) {
        p.printAt(2, what);
        const QString cells[] = {with, without, saved};
        for (int k = 0; k < 3; ++k)
            p.printAt(kExtraTableEnds[k + 1] - 13, RightJustify(cells[k], 14));
        p.endLine();
    };
    auto count = [](int n) { return Format(Currency::fromInt(n), QStringLiteral("###")); };
    auto money = [](Currency v) { return CurrencyField(v, kMoney, 14); };
    p.endLine();
    p.printAt(2, QCoreApplication::translate("CdnMort", "Against the same loan without extra payments:"));
    p.endLine();
    // The column titles go through the same helper as the figures, with an empty label, so they
    // end in the same columns.
    line(QString(), QCoreApplication::translate("CdnMort", "With Extras"),
         QCoreApplication::translate("CdnMort", "Without"), QCoreApplication::translate("CdnMort", "Saved"));
    line(QCoreApplication::translate("CdnMort", "Months"), count(sv.monthsWith), count(sv.monthsWithout),
         count(sv.monthsSaved()));
    line(QCoreApplication::translate("CdnMort", "Interest Paid"), money(sv.interestWith), money(sv.interestWithout),
         money(sv.interestSaved()));
    line(QCoreApplication::translate("CdnMort", "Total Paid"), money(sv.paidWith), money(sv.paidWithout),
         money(sv.paidSaved()));
    // The printout may end only now: the savings belong to the same printout as the table above
    // them.
    EndPrintout(p);
}

} // namespace

// Passing no loan keeps the solving and the extras off the report, even if `in` has them filled
// in.
void WriteMortgageReport(TextPrinter& p, const Mortgage::Input& in, const CalcResult& result)
{
    WriteMortgage(p, in, result, nullptr);
}

void WriteMortgageReport(TextPrinter& p, const Mortgage::LoanResult& loan)
{
    WriteMortgage(p, loan.solved, loan.result, &loan);
}
