#pragma once
// Printouts of the growth calculators. Each is called by its screen's
// "To Printer" button once the screen's own nothing-to-print check passed;
// it asks "Continue with Printout." itself and prints on Yes.
class QWidget;

void PrintSavingsReport(QWidget* parent);       // savings planning (year table)
void PrintSavingsComparisons(QWidget* parent);  // savings comparisons
void PrintCapitalReport(QWidget* parent);       // capital required
// The compound rate finder's printout; it makes its own "No data to print." check.
void PrintComparisons(QWidget* parent);
