#include "funds/FundScreens.h"

// Stubs until the fund menu and the display screens exist. The fund menu
// replaces ShowFundMenu; the display screens replace the other two.
void ShowFundMenu() {}
void OpenRecordsDisplay(QWidget*) {}
void OpenCurrentValue(QWidget*) {}
