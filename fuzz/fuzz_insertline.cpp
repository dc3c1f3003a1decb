// Any answer to the insert-line question, on a statement of 0..30 lines
// (with or without lines typed below the calculated ones): a blank line at
// the line the answer reads as, every line below moved down and none lost;
// or, for an answer outside 1..28 or a full list, nothing changed.
//
// Input: byte 0: the list (bit 0), whether the lines are calculated (bit 1);
// byte 1: how many lines (% 31); byte 2: lines typed below them (% 4);
// the rest: the answer (UTF-8).
#include <cstddef>
#include <cstdint>
#include <QString>
#include <bitset>
#include "FreshState.h"
#include "NetWorthChecks.h"
#include "common/SharedState.h"
#include "networth/NetWorth.h"

using namespace NetWorthChecks;
using NetWorth::List;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    StartFrom(NetWorth::ResetStatement);
    const List list = (data[0] & 1) ? List::Liabilities : List::Assets;
    const int lines = data[1] % 31;
    MixedTable2& rows = NetWorth::Rows(list);
    for (int r = 1; r <= lines; ++r) {
        rows(0, r) = QStringLiteral("Line %1").arg(r);
        rows(1, r) = double(r * 100);
    }
    if (data[0] & 2)
        NetWorth::RecalcStatement();
    const int typedBelow = data[2] % 4;
    for (int k = 1; k <= typedBelow && lines + k <= NetWorth::MaxLines; ++k)
        rows(0, lines + k) = QStringLiteral("Typed %1").arg(k);
    const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    // A refused answer leaves the statement as the first three bytes built
    // it: that statement's file is checked the first time it is met.
    static std::bitset<2 * 2 * 31 * 4> checked;
    const size_t start = size_t(((data[0] & 3) * 31 + lines) * 4 + typedBelow);
    if (CheckedInsert(list, answer)) {
        CheckFileRoundTrip();
    } else if (!checked.test(start)) {
        checked.set(start);
        CheckFileRoundTrip();
    }
    return 0;
}
