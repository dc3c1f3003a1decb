#pragma once
// Number patterns, plain conversions, reading a text as a number, and the
// small text helpers every entry field uses.
#include <functional>
#include <QString>
#include "common/Currency.h"

// A pattern is an integer part of '#', '0' and ',' characters, optionally a
// period with 2..4 zeros, optionally a final '%'. "#" writes no leading zero
// (0 in "###.00" is ".00"); two commas in a row group by thousands and never scale.
QString Format(Currency value, const QString& pattern);
// A double is first taken to 15 significant digits.
QString Format(double value, const QString& pattern);

// Without a pattern: as few decimals as needed, no grouping (1 -> "1", 2.5 -> "2.5").
QString PlainText(Currency value);
// The label conversion: a blank before a number that is not negative (5 -> " 5").
QString LabelNumber(double value);

// At least n characters: blanks in front of a shorter text; a longer text is
// returned whole, so an amount never loses digits.
QString RightJustify(const QString& text, int n);

// Key filters: 8 and 127 pass; digits pass; the decimal filter also passes
// '.' (46). Anything else becomes 0 and sounds the beep.
int FilterDigitKey(int code);
int FilterDecimalKey(int code);

// The system beep; the screens install QApplication::beep, tests may count.
void Beep();
void SetBeepHandler(std::function<void()> handler);

// The reading rule: blanks, tabs and line feeds are ignored anywhere; an
// optional sign, then digits with at most one period; reading stops at the
// first character that does not fit. A text that does not start with a
// number reads as 0. A number too large for a double reads as the largest
// double (of its sign), which is too large for any amount.
double ReadNumber(const QString& text);

// What an entry field keeps in InVals for a number too large for an amount:
// the largest amount of its sign, so arithmetic with it overflows. The field
// itself reports the entry as too large, and Calculate refuses it.
Currency TooLargeEntry(bool negative);
// An entered amount, unchanged; one kept as too large throws CalcError, for
// the calculations that would not overflow with it (a ratio of amounts).
Currency CheckedEntry(Currency v);

// Re-reading an entry field's own text: its prefix (the currency symbol) at
// the start, its "%" suffix and the "," group separators are ignored, then
// the reading rule applies. A text starting with a letter still reads as 0.
double ReadFieldNumber(const QString& text, const QString& prefix);
