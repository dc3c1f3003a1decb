// Any fund book that loads, valued at any prices on any date from its last
// record on, gives a performance table: every return a figure within
// -99.99 % .. +100,000 % a year or a reason in words, every gain the value
// plus the money taken out less the money put in, the same table twice, and
// a printout; an amount too large for the table is a CalcError, never a crash.
// The input is the book's file; its last bytes, after a line "#prices",
// give the prices (one byte a fund) and the days after the last record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QByteArray>
#include "FreshState.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/Performance.h"
#include "funds/PerformanceReport.h"

namespace {

void Check(const Performance::Rate& r)
{
    if (r.exists() ? (r.value < Performance::LowestRate || r.value > Performance::HighestRate)
                   : Performance::NoRateText(r.why).isEmpty())
        std::abort();
}

bool Same(const Performance::Rate& a, const Performance::Rate& b)
{
    return a.why == b.why && (a.value == b.value || (a.value != a.value && b.value != b.value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype mark = all.lastIndexOf("#prices\n");
    const QByteArray book = mark < 0 ? all : all.left(mark);
    const QByteArray tail = mark < 0 ? QByteArray() : all.mid(mark + 8);
    StartFrom(CreateBookTables);
    if (!ParseFundBook(book))
        return 0;
    SharedState& s = State();
    s.CurrSym = QStringLiteral("$");
    for (int i = 1; i <= s.RowCount; ++i)
        s.FundTotals(Col::Value::Price, i) =
            Currency::fromRaw(i <= tail.size() ? int64_t(uint8_t(tail[i - 1])) * 2500 : 200000);
    if (Performance::RecordWithoutDate() != 0)
        return 0;
    const QDate last = Performance::LastRecordDate();
    const int later = tail.size() > s.RowCount ? uint8_t(tail[s.RowCount]) * 20 : 365;
    const QDate valuation = (last.isValid() ? last : QDate(2000, 1, 1)).addDays(later);
    if (!Performance::ValuationDateProblem(valuation).isEmpty())
        std::abort();
    try {
        const Performance::Table t = Performance::Compute(valuation);
        const Performance::Table again = Performance::Compute(valuation);
        if (t.funds.size() != s.RowCount)
            std::abort();
        for (int i = 0; i <= t.funds.size(); ++i) {
            const Performance::Figures& f = i < t.funds.size() ? t.funds[i] : t.total;
            const Performance::Figures& g = i < again.funds.size() ? again.funds[i] : again.total;
            Check(f.moneyWeighted);
            Check(f.timeWeighted);
            if (f.gain != f.value + f.moneyOut - f.moneyIn || f.moneyIn < Currency() || f.moneyOut < Currency())
                std::abort();
            if (!Same(f.moneyWeighted, g.moneyWeighted) || !Same(f.timeWeighted, g.timeWeighted))
                std::abort();
        }
        const QVector<QStringList> rows = Performance::GridRows(t, s.CurrSym);
        if (rows.size() != Performance::TotalsGridRow(s.RowCount))
            std::abort();
        RecordingPrinter p;
        Performance::WritePrintout(p, t, QString());
        if (Performance::ChartOf(t).values.size() != t.funds.size())
            std::abort();
    } catch (const CalcError&) {
    }
    return 0;
}
