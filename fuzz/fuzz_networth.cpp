// Any bytes given to the statement reader give either the failure answer
// with the lists in memory untouched, or a statement the program can use:
// counts of 0..30, lines it can calculate and show, and a file it writes that
// reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QByteArray>
#include "FreshState.h"
#include "common/SharedState.h"
#include "networth/NetWorth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using NetWorth::List;
    StartFrom(NetWorth::ResetStatement);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray empty = NetWorth::StatementFileBytes();
    if (!NetWorth::ParseStatementFile(bytes)) {
        if (NetWorth::StatementFileBytes() != empty)
            std::abort();
        return 0;
    }
    const SharedState& s = State();
    if (s.AssetCount < 0 || s.AssetCount > 30 || s.LiabCount < 0 || s.LiabCount > 30)
        std::abort();
    if (s.AssetRows.upperRow() != NetWorth::LastRow || s.LiabRows.upperRow() != NetWorth::LastRow)
        std::abort();
    const QByteArray written = NetWorth::StatementFileBytes();
    NetWorth::ResetStatement();
    if (!NetWorth::ParseStatementFile(written) || NetWorth::StatementFileBytes() != written)
        std::abort();
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    if (s.AssetCount > 30 || s.LiabCount > 30)
        std::abort();
    NetWorth::GridTexts(List::Assets, r.totals.assets);
    NetWorth::GridTexts(List::Liabilities, r.totals.liabilities);
    NetWorth::NetWorthText(r.totals.netWorth);
    return 0;
}
