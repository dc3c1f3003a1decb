#include "calc/retire/RetirePrintouts.h"

// The reports are not built yet: the buttons stay inert.
void PrintIncomeReport(QWidget*) {}
void PrintPlanKReport(QWidget*) {}
void PrintMortgageReport(QWidget*) {}
