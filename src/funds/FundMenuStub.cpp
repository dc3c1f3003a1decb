#include "funds/FundScreens.h"

// Stub until the fund menu exists.
void ShowFundMenu() {}
