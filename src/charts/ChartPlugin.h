#pragma once
// The chart module's entry: the one object the program gets when it loads
// the module, through which it opens the chart screens.
#include <QObject>
#include "common/ChartModule.h"

class ChartPlugin : public QObject, public ChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PELBROOK_CHART_MODULE_IID)
    Q_INTERFACES(ChartModule)
public:
    void openChartScreen(QWidget* caller, const ChartPoints& points) override;
};
