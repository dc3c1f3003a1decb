#pragma once
// The mortgage and loan arithmetic: the level monthly payment for a nominal
// annual rate compounded g times a year, and the amortisation table, one row
// a year (mortgages) or a month (loans). QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include "calc/CalcResult.h"
#include "common/Currency.h"

struct SharedState;

namespace Mortgage {

enum Mode { Mortgages = 1, Loan = 2 };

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
    Currency principal;  // the amount borrowed
    Currency rate;       // percent a year
    Currency term;       // years or months
    QString compounding; // the drop-down's text
    QString currSym;
};

// The result boxes beside the grid, in the order Calculate gives their texts.
enum Box { MonthPIBox, TotYearBox, AllPaymentsBox };

// The rate a month (i) of the input's nominal rate and compounding. Throws
// CalcError when it is not a finite number.
double MonthlyRate(const Input& in);

// Fills s.ValTable (which must be allocated, rows 0..500) rows 1..K and the
// total row K + 1, and on success RowCount (K) and ChartTitle. The result is
// always a whole grid table, with the texts from row 1 as far as they were
// written (columns 0..3; after a failure only the rows finished before it),
// and the three result boxes' texts; a refused term or a failure gives its
// message, and RowCount 0. On success it holds the table of years or months
// (interest, principal repaid, balance; the amount borrowed as its start)
// and its chart of the balance at the start of each.
CalcResult Calculate(const Input& in, SharedState& s);

} // namespace Mortgage
