#pragma once
// The annual compound rate finder: one comparison entry per calculation,
// from a purchase cost, a present or future value and a term in years.
#include <QList>
#include <QString>
#include <QStringList>
#include "calc/CalcResult.h"
#include "common/Currency.h"
#include "common/PrintColumns.h"

struct SharedState;

namespace Compound {

inline const QString Caption = QStringLiteral("Find Annual Compound Rate");
inline const QString ChartTitle = QStringLiteral("Annual compound growth comparisons");
inline const QString YearLimitMessage = QStringLiteral("Wrong entry, 60 Years limit.");
inline const QString MissingFiguresMessage = QStringLiteral("All three boxes must contain figures");
inline const QString EntryLimitMessage = QStringLiteral("Limit of 22 entries");
inline const QString WrongEntryMessage = QStringLiteral("Wrong entry, try again");
inline const QString HelpTitle = QStringLiteral("Help");

// One of the texts above as the user sees it, in the program's language.
QString Shown(const QString& text);

constexpr int MaxYears = 60;
constexpr int MaxEntries = 22;
// Entries 1..12 print on the first page (PrintHeads(1)), the rest on the second.
constexpr int FirstPageEntries = 12;

struct Input {
    Currency cost;  // purchase cost
    Currency value; // present or future value
    Currency term;  // years
    QString name;   // optional
    QString currSym;
};

} // namespace Compound

// Annual compound rate as a fraction (0.148698 for 14.8698%): the rate at
// which `cost` grows to `value` in `term` years. A quotient that is not a
// finite number throws CalcError.
double AnnualCompoundRate(Currency cost, Currency value, Currency term);
// Total gain or loss over the period, as a fraction of the cost.
double TotalGain(Currency cost, Currency value);

// Everything one entry shows, prints and charts, computed before any of it
// is written, so an entry that fails leaves no trace.
struct CompoundEntry {
    QStringList gridRow;  // columns 0..5
    QString chartLabel;   // NameTable(ResultTable::ChartLabel, k)
    Currency chartValue;  // FundTotals(ResultTable::ChartValue, k): the annual rate in percent
    int printElement = 1; // PrintHeads element the block goes to
    QString printBlock;   // appended to it
    // What the block is made of: the name (may be empty) and the figures of
    // its line in CompoundColumns.
    QString printName;
    PrintColumns::Line printFigures;
};

// The columns of the entries' printed lines: term, cost, value, annual rate
// and total rate.
PrintColumns CompoundColumns();
// The printed block of `e`: its name line when it has a name, its figures in
// `columns` (fitted to every entry printed with it), the rule.
QString CompoundPrintBlock(const CompoundEntry& e, const PrintColumns& columns);

// Composes entry number k. Throws CalcError when a result does not fit.
CompoundEntry ComposeCompoundEntry(Currency cost, Currency value, Currency term, const QString& name, int k,
                                   const QString& currSym);

// The checks in order (60-year limit, all three figures, 22 entries), then
// the entry: RowCount advanced, the chart label and value in NameTable and
// FundTotals, the printed block in PrintHeads, and the entry itself in
// `added` (when given). The result is the entry's grid row, with the entry's
// number as its firstRow; an entry refused or whose arithmetic fails changes
// nothing and gives only its message.
CalcResult AddCompoundEntry(const Compound::Input& in, SharedState& s, CompoundEntry* added = nullptr);

// The chart of the entries made: their labels and annual rates in percent,
// the value axis "Gain %".
ChartPoints CompoundChart(const QList<CompoundEntry>& entries);
