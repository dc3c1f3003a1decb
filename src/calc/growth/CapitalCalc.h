#pragma once
// The capital required calculation: the equal yearly investment, made at the
// start of every year, that grows to the capital wanted, and the year table
// it produces (ValTable rows 1..n, the total row n + 1, and the grid texts).
#include <QList>
#include <QString>
#include <QStringList>
#include "calc/CalcResult.h"
#include "common/Currency.h"

struct SharedState;

namespace Capital {

inline const QString Caption = QStringLiteral("Amount of Annual Investment Required");
inline const QString ChartTitle = QStringLiteral("Investment value at end of each Year");
inline const QString YearLimitMessage = QStringLiteral("Wrong entry, 100 Years limit.");
inline const QString WrongEntryMessage = QStringLiteral("Wrong entry, try again");
inline const QString WrongEntryTitle = QStringLiteral("Help");

// One of the texts above as the user sees it, in the program's language.
QString Shown(const QString& text);

constexpr int MaxYears = 100;
constexpr int InitialGridRows = 25;

struct Input {
    Currency capital; // wanted at the end of the term
    Currency rate;    // percent a year
    Currency years;
    QString currSym;
};

} // namespace Capital

// Fills ValTable, RowCount (the term, or 0 when the calculation failed) and
// ChartTitle; ValTable must be allocated with rows up to 101. The result is
// always a whole grid table, of the rows this term takes; its texts are
// grid rows 1.., four each, and after a failure only the rows written before
// it, with the year limit or the wrong entry as its message. On success it
// holds the year table (the yearly investment as the amount paid in) and
// its chart.
CalcResult CalculateCapital(const Capital::Input& in, SharedState& s);
