// Any bytes as a fund book either load as a book the other screens can work
// with, or fail and leave the known empty book; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QByteArray>
#include "FreshState.h"
#include "common/SharedState.h"
#include "funds/FundBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    StartFrom(CreateBookTables);
    if (!ParseFundBook(bytes)) {
        // A file that does not read leaves the book as it was.
        if (State().RecCount != 0 || State().RowCount != 0 || !State().FileTitle.isNull())
            std::abort();
        return 0;
    }
    const SharedState& s = State();
    if (s.RowCount < 0 || s.RowCount > 30 || s.RecCount < 0 || s.RecCount > 1002)
        std::abort();
    for (int n = 1; n <= s.RowCount; ++n)
        if (FundNumberOf(n) != n)
            std::abort();
    for (int r = 1; r <= s.RecCount; ++r) {
        if (RecordFund(r) < 1 || RecordFund(r) > s.RowCount)
            std::abort();
        State().CurIdx = int16_t(r);
        SetTransName();
    }
    // What was read can be written, and reads back to the same bytes; it
    // can be sorted.
    QByteArray out;
    if (!FormatFundBook(out))
        std::abort();
    StartFrom(CreateBookTables);
    QByteArray again;
    if (!ParseFundBook(out) || !FormatFundBook(again) || again != out)
        std::abort();
    SortFunds();
    if (!SortRecords().ok)
        std::abort();
    BookInfoText();
    return 0;
}
