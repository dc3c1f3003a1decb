#pragma once
// The texts the record entry screen shows in its boxes and messages, shared
// by its files (RecordEntry.cpp, RecordEntryKeys.cpp).
#include <QDate>
#include <QString>
#include "common/Currency.h"
#include "common/Dates.h"
#include "common/NumberFormat.h"

namespace EntryText {

inline const QString AmountPattern = QStringLiteral("####,,##0.0000");
// The most characters an amount box takes.
constexpr int AmountMaxLength = 13;

// Today in the user's short date: the example of a date that reads.
inline QString Today()
{
    return ShortDate(QDate::currentDate());
}

// An amount as a box shows it; 0 shows as an empty box.
inline QString Amount(Currency v)
{
    return v.isZero() ? QString() : Format(v, AmountPattern);
}

} // namespace EntryText
