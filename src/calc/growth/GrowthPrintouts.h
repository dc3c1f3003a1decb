#pragma once
// Printouts of the growth calculators. Each is called by its screen's
// "To Printer" button once the screen's own nothing-to-print check passed;
// it asks "Continue with Printout." itself and prints on Yes.
class QWidget;
class TextPrinter;

void PrintSavingsReport(QWidget* parent);      // savings planning (year table)
void PrintSavingsComparisons(QWidget* parent); // savings comparisons
void PrintCapitalReport(QWidget* parent);      // capital required
// The compound rate finder's printout; it makes its own "No data to print." check.
void PrintComparisons(QWidget* parent);

// The reports themselves, written from what the calculation left in the
// shared state (InVals, ValTable, PrintHeads, CurrSym), from the printer
// set-up to the end of the printout. They change nothing but PageLines.
void WriteSavingsReport(TextPrinter& printer);
void WriteSavingsComparisons(TextPrinter& printer);
void WriteCapitalReport(TextPrinter& printer);
void WriteCompoundComparisons(TextPrinter& printer);
