#pragma once
// The performance table as a printout: a block of four lines per fund (its
// name, its amounts, its two returns a year, an empty line) under the
// headings, then the totals of the whole book. The figures are the texts the
// grid shows. A block is never split by a page break.
#include <QString>

class TextPrinter;

namespace Performance {
struct Table;

// The whole printout under `header` (empty: none), from SetupPrinter to EndPrintout.
void WritePrintout(TextPrinter& p, const Table& t, const QString& header);
// The report itself: title, headings, the funds and the totals.
void WriteReport(TextPrinter& p, const Table& t);

} // namespace Performance
