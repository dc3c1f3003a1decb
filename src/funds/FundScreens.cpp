#include "funds/FundScreens.h"

// Stubs until the records display and the price screen exist.
void OpenRecordsDisplay(QWidget*) {}
void OpenCurrentValue(QWidget*) {}
