/*
 * Writes the retirement income, 401(k) and mortgage or loan reports as fixed-column text. Each
 * Print function asks for confirmation and then gives RunPrintout a Write function, which prints
 * the entries, a heading, the table rows and the total line. Entries and table come from State(),
 * so a calculation must have filled ValTable beforehand; nothing is recalculated here. A
 * PageCounter is told of each table row and receives the heading to repeat on a new page.
 */
#include "calc/retire/RetirePrintouts.h"

#include <QComboBox>
#include <QVariant>
#include <QWidget>
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "calc/ResultTable.h"

namespace {
const QString kMoney = QStringLiteral("####,,###.00");

void At(TextPrinter& p, int column, const QString& text)
{
    p.printAt(column, text);
}

QString Rule(int n)
{
    return QString(n, QLatin1Char('_'));
}

QString RJ(Currency v, const QString& pattern, int width)
{
    return RightJustify(Format(v, pattern), width);
}

// The symbol is joined to the number before padding, so it stands directly against the digits and
// counts towards the width.
QString Amount(Currency v, const QString& pattern, int width)
{
    return RightJustify(State().CurrSym + Format(v, pattern), width);
}

// A rate stored in percent, written as a percentage ("###.00%").
QString Rate(Currency percent, int width)
{
    // The percent sign in the pattern multiplies by 100, hence the division: a stored 5 becomes
    // 0.05 and prints as 5.00%.
    return RightJustify(Format(percent.toDouble() / 100, QStringLiteral("###.00%")), width);
}

// Uses two printed lines, the entry and an empty one. The starting counts given to PageCounter
// depend on that.
void InputLine(TextPrinter& p, const QString& text, int column, const QString& value)
{
    At(p, 2, text);
    At(p, column, value);
    p.endLine();
    p.endLine();
}

// The column heading, its underline and an empty line.
struct TableHeading {
    QString heading;
    QString underline;
    void operator()(TextPrinter& p) const
    {
        At(p, 2, heading);
        p.endLine();
        At(p, 2, underline);
        p.endLine();
        p.endLine();
    }
};

// After a page break: three empty lines, then the heading.
PageCounter::Headings Repeated(const TableHeading& h)
{
    // The heading is captured by copy, so the returned function does not depend on the lifetime of
    // the argument.
    return [h](TextPrinter& p) {
        p.endLine();
        p.endLine();
        p.endLine();
        h(p);
    };
}

// The underline after the table, an empty line and the total line.
struct TotalColumns {
    int c2, w2, c3, w3, c4, w4;
};

// The row passed in is the one after the last period, where the calculation stored its totals; the
// amounts carry the currency symbol, unlike those in the table rows.
void TotalLine(TextPrinter& p, const QString& underline, int row, const TotalColumns& c)
{
    const SharedState& s = State();
    At(p, 2, underline);
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Total:"));
    At(p, c.c2, Amount(s.ValTable(ResultTable::FirstAmount, row), kMoney, c.w2));
    At(p, c.c3, Amount(s.ValTable(ResultTable::SecondAmount, row), kMoney, c.w3));
    At(p, c.c4, Amount(s.ValTable(ResultTable::Balance, row), kMoney, c.w4));
    p.endLine();
}

// Finds a control by object name and returns its text as shown. A null root, an unknown name or a
// control without a text property gives an empty string.
QString ControlText(QWidget* root, const char* name)
{
    if (!root)
        return QString();
    // findChild searches only descendants, so the root's own name is tested first.
    QObject* o = root->objectName() == QLatin1String(name) ? root : root->findChild<QObject*>(QLatin1String(name));
    if (!o)
        return QString();
    // A combo box has no property called text; its choice is read through currentText.
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return combo->currentText();
    const QVariant v = o->property("text");
    return v.isValid() ? v.toString() : QString();
}
} // namespace

void WriteIncomeReport(TextPrinter& p)
{
    const SharedState& s = State();
    const bool fixed = s.ScreenMode == ScreenVariant::IncomeFixedAmount;
    // Under "Fixed Amount" the capital may run out before the term: as many
    // years as the calculation made.
    const int n = fixed ? int(s.RowCount) : RoundToInt16(s.InVals(4));
    const TableHeading heading{
        QStringLiteral("Year         Interest/Growth         Annual Income         Current Value"), Rule(72)};

    SetupPrinter(p);
    p.endLine();
    At(p, 27, QStringLiteral("Retirement Income Calculation"));
    p.endLine();
    p.endLine();
    p.endLine();
    InputLine(p, QStringLiteral("Current Value of your Investments on Retirement"), 51,
              Amount(s.InVals(1), kMoney, 14));
    // Rates start one column further right than amounts at the same width, so the percent sign
    // sticks out and the digits line up: an amount ends in column 64, a rate in 65 with its last
    // digit in 64.
    InputLine(p, QStringLiteral("Annual Interest/Growth Rate (%)"), 52, Rate(s.InVals(2), 14));
    // InVals(3) has two meanings: a monthly amount under the fixed variant, otherwise a
    // percentage. The fixed variant also prints no term, so it has one entry fewer.
    if (fixed) {
        InputLine(p, QStringLiteral("Monthly Amount of Cash Withdrawn"), 51, Amount(s.InVals(3), kMoney, 14));
    } else {
        InputLine(p, QStringLiteral("Annual Income Withdrawn as a (%) of Current Value"), 52, Rate(s.InVals(3), 14));
        InputLine(p, QStringLiteral("Time in Years"), 51, RJ(s.InVals(4), QStringLiteral("###"), 14));
    }
    p.endLine();
    heading(p);

    // The count starts at the line of the first table row. Fixed: 4 lines for the title part, 3
    // entries of 2 lines, 1 empty and 3 of heading make 14, so 15; the fourth entry makes it 17.
    // Adding or removing a line above means changing these numbers.
    PageCounter counter(p, fixed ? 15 : 17, 6, Repeated(heading));
    for (int i = 1; i <= n; ++i) {
        At(p, 2, RJ(s.ValTable(ResultTable::Period, i), QStringLiteral("###"), 3));
        At(p, 17, RJ(s.ValTable(ResultTable::FirstAmount, i), kMoney, 13));
        At(p, 39, RJ(s.ValTable(ResultTable::SecondAmount, i), kMoney, 14));
        At(p, 61, RJ(s.ValTable(ResultTable::Balance, i), kMoney, 13));
        p.endLine();
        counter.lineDone();
    }
    // Columns and widths repeat those of the loop above.
    TotalLine(p, heading.underline, n + 1, {17, 13, 39, 14, 61, 13});
    EndPrintout(p);
}

void WritePlanKReport(TextPrinter& p)
{
    const SharedState& s = State();
    // The row count is taken from the years entered, rounded as in CalculatePlanK, so the total is
    // looked up in the row after the last year.
    const int n = RoundToInt16(s.InVals(8));
    const TableHeading heading{
        QStringLiteral(" Year   Annual Salary   Contributions   Interest/Growth    Current Value"),
        QLatin1Char(' ') + Rule(71)};
    // Unlike Rate, this appends a plain percent sign to the stored figure, so no division by 100
    // is needed.
    auto pct = [](Currency v) { return RightJustify(Format(v, QStringLiteral("###.00")) + QLatin1Char('%'), 14); };

    SetupPrinter(p);
    p.endLine();
    At(p, 25, QStringLiteral("Investment Growth - 401K Plan"));
    p.endLine();
    p.endLine();
    p.endLine();
    InputLine(p, QStringLiteral("Current balance in your 401K account"), 52,
              Amount(s.InVals(1), QStringLiteral("##,,###.00"), 14));
    InputLine(p, QStringLiteral("Your current annual salary"), 52,
              Amount(s.InVals(2), QStringLiteral("##,,###.00"), 14));
    InputLine(p, QStringLiteral("Your annual 401K rate of contribution"), 53, pct(s.InVals(3)));
    InputLine(p, QStringLiteral("The company contribution rate"), 53, pct(s.InVals(4)));
    InputLine(p, QStringLiteral("Estimated rate of annual salary raises"), 53, pct(s.InVals(5)));
    InputLine(p, QStringLiteral("Annual rate of return on your 401K"), 53, pct(s.InVals(6)));
    InputLine(p, QStringLiteral("Estimated rate of annual inflation"), 53, pct(s.InVals(7)));
    InputLine(p, QStringLiteral("The number of years to retirement"), 52, RJ(s.InVals(8), QStringLiteral("###"), 14));
    p.endLine();
    heading(p);

    int start = 25;
    const Currency opening = s.ValTable(ResultTable::Balance, 0);
    // The opening balance, kept in row 0, takes a line of its own above year 1 and moves the start
    // to 26. An opening of 1 or less is not printed, as in the grid.
    if (opening > Currency::fromInt(1)) {
        At(p, 61, RJ(opening, kMoney, 13));
        p.endLine();
        start = 26;
    }
    PageCounter counter(p, start, 6, Repeated(heading));
    for (int i = 1; i <= n; ++i) {
        At(p, 2, RJ(s.ValTable(ResultTable::Period, i), QStringLiteral("###"), 3));
        At(p, 11, RJ(s.ValTable(ResultTable::Salary, i), kMoney, 12));
        At(p, 24, RJ(s.ValTable(ResultTable::FirstAmount, i), kMoney, 14));
        At(p, 44, RJ(s.ValTable(ResultTable::SecondAmount, i), kMoney, 13));
        At(p, 61, RJ(s.ValTable(ResultTable::Balance, i), kMoney, 13));
        p.endLine();
        counter.lineDone();
    }
    TotalLine(p, heading.underline, n + 1, {24, 14, 44, 13, 61, 13});
    EndPrintout(p);
}

// Serves mortgages and loans with one layout; ScreenMode changes only the wording, and a row
// stands for a year or a month. The payment figures and the compounding choice come in as screen
// texts, while the rest is read from State().
void WriteMortgageReport(TextPrinter& p, const MortgageScreenTexts& t)
{
    const SharedState& s = State();
    const bool loan = s.ScreenMode == ScreenVariant::Loan;
    const int n = RoundToInt16(s.InVals(3));
    const TableHeading heading{
        loan ? QStringLiteral("Month         Interest Paid           Principal Paid                Balance")
             : QStringLiteral("Year          Interest Paid           Principal Paid                Balance"),
        Rule(75)};

    SetupPrinter(p);
    p.endLine();
    if (loan)
        At(p, 28, QStringLiteral("Monthly Payments on a Loan"));
    else
        At(p, 32, QStringLiteral(" Mortgage Table"));
    p.endLine();
    p.endLine();
    InputLine(p, loan ? QStringLiteral("Principal Amount of Loan") : QStringLiteral("Amount of Mortgate"), 47,
              Amount(s.InVals(1), QStringLiteral("#####,,###.00"), 14));
    // Width 15 instead of 14 gives the percent sign its own column, so the digits still end level
    // with the amounts.
    InputLine(p, QStringLiteral("Annual Interest Rate (%)"), 47, Rate(s.InVals(2), 15));
    InputLine(p, loan ? QStringLiteral("Term in Months") : QStringLiteral("Term in Years"), 47,
              RJ(s.InVals(3), QStringLiteral("###"), 14));
    InputLine(p, QStringLiteral("Compounding Periods"), 47, RightJustify(t.comperiod, 14));
    InputLine(p, QStringLiteral("Monthly Principal and Interest Payment"), 47, RightJustify(t.monthPI, 14));
    InputLine(p, QStringLiteral("Total of Monthly Payments over One Year"), 47, RightJustify(t.totYear, 14));
    InputLine(p, QStringLiteral("Total of All Payments"), 47, RightJustify(t.allPayments, 14));
    p.endLine();
    heading(p);

    // 3 title lines, 7 entries of 2 lines, 1 empty line and 3 of heading make 21, hence 22.
    PageCounter counter(p, 22, 7, Repeated(heading));
    for (int k = 1; k <= n; ++k) {
        At(p, 2, RJ(s.ValTable(ResultTable::Period, k), QStringLiteral("###"), 3));
        At(p, 15, RJ(s.ValTable(ResultTable::FirstAmount, k), kMoney, 14));
        At(p, 40, RJ(s.ValTable(ResultTable::SecondAmount, k), kMoney, 14));
        At(p, 63, RJ(s.ValTable(ResultTable::Balance, k), kMoney, 14));
        p.endLine();
        counter.lineDone();
    }
    TotalLine(p, heading.underline, n + 1, {15, 14, 40, 14, 63, 14});
    EndPrintout(p);
}

// Searches from the top-level window, so any widget of the screen will do as the argument; null
// gives four empty texts. The values fill the struct by position, so their order must follow its
// members.
MortgageScreenTexts ReadMortgageScreen(QWidget* w)
{
    QWidget* root = w ? w->window() : nullptr;
    return {ControlText(root, "Comperiod"), ControlText(root, "InMonthPI"), ControlText(root, "TotYear"),
            ControlText(root, "AllPayments")};
}

void PrintIncomeReport(QWidget* parent)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Retirement Income Calculation"), WriteIncomeReport);
}

void PrintPlanKReport(QWidget* parent)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Investment Growth - 401K Plan"), WritePlanKReport);
}

// The texts are read once, after the confirmation and before printing starts, so a declined
// printout does not touch the controls.
void PrintMortgageReport(QWidget* parent)
{
    if (!ConfirmPrintout(parent))
        return;
    const MortgageScreenTexts texts = ReadMortgageScreen(parent);
    RunPrintout(parent,
                State().ScreenMode == ScreenVariant::Loan ? QStringLiteral("Monthly Payments on a Loan")
                                                          : QStringLiteral("Mortgage Table"),
                [&texts](TextPrinter& p) { WriteMortgageReport(p, texts); });
}
