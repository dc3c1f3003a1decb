#pragma once
// The display screen's report: the current value of all funds while the
// display shows it (PriceFlag set), else the records of the fund shown (or of
// the whole book) with their totals, the average cost per share and, when
// one was computed, the fund's current value block. Written from the fund
// book's tables to a TextPrinter; QtCore and QtGui only. The "To &Printer"
// button that sends it to the printer is RecordsPrintout.h.
#include <QString>

class TextPrinter;

// The whole printout under `header` (empty: none), from SetupPrinter to EndPrintout.
void WriteRecordsPrintout(TextPrinter& p, const QString& header);
void WriteCurrentValueReport(TextPrinter& p);
void WriteRecordsReport(TextPrinter& p);
