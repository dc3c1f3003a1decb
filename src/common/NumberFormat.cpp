/*
 * Turns amounts and doubles into patterned text and reads typed or stored text back as doubles.
 * Either kind of value first becomes a Decimal, a digit string with a power of ten, so Render
 * rounds and groups on text and not in binary. Render builds the English form and swaps the marks
 * at the end. Reading runs the other way: ReadFieldNumber strips the field's decoration,
 * ReadTypedNumber turns the style's marks into the plain period form, and ReadNumber parses that.
 * Overloads without a style take the shared g_style.
 */
#include "common/NumberFormat.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// value = (neg ? -1 : 1) * digits * 10^exp, digits a decimal integer text.
struct Decimal {
    bool neg = false;
    std::string digits;
    int exp = 0;
};

struct Pattern {
    bool leadingZero = false; // integer part ends with '0'
    bool grouped = false;
    int decimals = 0;
    bool percent = false;
};

// The percent sign is chopped first so it is not counted as a decimal. "#,##0.00%" gives percent,
// grouped, a leading zero and 2 decimals; the number of '#' characters has no effect, so a pattern
// never pads or cuts the integer part.
Pattern ParsePattern(const QString& p)
{
    Pattern r;
    QString s = p;
    if (s.endsWith(QLatin1Char('%'))) {
        r.percent = true;
        s.chop(1);
    }
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? s : s.left(dot);
    if (dot >= 0)
        r.decimals = s.size() - dot - 1;
    r.grouped = intPart.contains(QLatin1Char(','));
    r.leadingZero = intPart.endsWith(QLatin1Char('0'));
    return r;
}

NumberStyle g_style = NumberStyle::English;

// Works on its own copy of the digits: raises the power for a percent, brings it to exactly -d,
// then splits the last d digits off as the fraction. 0.075 with "0.00%" comes in as 750 * 10^-4,
// becomes 750 * 10^-2 and prints as 7.50%.
QString Render(Decimal v, const QString& pattern, NumberStyle style)
{
    const Pattern p = ParsePattern(pattern);
    if (p.percent)
        v.exp += 2;
    const int d = p.decimals;
    // Round to d decimals, a half away from zero.
    if (v.exp < -d) {
        // 2.345 at two decimals is 23450 with exponent -4, so cut is 2, the first dropped digit is
        // 5 and 234 rounds up to 235, printed 2.35. The zeros put in front leave at least one
        // digit after the cut.
        const size_t cut = size_t(-d - v.exp);
        if (v.digits.size() < cut + 1)
            v.digits.insert(0, cut + 1 - v.digits.size(), '0');
        const bool up = v.digits[v.digits.size() - cut] >= '5';
        // Erased rather than resized: the digits only ever get shorter here.
        v.digits.erase(v.digits.size() - cut);
        if (up) {
            int i = int(v.digits.size()) - 1;
            // Nines turn to 0 as the carry moves left; when it runs off the front a new 1 is put
            // there, so 999 becomes 1000.
            while (i >= 0 && v.digits[size_t(i)] == '9')
                v.digits[size_t(i--)] = '0';
            if (i < 0)
                v.digits.insert(0, 1, '1');
            else
                ++v.digits[size_t(i)];
        }
        v.exp = -d;
    } else if (v.exp > -d) {
        v.digits.append(size_t(v.exp + d), '0');
        v.exp = -d;
    }
    if (v.digits.size() < size_t(d))
        v.digits.insert(0, size_t(d) - v.digits.size(), '0');
    std::string ip = v.digits.substr(0, v.digits.size() - size_t(d));
    const std::string fp = v.digits.substr(v.digits.size() - size_t(d));
    const size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? std::string() : ip.substr(nz);
    // Judged after rounding, so -0.001 with "0.00" prints 0.00 without a minus.
    const bool isZero = ip.empty() && fp.find_first_not_of('0') == std::string::npos;
    if (ip.empty() && p.leadingZero)
        ip = "0";
    if (p.grouped && ip.size() > 3) {
        std::string g;
        const size_t lead = ip.size() % 3;
        for (size_t i = 0; i < ip.size(); ++i) {
            // Adding 3 before taking `lead` away keeps the unsigned sum from wrapping when i is
            // below lead. For 1234567 lead is 1, so commas go in before positions 1 and 4:
            // 1,234,567.
            if (i > 0 && (i + 3 - lead) % 3 == 0)
                g.push_back(',');
            g.push_back(ip[i]);
        }
        ip = g;
    }
    std::string out;
    if (v.neg && !isZero)
        out.push_back('-');
    out += ip;
    if (d > 0) {
        out.push_back('.');
        out += fp;
    }
    if (p.percent)
        out.push_back('%');
    QString r = QString::fromLatin1(out.c_str());
    if (style != NumberStyle::English) {
        // Both marks at once: the digits never hold either.
        for (QChar& ch : r) {
            if (ch == QLatin1Char(','))
                ch = GroupMark(style);
            else if (ch == QLatin1Char('.'))
                ch = DecimalMark(style);
        }
    }
    return r;
}

Decimal FromCurrency(Currency c)
{
    Decimal d;
    const int64_t raw = c.raw();
    d.neg = raw < 0;
    // The magnitude of INT64_MIN does not fit in int64_t.
    const unsigned long long mag = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                           : static_cast<unsigned long long>(raw);
    d.digits = std::to_string(mag);
    d.exp = -4;
    return d;
}

// Fourteen decimals in scientific form are 15 significant digits, which drops the binary noise
// before Render rounds: 1.005, stored slightly below itself, becomes 100500000000000 with exponent
// -14 and gives 1.01 at two decimals. An infinity or NaN becomes 0.
Decimal FromDouble(double v)
{
    Decimal d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    const char* s = buf;
    if (*s == '-') {
        d.neg = true;
        ++s;
    }
    if (*s < '0' || *s > '9') { // inf, nan
        d.digits = "0";
        return d;
    }
    while (*s && *s != 'e') {
        if (*s != '.')
            d.digits.push_back(*s);
        ++s;
    }
    d.exp = (*s == 'e' ? std::atoi(s + 1) : 0) - 14;
    return d;
}

std::function<void()>& BeepHandler()
{
    static std::function<void()> h;
    return h;
}

} // namespace

NumberStyle CurrentNumberStyle()
{
    return g_style;
}

void SetNumberStyle(NumberStyle style)
{
    g_style = style;
}

QChar DecimalMark(NumberStyle style)
{
    return style == NumberStyle::English ? QLatin1Char('.') : QLatin1Char(',');
}

QChar GroupMark(NumberStyle style)
{
    switch (style) {
    case NumberStyle::DotComma:
        return QLatin1Char('.');
    case NumberStyle::BlankComma:
        return QLatin1Char(' ');
    case NumberStyle::English:
        break;
    }
    return QLatin1Char(',');
}

QString NumberStyleName(NumberStyle style)
{
    return QStringLiteral("1") + GroupMark(style) + QStringLiteral("234") + DecimalMark(style) +
           QStringLiteral("56");
}

bool NumberStyleFromName(const QString& name, NumberStyle* style)
{
    for (NumberStyle s : {NumberStyle::English, NumberStyle::DotComma, NumberStyle::BlankComma}) {
        if (name == NumberStyleName(s)) {
            *style = s;
            return true;
        }
    }
    return false;
}

NumberStyle NumberStyleForLocale(QChar decimal, QChar group)
{
    if (decimal != QLatin1Char(','))
        return NumberStyle::English;
    if (group == QLatin1Char('.'))
        return NumberStyle::DotComma;
    if (group.isSpace() || group == QChar(0x202F) || group == QChar(0x2009))
        return NumberStyle::BlankComma;
    // A decimal comma with another grouping (an apostrophe, none): the
    // period groups, as most such readers expect.
    return NumberStyle::DotComma;
}

QString Format(Currency value, const QString& pattern, NumberStyle style)
{
    return Render(FromCurrency(value), pattern, style);
}

QString Format(double value, const QString& pattern, NumberStyle style)
{
    return Render(FromDouble(value), pattern, style);
}

QString Format(Currency value, const QString& pattern)
{
    return Format(value, pattern, g_style);
}

QString Format(double value, const QString& pattern)
{
    return Format(value, pattern, g_style);
}

// Four decimals show an amount exactly. Trimming the zeros stops at the period, so 10.0000 becomes
// "10." and then 10, not 1; the style's own mark therefore goes in last.
QString PlainText(Currency value)
{
    // Year numbers and counts are whole, the same in every style; a
    // fraction (a term of 2.5 years) takes the style's decimal mark.
    QString s = Format(value, QStringLiteral("0.0000"), NumberStyle::English);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), DecimalMark(g_style));
    return s;
}

QString LabelNumber(double value)
{
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), DecimalMark(g_style));
    return value < 0 ? s : QLatin1Char(' ') + s;
}

QString RightJustify(const QString& text, int n)
{
    if (text.size() >= n)
        return text;
    return QString(n - text.size(), QLatin1Char(' ')) + text;
}

void SetBeepHandler(std::function<void()> handler)
{
    BeepHandler() = std::move(handler);
}

void Beep()
{
    if (BeepHandler())
        BeepHandler()();
}

int FilterDigitKey(int code)
{
    if (code == 8 || code == 127 || (code >= '0' && code <= '9'))
        return code;
    Beep();
    return 0;
}

int FilterDecimalKey(int code)
{
    // Tested first, since the digit filter would beep and refuse the mark. A second mark in the
    // same field is not stopped here.
    if (code == DecimalMark(g_style).unicode())
        return code;
    return FilterDigitKey(code);
}

double ReadNumber(const QString& text)
{
    std::string s;
    bool seenDigit = false, seenDot = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n'))
            continue;
        const char c = ch.toLatin1();
        // A sign counts only while nothing has been kept, so "5-3" reads as 5. An 'e' ends the
        // reading like other letters, so "1e5" is 1 and no exponent reaches from_chars.
        if (s.empty() && (c == '-' || c == '+')) {
            s.push_back(c);
            continue;
        }
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            s.push_back(c);
        } else if (c == '.' && !seenDot) {
            seenDot = true;
            s.push_back(c);
        } else {
            break;
        }
    }
    // Covers an empty text, a lone sign and a lone period; past this point s has a first character
    // to look at. The sign is then taken off by hand because from_chars accepts no leading '+'.
    if (!seenDigit)
        return 0.0;
    // Locale-free: the period is always the decimal point here.
    bool neg = false;
    size_t start = 0;
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        start = 1;
    }
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(s.data() + start, s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: a whole part beyond its range reads
        // as the largest double, which no amount holds, so the calculation
        // reports it; a fraction below its smallest step reads as 0.
        const size_t point = s.find('.', start);
        const std::string whole = s.substr(start, point == std::string::npos ? std::string::npos : point - start);
        v = whole.find_first_not_of('0') == std::string::npos ? 0.0 : std::numeric_limits<double>::max();
    }
    return neg ? -v : v;
}

// The negative one is -most, not the int64_t minimum, so the two are exact opposites; CheckedEntry
// recognises them by comparing with both.
Currency TooLargeEntry(bool negative)
{
    const int64_t most = std::numeric_limits<int64_t>::max();
    return Currency::fromRaw(negative ? -most : most);
}

Currency CheckedEntry(Currency v)
{
    if (v == TooLargeEntry(false) || v == TooLargeEntry(true))
        throw CalcError("too large");
    return v;
}

double ReadTypedNumber(const QString& text, NumberStyle style)
{
    if (style == NumberStyle::English) {
        QString t = text;
        return ReadNumber(t.remove(QLatin1Char(',')));
    }
    QString t;
    t.reserve(text.size());
    // One pass, so a period made from a comma is not dropped as a group mark: "1.234,56" becomes
    // 1234.56. A second comma becomes a second period, where ReadNumber stops, so "1,5,7" reads as
    // 1.5.
    for (const QChar ch : text) {
        // The period groups in both comma styles, as the comma does in the
        // English one; the blank style's own mark is a blank, which the
        // reading rule ignores, or a no-break space.
        if (ch == QLatin1Char('.') || ch == QChar(0x00A0))
            continue;
        t.append(ch == QLatin1Char(',') ? QLatin1Char('.') : ch);
    }
    return ReadNumber(t);
}

double ReadTypedNumber(const QString& text)
{
    return ReadTypedNumber(text, g_style);
}

double ReadFieldNumber(const QString& text, const QString& prefix)
{
    return ReadFieldNumber(text, prefix, g_style);
}

// Blanks go first so that the prefix and the percent sign are found at the ends; the prefix goes
// before the marks are read, as it may hold one itself. In the English style "-$ 1,234.50" with
// the prefix "$ " becomes "-1,234.50" and reads as -1234.5. A percent is not divided: "7.5%" gives
// 7.5.
double ReadFieldNumber(const QString& text, const QString& prefix, NumberStyle style)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.remove(QLatin1Char('\t'));
    t.remove(QLatin1Char('\n'));
    const QString p = prefix.trimmed();
    if (!p.isEmpty()) {
        if (t.startsWith(p))
            t.remove(0, p.size());
        else if (t.startsWith(QLatin1Char('-')) && t.mid(1).startsWith(p))
            t.remove(1, p.size());
    }
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return ReadTypedNumber(t, style);
}
