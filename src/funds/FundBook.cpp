/*
 * Keeps the fund book in shared state and moves it to and from its text file. Reading parses the
 * file into local lists and fills the shared tables only after the fields have passed, so a bad
 * file leaves the open book untouched; writing builds the complete text before saving. The rest
 * stores, removes and sorts records and sorts funds in place. Records refer to a fund by its
 * number, which equals its row, so code that moves funds has to renumber the records too. Rows
 * count from 1, and one reserved row holds the all-records entry.
 */
#include "funds/FundBook.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <vector>
#include <QFileInfo>
#include "common/Dates.h"
#include "common/DocumentFiles.h"
#include "common/NumberFormat.h"
#include "common/SafeSave.h"
#include "common/SharedState.h"
#include "common/TextFile.h"
#include "funds/BookColumns.h"
#include "funds/TransactionCodes.h"

// Puts a blank where a minus sign would stand: 5 gives " 5" and -5 gives "-5".
QString NumberWithBlank(int x)
{
    return x < 0 ? QString::number(x) : QLatin1Char(' ') + QString::number(x);
}

// Gives the tables their full size at once, so that rows can be stored up to the limits without
// reallocating.
void CreateBookTables()
{
    SharedState& s = State();
    s.ValTable.allocate(Col::Rec::BookValue, Book::MaxFileRecords);
    s.RecTags.allocate(Col::Tag::Date, Book::MaxFileRecords);
    s.FundTotals.allocate(Col::Value::BoughtCost, Book::AllRecordsRow);
    s.NameTable.allocate(Col::Fund::Number, Book::AllRecordsRow);
    s.PrintTitles.allocate(3);
    s.PrintHeads.allocate(3);
    s.NameTable(Col::Fund::Number, Book::AllRecordsRow) = QStringLiteral("31");
    s.NameTable(Col::Fund::Name, Book::AllRecordsRow) = Book::AllRecordsName;
    s.ChartSource = ChartOrigin::FundBook;
}

// Leaves an empty book whose tables are ready for use. FileDirty is not touched here.
void ResetFundBook()
{
    SharedState& s = State();
    CreateBookTables();
    s.FileTitle = QString();
    s.RecCount = 0;
    s.RowCount = 0;
    s.ChartSource = ChartOrigin::FundBook;
}

// Unlike ResetFundBook this frees the tables, so CreateBookTables has to run before a record is
// stored again.
void EraseFundBook()
{
    SharedState& s = State();
    s.FileDirty = false;
    s.FileTitle = QString();
    s.RecCount = 0;
    s.RowCount = 0;
    s.PrintHeads.release();
    s.PrintTitles.release();
    s.NameTable.release();
    s.FundTotals.release();
    s.RecTags.release();
    s.ValTable.release();
}

// ---------------------------------------------------------------- reading

namespace {

using Field = TextField;

// An amount in the invariant syntax ("-575", "1234.5678", ".5", "0.5"),
// rounded to four decimals, ties to even. False when it is not one.
bool ParseAmount(const Field& f, Currency& out)
{
    // A quoted field counts as text even if it holds digits.
    if (f.quoted())
        return false;
    const QString& t = f.text;
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    // The wide type together with the stop at 2^80 keeps the digits, and the later multiplication
    // by the scale, from overflowing. The exact range is tested at the end.
    __int128 whole = 0;
    int digits = 0;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
        whole = whole * 10 + (t.at(i).unicode() - '0');
        ++digits;
        ++i;
        if (whole > (__int128(1) << 80))
            return false;
    }
    int64_t frac = 0;
    int fracDigits = 0;
    // Decimals past the fourth do not enter frac. The fifth is kept here and stickyAfter notes
    // whether anything but zeros follows, which is all the rounding needs.
    int roundDigit = -1;
    bool stickyAfter = false;
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
            const int d = t.at(i).unicode() - '0';
            if (fracDigits < 4)
                frac = frac * 10 + d;
            else if (fracDigits == 4)
                roundDigit = d;
            else if (d != 0)
                stickyAfter = true;
            ++fracDigits;
            ++digits;
            ++i;
        }
    }
    // Refuses text without a digit, such as "-" or ".", and text with something left over, such as
    // "12a".
    if (digits == 0 || i != t.size())
        return false;
    // Fills up to four decimals: "2.5" has frac 5, which becomes 5000 and makes raw 25000.
    for (int k = std::min(fracDigits, 4); k < 4; ++k)
        frac *= 10;
    __int128 raw = whole * Currency::Scale + frac;
    // An exact tie goes to the even neighbour: 1.00005 stays at raw 10000 and 1.00015 goes from
    // 10001 to 10002. 1.000051 lies past the tie and goes up to 10001.
    if (roundDigit > 5 || (roundDigit == 5 && (stickyAfter || (raw & 1))))
        ++raw;
    if (negative)
        raw = -raw;
    // The lowest int64_t value is refused as well, so any amount read can be negated without
    // overflow.
    if (raw > INT64_MAX || raw < -INT64_MAX)
        return false;
    out = Currency::fromRaw(int64_t(raw));
    return true;
}

// Takes a whole number from 0 to `upper` in any form ParseAmount reads, so "12" and "12.0" both
// give 12. On failure `out` keeps its value.
bool ParseCounter(const Field& f, int upper, int& out)
{
    Currency c;
    if (!ParseAmount(f, c) || c.raw() % Currency::Scale != 0)
        return false;
    const int64_t v = c.raw() / Currency::Scale;
    if (v < 0 || v > upper)
        return false;
    out = int(v);
    return true;
}

// QChar::isDigit also accepts the digits of other scripts, hence this narrower test.
bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The date inside "#...#": year, month and day ("1996-01-15"), the month and
// the day also with one digit ("1996-1-5"), as other programs write them.
QDate ParseFileDate(const QString& t)
{
    // "yyyy-MM-dd", as this program writes it: Qt's ISO date parse.
    if (t.size() == 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        bool digits = true;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            digits = digits && IsAsciiDigit(t.at(i));
        if (digits)
            return QDate::fromString(t, Qt::ISODate);
    }
    return QDate::fromString(t, QStringLiteral("yyyy-M-d"));
}

// "#1996-01-15#" as a date; any other form is kept as text, which must read
// as a date of the years 1..9999 (what the file can hold) in the user's
// short date order. False for a date that does not read: a book holding one
// could be neither sorted nor saved.
bool ParseDate(const Field& f, Mixed& out)
{
    const QString& t = f.text;
    if (!f.quoted() && t.size() >= 2 && t.startsWith(QLatin1Char('#')) && t.endsWith(QLatin1Char('#'))) {
        const QDate d = ParseFileDate(t.mid(1, t.size() - 2).trimmed());
        if (!d.isValid())
            return false;
        out = d;
        return true;
    }
    // SortRecords and FormatFundBook read a date held as text in this same way, so text accepted
    // here also reads there while the date settings stay the same.
    const QDate d = ShortDateTrip()(ReadShortDate(t));
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return false;
    out = t;
    return true;
}

// One record as parsed, held until the whole file has passed. The six amounts stand in file order,
// which is also the column order of ValTable, so v[0] is the fund number.
struct RecordLine {
    Currency v[6];
    QString code;
    Mixed date;
};

} // namespace

// A book is a few tens of kilobytes at most; anything far larger is not one.
constexpr qint64 MaxBookBytes = 4 * 1024 * 1024;

// The title and `bytesRead` are set only after the parse has succeeded, so a failed read keeps the
// title of the open book.
bool ReadFundBook(const QString& path, QByteArray* bytesRead)
{
    QByteArray bytes;
    if (!ReadSmallFile(path, MaxBookBytes, bytes) || !ParseFundBook(bytes))
        return false;
    State().FileTitle = QFileInfo(path).fileName();
    if (bytesRead)
        *bytesRead = bytes;
    return true;
}

QString DescribeFundBookBytes(const QByteArray& bytes)
{
    // The record count is the first field, so the start of the data is enough. Nothing after that
    // field is checked.
    FieldReader in(DecodeText(bytes.left(256)), FieldReader::Rules::Strict);
    TextField f;
    if (!in.next(f) || f.kind != TextField::Kind::Bare)
        return QString();
    bool ok = false;
    const int records = f.text.toInt(&ok);
    if (!ok || records < 0)
        return QString();
    return RecordCountText(records);
}

// The fields come in this order: record count, fund count, name and number of the all-records
// entry, name and number of each fund, then for each record six amounts, the code and the date.
bool ParseFundBook(const QByteArray& bytes)
{
    if (bytes.size() > MaxBookBytes)
        return false;
    FieldReader in(DecodeText(bytes), FieldReader::Rules::Strict);

    Field f;
    int recCount = 0, rowCount = 0;
    // Both counts are held to the book's limits before they steer a loop or a reserve.
    if (!in.next(f) || !ParseCounter(f, Book::MaxFileRecords, recCount))
        return false;
    if (!in.next(f) || !ParseCounter(f, Book::MaxFunds, rowCount))
        return false;
    Field allName, allNumber;
    if (!in.next(allName) || !in.next(allNumber))
        return false;

    std::vector<std::pair<QString, QString>> funds;
    for (int n = 1; n <= rowCount; ++n) {
        Field name, number;
        if (!in.next(name) || !in.next(number))
            return false;
        // Every reader of a fund number takes it from this text.
        if (ReadNumber(number.text) != double(n))
            return false;
        funds.emplace_back(name.text, number.text);
    }

    std::vector<RecordLine> records;
    records.reserve(size_t(recCount));
    for (int r = 1; r <= recCount; ++r) {
        RecordLine rec;
        for (Currency& v : rec.v)
            if (!in.next(f) || !ParseAmount(f, v))
                return false;
        // The number must be whole and belong to a fund read above. Fund 3 is raw 30000, while
        // 30001 fails the remainder test.
        const int64_t fund = rec.v[0].raw();
        if (fund % Currency::Scale != 0 || fund / Currency::Scale < 1 || fund / Currency::Scale > rowCount)
            return false;
        if (!in.next(f))
            return false;
        rec.code = f.text;
        if (!in.next(f) || !ParseDate(f, rec.date))
            return false;
        records.push_back(std::move(rec));
    }
    // Whatever follows the last record is ignored.

    SharedState& s = State();
    // The shared book changes from here on, after the last check that can fail. CreateBookTables
    // writes its own all-records name, so the file's name has to be stored after it.
    CreateBookTables();
    s.NameTable(Col::Fund::Name, Book::AllRecordsRow) = allName.text;
    s.NameTable(Col::Fund::Number, Book::AllRecordsRow) = allNumber.text;
    for (int n = 1; n <= rowCount; ++n) {
        s.NameTable(Col::Fund::Name, n) = funds[size_t(n - 1)].first;
        s.NameTable(Col::Fund::Number, n) = funds[size_t(n - 1)].second;
    }
    for (int r = 1; r <= recCount; ++r) {
        const RecordLine& rec = records[size_t(r - 1)];
        for (int c = 0; c < 6; ++c)
            s.ValTable(c, r) = rec.v[c];
        s.RecTags(Col::Tag::Code, r) = rec.code;
        s.RecTags(Col::Tag::Date, r) = rec.date;
    }
    s.RecCount = int16_t(recCount);
    s.RowCount = int16_t(rowCount);
    return true;
}

// ---------------------------------------------------------------- writing

namespace {
void AppendQuoted(QByteArray& b, const QString& t)
{
    b += '"';
    b += t.toUtf8();
    b += '"';
}

// An amount as the file writes it: what PlainText gives in the English style ("105", "2.5",
// "-58", "0.25"), put together without the pattern machinery.
void AppendAmount(QByteArray& b, Currency c)
{
    const int64_t raw = c.raw();
    // Negating in unsigned arithmetic gives the right size even for the lowest int64_t value,
    // where a signed negation would overflow.
    const uint64_t mag = raw < 0 ? 0ULL - uint64_t(raw) : uint64_t(raw);
    uint64_t whole = mag / uint64_t(Currency::Scale);
    unsigned frac = unsigned(mag % uint64_t(Currency::Scale));
    char buf[32];
    int i = sizeof buf;
    if (frac != 0) {
        int decimals = 4;
        // Drops trailing zeros but counts the places left, so that inner zeros survive: raw 500
        // gives frac 5 with two decimals, written as "0.05".
        while (frac % 10 == 0) {
            frac /= 10;
            --decimals;
        }
        for (int k = 0; k < decimals; ++k) {
            // Digits come out lowest first, so the buffer is filled from its end towards the
            // front.
            buf[--i] = char('0' + frac % 10);
            frac /= 10;
        }
        buf[--i] = '.';
    }
    // Runs at least once, so an amount below 1 gets its leading zero: "0.25", not ".25".
    do {
        buf[--i] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (raw < 0)
        buf[--i] = '-';
    b.append(buf + i, qsizetype(sizeof buf) - i);
}

// "#1996-01-15#".
void AppendFileDate(QByteArray& b, const QDate& d)
{
    const int y = d.year();
    // The fixed layout below has room for four year digits only, so other years go through Qt's
    // formatting.
    if (y < 1 || y > 9999) {
        b += '#' + d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + '#';
        return;
    }
    const int m = d.month(), day = d.day();
    const char t[12] = {'#',
                        char('0' + y / 1000),
                        char('0' + y / 100 % 10),
                        char('0' + y / 10 % 10),
                        char('0' + y % 10),
                        '-',
                        char('0' + m / 10),
                        char('0' + m % 10),
                        '-',
                        char('0' + day / 10),
                        char('0' + day % 10),
                        '#'};
    b.append(t, 12);
}
} // namespace

// Writes the fields in the order ParseFundBook reads them. `out` is assigned at the very end, so a
// failure leaves the caller's bytes alone.
bool FormatFundBook(QByteArray& out)
{
    const SharedState& s = State();
    const QByteArray crlf("\r\n");
    const ShortDateTrip trip;
    QByteArray b;
    // An estimate of 64 bytes a line that saves reallocations; longer text still fits because the
    // array grows.
    b.reserve(64 * (s.RowCount + s.RecCount + 1));
    b += QByteArray::number(s.RecCount) + ',' + QByteArray::number(s.RowCount) + ',';
    AppendQuoted(b, s.NameTable(Col::Fund::Name, Book::AllRecordsRow));
    b += ',';
    AppendQuoted(b, s.NameTable(Col::Fund::Number, Book::AllRecordsRow));
    b += crlf;
    for (int n = 1; n <= s.RowCount; ++n) {
        AppendQuoted(b, s.NameTable(Col::Fund::Name, n));
        b += ',';
        AppendQuoted(b, s.NameTable(Col::Fund::Number, n));
        b += crlf;
    }
    for (int r = 1; r <= s.RecCount; ++r) {
        for (int c = 0; c < 6; ++c) {
            AppendAmount(b, s.ValTable(c, r));
            b += ',';
        }
        // The date is written as the date it reads as in the user's short
        // date, so a date held as text is written as the date it stands for.
        const QDate d = trip(RecordDate(r));
        if (!d.isValid())
            return false;
        AppendQuoted(b, s.RecTags(Col::Tag::Code, r).toString());
        b += ',';
        AppendFileDate(b, d);
        b += crlf;
    }
    out = b;
    return true;
}

SaveResult WriteFundBook(const QString& path, QByteArray* written)
{
    QByteArray content;
    // A date that cannot be read ends the save before SafeSave is called, so the file at `path` is
    // not touched.
    if (!FormatFundBook(content))
        return SaveResult::Failed(QStringLiteral("a record's date cannot be read"));
    const SaveResult r = SafeSave(path, content);
    if (r)
        State().FileTitle = QFileInfo(path).fileName();
    // The text is handed back even when the save failed, so the caller has to look at the result
    // first.
    if (written)
        *written = content;
    return r;
}

// ---------------------------------------------------------------- records

void SetTransName()
{
    // Works on the record at CurIdx. An index outside the tables, or a code that yields no name,
    // leaves TransName as it was.
    SharedState& s = State();
    const int r = s.CurIdx;
    if (!s.RecTags.inBounds(Col::Tag::Code, r) || !s.ValTable.inBounds(Col::Rec::BookValue, r))
        return;
    const QString name = Trans::NameOf(s.RecTags(Col::Tag::Code, r).toString(), s.ValTable(Col::Rec::Price, r),
                                       s.ValTable(Col::Rec::BookValue, r));
    if (!name.isEmpty())
        s.TransName = name;
}

// Three funds and twelve records without a title give " Funds = 3    Records = 12 "; a title is
// put in front.
QString BookInfoText()
{
    const SharedState& s = State();
    const QString title = s.FileTitle.toString();
    QString t = QCoreApplication::translate("FundMenu", " Funds =") + NumberWithBlank(s.RowCount)
        + QCoreApplication::translate("FundMenu", "    Records =") + NumberWithBlank(s.RecCount) + QLatin1Char(' ');
    if (!title.isEmpty())
        t = QLatin1Char(' ') + title + QStringLiteral("   ") + t;
    return t;
}

int RecordFund(int r)
{
    const SharedState& s = State();
    if (!s.ValTable.inBounds(Col::Rec::Fund, r))
        return 0;
    // The column holds the number as an amount, so raw 30000 is fund 3. The 0 returned for a row
    // outside the table is never a fund's row.
    return int(s.ValTable(Col::Rec::Fund, r).raw() / Currency::Scale);
}

int FundNumberOf(int n)
{
    const SharedState& s = State();
    if (!s.NameTable.inBounds(Col::Fund::Number, n))
        return 0;
    return int(ReadNumber(s.NameTable(Col::Fund::Number, n)));
}

// The date is held either as a QDate or as text, and text is read again at each call. A row
// outside the table gives an invalid date.
QDate RecordDate(int r)
{
    const SharedState& s = State();
    if (!s.RecTags.inBounds(Col::Tag::Date, r))
        return QDate();
    const Mixed& v = s.RecTags(Col::Tag::Date, r);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return ReadShortDate(v.toString());
}

bool MeetsCodeRule(const QString& code, Currency price, Currency shares, Currency comm, Currency div)
{
    return Trans::MeetsRule(code, {price, shares, comm, div});
}

void StoreRecord(int row, int fund, const QString& code, const QDate& date, Currency price, Currency shares,
                 Currency comm, Currency div)
{
    const Trans::Code* c = Trans::Find(code);
    // The sign is turned before the book value is worked out, which therefore sees the shares as
    // stored. Adding up the column then gives the shares held.
    if (c && c->sharesNegated)
        shares = -shares;
    // A code that is not known is stored all the same, with a book value of zero. RecCount is not
    // changed here, so a caller adding a row has to raise it.
    const Currency book = c ? Trans::BookValueOf(*c, price, shares, comm, div) : Currency();
    SharedState& s = State();
    s.ValTable(Col::Rec::Fund, row) = Currency::fromInt(fund);
    s.ValTable(Col::Rec::Price, row) = price;
    s.ValTable(Col::Rec::Shares, row) = shares;
    s.ValTable(Col::Rec::Commission, row) = comm;
    s.ValTable(Col::Rec::CashDividend, row) = div;
    s.ValTable(Col::Rec::BookValue, row) = book;
    s.RecTags(Col::Tag::Code, row) = code;
    s.RecTags(Col::Tag::Date, row) = date;
}

// ---------------------------------------------------------------- sorting

void SortFunds(int markedRow)
{
    SharedState& s = State();
    const int n = s.RowCount;
    if (n < 2)
        return;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // The marked row compares as greater than any other and not less than itself, which puts it
    // last and keeps the ordering valid for the sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (a == markedRow || b == markedRow)
            return b == markedRow && a != markedRow;
        return s.NameTable(Col::Fund::Name, a) < s.NameTable(Col::Fund::Name, b); // by character code
    });
    // The fund in old row order[k] becomes fund k + 1.
    std::vector<QString> names(static_cast<size_t>(n));
    std::vector<int> newNumber(static_cast<size_t>(n) + 1, 0);
    for (int k = 0; k < n; ++k) {
        names[size_t(k)] = s.NameTable(Col::Fund::Name, order[size_t(k)]);
        // Maps old numbers to new ones. With the names B, A, C the order is 2, 1, 3, so fund 1
        // becomes 2, fund 2 becomes 1 and fund 3 stays.
        newNumber[size_t(order[size_t(k)])] = k + 1; // column 1 of row n reads n
    }
    for (int k = 0; k < n; ++k)
        s.NameTable(Col::Fund::Name, k + 1) = names[size_t(k)];
    // Each record is looked up once in the finished map, so a number already changed is not
    // changed again.
    for (int r = 1; r <= s.RecCount; ++r) {
        const int f = RecordFund(r);
        if (f >= 1 && f <= n && newNumber[size_t(f)] != 0)
            s.ValTable(Col::Rec::Fund, r) = Currency::fromInt(newNumber[size_t(f)]);
    }
}

RecordSortResult SortRecords(int markedRow)
{
    SharedState& s = State();
    const int n = s.RecCount;
    RecordSortResult res;
    res.markedRow = markedRow;
    if (n < 2)
        return res;
    const ShortDateTrip trip;
    std::vector<QDate> keys(static_cast<size_t>(n) + 1);
    // The dates are read before anything moves, so one that cannot be read returns with ok false
    // and the records in their old order. The marked row's date is not looked at.
    for (int r = 1; r <= n; ++r) {
        if (r == markedRow)
            continue;
        keys[size_t(r)] = trip(RecordDate(r));
        if (!keys[size_t(r)].isValid()) {
            res.ok = false;
            return res;
        }
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // A stable sort keeps records of the same day in the order they had.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (a == markedRow || b == markedRow)
            return b == markedRow && a != markedRow;
        return keys[size_t(a)] < keys[size_t(b)];
    });
    struct Row {
        Currency v[6];
        Mixed code;
        Mixed date;
    };
    // The rows are copied out first, because writing them straight back would overwrite records
    // not yet moved.
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int from = order[size_t(k)];
        Row& row = rows[size_t(k)];
        for (int c = 0; c < 6; ++c)
            row.v[c] = s.ValTable(c, from);
        row.code = s.RecTags(Col::Tag::Code, from);
        // Sorted records get their date back as a QDate, even if it was held as text. The marked
        // row keeps what it had.
        row.date = from == markedRow ? s.RecTags(Col::Tag::Date, from) : Mixed(keys[size_t(from)]);
        if (from == markedRow)
            res.markedRow = k + 1;
    }
    for (int k = 0; k < n; ++k) {
        const Row& row = rows[size_t(k)];
        for (int c = 0; c < 6; ++c)
            s.ValTable(c, k + 1) = row.v[c];
        s.RecTags(Col::Tag::Code, k + 1) = row.code;
        s.RecTags(Col::Tag::Date, k + 1) = row.date;
    }
    return res;
}

void RemoveRecordRow(int r)
{
    SharedState& s = State();
    if (r < 1 || r > s.RecCount)
        return;
    // Moves each later record up by one: with five records and r = 3, row 4 goes to 3 and row 5 to
    // 4. The old last row keeps its contents but lies beyond the new RecCount.
    for (int i = r; i < s.RecCount; ++i) {
        for (int c = 0; c < 6; ++c)
            s.ValTable(c, i) = s.ValTable(c, i + 1);
        s.RecTags(Col::Tag::Code, i) = s.RecTags(Col::Tag::Code, i + 1);
        s.RecTags(Col::Tag::Date, i) = s.RecTags(Col::Tag::Date, i + 1);
    }
    s.RecCount = int16_t(s.RecCount - 1);
}
