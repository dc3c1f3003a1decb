#pragma once
// The mortgage and loan arithmetic: the level monthly payment for a nominal
// annual rate compounded g times a year, and the amortisation table, one row
// a year (mortgages) or a month (loans). QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/Currency.h"

namespace Mortgage {

enum Mode { Mortgages = 1, Loan = 2 };

// The mode a number selects: 2 is the loan screen, anything else the mortgage screen.
Mode ModeFor(int screenMode);

// Window caption, the texts of the mode-dependent labels, the chart title.
QString Caption(Mode m);
QString AmountLabel(Mode m);
QString TermLabel(Mode m);
QString ChartTitle(Mode m);
QString TermLimitMessage(Mode m);
// Largest term accepted: 50 years or 480 months.
int TermLimit(Mode m);

// Default amount and term, the term list and the grid's first heading.
double DefaultAmount(Mode m);
double DefaultTerm(Mode m);
QStringList TermList(Mode m);
QStringList RateList();
QStringList GridHeadings(Mode m);

// The compounding choices as the drop-down shows them.
QStringList CompoundingList();
// Periods a year (g) and months per period (e) of a compounding text;
// g * e is always 12. An unknown text counts as monthly.
void Compounding(const QString& text, int& g, int& e);

// The help text of the mode, lines ending in CR LF.
QString HelpText(Mode m);

struct Input {
    Mode mode = Mortgages;
    Currency principal;  // InVals(1)
    Currency rate;       // InVals(2), percent
    Currency term;       // InVals(3), years or months
    QString compounding; // the drop-down's text
    QString currSym;
};

struct Result {
    enum Outcome { Done, TermLimit, WrongEntry };
    Outcome outcome = Done;
    QString message;      // the message box's text and title when not Done
    QString messageTitle;

    int gridRows = 25;    // the grid's Rows, heading row included
    // Grid texts from row 1 as far as they were written (columns 0..3);
    // after a failure only the rows finished before it.
    QVector<QStringList> rows;
    QString monthPI;      // InMonthPI
    QString totYear;      // TotYear
    QString allPayments;  // AllPayments
    int rowCount = 0;     // K when Done, else 0

    double monthlyRate = 0; // i
    double payment = 0;     // M
};

// Calculate: fills State().ValTable (which must be allocated, rows 0..500)
// rows 1..K and the total row K + 1, and returns what the screen shows.
// RowCount and ChartTitle are left to the caller.
Result Calculate(const Input& in);

} // namespace Mortgage
