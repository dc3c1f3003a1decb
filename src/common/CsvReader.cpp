/*
 * Turns the bytes of a delimited text file into rows of cells, and guesses how the file was
 * written: encoding, quote, delimiter, decimal mark and date order. GuessDialect judges the layout
 * from the start of the file; DialectText then decodes the whole of it, and Parse splits that text
 * with the dialect's delimiter and quote. The Table keeps the text of its cells in one string, so
 * the views it hands out last no longer than the table. ReadAmount and ReadDate read single cells,
 * and the delimiter and date-order guesses call them, so a change in what they accept also changes
 * those guesses.
 */
#include "common/CsvReader.h"

#include <algorithm>
#include <array>
#include <QStringDecoder>

namespace Csv {

QString EncodingName(Encoding e)
{
    switch (e) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Latin1:
        return QStringLiteral("Latin-1");
    case Encoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    }
    return QString();
}

namespace {

// The size is tested first, so that the comparison cannot read past the end of a short file.
bool StartsWith(const QByteArray& b, const char* prefix, int n)
{
    return b.size() >= n && std::equal(prefix, prefix + n, b.constData());
}

bool HasUtf8Bom(const QByteArray& b)
{
    return StartsWith(b, "\xEF\xBB\xBF", 3);
}

// What Windows puts at the bytes 80..9F; 0 where it puts nothing (the
// byte then stays the Latin-1 character).
constexpr std::array<char16_t, 32> Windows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

// The byte order marks come first, because FF and FE are not valid UTF-8 and such a file would
// otherwise end as Latin-1. Without a mark, a single malformed UTF-8 sequence decides for Latin-1;
// an empty or pure ASCII file gives UTF-8.
Encoding GuessEncoding(const QByteArray& bytes)
{
    if (StartsWith(bytes, "\xFF\xFE", 2))
        return Encoding::Utf16LE;
    if (StartsWith(bytes, "\xFE\xFF", 2))
        return Encoding::Utf16BE;
    if (HasUtf8Bom(bytes))
        return Encoding::Utf8;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder runs only when its result is turned into a QString, so this otherwise unread
    // variable must stay: hasError() has nothing to report before it.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Encoding::Latin1 : Encoding::Utf8;
}

// A byte order mark is taken off only when it belongs to the encoding asked for. Malformed input
// does not fail; it comes out as replacement characters.
QString Decode(const QByteArray& bytes, Encoding e)
{
    switch (e) {
    case Encoding::Utf8: {
        const QByteArray body = HasUtf8Bom(bytes) ? bytes.mid(3) : bytes;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8.decode(body);
    }
    case Encoding::Latin1: {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* out = text.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar b = uchar(bytes.at(i));
            // Byte 80 takes entry 0 and becomes U+20AC; byte 81 finds a 0 and stays U+0081; byte
            // E9 lies outside the table and becomes U+00E9.
            const char16_t w = b >= 0x80 && b <= 0x9F ? Windows1252[b - 0x80] : char16_t(0);
            out[i] = QChar(w ? w : char16_t(b));
        }
        return text;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool le = e == Encoding::Utf16LE;
        const QByteArray bom = le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        const QByteArray body = bytes.startsWith(bom) ? bytes.mid(2) : bytes;
        QStringDecoder dec(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return dec.decode(body);
    }
    }
    return QString();
}

// ------------------------------------------------------------------ table

int Table::cols(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    // A row ends where the next one begins, and the last row ends at the total count of cells.
    // With first cells 0 and 3 and five cells in all, row 0 has three cells and row 1 has two.
    const qint32 next = row + 1 < rows() ? m_rowFirst[size_t(row) + 1] : qint32(m_cellEnd.size());
    return int(next - m_rowFirst[size_t(row)]);
}

// Outside the table the view is null, so a row shorter than the others reads as if filled up with
// empty cells. A bad row needs no test of its own, since cols() gives 0 for it.
QStringView Table::cell(int row, int col) const
{
    if (col < 0 || col >= cols(row))
        return QStringView();
    const size_t idx = size_t(m_rowFirst[size_t(row)]) + size_t(col);
    // The ends form one running list across all rows, so a cell starts where the one before it
    // ended, even when that one is in the row above.
    const qint32 start = idx == 0 ? 0 : m_cellEnd[idx - 1];
    return QStringView(m_chars).mid(start, m_cellEnd[idx] - start);
}

// Counts from 1; 0 means there is no such row. It differs from the row index because blank lines
// make no row and a quoted cell can span several lines.
int Table::line(int row) const
{
    return row >= 0 && row < rows() ? m_lines[size_t(row)] : 0;
}

// A row of delimiters alone is blank, and so is a row that does not exist, as it has no cells to
// look at.
bool Table::blankRow(int row) const
{
    for (int c = 0; c < cols(row); ++c)
        if (!cell(row, c).trimmed().isEmpty())
            return false;
    return true;
}

namespace {
bool IsLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
} // namespace

// Reads the text in one pass, one row for each turn of the outer loop, with i as the read
// position. No input is refused: an unclosed quote runs to the end of the text, and empty text
// gives a table without rows.
Table Parse(QStringView text, QChar delimiter, QChar quote)
{
    Table t;
    const qsizetype n = text.size();
    // The cells never hold more characters than the source, so the buffer does not have to grow
    // during the pass.
    t.m_chars.reserve(n);
    qsizetype i = 0;
    int line = 1;
    // A line end at i: steps over it and counts it.
    auto endLine = [&] {
        if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
        ++line;
    };
    while (i < n) {
        // An empty line makes no row but is still counted, which keeps the line numbers of later
        // rows right. A line of blanks does make a row, with one cell.
        if (IsLineEnd(text[i])) {
            endLine();
            continue;
        }
        // Tested only once another row is known to follow, so a file of exactly MaxRows rows, even
        // with empty lines after them, is not marked as truncated.
        if (t.rows() >= MaxRows) {
            t.m_truncated = true;
            break;
        }
        // Must be noted before the row's cells are added: Table::cols takes this as the index of
        // the row's first cell.
        t.m_rowFirst.push_back(qint32(t.m_cellEnd.size()));
        t.m_lines.push_back(line);
        int cells = 0;
        for (;;) {
            const qsizetype cellStart = t.m_chars.size();
            auto keep = [&](QStringView part) {
                // Text beyond the limit is dropped while the scan goes on, so an overlong cell
                // does not disturb the cells after it.
                const qsizetype room = MaxCellChars - (t.m_chars.size() - cellStart);
                if (room > 0)
                    t.m_chars.append(part.left(room));
            };
            // Looks ahead with j, so that blanks before an opening quote are skipped while those
            // before an unquoted cell are kept. A tab that is the delimiter must stop the search,
            // or empty cells would be swallowed.
            qsizetype j = i;
            while (j < n && (text[j] == QLatin1Char(' ') || text[j] == QLatin1Char('\t')) && text[j] != delimiter)
                ++j;
            if (j < n && text[j] == quote) {
                i = j + 1;
                while (i < n) {
                    const QChar c = text[i];
                    if (c == quote) {
                        // A doubled quote stands for one quote in the text: "a""b" gives a"b. A
                        // single one closes the cell.
                        if (i + 1 < n && text[i + 1] == quote) {
                            keep(text.mid(i, 1));
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A line end inside quotes belongs to the cell.
                    const qsizetype from = i;
                    while (i < n && text[i] != quote && !IsLineEnd(text[i]))
                        ++i;
                    if (i > from) {
                        keep(text.mid(from, i - from));
                        continue;
                    }
                    // Only a line end can stand here: a quote was dealt with above, and any other
                    // character would have given a run.
                    if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
                        keep(text.mid(i, 2));
                        i += 2;
                    } else {
                        keep(text.mid(i, 1));
                        ++i;
                    }
                    // A pair of CR and LF counts as one line, as in endLine.
                    ++line;
                }
            }
            // For an unquoted cell this is the whole cell, and a quote inside it is plain text.
            // After a closing quote it adds what is left before the delimiter: "ab"c gives abc.
            const qsizetype from = i;
            while (i < n && text[i] != delimiter && !IsLineEnd(text[i]))
                ++i;
            keep(text.mid(from, i - from));
            if (cells < MaxColumns) {
                t.m_cellEnd.push_back(qint32(t.m_chars.size()));
                ++cells;
            } else {
                // Takes back the text of a cell beyond MaxColumns. Left in the buffer, it would
                // become the start of the next stored cell, which begins where the last stored one
                // ended.
                t.m_chars.truncate(cellStart);
            }
            // A delimiter is always followed by another cell, even at the end of the text: "a;"
            // gives two cells, the second empty.
            if (i < n && text[i] == delimiter) {
                ++i;
                continue;
            }
            if (i < n)
                endLine();
            break;
        }
        t.m_maxCols = std::max(t.m_maxCols, cells);
    }
    t.m_chars.squeeze();
    return t;
}

// ---------------------------------------------------------------- dialect

namespace {

// How much of the file the guesses look at.
constexpr qsizetype SampleChars = 64 * 1024;
constexpr int SampleRows = 50;

// A longer text is cut at its last line end, so that half a row is not scored; without a line end
// the plain cut stands. The result is a view into `text`, which has to outlive it.
QStringView Sample(const QString& text)
{
    if (text.size() <= SampleChars)
        return text;
    QStringView s = QStringView(text).left(SampleChars);
    const qsizetype lastEnd = std::max(s.lastIndexOf(QLatin1Char('\n')), s.lastIndexOf(QLatin1Char('\r')));
    return lastEnd > 0 ? s.left(lastEnd) : s;
}

// "sep=;" on the first line.
std::optional<QChar> SepLine(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && !IsLineEnd(text[end]))
        ++end;
    const QStringView first = text.left(end).trimmed();
    if (first.size() == 5 && first.left(4).compare(QLatin1String("sep="), Qt::CaseInsensitive) == 0) {
        const QChar d = first[4];
        if (d == QLatin1Char(',') || d == QLatin1Char(';') || d == QLatin1Char('\t'))
            return d;
    }
    // A tab is trimmed away with the blanks.
    if (text.left(end).compare(QLatin1String("sep=\t"), Qt::CaseInsensitive) == 0)
        return QLatin1Char('\t');
    // Any other delimiter named there is not taken, and the line stays in the text as an ordinary
    // row.
    return std::nullopt;
}

QStringView AfterFirstLine(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && !IsLineEnd(text[i]))
        ++i;
    if (i < text.size() && text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
        ++i;
    // Without a line end, i + 1 would lie past the end; the limit makes the result empty instead.
    return text.mid(std::min(i + 1, text.size()));
}

// Accepts each delimiter that GuessDialect tries, because the quote is guessed before the
// delimiter is known.
bool IsFieldStart(QStringView s, qsizetype i)
{
    if (i == 0)
        return true;
    const QChar p = s[i - 1];
    return p == QLatin1Char(',') || p == QLatin1Char(';') || p == QLatin1Char('\t') || IsLineEnd(p);
}

QChar GuessQuote(QStringView sample)
{
    int dq = 0, sq = 0;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        if (sample[i] == QLatin1Char('"') && IsFieldStart(sample, i))
            ++dq;
        else if (sample[i] == QLatin1Char('\'') && IsFieldStart(sample, i))
            ++sq;
    }
    // One field opening with a double quote is enough to rule out the single quote. Apostrophes
    // within words, as in don't, were not counted at all.
    return sq > 0 && dq == 0 ? QLatin1Char('\'') : QLatin1Char('"');
}

bool LooksTyped(QStringView cell)
{
    const QStringView t = cell.trimmed();
    if (t.isEmpty())
        return false;
    // Neither the decimal mark nor the date order is known yet, so a cell counts if it reads under
    // either. Year-first dates pass under both orders.
    return ReadAmount(t, DecimalMark::Point) || ReadAmount(t, DecimalMark::Comma)
        || ReadDate(t, DateOrder::DayMonthYear).isValid() || ReadDate(t, DateOrder::MonthDayYear).isValid();
}

struct DelimiterScore {
    int consistent = 0; // rows with the most common count of cells, when that is 2 or more
    int typed = 0;      // cells of those rows that read as a number or a date
    // Compares the members in the order they are declared: `typed` only decides between equal
    // counts of rows, so the order of the two matters.
    auto operator<=>(const DelimiterScore&) const = default;
};

DelimiterScore Score(QStringView sample, QChar delimiter, QChar quote)
{
    const Table t = Parse(sample, delimiter, quote);
    const int rows = std::min(t.rows(), SampleRows);
    // Indexed by the number of cells in a row. Parse stores at most MaxColumns, so the extra place
    // is enough.
    std::array<int, MaxColumns + 1> counts{};
    for (int r = 0; r < rows; ++r)
        ++counts[size_t(t.cols(r))];
    // Starts at 2, since rows of one cell show no use of the delimiter. Rows of 3, 3, 1 and 3
    // cells give a `consistent` of 3.
    const auto mode = std::max_element(counts.begin() + 2, counts.end());
    DelimiterScore s;
    if (*mode == 0)
        return s;
    const int cols = int(mode - counts.begin());
    s.consistent = *mode;
    for (int r = 0; r < rows; ++r)
        if (t.cols(r) == cols)
            for (int c = 0; c < cols; ++c)
                s.typed += LooksTyped(t.cell(r, c)) ? 1 : 0;
    return s;
}

} // namespace

Dialect GuessDialect(const QByteArray& bytes)
{
    Dialect d;
    d.encoding = GuessEncoding(bytes);
    // The guesses need only the start of the file.
    const QString head = Decode(bytes.left(SampleChars * 2), d.encoding);
    // The head has two bytes for each sample character, as UTF-16 needs. In a one-byte encoding it
    // can be twice too long, and is shortened here.
    QStringView sample = Sample(head);
    if (const std::optional<QChar> sep = SepLine(sample)) {
        d.delimiter = *sep;
        d.sepLine = true;
        sample = AfterFirstLine(sample);
    }
    // Must come before the scoring, which parses with this quote, and after the "sep=" line is
    // gone. That line settles the delimiter but not the quote.
    d.quote = GuessQuote(sample);
    if (d.sepLine)
        return d;
    // Among equal scores the first wins: a tab or a semicolon seldom
    // stands inside a cell, a comma often does.
    DelimiterScore best;
    for (QChar c : {QChar(u'\t'), QChar(u';'), QChar(u',')}) {
        const DelimiterScore s = Score(sample, c, d.quote);
        // The strict comparison keeps the earlier one on a tie. The row a;1,5 scores one row and
        // one typed cell with both the semicolon and the comma, so the semicolon stays. If no
        // candidate splits the text, the dialect's default delimiter remains.
        if (s > best) {
            best = s;
            d.delimiter = c;
        }
    }
    return d;
}

QString DialectText(const QByteArray& bytes, const Dialect& d)
{
    QString text = Decode(bytes, d.encoding);
    // The line is tested again, so that a dialect that does not fit these bytes cannot cost the
    // first row of data.
    if (d.sepLine && SepLine(text))
        return AfterFirstLine(text).toString();
    return text;
}

// ---------------------------------------------------------------- numbers

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsSign(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+') || c == QChar(0x2212);
}

bool IsDash(QStringView t)
{
    return t == QLatin1String("-") || t == QStringView(u"\u2013") || t == QStringView(u"\u2014");
}

bool IsGroupChar(QChar c, DecimalMark mark)
{
    if (c == (mark == DecimalMark::Point ? QLatin1Char(',') : QLatin1Char('.')))
        return true;
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('\'')
        || c == QChar(0x2019);
}

// Three capital letters standing for a currency ("USD") at the start or
// the end of `t`.
bool CodeAt(QStringView t, bool front)
{
    if (t.size() < 3)
        return false;
    const QStringView code = front ? t.left(3) : t.right(3);
    for (QChar c : code)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    if (t.size() == 3)
        return true;
    // The neighbour must not be a letter, so USD is taken from "USD100" but not from "USDX".
    const QChar next = front ? t[3] : t[t.size() - 4];
    return !next.isLetter();
}

// Takes a sign and a currency symbol or code off one end of `t`.
bool StripEnd(QStringView& t, bool front, bool& signSeen, bool& negative)
{
    // Kept for one end only, while the sign is shared by both calls: "$5 USD" passes, "-5-" is
    // refused.
    bool currencySeen = false;
    // A sign and a currency, in either order, take two turns; the third trims what is left and
    // catches a second sign. "-USD 5" loses the minus, then the code, then the blank.
    for (int k = 0; k < 3; ++k) {
        t = t.trimmed();
        if (t.isEmpty())
            return true;
        const QChar c = front ? t.front() : t.back();
        if (IsSign(c)) {
            if (signSeen)
                return false;
            signSeen = true;
            negative = c != QLatin1Char('+');
            t = front ? t.mid(1) : t.chopped(1);
        } else if (c.category() == QChar::Symbol_Currency && !currencySeen) {
            currencySeen = true;
            t = front ? t.mid(1) : t.chopped(1);
        } else if (!currencySeen && CodeAt(t, front)) {
            currencySeen = true;
            t = front ? t.mid(3) : t.chopped(3);
        } else {
            break;
        }
    }
    return true;
}

} // namespace

// Tells a cell left empty, or filled with a lone dash, from one that cannot be read: ReadAmount
// returns nothing for both.
bool IsEmptyAmount(QStringView text)
{
    const QStringView t = text.trimmed();
    return t.isEmpty() || IsDash(t);
}

// Takes off parentheses, then signs and currencies at both ends, then reads the digits in whole
// numbers, without floating point. "(1,234.56789)" with a decimal point gives -1234.5679.
std::optional<Currency> ReadAmount(QStringView text, DecimalMark mark)
{
    QStringView t = text.trimmed();
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    bool parens = false;
    if (t.size() >= 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) {
        parens = true;
        t = t.mid(1, t.size() - 2);
    }
    bool signSeen = false, negative = false;
    if (!StripEnd(t, true, signSeen, negative) || !StripEnd(t, false, signSeen, negative))
        return std::nullopt;
    if (parens) {
        // The parentheses are the minus already, so "(-5)" is refused.
        if (signSeen)
            return std::nullopt;
        negative = true;
    }
    t = t.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QChar point = mark == DecimalMark::Point ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype dec = t.indexOf(point);
    if (dec >= 0 && t.indexOf(point, dec + 1) >= 0)
        return std::nullopt;
    const QStringView whole = dec >= 0 ? t.left(dec) : t;
    const QStringView frac = dec >= 0 ? t.mid(dec + 1) : QStringView();
    // One side may be empty, as in ".5" or "5.", but not both.
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    for (QChar c : frac)
        if (!IsAsciiDigit(c))
            return std::nullopt;
    // The whole part: digits, or groups of three after a first of one to three.
    __int128 value = 0;
    int digits = 0;
    QChar group;
    int run = 0;
    bool grouped = false;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QChar c = whole[i];
        if (IsAsciiDigit(c)) {
            ++run;
            // Leading zeros do not count towards the 18 digits. The limit keeps the arithmetic
            // well within 128 bits until the range is tested.
            if (digits > 0 || c != QLatin1Char('0'))
                ++digits;
            if (digits > 18)
                return std::nullopt;
            value = value * 10 + (c.unicode() - '0');
            continue;
        }
        // A separator needs a digit before it and must be the same throughout: "1,234 567" is
        // refused.
        if (!IsGroupChar(c, mark) || run == 0 || (group != QChar() && c != group))
            return std::nullopt;
        if (grouped ? run != 3 : run > 3)
            return std::nullopt;
        group = c;
        grouped = true;
        run = 0;
    }
    // The last group has no separator after it to trigger the test in the loop. This is what
    // refuses "1,5" when the comma is the group mark.
    if (grouped && run != 3)
        return std::nullopt;
    // Four decimals kept, the fifth and the rest rounded, ties to even.
    int64_t kept = 0;
    int roundDigit = -1;
    bool sticky = false;
    for (qsizetype i = 0; i < frac.size(); ++i) {
        const int d = frac[i].unicode() - '0';
        if (i < 4)
            kept = kept * 10 + d;
        else if (i == 4)
            roundDigit = d;
        else if (d != 0)
            sticky = true;
    }
    for (qsizetype i = frac.size(); i < 4; ++i)
        kept *= 10;
    __int128 raw = value * Currency::Scale + kept;
    // 0.00025 stays at 0.0002 and 0.00035 becomes 0.0004, each tie going to the even digit;
    // 0.000251 is past the tie and becomes 0.0003.
    if (roundDigit > 5 || (roundDigit == 5 && (sticky || (raw & 1))))
        ++raw;
    // Tested after rounding, which can itself pass the limit, and before narrowing to 64 bits.
    // Negative amounts have the same bound, so the negation cannot overflow.
    if (raw > INT64_MAX)
        return std::nullopt;
    return Currency::fromRaw(negative ? -int64_t(raw) : int64_t(raw));
}

// Each cell gives at most one vote, by the shape of its digits and marks. Capital letters are
// passed over so that currency codes do no harm. Equal votes, or none, give no answer.
std::optional<DecimalMark> GuessDecimalMark(const QList<QStringView>& cells)
{
    int point = 0, comma = 0;
    for (QStringView cell : cells) {
        QString s;
        bool other = false;
        for (QChar c : cell.trimmed()) {
            if (IsAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char(','))
                s += c;
            else if (c.isLetter() && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
                other = true; // words, not a number
        }
        if (other || s.isEmpty() || !IsAsciiDigit(s.back()))
            continue;
        const qsizetype lastP = s.lastIndexOf(QLatin1Char('.')), lastC = s.lastIndexOf(QLatin1Char(','));
        // With both marks present the later one is the decimal mark: "1.234,56" votes for the
        // comma.
        if (lastP >= 0 && lastC >= 0) {
            (lastP > lastC ? point : comma) += 1;
            continue;
        }
        const QChar sep = lastP >= 0 ? QLatin1Char('.') : QLatin1Char(',');
        const qsizetype last = std::max(lastP, lastC);
        if (last < 0)
            continue;
        const bool sepIsPoint = sep == QLatin1Char('.');
        if (s.count(sep) > 1) {
            // Groups: the other mark is the decimal one.
            (sepIsPoint ? comma : point) += 1;
            continue;
        }
        // "1,234" could be a group or three decimals and gives no vote. "1,5", ",234" and "0,234"
        // cannot be groups and vote for the comma.
        const qsizetype after = s.size() - last - 1;
        const QStringView before = QStringView(s).left(last);
        if (after != 3 || before.isEmpty() || before == QLatin1String("0"))
            (sepIsPoint ? point : comma) += 1;
    }
    if (point == comma)
        return std::nullopt;
    return point > comma ? DecimalMark::Point : DecimalMark::Comma;
}

// ------------------------------------------------------------------ dates

namespace {

bool AllDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!IsAsciiDigit(c))
            return false;
    return true;
}

// Checks nothing: callers must pass digits only, and here pass no more than four, so the int
// cannot overflow.
int Number(QStringView s)
{
    int v = 0;
    for (QChar c : s)
        v = v * 10 + (c.unicode() - '0');
    return v;
}

// A time of day after the date: "10:30", "10:30:00.000Z", "10:30 PM", "10:30:00+01:00".
bool IsTime(QStringView s)
{
    if (s.isEmpty() || !IsAsciiDigit(s.front()) || !s.contains(QLatin1Char(':')))
        return false;
    // Only the characters are checked, not the values, because ReadDate drops the time.
    for (QChar c : s)
        if (!IsAsciiDigit(c) && !QStringView(u":. APMapmZz+-").contains(c))
            return false;
    return true;
}

int FullYear(QStringView y)
{
    const int v = Number(y);
    if (y.size() == 4)
        return v;
    // 50 to 99 give 1950 to 1999, and 00 to 49 give 2000 to 2049.
    return v >= 50 ? 1900 + v : 2000 + v;
}

} // namespace

// Returns an invalid date for whatever it cannot read; days that are not in the calendar, such as
// 31 February, are caught by QDate. `order` matters only when the year comes last.
QDate ReadDate(QStringView text, DateOrder order)
{
    QStringView t = text.trimmed();
    if (t.isEmpty() || t.size() > 48)
        return QDate();
    qsizetype cut = -1;
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (t[i].isSpace() || (t[i] == QLatin1Char('T') && IsAsciiDigit(t[i - 1]))) {
            cut = i;
            break;
        }
    }
    if (cut > 0) {
        // What follows the date must look like a time, so "2024-01-05 paid" is no date.
        if (!IsTime(t.mid(cut + 1).trimmed()))
            return QDate();
        t = t.left(cut);
    }
    if (t.size() == 8 && AllDigits(t))
        return QDate(Number(t.left(4)), Number(t.mid(4, 2)), Number(t.mid(6, 2)));
    qsizetype s1 = 0;
    while (s1 < t.size() && IsAsciiDigit(t[s1]))
        ++s1;
    if (s1 == t.size())
        return QDate();
    const QChar sep = t[s1];
    if (sep != QLatin1Char('-') && sep != QLatin1Char('/') && sep != QLatin1Char('.'))
        return QDate();
    // The same separator must stand exactly twice: "1/2-2020" and "1/2/3/4" are refused.
    const qsizetype s2 = t.indexOf(sep, s1 + 1);
    if (s2 < 0 || t.indexOf(sep, s2 + 1) >= 0)
        return QDate();
    const QStringView a = t.left(s1), b = t.mid(s1 + 1, s2 - s1 - 1), c = t.mid(s2 + 1);
    if (!AllDigits(a) || !AllDigits(b) || !AllDigits(c) || b.size() > 2)
        return QDate();
    if (a.size() == 4) {
        if (c.size() > 2)
            return QDate();
        return QDate(Number(a), Number(b), Number(c));
    }
    // Refusing a year at the end under YearMonthDay is what lets GuessDateOrder recognise
    // year-first cells.
    if (a.size() > 2 || (c.size() != 2 && c.size() != 4) || order == DateOrder::YearMonthDay)
        return QDate();
    const int year = FullYear(c);
    // "03/04/2024" is 3 April with the day first and 4 March with the month first.
    return order == DateOrder::DayMonthYear ? QDate(year, Number(b), Number(a)) : QDate(year, Number(a), Number(b));
}

DateOrderGuess GuessDateOrder(const QList<QStringView>& cells)
{
    int dayOnly = 0, monthOnly = 0, both = 0, yearFirst = 0;
    for (QStringView cell : cells) {
        const bool iso = ReadDate(cell, DateOrder::YearMonthDay).isValid();
        if (iso) {
            ++yearFirst;
            continue;
        }
        // "25/12/2024" is valid with the day first only and so is evidence; "03/04/2024" is valid
        // both ways and proves nothing. Cells that are no dates count nowhere.
        const bool dmy = ReadDate(cell, DateOrder::DayMonthYear).isValid();
        const bool mdy = ReadDate(cell, DateOrder::MonthDayYear).isValid();
        if (dmy && mdy)
            ++both;
        else if (dmy)
            ++dayOnly;
        else if (mdy)
            ++monthOnly;
    }
    DateOrderGuess g;
    if (dayOnly + monthOnly + both == 0) {
        // Year first, or no date at all: nothing to ask.
        g.order = yearFirst > 0 ? DateOrder::YearMonthDay : DateOrder::DayMonthYear;
        return g;
    }
    if (dayOnly > 0 && monthOnly == 0) {
        g.order = DateOrder::DayMonthYear;
    } else if (monthOnly > 0 && dayOnly == 0) {
        g.order = DateOrder::MonthDayYear;
    } else {
        // Nothing tells the two orders apart, or the dates disagree.
        g.order = dayOnly >= monthOnly ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
        // The order is then only a preference: the one with more evidence, or day first when both
        // have the same.
        g.ambiguous = true;
    }
    return g;
}

} // namespace Csv
