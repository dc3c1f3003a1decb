// Any text typed into an entry field is read and shown again without harm.
#include <cstddef>
#include <cstdint>
#include "common/Currency.h"
#include "common/NumberFormat.h"

// Puts the text through both number readers, then each result through the formatters. Returned
// texts are discarded, so only a crash, a sanitizer report or an uncaught exception marks a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const double v = ReadNumber(text);
    const double f = ReadFieldNumber(text, QStringLiteral("$"));
    for (double d : {v, f}) {
        // A CalcError here is an accepted outcome; the later Format of the plain double has no
        // such cover.
        try {
            const Currency c = Currency::fromDouble(d);
            (void)Format(c, QStringLiteral("###,,###.00"));
            (void)Format(c, QStringLiteral("#,,###.0000%"));
            (void)PlainText(c);
        } catch (const CalcError&) {
        }
        (void)Format(d, QStringLiteral("####,,##0.00"));
    }
    (void)RightJustify(text, 13);
    return 0;
}
