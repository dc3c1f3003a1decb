#include "funds/FundView.h"

#include <limits>
#include "common/Dates.h"
#include "common/SharedState.h"

namespace FundView {

Currency Product(Currency a, Currency b)
{
    const __int128 p = __int128(a.raw()) * __int128(b.raw());
    const __int128 scale = Currency::Scale;
    __int128 q = p / scale;
    __int128 rem = p % scale;
    if (rem < 0) {
        rem += scale;
        --q;
    }
    if (2 * rem > scale || (2 * rem == scale && (q & 1)))
        ++q;
    if (q > std::numeric_limits<int64_t>::max() || q < -std::numeric_limits<int64_t>::max())
        throw CalcError("overflow");
    return Currency::fromRaw(int64_t(q));
}

void SetTransName()
{
    SharedState& s = State();
    const int r = s.CurIdx;
    const QString code = s.RecTags(0, r).toString();
    const Currency price = s.ValTable(1, r);
    const Currency book = s.ValTable(5, r);
    if (code == QLatin1String("B"))
        s.TransName = QStringLiteral("Bought  ");
    else if (code == QLatin1String("S"))
        s.TransName = QStringLiteral("Sold    ");
    else if (code == QLatin1String("F") && price.isZero())
        s.TransName = QStringLiteral("Fee Cash");
    else if (code == QLatin1String("U") && price > Currency())
        s.TransName = QStringLiteral("Unit Fee");
    else if (code == QLatin1String("C") && price.isZero())
        s.TransName = QStringLiteral("Cash Div.");
    else if (code == QLatin1String("D") && book.isZero())
        s.TransName = QStringLiteral("Div. Shares");
}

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
    const QString code = s.RecTags(0, row).toString();
    if (code == QLatin1String("U") || code == QLatin1String("D"))
        return Product(s.ValTable(1, row), s.ValTable(2, row));
    return Currency();
}

int FundOf(int row)
{
    const Currency f = State().ValTable(0, row);
    // Fund numbers are whole numbers; anything else belongs to no fund.
    if (f.raw() % Currency::Scale != 0)
        return 0;
    const int64_t n = f.raw() / Currency::Scale;
    return (n < 0 || n > 31) ? 0 : int(n);
}

bool RecordShown(int row)
{
    const SharedState& s = State();
    if (s.NameTable(1, s.SelFund) == QLatin1String("31"))
        return true;
    return FundOf(row) == s.SelFund;
}

} // namespace FundView
