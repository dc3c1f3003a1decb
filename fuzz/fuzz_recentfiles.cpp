// Any bytes in the recent-files list give lists the menus can show, never a
// crash: at most RecentKept absolute paths of each kind, none twice, and
// written out again they read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QByteArray>
#include <QDir>
#include "common/DocumentFiles.h"

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

bool SameEntries(const QList<RecentEntry>& a, const QList<RecentEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].path != b[i].path)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<RecentEntry> entries = ParseRecentFiles(bytes);
    int counts[2] = {0, 0};
    QList<RecentEntry> grouped; // as the file is written: the fund books first
    for (RecentKind kind : {RecentKind::FundBook, RecentKind::Statement}) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const RecentEntry& e = entries[i];
            if (e.kind != kind)
                continue;
            Require(e.path.startsWith(QLatin1Char('/')));
            Require(e.path == QDir::cleanPath(e.path));
            Require(!e.path.contains(QLatin1Char('\n')) && !e.path.contains(QLatin1Char('\r')));
            for (qsizetype j = 0; j < i; ++j)
                Require(entries[j].kind != e.kind || entries[j].path != e.path);
            ++counts[kind == RecentKind::FundBook ? 0 : 1];
            grouped.append(e);
        }
    }
    Require(counts[0] <= RecentKept && counts[1] <= RecentKept);
    Require(SameEntries(ParseRecentFiles(RecentFilesBytes(entries)), grouped));
    return 0;
}
