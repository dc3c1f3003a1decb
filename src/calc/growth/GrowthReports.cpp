/*
 * Lays out the four growth printouts on a TextPrinter. The two year reports print a title, their
 * input lines and then a common year table taken from the result; the two comparison reports fit
 * one set of columns to all entries, print common headings and spread the entries over one or two
 * pages. The order of the calls is the layout: line ends and page breaks fall where they are
 * issued, and EndPrintout comes last.
 */
#include "calc/growth/GrowthReports.h"

#include <QCoreApplication>

#include "calc/PeriodReport.h"
#include "common/NumberFormat.h"
#include "common/PrintColumns.h"
#include "common/PrintPages.h"
#include "common/TextPrinter.h"

namespace {

// The sign is added after the 14 characters, making 15, which is why callers pass 15 along with
// it. The digits then end where those of the 14-wide amounts above and below end.
QString Percent(Currency v)
{
    return RightJustify(Format(v, QStringLiteral("###.00")), 14) + QLatin1Char('%');
}

// The year table of both year reports: its heading, the years and the total line.
void YearTable(TextPrinter& p, const PeriodTable& t, int counterStart)
{
    const TableHeading heading{
        QCoreApplication::translate("GrowthReports",
                                    "Year        Annual Investment      Interest/Growth         Current Value"),
        Rule(72)};
    // The one list is passed twice to PrintPeriodTable, which keeps the year rows and the total
    // line in the same columns. A column moved here must also move in the heading text, which is
    // spaced by hand.
    const QList<ReportField> fields{
        {&PeriodRow::paidIn, 17, 14}, {&PeriodRow::interest, 39, 13}, {&PeriodRow::balance, 61, 13}};
    p.endLine();
    heading(p);
    PrintPeriodTable(p, t, heading, counterStart, 6, fields, fields);
}

// The title, after it two empty lines, and the two heading lines and the
// rule of a comparison report.
void ComparisonHeadings(TextPrinter& p, int column, const QString& title, const QString& line1, const QString& line2,
                        int rule)
{
    PrintReportTitle(p, column, title);
    p.endLine();
    p.endLine();
    p.printAt(2, line1);
    p.endLine();
    p.printAt(2, line2);
    p.endLine();
    // The length comes from the caller: the compound report passes 78, the same length as the
    // underscore line that closes each of its entries.
    p.printAt(2, Rule(rule));
    p.endLine();
}

} // namespace

void WriteSavingsReport(TextPrinter& p, const Savings::Input& in, const CalcResult& result)
{
    PrintReportTitle(p, 25, QCoreApplication::translate("CalcInpt", "Investment Growth Calculation"));
    p.endLine();
    p.endLine();
    PrintInputLine(p, QCoreApplication::translate("CalcInpt", "Amount of Lump Sum Invested at Start"), 52,
                   CurrencyField(in.lumpSum, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QCoreApplication::translate("CalcInpt", "Annual Amount Invested each Year"), 52,
                   CurrencyField(in.firstAmount, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QCoreApplication::translate("CalcInpt", "Increase the annual Investment Rate by"), 52,
                   Percent(in.increase), 15);
    PrintInputLine(p, QCoreApplication::translate("CalcInpt", "Annual Interest/Growth Rate(%)"), 52, Percent(in.rate),
                   15);
    PrintInputLine(p, QCoreApplication::translate("CalcInpt", "Time in Years"), 52,
                   RightJustify(Format(in.years, QStringLiteral("###")), 14));
    PrintInputLine(p, QCoreApplication::translate("CalcInpt", "Adjust for Annual Inflation Rate(%)"), 52,
                   Percent(in.inflation), 15);
    // The lines above come from the input and the table from the result, so both must belong to
    // the same calculation or the printout contradicts itself.
    YearTable(p, result.periods, 22);
    EndPrintout(p);
}

void WriteCapitalReport(TextPrinter& p, const Capital::Input& in, const CalcResult& result)
{
    PrintReportTitle(p, 22, QCoreApplication::translate("CalCaptl", "Amount of Annual Investment Required"));
    p.endLine();
    p.endLine();
    PrintInputLine(p, QCoreApplication::translate("CalCaptl", "Amount of Capital I want on Retirement."), 52,
                   CurrencyField(in.capital, QStringLiteral("##,,###.00"), 14));
    // The % pattern multiplies by 100, so the rate is divided first: 8 becomes 0.08 and prints as
    // 8.00%. Here the sign is inside the 14 characters, and starting at 53 instead of 52 keeps the
    // digits in line with the amounts.
    PrintInputLine(p, QCoreApplication::translate("CalCaptl", "Annual Interest/Growth Rate(%)."), 53,
                   RightJustify(Format(in.rate.toDouble() / 100, QStringLiteral("###.00%")), 14));
    PrintInputLine(p, QCoreApplication::translate("CalCaptl", "At the end of how many Years."), 52,
                   RightJustify(Format(in.years, QStringLiteral("###")), 14));
    YearTable(p, result.periods, 15);
    EndPrintout(p);
}

void WriteSavingsComparisons(TextPrinter& p, const QList<Savings::ComparisonEntry>& comparisons)
{
    ComparisonHeadings(p, 30, QCoreApplication::translate("CalcInpt", "Investment Growth Comparisons"),
                       QCoreApplication::translate(
                           "CalcInpt", "Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current"),
                       QCoreApplication::translate(
                           "CalcInpt", "End  Investment Investment /Growth  Increase Rate(%)     Invested    Value"),
                       77);
    p.endLine();
    // Both pages' comparisons in the same columns.
    PrintColumns columns = Savings::ComparisonColumns();
    // A separate pass before any line is printed, since a wide figure in the last comparison has
    // to widen the columns of the first one too.
    for (const Savings::ComparisonEntry& c : comparisons)
        columns.fit(Savings::ComparisonFigures(c));
    for (const Savings::ComparisonEntry& c : comparisons.mid(0, Savings::FirstPageComparisons))
        p.print(Savings::ComparisonPrintLine(c, columns));
    p.endLine();
    // Strictly more than a full first page is needed, so a list that just fills it does not bring
    // out an empty second one. The second page repeats only the rule, not the title or the column
    // headings.
    if (comparisons.size() > Savings::FirstPageComparisons) {
        p.newPage();
        SetupPrinter(p);
        p.endLine();
        p.endLine();
        p.printAt(2, Rule(77));
        p.endLine();
        p.endLine();
        for (const Savings::ComparisonEntry& c : comparisons.mid(Savings::FirstPageComparisons))
            p.print(Savings::ComparisonPrintLine(c, columns));
    }
    EndPrintout(p);
}

void WriteCompoundComparisons(TextPrinter& p, const QList<CompoundEntry>& entries)
{
    // Both pages' entries in the same columns.
    PrintColumns columns = CompoundColumns();
    for (const CompoundEntry& e : entries)
        columns.fit(e.printFigures);
    // The blocks are built again here because the printBlock stored in an entry was fitted to that
    // entry alone. The page comes from printElement, set when the entry was made: entry 12 goes to
    // the first page, entry 13 to the second.
    QString firstPage, secondPage;
    for (const CompoundEntry& e : entries)
        (e.printElement == 1 ? firstPage : secondPage) += CompoundPrintBlock(e, columns);
    ComparisonHeadings(
        p, 27, QCoreApplication::translate("FindComp", "Annual Compounding Comparisons"),
        QCoreApplication::translate("FindComp",
                                    "Term in          Cost of         Current or      Compounded at   Total Rate(%)"),
        QCoreApplication::translate("FindComp",
                                    " Years        Investment       Future Value     Annual Rate(%)     over Period"),
        78);
    p.print(firstPage);
    p.endLine();
    // With up to 12 entries this text stays empty and the report ends on its first page. Otherwise
    // the printer is set up again after the page break, and the entries follow without headings.
    if (!secondPage.isEmpty()) {
        p.newPage();
        SetupPrinter(p);
        p.endLine();
        p.endLine();
        p.endLine();
        p.print(secondPage);
        p.endLine();
    }
    EndPrintout(p);
}
