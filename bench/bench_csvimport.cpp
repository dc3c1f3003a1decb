// Importing records from a CSV file of 1000 lines, as "&Import Records from
// CSV..." runs it: reading the file and guessing its layout and previewing
// what it adds (BM_CsvReadAndPreview, the wait before the mapping dialog and
// again before the preview), then adding the records to the book
// (BM_CsvImport, after the preview's Import); and the book's records written
// as CSV (BM_CsvExport). The file is a broker's: month-first dates, prices
// with a dollar sign, 30 funds, every kind of record.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include "common/SharedState.h"
#include "common/TextFile.h"
#include "funds/FundBook.h"
#include "funds/RecordImport.h"

namespace {

// The generator starts from a constant seed, so each run builds the same bytes and timings can be
// compared. The order of the next() calls is part of the data: one call more or less changes every
// later line.
QByteArray MakeFile()
{
    QByteArray b = "Trade Date,Action,Symbol,Quantity,Price,Fees,Amount\r\n";
    uint32_t seed = 4711;
    auto next = [&seed](uint32_t m) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % m;
    };
    // Shares held per fund, indexed by fund number 1 to 30, so slot 0 stays unused.
    int held[31] = {};
    const char* actions[] = {"Buy", "Sell", "Reinvested Dividend", "Dividend", "Fee", "Management Fee"};
    for (int line = 0; line < 1000; ++line) {
        const int fund = 1 + int(next(30));
        const QDate d = QDate(1990, 1, 1).addDays(line * 7);
        int kind = int(next(6));
        const int shares = 1 + int(next(500));
        // A sale or management fee larger than the holding becomes a purchase, so no fund's shares
        // fall below zero. With 120 held and 300 drawn, a "Sell" turns into a "Buy" and the fund
        // then holds 420.
        if ((kind == 1 || kind == 5) && held[fund] < shares)
            kind = 0;
        held[fund] += kind == 0 || kind == 2 ? shares : kind == 1 || kind == 5 ? -shares : 0;
        // Cents are padded to two digits: draws of 5 and 7 give "$15.07". Prices run from $10.00
        // to $99.99.
        const QString price = QStringLiteral("$%1.%2").arg(10 + next(90)).arg(next(100), 2, 10, QLatin1Char('0'));
        const bool trade = kind == 0 || kind == 1 || kind == 2 || kind == 5;
        // Each later arg() fills the lowest marker left, so the calls must follow the column
        // order. Only a sale's quantity is negative; a management fee's is written positive
        // although it lowers the holding. The dividend amount is quoted because its comma would
        // otherwise split the field.
        b += QStringLiteral("%1,%2,Fund number %3,%4,%5,%6,%7\r\n")
                 .arg(d.toString(QStringLiteral("MM/dd/yyyy")), QLatin1String(actions[kind]))
                 .arg(fund)
                 .arg(trade ? QString::number(kind == 1 ? -shares : shares) : QString())
                 .arg(trade ? price : QString())
                 .arg(kind == 0 || kind == 1 || kind == 4 ? QStringLiteral("4.95") : QString())
                 .arg(kind == 3 ? QStringLiteral("\"1,234.56\"") : QString())
                 .toUtf8();
    }
    return b;
}

// An empty path marks a file that could not be opened or written. The directory lasts as long as
// the object and is removed with it.
struct CsvFile {
    QTemporaryDir dir;
    QString path;
    CsvFile()
    {
        path = dir.filePath(QStringLiteral("History.csv"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(MakeFile()) < 0)
            path.clear();
    }
};

// Built on the first call and then shared, so the file is written once, outside the timed loops.
CsvFile& File()
{
    static CsvFile f;
    return f;
}

Import::Preview ReadAndPreview(const QString& path)
{
    QByteArray bytes;
    if (!ReadSmallFile(path, Csv::MaxFileBytes, bytes))
        return {};
    // The settings come first because the table is split with the dialect guessed here.
    const Import::Settings s = Import::GuessSettings(bytes, Import::Kind::Records);
    return Import::MakePreview(Import::ReadTable(bytes, s.dialect), s);
}

void EmptyBook()
{
    ResetState();
    CreateBookTables();
}

} // namespace

static void BM_CsvReadAndPreview(benchmark::State& st)
{
    EmptyBook();
    const QString path = File().path;
    for (auto _ : st) {
        const Import::Preview p = ReadAndPreview(path);
        // The heading line gives no record, so the 1000 data lines must give exactly 1000.
        if (p.records.size() != 1000) {
            st.SkipWithError("the file's lines were not all read");
            break;
        }
        benchmark::DoNotOptimize(p.records.data());
    }
}
BENCHMARK(BM_CsvReadAndPreview)->Unit(benchmark::kMillisecond);

static void BM_CsvImport(benchmark::State& st)
{
    EmptyBook();
    const Import::Preview p = ReadAndPreview(File().path);
    for (auto _ : st) {
        // Setting the counts back, with the clock stopped, makes each import start from an empty
        // book instead of adding to the last one.
        st.PauseTiming();
        SharedState& s = State();
        s.RecCount = 0;
        s.RowCount = 0;
        st.ResumeTiming();
        if (!Import::ApplyImport(p)) {
            st.SkipWithError("the import was refused");
            break;
        }
    }
}
BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond);

static void BM_CsvExport(benchmark::State& st)
{
    EmptyBook();
    // One untimed import fills the book that every export then reads.
    if (!Import::ApplyImport(ReadAndPreview(File().path))) {
        st.SkipWithError("the import was refused");
        return;
    }
    for (auto _ : st) {
        const QByteArray csv = Import::RecordsCsv();
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
