#pragma once
// The six transaction codes of a fund record and everything that depends on
// the code: which amounts a record of that code uses and which it must
// leave at zero, the sign its shares are kept with, how its book value is
// worked out and the name the record lists show for it. The record entry
// screen, the fund book and the record lists all read this one table.
// QtCore only.
#include <QString>
#include "common/Currency.h"

namespace Trans {

// The amounts of a record, in the order of the entry boxes.
enum Amount { Price = 0, Shares = 1, Commission = 2, CashDividend = 3, AmountCount = 4 };

// What a code asks of one amount.
enum class Use {
    Unused,   // the box is hidden and the amount must be 0
    Required, // the amount must be above 0
    Optional, // any amount (a commission of a trade may be 0)
};

enum class BookValue {
    None,             // units received or given up: no cash changes hands
    PriceTimesShares, // price x stored shares (negative when sold) + commission
    MinusDividend,    // cash received: - cash dividend
    Commission,       // cash paid: the commission
};

// When the record lists name a record of this code (a record of a code
// whose amounts do not fit it keeps the name shown before it).
enum class NamedWhen { Always, PriceZero, PricePositive, BookValueZero };

struct Code {
    QChar letter;
    Use use[AmountCount];
    bool sharesNegated; // the shares are stored negative (given up)
    BookValue bookValue;
    const char* name; // as the record lists show it
    NamedWhen namedWhen;
};

// The code of a record ("B"), or nullptr for a text that is no code
// (codes are single capital letters, compared exactly).
const Code* Find(const QString& code);
const Code* Find(QChar letter);

// Whether the amounts meet the code's rule: every required amount above 0,
// every unused one 0. An unknown code meets no rule.
bool MeetsRule(const QString& code, const Currency (&amounts)[AmountCount]);

// Units received or given up with no cash changing hands (dividend shares,
// unit fees): the codes whose book value is always 0.
bool MovesUnitsOnly(const QString& code);
// Shares sold: the one code whose shares go out for cash. Its book value is
// cash received, so it never counts towards what was paid for a fund.
bool IsSale(const QString& code);

// Whether a record of `code` uses the amount (an unknown code uses none).
bool Uses(const QString& code, Amount a);

// The record's book value from its stored amounts (the shares already
// carrying their sign). Throws CalcError when it does not fit an amount.
Currency BookValueOf(const Code& c, Currency price, Currency shares, Currency comm, Currency div);

// The name the record lists show for a stored record, or an empty text
// when the code or its amounts fit no name.
QString NameOf(const QString& code, Currency price, Currency bookValue);

// A name of NameOf as the record lists and printouts show it, in the
// user's language.
QString Shown(const QString& name);

} // namespace Trans
