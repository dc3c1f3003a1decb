#pragma once
// Printouts of the retirement and loan calculators. Each is called by its
// screen's "To Printer" button once the screen's nothing-to-print check
// passed; it asks "Continue with Printout." itself and prints on Yes.
#include <QString>

class QWidget;
class TextPrinter;

void PrintIncomeReport(QWidget* parent);   // retirement income, both options
void PrintPlanKReport(QWidget* parent);    // 401(k)
void PrintMortgageReport(QWidget* parent); // mortgages and loans, both modes

// What the mortgage screen shows besides the shared state: the compounding
// choice and the three result boxes, as their texts stand.
struct MortgageScreenTexts {
    QString comperiod;   // Comperiod
    QString monthPI;     // InMonthPI
    QString totYear;     // TotYear
    QString allPayments; // AllPayments
};

// The reports themselves, written from what the calculation left in the
// shared state (InVals, ValTable, RowCount, ScreenMode, CurrSym), from the
// printer set-up to the end of the printout. They change nothing but PageLines.
void WriteIncomeReport(TextPrinter& printer);
void WritePlanKReport(TextPrinter& printer);
void WriteMortgageReport(TextPrinter& printer, const MortgageScreenTexts& texts);

// The texts of the mortgage screen that holds `w` (found by control name).
MortgageScreenTexts ReadMortgageScreen(QWidget* w);
