#include "calc/growth/GrowthPrintouts.h"

// The reports are not built yet: the buttons stay inert.
void PrintSavingsReport(QWidget*) {}
void PrintSavingsComparisons(QWidget*) {}
void PrintCapitalReport(QWidget*) {}
void PrintComparisons(QWidget*) {}
