#pragma once
// The mortgage and loan arithmetic: the level monthly payment for a nominal
// annual rate compounded g times a year, and the amortisation table, one row
// a year (mortgages) or a month (loans). QtCore only.
#include <QString>
#include <QStringList>
#include <QList>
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

// The compounding choices, in the drop-down's order: the names the
// calculation goes by (English, as in Input::compounding).
QStringList CompoundingList();
// One of those names as the drop-down and the printout show it, in the
// program's language.
QString ShownCompounding(const QString& text);
// Periods a year (g) and months per period (e) of a compounding text;
// g * e is always 12. An unknown text counts as monthly.
void Compounding(const QString& text, int& g, int& e);

// The help text of the mode, lines ending in CR LF.
QString HelpText(Mode m);

// What Calculate works out from the other three of amount, rate, term and
// monthly payment.
enum class Solve { Payment, Amount, Term, Rate };

// A single extra payment, made with the payment of month `month` (months
// count from 1, in both modes).
struct OneOff {
    int month = 0;
    Currency amount;
    bool operator==(const OneOff&) const = default;
};

// Extra payments beyond the monthly payment: a regular amount each month
// from month `from` on, and up to MaxOneOffs single amounts.
struct Extras {
    Currency monthly;
    int from = 1;
    QList<OneOff> oneOffs;
    // Whether any extra is paid at all.
    bool any() const;
    bool operator==(const Extras&) const = default;
};
constexpr int MaxOneOffs = 12;

struct Input {
    Mode mode = Mortgages;
    Currency principal;  // the amount borrowed
    Currency rate;       // percent a year
    Currency term;       // years or months
    QString compounding; // the drop-down's text
    QString currSym;
    // What is worked out, and the monthly payment it is worked out from
    // (solving for the payment, `payment` is not read).
    Solve solve = Solve::Payment;
    Currency payment;
    Extras extras;
};

// The months of the screen's longest term: 600 (50 years) or 480.
int TermLimitMonths(Mode m);
// The messages of the solving: the payment does not cover the first month's
// interest; it needs more months than the screen's term allows; no rate of
// 0 or more makes the payments repay the amount.
QString NeverPaysOffMessage();
QString TooLongMessage(Mode m);
QString NoRateMessage();
// The heading of the extra payments' column.
QString ExtraHeading();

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

// A table with extra payments against the same loan without them: the
// months, the interest and all payments of each, and what the extras save
// (the months, and the shown totals' differences, to the cent).
struct Savings {
    int monthsWith = 0;
    int monthsWithout = 0;
    Currency interestWith;
    Currency interestWithout;
    Currency paidWith;
    Currency paidWithout;
    int monthsSaved() const { return monthsWithout - monthsWith; }
    Currency interestSaved() const;
    Currency paidSaved() const;
};

// What Calculate gives with the solving and the extras: the result the
// screen shows (with the extra payments' column in its grid and its period
// rows' paidIn, the savings lines below the total, and the chart of the
// balance with and without the extras), the input with the solved value in
// its place (the amount to 1/10000, the rate in percent to 1/10000, the
// term in years or months; the payment shown in the first result box), and,
// with extras, the savings.
struct LoanResult {
    CalcResult result;
    Input solved;
    // The monthly rate the table was worked out with: the solved rate in
    // full precision when the rate was solved for.
    double monthlyRate = 0;
    // The months the loan (without the extras) takes.
    int months = 0;
    bool hasExtras = false;
    Savings savings;
};
LoanResult CalculateLoan(const Input& in, SharedState& s);

} // namespace Mortgage
