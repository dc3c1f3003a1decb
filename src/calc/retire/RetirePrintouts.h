#pragma once
// The retirement and loan calculators' "To Printer" buttons. Each is called
// by its screen's button once the screen's nothing-to-print check passed,
// with the calculation the screen shows; it asks "Continue with Printout."
// itself and prints on Yes. The reports are RetireReports.h.
#include "calc/retire/RetireReports.h"

class QWidget;

void PrintIncomeReport(QWidget* parent, const IncomeInput& in, const CalcResult& result);
void PrintPlanKReport(QWidget* parent, const PlanKInput& in, const CalcResult& result);
void PrintMortgageReport(QWidget* parent, const Mortgage::Input& in, const CalcResult& result);
void PrintMortgageReport(QWidget* parent, const Mortgage::LoanResult& loan);
