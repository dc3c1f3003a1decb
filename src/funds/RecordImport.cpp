/*
 * Turns the rows of a delimited text file into fund records or fund prices for the book kept in
 * the shared state, and writes the book's records out as such a file. GuessSettings works out the
 * dialect, the header row, the column of each field, the decimal mark and the date order, and
 * these Settings then steer the reading of each row. MakePreview and MakePricePreview read the
 * table against the book without changing it and gather what would be added or set and what is
 * left out, with the reasons. PreviewLines and PricePreviewLines put that result into words.
 * ApplyImport and ApplyPrices then write it to the shared state, so a preview has to come first,
 * and ApplyImport refuses one whose fund and record counts no longer match the book.
 */
#include "funds/RecordImport.h"

#include <QCoreApplication>
#include <algorithm>
#include <QHash>
#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/TransactionCodes.h"

namespace Import {

// These names stay in English here; LineReader::amount passes them through translate when it puts
// one into a message. FieldCount is no field and gives an empty string.
QString FieldName(Field f)
{
    switch (f) {
    case Date:
        return QStringLiteral("Date");
    case Fund:
        return QStringLiteral("Fund");
    case Type:
        return QStringLiteral("Type");
    case Shares:
        return QStringLiteral("Shares");
    case Price:
        return QStringLiteral("Price");
    case Commission:
        return QStringLiteral("Commission");
    case Amount:
        return QStringLiteral("Amount");
    case FieldCount:
        break;
    }
    return QString();
}

// A price file needs two fields. A records file has all seven, in this order.
QVector<Field> FieldsOf(Kind k)
{
    if (k == Kind::Prices)
        return {Fund, Price};
    return {Date, Fund, Type, Shares, Price, Commission, Amount};
}

// ------------------------------------------------------------------ words

namespace {

// The literals are read as Latin-1, so a word with letters outside that set cannot be written
// here.
QStringList Words(std::initializer_list<const char*> list)
{
    QStringList w;
    for (const char* s : list)
        w << QString::fromLatin1(s);
    return w;
}

} // namespace

// Each list stands at the index its code has in Codes, since CodeForWord answers with Codes[i] for
// a match in words[i]. A change in the order of one needs the same change in the other.
TypeWords DefaultTypeWords()
{
    TypeWords w;
    w.words[0] = Words({"bought", "buy", "purchase", "purchased", "b"});
    w.words[1] = Words({"sold", "sell", "sale", "s"});
    w.words[2] = Words(
        {"reinvested dividend", "dividend shares", "div. shares", "dividend reinvestment", "reinvest dividend", "d"});
    w.words[3] = Words({"dividend", "cash dividend", "cash div.", "c"});
    w.words[4] = Words({"fee", "charge", "fee cash", "f"});
    w.words[5] = Words({"unit fee", "management fee", "u"});
    return w;
}

// Two words are the same when their normal forms are equal. "Cash  Div.:" becomes "cash div": the
// final ":" goes first, then the ".", while a point inside a word, as in "div. shares", stays.
QString NormalWord(QStringView word)
{
    QString w = word.toString().simplified().toLower();
    while (!w.isEmpty() && (w.endsWith(QLatin1Char('.')) || w.endsWith(QLatin1Char(':'))))
        w.chop(1);
    // Trimmed again because taking the ":" off "fee :" leaves a blank at the end.
    return w.trimmed();
}

// The whole cell has to equal a word; "bought 10" finds nothing. An empty result means unknown.
// When a word stands under two codes, the one earlier in Codes wins, a case WordOfTwoCodes can
// find beforehand.
QString CodeForWord(const TypeWords& w, QStringView word)
{
    const QString n = NormalWord(word);
    if (n.isEmpty())
        return QString();
    for (size_t i = 0; i < Codes.size(); ++i)
        for (const QString& candidate : w.words[i])
            if (NormalWord(candidate) == n)
                return QString(QLatin1Char(Codes[i]));
    return QString();
}

QString WordsText(const QStringList& words)
{
    return words.join(QStringLiteral(", "));
}

// Reads back what WordsText joins. Since the comma parts the words, no word can hold one. Empty
// parts and exact repeats are dropped, but "Buy, buy" keeps both, as this comparison minds the
// case.
QStringList WordsFromText(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString w = part.simplified();
        if (!w.isEmpty() && !out.contains(w))
            out << w;
    }
    return out;
}

// Gives back the word as it is written in the later list, so that it can be shown, or an empty
// string when no word stands under two codes. A word repeated within one code's list is no clash.
QString WordOfTwoCodes(const TypeWords& w)
{
    QHash<QString, size_t> seen;
    for (size_t i = 0; i < Codes.size(); ++i) {
        for (const QString& word : w.words[i]) {
            const QString n = NormalWord(word);
            if (n.isEmpty())
                continue;
            const auto it = seen.constFind(n);
            if (it != seen.cend() && *it != i)
                return word;
            seen.insert(n, i);
        }
    }
    return QString();
}

// ------------------------------------------------------------ the layout

namespace {

// The header words of each field, best first.
struct Synonyms {
    Field field;
    // A word's place in this list becomes its rank in Rank, so moving a word changes which column
    // wins.
    QStringList words;
};

// The order of the entries counts twice: PriceSynonyms takes the fund words from index 1, and
// MatchHeader settles equal ranks in one column by it.
const QVector<Synonyms>& RecordSynonyms()
{
    static const QVector<Synonyms> s = {
        {Date,
         Words({"date", "trade date", "transaction date", "trans date", "txn date", "activity date", "run date",
                "process date", "posting date", "value date", "settlement date", "settle date"})},
        {Fund,
         Words({"fund", "fund name", "security", "security name", "name", "investment", "investment name", "company",
                "stock", "holding", "instrument", "symbol", "ticker", "ticker symbol"})},
        {Type,
         Words({"type", "action", "transaction", "transaction type", "trans type", "activity", "activity type", "code",
                "transaction code", "operation"})},
        {Shares,
         Words({"quantity", "qty", "units", "shares", "number of shares", "no of shares", "share quantity",
                "number of units"})},
        {Price,
         Words({"price", "unit price", "share price", "price per share", "price per unit", "nav", "execution price"})},
        {Commission,
         Words({"commission", "commissions", "fee", "fees", "charges", "charge", "fees and commissions",
                "commission and fees", "brokerage"})},
        {Amount,
         Words({"amount", "cash amount", "cash dividend", "dividend", "net amount", "total", "total amount", "value",
                "net value", "proceeds", "book value"})},
    };
    return s;
}

const QVector<Synonyms>& PriceSynonyms()
{
    // Index 1 is the Fund entry of RecordSynonyms; both kinds of file share its words.
    static const QVector<Synonyms> s = {
        {Fund, RecordSynonyms()[1].words},
        {Price,
         Words({"price", "current price", "last price", "closing price", "close", "last", "nav", "unit price",
                "share price", "market price", "quote"})},
    };
    return s;
}

// A column name as compared: lower case, no parts in brackets, no signs or
// currency symbols, blanks simplified, no final "." or ":".
QString NormalHeader(QStringView text)
{
    QString out;
    // Counts the open brackets, so nested ones are dropped whole: "Price (CAD)" becomes "price". A
    // bracket that is not closed drops the rest of the name.
    int depth = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            // Held at 0 so that a stray closing bracket does not cancel the next opening one,
            // whose text would then be kept.
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth > 0)
            continue;
        // Other signs become blanks instead of vanishing, so "Trade-Date" gives "trade date" and
        // not one joined word. The point stays, and NormalWord takes it off at the end.
        if (c.isLetterOrNumber() || c == QLatin1Char('.'))
            out += c.toLower();
        else
            out += QLatin1Char(' ');
    }
    return NormalWord(out);
}

// How well a column name fits a field: the synonym's place, 100 more when
// the name only holds it among other words; -1 when it does not fit.
int Rank(const QString& header, const QStringList& words)
{
    // All the words are tried for an exact match before any is looked for inside the name. "unit
    // price" therefore ranks 1 for Price by its own entry, not 100 for holding "price".
    for (int i = 0; i < words.size(); ++i)
        if (header == words[i])
            return i;
    // The blanks around both make it match whole words: "renamed" does not hold "name". "No. of
    // Shares" keeps its point, misses "no of shares" and ranks 103 through "shares".
    const QString padded = QLatin1Char(' ') + header + QLatin1Char(' ');
    for (int i = 0; i < words.size(); ++i)
        if (padded.contains(QLatin1Char(' ') + words[i] + QLatin1Char(' ')))
            return 100 + i;
    return -1;
}

// The fields a row's names give (field -> column), best fits first.
std::array<int, FieldCount> MatchHeader(const Csv::Table& t, int row, Kind kind)
{
    // Collects every pair of column and field that fits, sorts the pairs by rank and gives them
    // out from the best down. Fields without a column stay at -1.
    const QVector<Synonyms>& syn = kind == Kind::Prices ? PriceSynonyms() : RecordSynonyms();
    struct Candidate {
        int rank;
        int col;
        Field field;
    };
    QVector<Candidate> all;
    for (int c = 0; c < t.cols(row); ++c) {
        const QString h = NormalHeader(t.cell(row, c));
        if (h.isEmpty())
            continue;
        for (const Synonyms& s : syn) {
            const int r = Rank(h, s.words);
            if (r >= 0)
                all.append({r, c, s.field});
        }
    }
    // The sort has to be stable: on equal ranks the column further left wins, since the pairs were
    // added column by column.
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::array<int, FieldCount> column;
    column.fill(-1);
    QVector<bool> used(t.cols(row), false);
    for (const Candidate& c : all) {
        // A field gets one column and a column serves one field. "Transaction Date" ranks 2 for
        // Date and 102 for Type; once it is the date it can no longer become the type. With both
        // "Trade Date" (1) and "Settlement Date" (10), the trade date is taken and the other
        // column is left over.
        if (column[c.field] >= 0 || used[c.col])
            continue;
        column[c.field] = c.col;
        used[c.col] = true;
    }
    return column;
}

int Matched(const std::array<int, FieldCount>& column)
{
    return int(std::count_if(column.begin(), column.end(), [](int c) { return c >= 0; }));
}

// Either mark will do, because this is asked before the file's decimal mark is known.
bool ReadsAsNumber(QStringView cell)
{
    return Csv::ReadAmount(cell, Csv::DecimalMark::Point) || Csv::ReadAmount(cell, Csv::DecimalMark::Comma);
}

// Tries all three orders, as the file's own date order is guessed only later, from the column
// found with this test.
bool ReadsAsDate(QStringView cell)
{
    return Csv::ReadDate(cell, Csv::DateOrder::DayMonthYear).isValid()
        || Csv::ReadDate(cell, Csv::DateOrder::MonthDayYear).isValid()
        || Csv::ReadDate(cell, Csv::DateOrder::YearMonthDay).isValid();
}

// How many rows the guesses look at.
constexpr int HeaderRowsLooked = 20;
// GuessFromContent counts rows that are not blank towards this limit; GuessColumns takes it as a
// plain span of rows, blank ones included.
constexpr int GuessRows = 500;

// The columns of a file without names, from what the cells hold.
void GuessFromContent(const Csv::Table& t, Kind kind, Settings& s)
{
    // Without a header this is row 0. A header row whose names matched nothing is still stepped
    // over.
    const int first = FirstDataRow(s);
    const int cols = t.maxCols();
    // Counters per column. One cell may count in several of them, so the tests below also rule out
    // the kinds a column must not be.
    QVector<int> filled(cols), dates(cols), numbers(cols), types(cols);
    int looked = 0;
    for (int r = first; r < t.rows() && looked < GuessRows; ++r) {
        if (t.blankRow(r))
            continue;
        ++looked;
        for (int c = 0; c < cols; ++c) {
            const QStringView cell = t.cell(r, c).trimmed();
            // Empty cells are left out of the shares below: a commission column filled in 3 of 100
            // rows is judged by those 3 cells.
            if (cell.isEmpty())
                continue;
            ++filled[c];
            dates[c] += ReadsAsDate(cell) ? 1 : 0;
            numbers[c] += ReadsAsNumber(cell) ? 1 : 0;
            types[c] += CodeForWord(s.words, cell).isEmpty() ? 0 : 1;
        }
    }
    QVector<bool> used(cols, false);
    auto take = [&](Field f, int c) {
        s.column[f] = c;
        used[c] = true;
    };
    // True when at least this percentage of a column's filled cells fit; 8 of 10 meets 80, since
    // 800 >= 800. An empty column fits nothing, which the first test sees to, as 0 >= 0 would
    // pass.
    auto most = [&](const QVector<int>& n, int c, int percent) {
        return filled[c] > 0 && n[c] * 100 >= filled[c] * percent;
    };
    // The order of these steps matters. Dates are taken first, then the type, and the fund after
    // both, because a column of type words is also text that is neither number nor date and would
    // pass the fund's looser test.
    if (kind == Kind::Records) {
        for (int c = 0; c < cols && s.column[Date] < 0; ++c)
            if (!used[c] && most(dates, c, 80))
                take(Date, c);
        // Half is enough here, so a column still counts as the type when some of its words are not
        // in the lists yet.
        for (int c = 0; c < cols && s.column[Type] < 0; ++c)
            if (!used[c] && most(types, c, 50) && !most(numbers, c, 50))
                take(Type, c);
    }
    // The first text column left over becomes the fund. For a price file this is the first step,
    // and a date column is kept out by the test on dates.
    for (int c = 0; c < cols && s.column[Fund] < 0; ++c)
        if (!used[c] && filled[c] > 0 && !most(numbers, c, 50) && !most(dates, c, 50))
            take(Fund, c);
    // Number columns cannot be told apart by their content, so they are given out from left to
    // right in this order. With 100, 12.50 and 9.95 in a row they become shares, price and
    // commission, and the amount stays without a column.
    const QVector<Field> numeric = kind == Kind::Records ? QVector<Field>{Shares, Price, Commission, Amount}
                                                         : QVector<Field>{Price};
    int next = 0;
    for (int c = 0; c < cols && next < numeric.size(); ++c) {
        // A column that reads as dates is passed over even when its cells also read as numbers.
        if (used[c] || !most(numbers, c, 80) || most(dates, c, 80))
            continue;
        take(numeric[next++], c);
    }
}

// True for a row of two cells or more in which each one holds text that is neither a number nor a
// date. A title alone in its row is refused by the count, and a row with a gap by its empty cell.
bool LooksLikeNames(const Csv::Table& t, int row)
{
    if (t.cols(row) < 2)
        return false;
    for (int c = 0; c < t.cols(row); ++c) {
        const QStringView cell = t.cell(row, c).trimmed();
        if (cell.isEmpty() || ReadsAsNumber(cell) || ReadsAsDate(cell))
            return false;
    }
    return true;
}

} // namespace

Csv::Table ReadTable(const QByteArray& bytes, const Csv::Dialect& d)
{
    const QString text = Csv::DialectText(bytes, d);
    return Csv::Parse(text, d.delimiter, d.quote);
}

// A headerRow of -1 means there is no header, which makes row 0 the first row of data.
int FirstDataRow(const Settings& s)
{
    return s.headerRow + 1;
}

// Falls back to a number counted from 1 when there is no header or its cell is empty: column index
// 2 gives "Column 3".
QString ColumnName(const Csv::Table& t, const Settings& s, int c)
{
    if (s.headerRow >= 0) {
        const QString name = t.cell(s.headerRow, c).toString().simplified();
        if (!name.isEmpty())
            return name;
    }
    return QCoreApplication::translate("CsvMapping", "Column %1").arg(c + 1);
}

// Works from the headerRow, the dialect and the type words already in s, and sets the columns, the
// decimal mark and the date order anew, dropping earlier choices. A headerRow outside the table is
// set back to -1.
void GuessColumns(const Csv::Table& t, Kind kind, Settings& s)
{
    s.column.fill(-1);
    if (s.headerRow >= 0 && s.headerRow < t.rows())
        s.column = MatchHeader(t, s.headerRow, kind);
    else
        s.headerRow = -1;
    // One matched name is enough to keep the header's result; the content is then not used to fill
    // the fields still missing.
    if (Matched(s.column) == 0)
        GuessFromContent(t, kind, s);

    // The decimal mark from the amount columns (every cell but dates when
    // none is known); a semicolon file writes a decimal comma.
    const int first = FirstDataRow(s);
    const int last = std::min(t.rows(), first + GuessRows);
    QList<QStringView> cells;
    bool anyAmount = false;
    for (Field f : {Shares, Price, Commission, Amount})
        anyAmount = anyAmount || s.column[f] >= 0;
    // Only the columns taken as amounts are asked when there are any, so that points and commas in
    // names or dates do not sway the guess.
    for (int r = first; r < last; ++r) {
        if (anyAmount) {
            for (Field f : {Shares, Price, Commission, Amount})
                if (s.column[f] >= 0)
                    cells << t.cell(r, s.column[f]);
        } else {
            for (int c = 0; c < t.cols(r); ++c)
                if (c != s.column[Date] && !ReadsAsDate(t.cell(r, c)))
                    cells << t.cell(r, c);
        }
    }
    const std::optional<Csv::DecimalMark> mark = Csv::GuessDecimalMark(cells);
    s.decimal = mark ? *mark
                     : (s.dialect.delimiter == QLatin1Char(';') ? Csv::DecimalMark::Comma : Csv::DecimalMark::Point);

    // These values stand when the file has no date column.
    s.dateOrder = Csv::DateOrder::YearMonthDay;
    s.dateOrderAmbiguous = false;
    if (s.column[Date] >= 0) {
        QList<QStringView> dates;
        // Not limited to GuessRows: dates such as 03/04/2024 leave day and month open, and the
        // first number above 12 may come late in the file.
        for (int r = first; r < t.rows(); ++r)
            if (!t.blankRow(r))
                dates << t.cell(r, s.column[Date]);
        const Csv::DateOrderGuess g = Csv::GuessDateOrder(dates);
        s.dateOrder = g.order;
        s.dateOrderAmbiguous = g.ambiguous;
    }
}

void GuessLayout(const Csv::Table& t, Kind kind, Settings& s)
{
    // The header: the row among the first whose names fit the most fields
    // (two at least); else a first row of names above rows that hold
    // numbers or dates.
    int best = -1, bestMatched = 1;
    // With the strict comparison the earlier of two equally good rows stays the header. Starting
    // bestMatched at 1 is what asks for two fields, so a title row that happens to hold the word
    // "fund" is not taken.
    for (int r = 0; r < std::min(t.rows(), HeaderRowsLooked); ++r) {
        const int m = Matched(MatchHeader(t, r, kind));
        if (m > bestMatched) {
            best = r;
            bestMatched = m;
        }
    }
    // Row 1 must not look like names as well, since then nothing sets row 0 apart from the rows
    // under it.
    if (best < 0 && t.rows() >= 2 && LooksLikeNames(t, 0) && !LooksLikeNames(t, 1))
        best = 0;
    s.headerRow = best;
    GuessColumns(t, kind, s);
}

// The dialect has to come first, as the table the other guesses look at is parsed with it.
Settings GuessSettings(const QByteArray& bytes, Kind kind)
{
    Settings s;
    s.dialect = Csv::GuessDialect(bytes);
    GuessLayout(ReadTable(bytes, s.dialect), kind, s);
    return s;
}

// --------------------------------------------------------------- records

namespace {

// A text as it is quoted in a reason: at most 40 characters.
QString Quoted(QStringView t)
{
    QString s = t.trimmed().toString();
    // 37 characters and the three points make the 40.
    if (s.size() > 40)
        s = s.left(37) + QStringLiteral("...");
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A fund's name as the book keeps it: blanks simplified, no control
// characters, and no double quote (the book file has no escape for one; a
// name typed on the entry screen has it turned into an apostrophe too).
QString BookName(QStringView cell)
{
    // Names from the file and names from the book both pass through here before they are compared.
    // The case is kept, so "ABC Fund" and "Abc Fund" are two funds.
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c.isHighSurrogate() && i + 1 < cell.size() && cell[i + 1].isLowSurrogate()) {
            // A character beyond the first 65536 (an emoji): kept when printable.
            const char32_t u = QChar::surrogateToUcs4(c, cell[i + 1]);
            if (QChar::isPrint(u)) {
                out += c;
                out += cell[i + 1];
            }
            // Steps over the second half of the pair whether or not the character was kept;
            // otherwise it would be looked at again alone.
            ++i;
        } else if (c == QLatin1Char('"')) {
            out += QLatin1Char('\'');
        } else if (c.isSpace()) {
            // Asked before isPrint because tabs and line breaks are not printable: "A", a tab and
            // "B" give "A B" and not "AB".
            out += QLatin1Char(' ');
        } else if (c.isPrint() && !c.isSurrogate()) {
            // Half a surrogate pair standing alone is dropped.
            out += c;
        }
    }
    return out.simplified();
}

// An amount written exactly, as few decimals as needed ("105", "-2.5").
QString AmountText(Currency c)
{
    const int64_t raw = c.raw();
    // The size is worked out unsigned, because negating the smallest int64_t as a signed number
    // would overflow.
    const uint64_t mag = raw < 0 ? 0ULL - uint64_t(raw) : uint64_t(raw);
    QString s = QString::number(mag / uint64_t(Currency::Scale));
    uint64_t frac = mag % uint64_t(Currency::Scale);
    if (frac != 0) {
        // Filled up to four digits before the zeros at the end go, or the zeros in front would be
        // lost: a raw value of 1050500 leaves a rest of 500, which becomes "0500" and then "05",
        // giving "105.05".
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return raw < 0 ? QLatin1Char('-') + s : s;
}

// Words the refusal of MeetsCodeRule without checking anything itself, so a change to that rule
// needs its text changed here too.
QString RuleText(const QString& code)
{
    const char c = code.isEmpty() ? 0 : char(code.at(0).unicode());
    switch (c) {
    case 'B':
        return QCoreApplication::translate("CsvMapping", "a purchase needs a price and shares above 0");
    case 'S':
        return QCoreApplication::translate("CsvMapping", "a sale needs a price and shares above 0");
    case 'D':
        return QCoreApplication::translate("CsvMapping", "dividend shares need a price and shares above 0");
    case 'C':
        return QCoreApplication::translate("CsvMapping", "a cash dividend needs an amount above 0");
    case 'F':
        return QCoreApplication::translate("CsvMapping", "a fee needs an amount above 0");
    case 'U':
        return QCoreApplication::translate("CsvMapping", "a unit fee needs a price and shares above 0");
    default:
        break;
    }
    return QCoreApplication::translate("CsvMapping", "the record rules refuse it");
}

Currency Abs(Currency c)
{
    return c < Currency() ? -c : c;
}

// A line that read as a record and is not in the book already. Its index in lines is what
// Move::candidate and overdrawn refer to.
struct Candidate {
    NewRecord rec;
    // The line's index in lines, which keeps the file's order among moves of the same day and
    // direction.
    int order = 0;
    int bookFund = 0; // the fund of the book it goes to, 0 for a new one
    Currency stored;  // the shares as stored (negative when they go out)
    bool dropped = false;
};

// A book record's or a line's key for the duplicate rule.
QString RecordKey(int fund, const QString& code, const QDate& d, Currency price, Currency shares, Currency comm,
                  Currency div)
{
    // Built from raw integers, so amounts match exactly or not at all. The shares go in with the
    // sign they are stored with: a sale of 10 at 12.5 in fund 3 gives
    // "3|S|2024-03-05|125000|-100000|0|0". The book value is left out.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(fund)
        .arg(code, d.toString(Qt::ISODate))
        .arg(price.raw())
        .arg(shares.raw())
        .arg(comm.raw())
        .arg(div.raw());
}

// The book's funds by name as compared (a later fund of the same name wins,
// as the entry screen's list chooses it).
QHash<QString, int> BookFunds()
{
    const SharedState& st = State();
    QHash<QString, int> funds;
    // Funds count from 1, which leaves 0 free to mean "not in the book". insert replaces an
    // earlier fund of the same name.
    for (int n = 1; n <= st.RowCount; ++n)
        if (st.NameTable.inBounds(Col::Fund::Name, n))
            funds.insert(BookName(st.NameTable(Col::Fund::Name, n)), n);
    return funds;
}

// Gives the cells of one row by field. It holds references, so the table and the settings must
// outlive it.
class LineReader {
public:
    LineReader(const Csv::Table& t, const Settings& s, int row) : m_t(t), m_s(s), m_row(row) {}

    // A field without a column gives an empty view, so a missing column is treated like an empty
    // cell.
    QStringView cell(Field f) const
    {
        const int c = m_s.column[f];
        return c >= 0 ? m_t.cell(m_row, c) : QStringView();
    }

    // An amount cell: 0 when empty; false (with the reason) when it does not read.
    bool amount(Field f, Currency& out, QString& why) const
    {
        const QStringView t = cell(f);
        if (Csv::IsEmptyAmount(t)) {
            out = Currency();
            return true;
        }
        // When this fails, out is left as it was and why names the cell and the field.
        const std::optional<Currency> v = Csv::ReadAmount(t, m_s.decimal);
        if (!v) {
            why = QCoreApplication::translate("CsvMapping", "unreadable number %1 in %2")
                      .arg(Quoted(t), QCoreApplication::translate("CsvMapping", qPrintable(FieldName(f))));
            return false;
        }
        out = *v;
        return true;
    }

private:
    const Csv::Table& m_t;
    const Settings& m_s;
    int m_row;
};

// The record a line gives, or the reason it gives none.
bool ReadRecordLine(const Csv::Table& t, const Settings& s, int row, NewRecord& rec, QString& why)
{
    // The checks run in the order date, fund, type, amounts, rule, and the first that fails gives
    // the reason. On failure rec may be partly filled and must not be used.
    const LineReader in(t, s, row);
    rec.line = t.line(row);
    const QStringView dateText = in.cell(Date).trimmed();
    if (dateText.isEmpty()) {
        why = QCoreApplication::translate("CsvMapping", "no date");
        return false;
    }
    rec.date = Csv::ReadDate(dateText, s.dateOrder);
    if (!rec.date.isValid()) {
        why = QCoreApplication::translate("CsvMapping", "unreadable date %1").arg(Quoted(dateText));
        return false;
    }
    rec.fund = BookName(in.cell(Fund));
    if (rec.fund.isEmpty()) {
        why = QCoreApplication::translate("CsvMapping", "no fund name");
        return false;
    }
    Currency shares;
    // When the file has a type column, an empty cell in it refuses the line; the sign of the
    // shares is not used to fill the gap.
    if (s.column[Type] >= 0) {
        const QStringView word = in.cell(Type).trimmed();
        if (word.isEmpty()) {
            why = QCoreApplication::translate("CsvMapping", "no transaction type");
            return false;
        }
        rec.code = CodeForWord(s.words, word);
        if (rec.code.isEmpty()) {
            why = QCoreApplication::translate("CsvMapping", "unknown transaction type %1").arg(Quoted(word));
            return false;
        }
    } else {
        // Without a type, shares that go out are a sale.
        if (!in.amount(Shares, shares, why))
            return false;
        // No shares or 0 count as a purchase here; whether that makes a record is left to the rule
        // below.
        rec.code = shares < Currency() ? QStringLiteral("S") : QStringLiteral("B");
    }
    const Trans::Code* code = Trans::Find(rec.code);
    if (!code) {
        why = QCoreApplication::translate("CsvMapping", "unknown transaction type %1").arg(Quoted(rec.code));
        return false;
    }
    // Only the amounts the code uses are read, as record entry shows only
    // their boxes; the others stay 0.
    Currency price, comm, amount;
    if (code->use[Trans::Price] != Trans::Use::Unused && !in.amount(Price, price, why))
        return false;
    if (code->use[Trans::Shares] != Trans::Use::Unused && !in.amount(Shares, shares, why))
        return false;
    const bool fee = code->bookValue == Trans::BookValue::Commission;
    if ((code->use[Trans::Commission] != Trans::Use::Unused) && !in.amount(Commission, comm, why))
        return false;
    // Some files give a fee in the amount column. A fee with an empty commission and an amount of
    // -25 reads the amount here and is kept below as a commission of 25. When the commission is
    // filled in, the amount is not read and cannot refuse the line.
    const bool needsAmount = code->use[Trans::CashDividend] != Trans::Use::Unused || (fee && comm.isZero());
    if (needsAmount && !in.amount(Amount, amount, why))
        return false;
    // Shares going out are written either way; fees and cash are amounts
    // whatever their sign says about the direction of the cash.
    if (code->sharesNegated)
        shares = Abs(shares);
    comm = Abs(comm);
    if (fee && comm.isZero())
        comm = Abs(amount);
    const Currency div = code->use[Trans::CashDividend] != Trans::Use::Unused ? Abs(amount) : Currency();
    if (code->use[Trans::Shares] == Trans::Use::Unused)
        shares = Currency();
    // Shares of a code that does not negate them still have their sign at this point, so a
    // purchase of -10 reaches the rule as -10 and is not turned into 10.
    if (!MeetsCodeRule(rec.code, price, shares, comm, div)) {
        why = RuleText(rec.code);
        return false;
    }
    try {
        // Called only to see whether it throws; the result is dropped. The shares go in with their
        // stored sign, so the sum tried is the one for the record as it would be kept.
        Trans::BookValueOf(*code, price, code->sharesNegated ? -shares : shares, comm, div);
    } catch (const CalcError&) {
        why = QCoreApplication::translate("CsvMapping", "amounts too large for a record");
        return false;
    }
    // For a sale rec.shares is the positive number; MakePreview works out the stored sign for
    // itself in Candidate::stored.
    rec.price = price;
    rec.shares = shares;
    rec.commission = comm;
    rec.dividend = div;
    return true;
}

QString SharesText(Currency c)
{
    return AmountText(c);
}

} // namespace

// Works in passes: read each line and drop those already in the book, check the shares held over
// time, then count what is left and test the limits. The shared state is only read.
Preview MakePreview(const Csv::Table& t, const Settings& s)
{
    const SharedState& st = State();
    Preview p;
    // ApplyImport compares these two counts with the book to see that it is still the one
    // previewed.
    p.bookFunds = st.RowCount;
    p.bookRecords = st.RecCount;
    p.truncated = t.truncated();
    const QHash<QString, int> funds = BookFunds();

    // The book's records, for the duplicate rule and the shares held.
    QHash<QString, int> inBook;
    // One change in a fund's shares, from the book or from the file, in the form the check by date
    // sorts and adds up.
    struct Move {
        QDate date;
        int out; // 0 in, 1 out
        int fromFile;
        // The record number for the book's moves, the index in lines for the file's; fromFile is
        // compared first, so the two are not mixed.
        int order;
        Currency shares;
        int candidate; // -1 for a book record
    };
    QHash<int, QVector<Move>> moves; // per fund key
    // Asks for the last record and the columns named here. When the tables do not reach that far,
    // the book's records are passed over and inBook and moves start empty.
    const bool bookReadable = st.ValTable.inBounds(Col::Rec::BookValue, st.RecCount)
        && st.RecTags.inBounds(Col::Tag::Date, st.RecCount);
    for (int r = 1; bookReadable && r <= st.RecCount; ++r) {
        const int fund = RecordFund(r);
        const QDate d = RecordDate(r);
        const Currency sh = st.ValTable(Col::Rec::Shares, r);
        // Counts equal records instead of just noting them. With two alike in the book, two such
        // lines of the file are skipped and a third is added.
        inBook[RecordKey(fund, st.RecTags(Col::Tag::Code, r).toString(), d, st.ValTable(Col::Rec::Price, r), sh,
                         st.ValTable(Col::Rec::Commission, r), st.ValTable(Col::Rec::CashDividend, r))] += 1;
        if (!sh.isZero())
            moves[fund].append({d, sh < Currency() ? 1 : 0, 0, r, sh, -1});
    }

    QVector<Candidate> lines;
    QHash<QString, int> newFundKey;
    for (int row = FirstDataRow(s); row < t.rows(); ++row) {
        if (row < 0 || t.blankRow(row))
            continue;
        Candidate c;
        QString why;
        if (!ReadRecordLine(t, s, row, c.rec, why)) {
            p.skipped.append({t.line(row), why});
            continue;
        }
        const Trans::Code* code = Trans::Find(c.rec.code);
        // The sign as the book stores it, needed both for the duplicate key and for the sum of
        // shares held.
        c.stored = code->sharesNegated ? -c.rec.shares : c.rec.shares;
        c.bookFund = funds.value(c.rec.fund, 0);
        // A fund not in the book cannot have records there. Equal lines within the file are not
        // compared with each other, so both stay.
        if (c.bookFund > 0) {
            const QString key = RecordKey(c.bookFund, c.rec.code, c.rec.date, c.rec.price, c.stored, c.rec.commission,
                                          c.rec.dividend);
            auto it = inBook.find(key);
            if (it != inBook.end() && *it > 0) {
                // Uses up one of the book's equal records, so each accounts for one line of the
                // file.
                --*it;
                p.skipped.append(
                    {c.rec.line, QCoreApplication::translate("CsvMapping", "the same record is already in the book")});
                continue;
            }
        }
        c.order = int(lines.size());
        lines.append(c);
    }

    // Shares going out may not pass the shares held on their date: each
    // fund's records in date order, on one day what comes in first.
    for (int i = 0; i < lines.size(); ++i) {
        const Candidate& c = lines[i];
        if (c.stored.isZero())
            continue;
        int key = c.bookFund;
        if (key == 0) {
            auto it = newFundKey.constFind(c.rec.fund);
            if (it == newFundKey.cend())
                it = newFundKey.insert(c.rec.fund, int(newFundKey.size()));
            // Funds still to be created have no number yet. Their keys start at 1000 to keep clear
            // of the book's fund numbers, which therefore have to stay below that.
            key = 1000 + *it;
        }
        moves[key].append({c.rec.date, c.stored < Currency() ? 1 : 0, 1, c.order, c.stored, i});
    }
    // From an index in lines to the reason why that line is refused.
    QHash<int, QString> overdrawn;
    for (auto it = moves.begin(); it != moves.end(); ++it) {
        QVector<Move>& m = *it;
        // The direction is compared before the source, so a purchase from the file counts before a
        // sale of the same day in the book. Within one direction the book's records come first,
        // then the file's lines in their order.
        std::sort(m.begin(), m.end(), [](const Move& a, const Move& b) {
            return std::tie(a.date, a.out, a.fromFile, a.order) < std::tie(b.date, b.out, b.fromFile, b.order);
        });
        Currency held;
        for (const Move& mv : m) {
            // Lines of the file alone can be refused; the book's own records count as they are,
            // even when they take the sum below 0. With 100 held, two sales of 60 leave 40 after
            // the first, and the second is refused with "only 40 are held".
            if (mv.candidate >= 0 && mv.out && held < -mv.shares) {
                const QString have = held > Currency()
                    ? QCoreApplication::translate("CsvMapping", "only %1 are held").arg(SharesText(held))
                    : QCoreApplication::translate("CsvMapping", "no shares are held");
                overdrawn.insert(mv.candidate,
                                 QCoreApplication::translate("CsvMapping", "sells %1 shares, but %2 on that date")
                                     .arg(SharesText(-mv.shares), have));
                // A refused sale is not taken off the sum, so a later sale of 40 in that example
                // still passes.
                continue;
            }
            try {
                held += mv.shares;
            } catch (const CalcError&) {
                // A sum too large for Currency refuses the line that led to it. A record of the
                // book has no line to refuse.
                if (mv.candidate >= 0)
                    overdrawn.insert(mv.candidate,
                                     QCoreApplication::translate("CsvMapping", "amounts too large for a record"));
            }
        }
    }

    // From a fund's name to its index in p.funds, which lists the funds in the order they first
    // appear among the lines kept.
    QHash<QString, int> fundRow;
    for (int i = 0; i < lines.size(); ++i) {
        const Candidate& c = lines[i];
        if (overdrawn.contains(i)) {
            p.skipped.append({c.rec.line, overdrawn.value(i)});
            continue;
        }
        p.records.append(c.rec);
        auto it = fundRow.find(c.rec.fund);
        if (it == fundRow.end()) {
            it = fundRow.insert(c.rec.fund, int(p.funds.size()));
            p.funds.append({c.rec.fund, 0, c.bookFund == 0});
            // Filled after the refusals are known, so a new fund whose lines were all refused is
            // not created.
            if (c.bookFund == 0)
                p.created << c.rec.fund;
        }
        ++p.funds[*it].records;
    }
    // The reasons were added in two passes, first while reading and then after the check of shares
    // held, so they are put back into the file's order here.
    std::stable_sort(p.skipped.begin(), p.skipped.end(),
                     [](const Skipped& a, const Skipped& b) { return a.line < b.line; });

    QStringList limits;
    // Reaching the limit exactly is allowed. Both limits are tested, so the refusal can name the
    // two together.
    if (p.fundsAfter() > Book::MaxFunds)
        limits << QCoreApplication::translate(
                      "CsvMapping", "Funds are limited to %1: the book has %2 and the file would add %3 more (%4).")
                      .arg(Book::MaxFunds)
                      .arg(p.bookFunds)
                      .arg(p.created.size())
                      .arg(p.fundsAfter());
    if (p.recordsAfter() > Book::MaxEntryRecords)
        limits << QCoreApplication::translate(
                      "CsvMapping",
                      "Files are limited to %1 records: the book has %2 and the file would add %3 more (%4).")
                      .arg(Book::MaxEntryRecords)
                      .arg(p.bookRecords)
                      .arg(p.records.size())
                      .arg(p.recordsAfter());
    // A refusal that is not empty is what makes ApplyImport turn the preview down; the records
    // stay listed in it all the same.
    if (!limits.isEmpty())
        p.refusal = limits.join(QLatin1Char('\n'))
            + QCoreApplication::translate("CsvMapping", "\nNothing has been imported.");
    return p;
}

QStringList PreviewLines(const Preview& p)
{
    QStringList lines;
    // The refusal can hold several lines; it is split so that each entry of the list is one line
    // of text.
    if (!p.refusal.isEmpty())
        lines << p.refusal.split(QLatin1Char('\n')) << QString();
    if (p.records.isEmpty()) {
        lines << QCoreApplication::translate("CsvMapping", "No line of the file gives a record to add.");
    } else {
        lines << QCoreApplication::translate("CsvMapping", "Records to add: %1").arg(p.records.size())
              << QCoreApplication::translate("CsvMapping", "The book after the import: %1 funds, %2 records")
                     .arg(p.fundsAfter())
                     .arg(p.recordsAfter())
              << QString() << QCoreApplication::translate("CsvMapping", "Records per fund:");
        for (const FundAdds& f : p.funds)
            lines << QStringLiteral("   %1: %2 %3%4")
                         .arg(f.name)
                         .arg(f.records)
                         .arg(f.records == 1 ? QCoreApplication::translate("CsvMapping", "record")
                                             : QCoreApplication::translate("CsvMapping", "records"),
                              f.created ? QCoreApplication::translate("CsvMapping", " (new fund)") : QString());
        lines << QString();
        if (p.created.isEmpty()) {
            lines << QCoreApplication::translate("CsvMapping", "Funds to create: none");
        } else {
            lines << QCoreApplication::translate("CsvMapping", "Funds to create: %1").arg(p.created.size());
            for (const QString& name : p.created)
                lines << QStringLiteral("   ") + name;
        }
    }
    lines << QString();
    if (p.skipped.isEmpty()) {
        lines << QCoreApplication::translate("CsvMapping", "Lines skipped: none");
    } else {
        lines << QCoreApplication::translate("CsvMapping", "Lines skipped: %1").arg(p.skipped.size());
        for (const Skipped& k : p.skipped)
            lines << QCoreApplication::translate("CsvMapping", "   Line %1: %2").arg(k.line).arg(k.reason);
    }
    if (p.truncated)
        lines << QString()
              << QCoreApplication::translate("CsvMapping", "Only the first %1 rows of the file were read.")
                     .arg(Csv::MaxRows);
    return lines;
}

// Adds either all the previewed records or none, and returns false when nothing was added. The
// preview has to come from the book as it stands: if a fund or record was added or removed since,
// the counts differ and it is refused.
bool ApplyImport(const Preview& p)
{
    SharedState& st = State();
    if (!p.refusal.isEmpty() || p.records.isEmpty() || st.RowCount != p.bookFunds || st.RecCount != p.bookRecords)
        return false;
    // The limits and the table sizes are checked for the final counts before the first write, so
    // the loops below need no checks of their own.
    if (p.fundsAfter() > Book::MaxFunds || p.recordsAfter() > Book::MaxEntryRecords
        || !st.NameTable.inBounds(Col::Fund::Number, p.fundsAfter())
        || !st.ValTable.inBounds(Col::Rec::BookValue, p.recordsAfter())
        || !st.RecTags.inBounds(Col::Tag::Date, p.recordsAfter()))
        return false;
    QHash<QString, int> funds = BookFunds();
    // Kept so that a failure halfway can set the counters back.
    const int16_t rowsBefore = st.RowCount, recordsBefore = st.RecCount;
    try {
        for (const QString& name : p.created) {
            const int n = st.RowCount + 1;
            st.NameTable(Col::Fund::Name, n) = name;
            st.NameTable(Col::Fund::Number, n) = NumberWithBlank(n);
            // The counter goes up with each fund, so that the catch block knows which rows to
            // empty. Adding the fund to the map is what lets its records find it below.
            st.RowCount = int16_t(n);
            funds.insert(name, n);
        }
        for (const NewRecord& r : p.records) {
            const int fund = funds.value(r.fund, 0);
            // Thrown so that a name without a fund takes the same way back as an amount that
            // cannot be stored.
            if (fund == 0)
                throw CalcError("no fund");
            const int row = st.RecCount + 1;
            StoreRecord(row, fund, r.code, r.date, r.price, r.shares, r.commission, r.dividend);
            // Counted only once the row is stored, so a throw from StoreRecord leaves the
            // unfinished row outside the book.
            st.RecCount = int16_t(row);
        }
    } catch (const CalcError&) {
        // Rows past the counters are not part of the book.
        for (int n = rowsBefore + 1; n <= st.RowCount; ++n) {
            st.NameTable(Col::Fund::Name, n) = QString();
            st.NameTable(Col::Fund::Number, n) = QString();
        }
        st.RowCount = rowsBefore;
        st.RecCount = recordsBefore;
        return false;
    }
    // Set on success alone; after a failure the counters are back where they were and there is
    // nothing new to save.
    st.FileDirty = true;
    return true;
}

// The new funds are part of the funds counted before them: "Added 12 records to 3 funds (1 new)."
QString ImportDoneText(const Preview& p)
{
    const int n = int(p.records.size());
    return QCoreApplication::translate("CsvMapping", "Added %1 %2 to %3 %4 (%5 new).")
        .arg(n)
        .arg(n == 1 ? QCoreApplication::translate("CsvMapping", "record")
                    : QCoreApplication::translate("CsvMapping", "records"))
        .arg(p.funds.size())
        .arg(p.funds.size() == 1 ? QCoreApplication::translate("CsvMapping", "fund")
                                 : QCoreApplication::translate("CsvMapping", "funds"))
        .arg(p.created.size());
}

// ----------------------------------------------------------------- prices

PricePreview MakePricePreview(const Csv::Table& t, const Settings& s)
{
    const SharedState& st = State();
    PricePreview p;
    // Unlike BookFunds this keeps all the funds that share a name, so a price goes to each of
    // them.
    QHash<QString, QVector<int>> byName;
    for (int n = 1; n <= st.RowCount; ++n)
        if (st.NameTable.inBounds(Col::Fund::Name, n))
            byName[BookName(st.NameTable(Col::Fund::Name, n))].append(n);
    QHash<int, int> at; // fund -> index in p.prices
    for (int row = FirstDataRow(s); row < t.rows(); ++row) {
        if (row < 0 || t.blankRow(row))
            continue;
        const LineReader in(t, s, row);
        const int line = t.line(row);
        const QString name = BookName(in.cell(Fund));
        if (name.isEmpty()) {
            p.skipped.append({line, QCoreApplication::translate("CsvMapping", "no fund name")});
            continue;
        }
        QString why;
        Currency price;
        // Asked before amount(), which reads an empty cell as 0; the reason would then be "a price
        // must be above 0" instead of "no price".
        if (Csv::IsEmptyAmount(in.cell(Price))) {
            p.skipped.append({line, QCoreApplication::translate("CsvMapping", "no price")});
            continue;
        }
        if (!in.amount(Price, price, why)) {
            p.skipped.append({line, why});
            continue;
        }
        if (!(price > Currency())) {
            p.skipped.append({line, QCoreApplication::translate("CsvMapping", "a price must be above 0")});
            continue;
        }
        // Looked up after the price is checked, so a line with an unknown name and a bad price is
        // listed as skipped and not as unmatched.
        const auto found = byName.constFind(name);
        if (found == byName.cend()) {
            // The reason holds the bare name here, and PricePreviewLines quotes it.
            p.unmatched.append({line, name});
            continue;
        }
        for (int fund : *found) {
            const PriceLine pl{line, fund, name, price};
            if (at.contains(fund)) {
                // The last price for a fund wins but keeps the first one's place in the list:
                // lines with 10.00 and later 10.50 leave one entry of 10.50.
                p.prices[at.value(fund)] = pl;
            } else {
                at.insert(fund, int(p.prices.size()));
                p.prices.append(pl);
            }
        }
    }
    // Gives the name as the book holds it, not in the form used for comparing.
    for (int n = 1; n <= st.RowCount; ++n)
        if (!at.contains(n) && st.NameTable.inBounds(Col::Fund::Name, n))
            p.withoutPrice << st.NameTable(Col::Fund::Name, n);
    return p;
}

namespace {
// A raw 125000 divides by 100 and shows as "12.50"; 123456 leaves 56 and shows as "12.3456".
QString PriceText(Currency c)
{
    // Cents as the price screen shows them, more decimals only when there are.
    return c.raw() % 100 == 0 ? Format(c, QStringLiteral("####,,##0.00")) : Format(c, QStringLiteral("####,,##0.0000"));
}
} // namespace

QStringList PricePreviewLines(const PricePreview& p)
{
    QStringList lines;
    if (p.prices.isEmpty()) {
        lines << QCoreApplication::translate("CsvMapping",
                                             "No line of the file gives the price of a fund in the book.");
    } else {
        lines << QCoreApplication::translate("CsvMapping", "Prices to set: %1").arg(p.prices.size());
        // Funds that share a name each have an entry, so the same name and price can be listed
        // more than once.
        for (const PriceLine& l : p.prices)
            lines << QStringLiteral("   %1: %2").arg(l.name, PriceText(l.price));
    }
    lines << QString();
    if (p.unmatched.isEmpty()) {
        lines << QCoreApplication::translate("CsvMapping", "Names that match no fund: none");
    } else {
        lines << QCoreApplication::translate("CsvMapping", "Names that match no fund: %1").arg(p.unmatched.size());
        for (const Skipped& k : p.unmatched)
            lines << QCoreApplication::translate("CsvMapping", "   Line %1: %2").arg(k.line).arg(Quoted(k.reason));
    }
    lines << QString();
    if (p.skipped.isEmpty()) {
        lines << QCoreApplication::translate("CsvMapping", "Lines skipped: none");
    } else {
        lines << QCoreApplication::translate("CsvMapping", "Lines skipped: %1").arg(p.skipped.size());
        for (const Skipped& k : p.skipped)
            lines << QCoreApplication::translate("CsvMapping", "   Line %1: %2").arg(k.line).arg(k.reason);
    }
    if (!p.withoutPrice.isEmpty()) {
        lines << QString()
              << QCoreApplication::translate("CsvMapping", "Funds the file gives no price for: %1")
                     .arg(p.withoutPrice.size());
        for (const QString& name : p.withoutPrice)
            lines << QStringLiteral("   ") + name;
    }
    return lines;
}

// The fund number is checked again for each line, so an entry for a fund the book does not have is
// passed over while the others are still set.
void ApplyPrices(const PricePreview& p)
{
    SharedState& st = State();
    for (const PriceLine& l : p.prices)
        if (l.fund >= 1 && l.fund <= st.RowCount && st.FundTotals.inBounds(Col::Value::Price, l.fund))
            st.FundTotals(Col::Value::Price, l.fund) = l.price;
}

// ----------------------------------------------------------------- export

namespace {
// Quotes inside the text are doubled and the whole is put in quotes, so a comma in a fund's name
// does not start a new column.
QString CsvText(const QString& t)
{
    QString q = t;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
} // namespace

// Writes one row for each record in the book's order. A value that cannot be given leaves its
// field empty, while the commas are written regardless, so the columns stay in line.
QByteArray RecordsCsv()
{
    const SharedState& st = State();
    const ShortDateTrip trip;
    QString out;
    // An estimate of 80 characters a row that saves repeated growing; longer rows are still fine.
    out.reserve(80 * (st.RecCount + 1));
    // These names suit the header matching above: "Cash Dividend" ranks 2 for the amount and "Book
    // Value" 10, so reading the file back takes the dividend as the amount.
    out += QStringLiteral("Date,Fund,Type,Shares,Price,Commission,Cash Dividend,Book Value\r\n");
    for (int r = 1; r <= st.RecCount; ++r) {
        if (!st.ValTable.inBounds(Col::Rec::BookValue, r) || !st.RecTags.inBounds(Col::Tag::Date, r))
            break;
        // The date the book file would write for the record.
        const QDate d = trip(RecordDate(r));
        // Written as year-month-day with leading zeros whatever the user's date format is, for
        // example 2024-03-05.
        if (d.isValid() && d.year() >= 1 && d.year() <= 9999)
            out += QStringLiteral("%1-%2-%3")
                       .arg(d.year(), 4, 10, QLatin1Char('0'))
                       .arg(d.month(), 2, 10, QLatin1Char('0'))
                       .arg(d.day(), 2, 10, QLatin1Char('0'));
        out += QLatin1Char(',');
        const int fund = RecordFund(r);
        if (fund >= 1 && fund <= st.RowCount && st.NameTable.inBounds(Col::Fund::Name, fund))
            out += CsvText(st.NameTable(Col::Fund::Name, fund));
        out += QLatin1Char(',');
        const QString code = st.RecTags(Col::Tag::Code, r).toString();
        const QString name = Trans::NameOf(code, st.ValTable(Col::Rec::Price, r), st.ValTable(Col::Rec::BookValue, r))
                                 .trimmed();
        // The code itself is written when it has no name.
        out += CsvText(name.isEmpty() ? code : name);
        for (int c :
             {Col::Rec::Shares, Col::Rec::Price, Col::Rec::Commission, Col::Rec::CashDividend, Col::Rec::BookValue}) {
            out += QLatin1Char(',');
            // Shares keep their stored sign, so a sale comes out negative. The numbers have a
            // decimal point and no thousands separators, so they need no quotes.
            out += AmountText(st.ValTable(c, r));
        }
        out += QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace Import
