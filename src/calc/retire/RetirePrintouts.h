#pragma once
// Printouts of the retirement and loan calculators. Each is called by its
// screen's "To Printer" button once the screen's nothing-to-print check
// passed; it asks "Continue with Printout." itself and prints on Yes.
class QWidget;

void PrintIncomeReport(QWidget* parent);    // retirement income, both options
void PrintPlanKReport(QWidget* parent);     // 401(k)
void PrintMortgageReport(QWidget* parent);  // mortgages and loans, both modes
