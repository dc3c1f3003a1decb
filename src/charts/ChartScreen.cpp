#include "common/Navigation.h"

void OpenChartScreen(QWidget* caller)
{
    // The chart screen is not built yet: the caller stays as it is.
    (void)caller;
}
