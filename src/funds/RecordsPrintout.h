#pragma once
// The display screen's printout: the current value of all funds while the
// display shows it (PriceFlag set), else the records of the fund shown (or of
// the whole book) with their totals, the average cost per share and, when
// one was computed, the fund's current value block.
#include <QString>

class QWidget;
class TextPrinter;

// The whole printout under `header` (empty: none), from SetupPrinter to EndPrintout.
void WriteRecordsPrintout(TextPrinter& p, const QString& header);
void WriteCurrentValueReport(TextPrinter& p);
void WriteRecordsReport(TextPrinter& p);

// The "To &Printer" button: the question, the header dialog, the printout.
void PrintRecords(QWidget* parent);
