#include "funds/TransactionCodes.h"

#include <QCoreApplication>

namespace Trans {

namespace {

constexpr Use N = Use::Unused;   // not used: hidden, must be 0
constexpr Use R = Use::Required; // above 0
constexpr Use O = Use::Optional; // any amount

// Each code: its letter; what it asks of price, shares, commission and cash
// dividend; whether its shares are stored negative; its book value; the
// name the lists show, and when.
const Code Codes[] = {
    {QChar(u'B'), {R, R, O, N}, false, BookValue::PriceTimesShares, "Bought  ", NamedWhen::Always},
    {QChar(u'S'), {R, R, O, N}, true, BookValue::PriceTimesShares, "Sold    ", NamedWhen::Always},
    {QChar(u'D'), {R, R, N, N}, false, BookValue::None, "Div. Shares", NamedWhen::BookValueZero},
    {QChar(u'C'), {N, N, N, R}, false, BookValue::MinusDividend, "Cash Div.", NamedWhen::PriceZero},
    {QChar(u'F'), {N, N, R, N}, false, BookValue::Commission, "Fee Cash", NamedWhen::PriceZero},
    {QChar(u'U'), {R, R, N, N}, true, BookValue::None, "Unit Fee", NamedWhen::PricePositive},
};

// The names for the catalogue: the lists show them translated (Shown).
[[maybe_unused]] const char* const ShownNames[] = {
    QT_TRANSLATE_NOOP("FundTableScreen", "Bought  "),    QT_TRANSLATE_NOOP("FundTableScreen", "Sold    "),
    QT_TRANSLATE_NOOP("FundTableScreen", "Div. Shares"), QT_TRANSLATE_NOOP("FundTableScreen", "Cash Div."),
    QT_TRANSLATE_NOOP("FundTableScreen", "Fee Cash"),    QT_TRANSLATE_NOOP("FundTableScreen", "Unit Fee"),
};

} // namespace

const Code* Find(QChar letter)
{
    for (const Code& c : Codes)
        if (c.letter == letter)
            return &c;
    return nullptr;
}

const Code* Find(const QString& code)
{
    return code.size() == 1 ? Find(code.at(0)) : nullptr;
}

bool MovesUnitsOnly(const QString& code)
{
    const Code* c = Find(code);
    return c && c->bookValue == BookValue::None;
}

bool IsSale(const QString& code)
{
    const Code* c = Find(code);
    return c && c->sharesNegated && c->bookValue == BookValue::PriceTimesShares;
}

bool MeetsRule(const QString& code, const Currency (&amounts)[AmountCount])
{
    const Code* c = Find(code);
    if (!c)
        return false;
    const Currency zero;
    for (int a = 0; a < AmountCount; ++a) {
        if (c->use[a] == Use::Required && !(amounts[a] > zero))
            return false;
        if (c->use[a] == Use::Unused && !amounts[a].isZero())
            return false;
    }
    return true;
}

bool Uses(const QString& code, Amount a)
{
    const Code* c = Find(code);
    return c && c->use[a] != Use::Unused;
}

Currency BookValueOf(const Code& c, Currency price, Currency shares, Currency comm, Currency div)
{
    switch (c.bookValue) {
    case BookValue::PriceTimesShares:
        return Product(price, shares) + comm;
    case BookValue::MinusDividend:
        return -div;
    case BookValue::Commission:
        return comm;
    case BookValue::None:
        break;
    }
    return Currency();
}

QString NameOf(const QString& code, Currency price, Currency bookValue)
{
    const Code* c = Find(code);
    if (!c)
        return QString();
    bool named = false;
    switch (c->namedWhen) {
    case NamedWhen::Always:
        named = true;
        break;
    case NamedWhen::PriceZero:
        named = price.isZero();
        break;
    case NamedWhen::PricePositive:
        named = price > Currency();
        break;
    case NamedWhen::BookValueZero:
        named = bookValue.isZero();
        break;
    }
    return named ? QString::fromLatin1(c->name) : QString();
}

QString Shown(const QString& name)
{
    // The names are the lists' English words; the book file and the CSV
    // export keep them so, the record lists and printouts show them in the
    // user's language.
    return name.isEmpty() ? name : QCoreApplication::translate("FundTableScreen", name.toUtf8().constData());
}

} // namespace Trans
