#pragma once
// The chart screen, and with it Qt Charts, Qt Data Visualization and OpenGL,
// lives in a module of its own (a Qt plugin installed beside the program):
// the program loads it the first time a chart is asked for, so that none of
// those libraries is loaded, relocated or kept in memory before then.
#include <QtPlugin>
#include "common/ChartData.h"

class QWidget;

class ChartModule {
public:
    virtual ~ChartModule() = default;
    // Opens the chart screen for `caller` (see OpenChartScreen).
    virtual void openChartScreen(QWidget* caller, const ChartPoints& points) = 0;
};

#define PELBROOK_CHART_MODULE_IID "org.pelbrook.Pelbrook.ChartModule/3"
Q_DECLARE_INTERFACE(ChartModule, PELBROOK_CHART_MODULE_IID)
