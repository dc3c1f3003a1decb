#pragma once
// Number patterns, plain conversions, reading a text as a number, and the
// small text helpers every entry field uses.
#include <functional>
#include <QString>
#include "common/Currency.h"

// How numbers are shown and typed: the decimal mark and the thousands mark.
// English "1,234.56" is the default; "1.234,56" and "1 234,56" (a plain
// blank: every font, printer and 8-bit text has it, and the reading rule
// already ignores blanks, so a shown amount reads back as it stands).
// Files always keep the period and no grouping, whatever the style.
enum class NumberStyle { English, DotComma, BlankComma };

// The program-wide style the patterns and the entry fields use.
NumberStyle CurrentNumberStyle();
void SetNumberStyle(NumberStyle style);
QChar DecimalMark(NumberStyle style);
QChar GroupMark(NumberStyle style);
// The style's name as stored and offered: "1,234.56", "1.234,56", "1 234,56".
QString NumberStyleName(NumberStyle style);
// The style a name stands for; false when the name is none of them.
bool NumberStyleFromName(const QString& name, NumberStyle* style);
// The style that suits a locale: "1.234,56" where it groups with a period,
// "1 234,56" where it groups with a blank of any kind and writes a decimal
// comma, English otherwise.
NumberStyle NumberStyleForLocale(QChar decimal, QChar group);

// A pattern is an integer part of '#', '0' and ',' characters, optionally a
// period with 2..4 zeros, optionally a final '%'. "#" writes no leading zero
// (0 in "###.00" is ".00"); two commas in a row group by thousands and never scale.
// The marks are the current style's.
QString Format(Currency value, const QString& pattern);
// A double is first taken to 15 significant digits.
QString Format(double value, const QString& pattern);
// The same in a given style.
QString Format(Currency value, const QString& pattern, NumberStyle style);
QString Format(double value, const QString& pattern, NumberStyle style);

// Without a pattern: as few decimals as needed, no grouping (1 -> "1", 2.5 -> "2.5",
// "2,5" in the comma styles).
QString PlainText(Currency value);
// The label conversion: a blank before a number that is not negative (5 -> " 5");
// a fraction takes the style's decimal mark.
QString LabelNumber(double value);

// At least n characters: blanks in front of a shorter text; a longer text is
// returned whole, so an amount never loses digits.
QString RightJustify(const QString& text, int n);

// Key filters: 8 and 127 pass; digits pass; the decimal filter also passes
// the current style's decimal mark ('.' (46) in the English style). Anything
// else becomes 0 and sounds the beep.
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
// This is the files' reading: the period is always the decimal point.
double ReadNumber(const QString& text);

// A number the user typed, read in the given style: the mark that is not
// the style's decimal mark groups and is ignored wherever it stands (so in
// the comma styles a lone "1.5" reads 15, as "1,5" reads 15 in the English
// style), the decimal mark is the decimal point, then the reading rule
// applies. In the blank style a no-break space groups too.
double ReadTypedNumber(const QString& text, NumberStyle style);
double ReadTypedNumber(const QString& text);

// What an entry field keeps in InVals for a number too large for an amount:
// the largest amount of its sign, so arithmetic with it overflows. The field
// itself reports the entry as too large, and Calculate refuses it.
Currency TooLargeEntry(bool negative);
// An entered amount, unchanged; one kept as too large throws CalcError, for
// the calculations that would not overflow with it (a ratio of amounts).
Currency CheckedEntry(Currency v);

// Re-reading an entry field's own text: its prefix (the currency symbol) at
// the start, its "%" suffix and the style's group marks are ignored, then
// the style's decimal mark is read as the point. A text starting with a
// letter still reads as 0.
double ReadFieldNumber(const QString& text, const QString& prefix);
double ReadFieldNumber(const QString& text, const QString& prefix, NumberStyle style);
