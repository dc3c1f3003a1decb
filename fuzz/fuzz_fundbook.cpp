// Any bytes as a fund book either load as a book the other screens can work
// with, or fail and leave the known empty book; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QFile>
#include <QTemporaryDir>
#include "common/SharedState.h"
#include "funds/FundBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.kzs"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ResetState();
    CreateBookTables();
    if (!ReadFundBook(path)) {
        ResetFundBook();
        if (State().RecCount != 0 || State().RowCount != 0)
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
    // What was read can be written and sorted.
    QByteArray out;
    FormatFundBook(out);
    SortFunds();
    SortRecords();
    BookInfoText();
    return 0;
}
