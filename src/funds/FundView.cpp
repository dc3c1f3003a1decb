/*
 * Reads single records of the shared fund book for display and changes nothing in it. RecordShown
 * relies on FundOf, which turns an unusable fund number into 0.
 */
#include "funds/FundView.h"

#include <limits>
#include "common/Dates.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/TransactionCodes.h"

namespace FundView {

QString DateText(const Mixed& v)
{
    if (!v.isValid())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return ShortDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return ShortDate(v.toDateTime().date());
    const QString text = v.toString();
    const QDate d = ReadShortDate(text);
    return d.isValid() ? ShortDate(d) : text;
}

Currency DivShareValue(int row)
{
    const SharedState& s = State();
    if (Trans::MovesUnitsOnly(s.RecTags(Col::Tag::Code, row).toString()))
        return Product(s.ValTable(Col::Rec::Price, row), s.ValTable(Col::Rec::Shares, row));
    return Currency();
}

int FundOf(int row)
{
    const Currency f = State().ValTable(Col::Rec::Fund, row);
    // Fund numbers are whole numbers; anything else belongs to no fund.
    if (f.raw() % Currency::Scale != 0)
        return 0;
    const int64_t n = f.raw() / Currency::Scale;
    // 31 still passes, while -1 and 32 give 0; the check comes before the cast, so a huge number
    // cannot be cut down to a valid one.
    return (n < 0 || n > 31) ? 0 : int(n);
}

bool RecordShown(int row)
{
    const SharedState& s = State();
    // Tests the number text of the chosen entry, not SelFund itself, so the all-records pair may
    // stand at another index.
    if (s.NameTable(Col::Fund::Number, s.SelFund) == QLatin1String("31"))
        return true;
    return FundOf(row) == s.SelFund;
}

} // namespace FundView
