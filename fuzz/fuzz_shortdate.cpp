// Any text typed as a date (record entry, a book's text dates) either reads
// as no date, or as a date that is written in the short date form and reads
// back to the same date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QDate>
#include <QString>
#include "common/Dates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDate d = ReadShortDate(text);
    if (!d.isValid())
        return 0;
    const QString written = ShortDate(d);
    if (written.isEmpty() || ReadShortDate(written) != d)
        std::abort();
    // The written form is the canonical one: writing it again changes nothing.
    if (ShortDate(ReadShortDate(written)) != written)
        std::abort();
    return 0;
}
