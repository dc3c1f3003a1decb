// Any bytes as a CSV file of another program: read within the reader's
// limits, previewed as records into a small book and as prices, imported
// when the preview allows it, and the records imported into an empty book
// written as CSV and read back unchanged. Never a crash, never a record the
// record rules refuse, never a count that does not add up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QDate>
#include "FreshState.h"
#include "common/CsvReader.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/RecordImport.h"

namespace {

// A rule broken: the line of the rule, then abort.
void Require(bool ok, int line)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz_csvreader: rule at line %d broken\n", line);
    std::abort();
}
#define Require(ok) Require((ok), __LINE__)

// Two funds and a few records, as record entry stores them.
void SmallBook()
{
    CreateBookTables();
    SharedState& s = State();
    s.RowCount = 2;
    s.NameTable(0, 1) = QStringLiteral("Acme");
    s.NameTable(1, 1) = NumberWithBlank(1);
    s.NameTable(0, 2) = QStringLiteral("Beta Fund");
    s.NameTable(1, 2) = NumberWithBlank(2);
    const auto add = [&](int fund, const char* code, QDate d, int price, int shares, int comm, int div) {
        const int r = s.RecCount + 1;
        StoreRecord(r, fund, QString::fromLatin1(code), d, Currency::fromInt(price), Currency::fromInt(shares),
                    Currency::fromInt(comm), Currency::fromInt(div));
        s.RecCount = int16_t(r);
    };
    add(1, "B", QDate(1996, 1, 15), 10, 100, 5, 0);
    add(1, "S", QDate(1996, 6, 30), 12, 40, 2, 0);
    add(2, "C", QDate(1996, 3, 31), 0, 0, 0, 12);
}

// StartFrom keeps one state per type of builder: each book its own.
constexpr auto StartSmall = [] { StartFrom([] { SmallBook(); }); };
constexpr auto StartEmpty = [] { StartFrom([] { CreateBookTables(); }); };

// Every record of the book as the fields that make it.
QStringList Records()
{
    const SharedState& s = State();
    QStringList l;
    for (int r = 1; r <= s.RecCount; ++r) {
        QString line = s.NameTable(0, RecordFund(r)) + QLatin1Char('|') + s.RecTags(0, r).toString()
            + QLatin1Char('|') + RecordDate(r).toString(Qt::ISODate);
        for (int c = 1; c <= 5; ++c)
            line += QLatin1Char('|') + QString::number(s.ValTable(c, r).raw());
        l << line;
    }
    return l;
}

int DataRows(const Csv::Table& t, const Import::Settings& s)
{
    int n = 0;
    for (int r = Import::FirstDataRow(s); r < t.rows(); ++r)
        if (r >= 0 && !t.blankRow(r))
            ++n;
    return n;
}

void CheckTable(const Csv::Table& t)
{
    Require(t.rows() <= Csv::MaxRows && t.maxCols() <= Csv::MaxColumns);
    for (int r = 0; r < t.rows(); ++r) {
        Require(t.cols(r) >= 1 && t.cols(r) <= t.maxCols());
        Require(r == 0 || t.line(r) > t.line(r - 1));
        for (int c = 0; c < t.cols(r); ++c)
            Require(t.cell(r, c).size() <= Csv::MaxCellChars);
    }
}

// The records of the preview, imported into the book as it is now.
void CheckImport(const Csv::Table& t, const Import::Settings& s, const Import::Preview& p)
{
    const SharedState& st = State();
    Require(int(p.records.size() + p.skipped.size()) == DataRows(t, s));
    Require(p.bookRecords == st.RecCount && p.bookFunds == st.RowCount);
    const bool withinLimits = p.fundsAfter() <= Book::MaxFunds && p.recordsAfter() <= Book::MaxEntryRecords;
    Require(p.refusal.isEmpty() == withinLimits);
    int added = 0;
    for (const Import::FundAdds& f : p.funds)
        added += f.records;
    Require(added == p.records.size());
    for (const Import::NewRecord& r : p.records) {
        Require(r.date.isValid() && !r.fund.isEmpty() && !r.fund.contains(QLatin1Char('"')));
        Require(MeetsCodeRule(r.code, r.price, r.shares, r.commission, r.dividend));
    }
    const bool applied = Import::ApplyImport(p);
    Require(applied == (withinLimits && !p.records.isEmpty()));
    if (!applied)
        return;
    Require(st.RecCount == p.recordsAfter() && st.RowCount == p.fundsAfter() && st.FileDirty);
    for (int r = p.bookRecords + 1; r <= st.RecCount; ++r)
        Require(RecordFund(r) >= 1 && RecordFund(r) <= st.RowCount);
    QByteArray book;
    Require(FormatFundBook(book));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    // Records into a book that already holds some.
    StartSmall();
    const Import::Settings s = Import::GuessSettings(bytes, Import::Kind::Records);
    const Csv::Table t = Import::ReadTable(bytes, s.dialect);
    CheckTable(t);
    Require(s.headerRow >= -1 && s.headerRow < std::max(1, t.rows()));
    for (int c : s.column)
        Require(c >= -1 && c < Csv::MaxColumns);
    const Import::Preview p = Import::MakePreview(t, s);
    Import::PreviewLines(p);
    CheckImport(t, s, p);

    // Prices for the same book.
    StartSmall();
    const Import::Settings ps = Import::GuessSettings(bytes, Import::Kind::Prices);
    const Import::PricePreview prices = Import::MakePricePreview(Import::ReadTable(bytes, ps.dialect), ps);
    for (const Import::PriceLine& l : prices.prices)
        Require(l.fund >= 1 && l.fund <= State().RowCount && l.price > Currency());
    Import::PricePreviewLines(prices);
    Import::ApplyPrices(prices);

    // Into an empty book, then out as CSV and in again: the same records.
    StartEmpty();
    const Import::Preview fresh = Import::MakePreview(t, s);
    if (!Import::ApplyImport(fresh))
        return 0;
    const QStringList records = Records();
    const QByteArray csv = Import::RecordsCsv();
    StartEmpty();
    const Import::Settings back = Import::GuessSettings(csv, Import::Kind::Records);
    const Import::Preview again = Import::MakePreview(Import::ReadTable(csv, back.dialect), back);
    Require(again.skipped.isEmpty());
    Require(Import::ApplyImport(again));
    Require(Records() == records);
    return 0;
}
