#pragma once
// The capital required calculation: the equal yearly investment, made at the
// start of every year, that grows to the capital wanted, and the year table
// it produces (ValTable rows 1..n, the total row n + 1, and the grid texts).
#include <QList>
#include <QString>
#include <QStringList>

struct SharedState;

namespace Capital {

inline const QString Caption = QStringLiteral("Amount of Annual Investment Required");
inline const QString ChartTitle = QStringLiteral("Investment value at end of each Year");
inline const QString YearLimitMessage = QStringLiteral("Wrong entry, 100 Years limit.");
inline const QString WrongEntryMessage = QStringLiteral("Wrong entry, try again");
inline const QString WrongEntryTitle = QStringLiteral("Help");

constexpr int MaxYears = 100;
constexpr int InitialGridRows = 25;

} // namespace Capital

struct CapitalResult {
    enum Status { Done, YearLimit, WrongEntry };
    Status status = Done;
    // Row count the grid takes for this term.
    int gridRows = Capital::InitialGridRows;
    // Grid rows 1.. as written, four texts each; after a failure only the
    // rows written before it.
    QList<QStringList> body;
};

// Reads InVals(1) capital wanted, (2) rate in percent, (3) years and CurrSym;
// fills ValTable, RowCount (the term, or 0 when the calculation failed) and
// ChartTitle. ValTable must be allocated with rows up to 101.
CapitalResult CalculateCapital(SharedState& s);
