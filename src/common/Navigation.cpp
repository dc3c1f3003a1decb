/*
 * Passes the screens' requests on to the one installed navigator, held in a plain global pointer;
 * SetNavigator hands back the previous one so a caller can restore it afterwards.
 */
#include "common/Navigation.h"

namespace {

Navigator* g_navigator = nullptr;

} // namespace

Navigator* SetNavigator(Navigator* navigator)
{
    Navigator* before = g_navigator;
    g_navigator = navigator;
    return before;
}

Navigator* CurrentNavigator()
{
    return g_navigator;
}

void ShowMainMenu()
{
    if (g_navigator)
        g_navigator->showMainMenu();
}

void ShowUserName()
{
    if (g_navigator)
        g_navigator->showUserName();
}

void OpenChartScreen(QWidget* caller, const ChartPoints& points)
{
    if (g_navigator)
        g_navigator->openChartScreen(caller, points);
}
