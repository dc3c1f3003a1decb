// The 1002-record fund book: reading the file, sorting the records by date,
// putting the file's text together and writing it, as "Open a File from
// Disk", "S&ort Records" and "Save" run them. BM_WriteAndSyncFloor writes
// the same bytes to one file and syncs it, with nothing else: the floor the
// save (temporary file, sync, rename) is measured against. The time of a
// sync depends on what else the machine writes, so BM_SaveBesideFloor runs
// the two in turns, one pair per iteration, and gives the medians of both
// and their ratio: the two then meet the same disk.
#include <algorithm>
#include <chrono>
#include <vector>
#include <unistd.h>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include "common/SharedState.h"
#include "funds/FundBook.h"

namespace {

// 30 funds and 1002 records of every code, dated over 30 years in no order.
void MakeBook()
{
    ResetState();
    CreateBookTables();
    SharedState& s = State();
    s.RowCount = Book::MaxFunds;
    for (int n = 1; n <= s.RowCount; ++n) {
        s.NameTable(0, n) = QStringLiteral("Fund number %1").arg(n);
        s.NameTable(1, n) = NumberWithBlank(n);
    }
    const char* codes[] = {"B", "S", "D", "C", "F", "U"};
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffff; };
    for (int r = 1; r <= Book::MaxFileRecords; ++r) {
        const QString code = QString::fromLatin1(codes[r % 6]);
        const QDate date = QDate(1990, 1, 1).addDays(next() % 11000);
        const Currency price = Currency::fromRaw(10000 + next() * 7);
        const Currency shares = Currency::fromRaw(1000 + next() * 3);
        const bool trade = code == QLatin1String("B") || code == QLatin1String("S") || code == QLatin1String("D")
            || code == QLatin1String("U");
        StoreRecord(r, 1 + r % Book::MaxFunds, code, date, trade ? price : Currency(), trade ? shares : Currency(),
                    code == QLatin1String("F") ? price : Currency(), code == QLatin1String("C") ? price : Currency());
        s.RecCount = int16_t(r);
    }
}

struct BookFile {
    QTemporaryDir dir;
    QString path;
    BookFile()
    {
        MakeBook();
        path = dir.filePath(QStringLiteral("BIG.KZS"));
        if (!WriteFundBook(path))
            path.clear();
    }
};

BookFile& File()
{
    static BookFile f;
    return f;
}

bool WriteAndSync(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush()
        && ::fsync(f.handle()) == 0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

static void BM_FundBookRead(benchmark::State& st)
{
    const QString path = File().path;
    for (auto _ : st) {
        if (!ReadFundBook(path)) {
            st.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(State().RecCount);
    }
}
BENCHMARK(BM_FundBookRead)->Unit(benchmark::kMillisecond);

static void BM_FundBookSortRecords(benchmark::State& st)
{
    const QString path = File().path;
    for (auto _ : st) {
        st.PauseTiming();
        ReadFundBook(path); // the records in the order entered
        st.ResumeTiming();
        if (!SortRecords().ok) {
            st.SkipWithError("sort failed");
            break;
        }
    }
}
BENCHMARK(BM_FundBookSortRecords)->Unit(benchmark::kMillisecond);

static void BM_FundBookFormat(benchmark::State& st)
{
    ReadFundBook(File().path);
    QByteArray out;
    for (auto _ : st) {
        if (!FormatFundBook(out)) {
            st.SkipWithError("format failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FundBookFormat)->Unit(benchmark::kMillisecond);

static void BM_FundBookWrite(benchmark::State& st)
{
    ReadFundBook(File().path);
    const QString path = File().dir.filePath(QStringLiteral("COPY.KZS"));
    for (auto _ : st) {
        if (!WriteFundBook(path)) {
            st.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(BM_FundBookWrite)->Unit(benchmark::kMillisecond);

static void BM_WriteAndSyncFloor(benchmark::State& st)
{
    ReadFundBook(File().path);
    QByteArray bytes;
    if (!FormatFundBook(bytes)) {
        st.SkipWithError("format failed");
        return;
    }
    const QString path = File().dir.filePath(QStringLiteral("FLOOR.KZS"));
    for (auto _ : st) {
        if (!WriteAndSync(path, bytes)) {
            st.SkipWithError("write failed");
            break;
        }
    }
    st.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_WriteAndSyncFloor)->Unit(benchmark::kMillisecond);

static void BM_SaveBesideFloor(benchmark::State& st)
{
    ReadFundBook(File().path);
    QByteArray bytes;
    if (!FormatFundBook(bytes)) {
        st.SkipWithError("format failed");
        return;
    }
    const QString floorPath = File().dir.filePath(QStringLiteral("FLOOR.KZS"));
    const QString savePath = File().dir.filePath(QStringLiteral("SAVED.KZS"));
    using Clock = std::chrono::steady_clock;
    std::vector<double> saves, floors;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        const bool floorOk = WriteAndSync(floorPath, bytes);
        const auto t1 = Clock::now();
        const bool saved = bool(WriteFundBook(savePath));
        const auto t2 = Clock::now();
        if (!floorOk || !saved) {
            st.SkipWithError("write failed");
            break;
        }
        floors.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        saves.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        st.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double save = Median(saves), floor = Median(floors);
    st.counters["save_ms"] = save;
    st.counters["floor_ms"] = floor;
    st.counters["ratio"] = floor > 0 ? save / floor : 0;
}
BENCHMARK(BM_SaveBesideFloor)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
