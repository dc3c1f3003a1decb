#pragma once
// Reading the fund book for display: a record's transaction name, its date
// as the user writes dates, its dividend-share value, and which records the
// chosen fund shows. Logic only (no widgets).
#include <QString>
#include "common/Currency.h"
#include "common/Tables.h"

namespace FundView {

// A record's date in the user's short date; a date kept as text is read in
// the short date order first, and shown as it stands when it is no date.
QString DateText(const Mixed& v);

// Price x shares for codes "U" and "D" (negative for "U"), 0 otherwise.
Currency DivShareValue(int row);

// The fund number a record belongs to (ValTable column 0).
int FundOf(int row);

// Whether record `row` belongs to the display of fund SelFund: every record
// when the chosen entry is the all-records pair ("31"), else the records of
// that fund.
bool RecordShown(int row);

} // namespace FundView
