/*
 * Lays out the growth calculators' printed reports and asks for confirmation before sending one to
 * the printer. A Print function confirms and hands the matching Write function to RunPrintout. The
 * Write functions take their figures from the shared state and redo no projection, so a
 * calculation must have filled InVals, ValTable or PrintHeads beforehand. The two year reports
 * share one heading and one table routine, while the two comparison reports print text lines that
 * were built when each comparison was added.
 */
#include "calc/growth/GrowthPrintouts.h"

#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "calc/ResultTable.h"

namespace {
// Spaced by hand for a start at column 2. The three amount headings end at columns 30, 51 and 73,
// which are the right edges of the amount fields in YearTable, and the rule of 72 ends at 73 too.
// Move a field and this text has to move with it.
const QString kYearHeading = QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value");

void At(TextPrinter& p, int column, const QString& text)
{
    p.printAt(column, text);
}

QString Rule(int n)
{
    return QString(n, QLatin1Char('_'));
}

// The currency symbol is joined on before justifying, so it stands directly against the number and
// counts towards the width.
QString Amount(Currency v, const QString& pattern, int width)
{
    return RightJustify(State().CurrSym + Format(v, pattern), width);
}

// The sign is added after the 14 columns, so the digits end in the same column as the amounts
// printed above and below. The value is already in percent: 5 prints as 5.00%.
QString Percent(Currency v)
{
    return RightJustify(Format(v, QStringLiteral("###.00")), 14) + QLatin1Char('%');
}

// The heading that opens the year table and every page after a break.
void YearTableHeading(TextPrinter& p)
{
    At(p, 2, kYearHeading);
    p.endLine();
    At(p, 2, Rule(72));
    p.endLine();
    p.endLine();
}

// Prints six lines, three empty ones and the three of the year heading. That is the 6 handed to
// PageCounter in YearTable, so the two have to change together.
void RepeatedYearHeading(TextPrinter& p)
{
    p.endLine();
    p.endLine();
    p.endLine();
    YearTableHeading(p);
}

// Rows 1..n of ValTable, the closing rule and the total line (row n + 1).
void YearTable(TextPrinter& p, int n, int counterStart)
{
    const SharedState& s = State();
    // counterStart allows for what the page holds above the first year row. The savings report has
    // six input lines there and passes 22, the capital report has three and passes 15; adding or
    // removing an input line calls for a new start value.
    PageCounter counter(p, counterStart, 6, RepeatedYearHeading);
    const QString money = QStringLiteral("####,,###.00");
    for (int y = 1; y <= n; ++y) {
        At(p, 2, RightJustify(Format(s.ValTable(ResultTable::Period, y), QStringLiteral("###")), 3));
        At(p, 17, RightJustify(Format(s.ValTable(ResultTable::FirstAmount, y), money), 14));
        At(p, 39, RightJustify(Format(s.ValTable(ResultTable::SecondAmount, y), money), 13));
        At(p, 61, RightJustify(Format(s.ValTable(ResultTable::Balance, y), money), 13));
        p.endLine();
        // Reports the finished row to the counter, which holds the heading to repeat. It follows
        // endLine so that a page break falls between two rows and not inside one.
        counter.lineDone();
    }
    At(p, 2, Rule(72));
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Total:"));
    // The calculation stores its totals in the row after the last year, so a term of 25 years has
    // them in row 26.
    At(p, 17, Amount(s.ValTable(ResultTable::FirstAmount, n + 1), money, 14));
    At(p, 39, Amount(s.ValTable(ResultTable::SecondAmount, n + 1), money, 13));
    At(p, 61, Amount(s.ValTable(ResultTable::Balance, n + 1), money, 13));
    p.endLine();
}

// An input line: the description at column 2, the value at `column`.
void InputLine(TextPrinter& p, const QString& text, int column, const QString& value)
{
    At(p, 2, text);
    At(p, column, value);
    p.endLine();
    p.endLine();
}
} // namespace

void WriteSavingsReport(TextPrinter& p)
{
    const SharedState& s = State();
    // Rounds the years the same way as Savings::Calculate does, so that n + 1 finds the total row
    // written there.
    const int n = RoundToInt16(s.InVals(4));
    SetupPrinter(p);
    p.endLine();
    At(p, 25, QStringLiteral("Investment Growth Calculation"));
    p.endLine();
    p.endLine();
    p.endLine();
    InputLine(p, QStringLiteral("Amount of Lump Sum Invested at Start"), 52,
              Amount(s.InVals(1), QStringLiteral("##,,###.00"), 14));
    InputLine(p, QStringLiteral("Annual Amount Invested each Year"), 52,
              Amount(s.InVals(2), QStringLiteral("##,,###.00"), 14));
    InputLine(p, QStringLiteral("Increase the annual Investment Rate by"), 52, Percent(s.InVals(6)));
    InputLine(p, QStringLiteral("Annual Interest/Growth Rate(%)"), 52, Percent(s.InVals(3)));
    InputLine(p, QStringLiteral("Time in Years"), 52, RightJustify(Format(s.InVals(4), QStringLiteral("###")), 14));
    InputLine(p, QStringLiteral("Adjust for Annual Inflation Rate(%)"), 52, Percent(s.InVals(5)));
    p.endLine();
    YearTableHeading(p);
    YearTable(p, n, 22);
    EndPrintout(p);
}

void WriteCapitalReport(TextPrinter& p)
{
    const SharedState& s = State();
    // In this report the years are InVals(3), not InVals(4) as in the savings report.
    const int n = RoundToInt16(s.InVals(3));
    SetupPrinter(p);
    p.endLine();
    At(p, 22, QStringLiteral("Amount of Annual Investment Required"));
    p.endLine();
    p.endLine();
    p.endLine();
    InputLine(p, QStringLiteral("Amount of Capital I want on Retirement."), 52,
              Amount(s.InVals(1), QStringLiteral("##,,###.00"), 14));
    // The pattern carries its own % sign, so the rate goes in as a fraction and the sign takes one
    // of the 14 columns. Starting at 53 instead of 52 brings the digits back in line with the
    // other values.
    InputLine(p, QStringLiteral("Annual Interest/Growth Rate(%)."), 53,
              RightJustify(Format(s.InVals(2).toDouble() / 100, QStringLiteral("###.00%")), 14));
    InputLine(p, QStringLiteral("At the end of how many Years."), 52,
              RightJustify(Format(s.InVals(3), QStringLiteral("###")), 14));
    p.endLine();
    YearTableHeading(p);
    YearTable(p, n, 15);
    EndPrintout(p);
}

void WriteSavingsComparisons(TextPrinter& p)
{
    const SharedState& s = State();
    SetupPrinter(p);
    p.endLine();
    At(p, 30, QStringLiteral("Investment Growth Comparisons"));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current"));
    p.endLine();
    At(p, 2, QStringLiteral("End  Investment Investment /Growth  Increase Rate(%)     Invested    Value"));
    p.endLine();
    At(p, 2, Rule(77));
    p.endLine();
    p.endLine();
    p.print(s.PrintHeads(1));
    p.endLine();
    // The second slot gets its first line from comparison 16, so up to 15 comparisons stay on one
    // page. The new page needs its own printer set-up and repeats the rule but not the column
    // headings.
    if (!s.PrintHeads(2).isEmpty()) {
        p.newPage();
        SetupPrinter(p);
        p.endLine();
        p.endLine();
        At(p, 2, Rule(77));
        p.endLine();
        p.endLine();
        p.print(s.PrintHeads(2));
    }
    EndPrintout(p);
    // The collected comparisons stay: printing the same screen again prints
    // the same lines, and new comparisons are still added by their number.
}

void WriteCompoundComparisons(TextPrinter& p)
{
    const SharedState& s = State();
    SetupPrinter(p);
    p.endLine();
    At(p, 27, QStringLiteral("Annual Compounding Comparisons"));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Term in          Cost of         Current or      Compounded at   Total Rate(%)"));
    p.endLine();
    At(p, 2, QStringLiteral(" Years        Investment       Future Value     Annual Rate(%)     over Period"));
    p.endLine();
    At(p, 2, Rule(78));
    p.endLine();
    p.print(s.PrintHeads(1));
    p.endLine();
    if (!s.PrintHeads(2).isEmpty()) {
        p.newPage();
        SetupPrinter(p);
        p.endLine();
        p.endLine();
        p.endLine();
        p.print(s.PrintHeads(2));
        p.endLine();
    }
    EndPrintout(p);
}

void PrintSavingsReport(QWidget* parent)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Investment Growth Calculation"), WriteSavingsReport);
}

void PrintSavingsComparisons(QWidget* parent)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Investment Growth Comparisons"), WriteSavingsComparisons);
}

void PrintCapitalReport(QWidget* parent)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Amount of Annual Investment Required"), WriteCapitalReport);
}

void PrintComparisons(QWidget* parent)
{
    // Tested before the confirmation, so the user is not asked to confirm an empty printout.
    if (State().RowCount == 0) {
        ShowMessage(parent, QStringLiteral("No data to print."), QStringLiteral("Help"));
        return;
    }
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Annual Compounding Comparisons"), WriteCompoundComparisons);
}
