#pragma once
// Shared by the net worth fuzz targets: snapshots of a list and the rule an
// inserted blank line keeps.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QVector>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "networth/NetWorth.h"

namespace NetWorthChecks {

struct Line {
    Mixed description;
    Mixed amount;
    bool operator==(const Line& o) const
    {
        return description.typeId() == o.description.typeId() && description == o.description
            && amount.typeId() == o.amount.typeId() && amount == o.amount;
    }
};

// Rows 0..LastRow of a list.
inline QVector<Line> Snapshot(NetWorth::List list)
{
    const MixedTable2& rows = NetWorth::Rows(list);
    QVector<Line> out;
    out.reserve(NetWorth::LastRow + 1);
    for (int r = 0; r <= NetWorth::LastRow; ++r)
        out.append(Line{rows(0, r), rows(1, r)});
    return out;
}

inline void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// Runs InsertBlankLine and checks what it did: on an answer that reads as a
// line of 1..28 with room in the list, "BlankLine" at that line and every
// line from there to the last one moved one down, the count one higher;
// otherwise nothing changed.
inline bool CheckedInsert(NetWorth::List list, const QString& answer)
{
    const QVector<Line> before = Snapshot(list);
    const int countBefore = NetWorth::Count(list);
    const int last = std::max(countBefore, NetWorth::LastDescribedLine(list));
    const double v = ReadNumber(answer);
    const bool inserted = NetWorth::InsertBlankLine(list, answer);
    const QVector<Line> after = Snapshot(list);
    if (!inserted) {
        Require(after == before && NetWorth::Count(list) == countBefore);
        Require(!(v >= 1 && v <= 28 && last < NetWorth::MaxLines));
        return false;
    }
    Require(v > 0 && v < 29 && last < NetWorth::MaxLines);
    Require(NetWorth::Count(list) == countBefore + 1);
    const int at = RoundToInt16(v);
    Require(at >= 1 && at <= 28 && std::abs(v - at) <= 0.5);
    Require(after[at].description == QStringLiteral("BlankLine"));
    for (int r = 0; r <= NetWorth::LastRow; ++r) {
        if (r < at)
            Require(after[r] == before[r]);
        else if (r > at && r <= last + 1)
            Require(after[r] == before[r - 1]);
        else if (r > at)
            Require(after[r] == before[r]);
    }
    return true;
}

// What is in the lists saves to a statement file that reads back to the same file.
inline void CheckFileRoundTrip()
{
    const QByteArray written = NetWorth::StatementFileBytes();
    Require(NetWorth::ParseStatementFile(written));
    Require(NetWorth::StatementFileBytes() == written);
}

} // namespace NetWorthChecks
