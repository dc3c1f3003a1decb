/*
 * Passes the program's request for a chart on to ChartScreen::Open.
 */
#include "charts/ChartPlugin.h"

#include "charts/ChartScreen.h"

void ChartPlugin::openChartScreen(QWidget* caller, const ChartPoints& points)
{
    ChartScreen::Open(caller, points);
}
