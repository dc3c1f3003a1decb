#pragma once
// What the statement's logic, its file and its report share: the patterns
// the amounts are shown in and the reading of a stored amount. Private to
// src/networth.
#include <QString>
#include "common/SharedState.h"

namespace NetWorth::Parts {

inline const QString AmountPattern = QStringLiteral("####,,###.00");
inline const QString TypedPattern = QStringLiteral("###,,###.00");
inline const QString TotalPattern = QStringLiteral("####,,##0.00");

// A value stored as a number (not a text, not empty).
bool IsNumber(const Mixed& v);
// The amount of a line as a number: an empty amount counts 0.
double AmountOf(const Mixed& v);
// An empty value, as a line without an amount holds.
inline Mixed Empty()
{
    return Mixed();
}
// A line's amount in a pattern: as the amount it counts as in the totals,
// so the line and the total agree to the last cent; an amount too large for
// that is shown from the number itself.
QString AmountShown(double v, const QString& pattern);

} // namespace NetWorth::Parts
