#pragma once
// The program's navigator: the main menu comes back, its name label follows
// UserName, and the chart screen opens from the chart module, which is
// loaded the first time a chart is asked for.
#include <QString>
#include <QStringList>
#include "common/Navigation.h"

class ChartModule;

class AppNavigator : public Navigator {
public:
    void showMainMenu() override;
    void showUserName() override;
    // Without the chart module the caller stays as it is and a message says
    // that charts cannot be shown.
    void openChartScreen(QWidget* caller, const ChartPoints& points) override;
};

// Installs the program's navigator (one for the program's life).
void InstallAppNavigator();

// The chart module's file name.
QString ChartModuleFileName();
// The folders the chart module is looked for in, in order: the program's own
// folder (a build) and <prefix>/lib/pelbrook (an installation).
QStringList ChartModuleFolders();
// Replaces the folders looked in (tests); an empty list restores the above.
void SetChartModuleFolders(const QStringList& folders);
// The chart module, loaded on the first call; nullptr when it is missing or
// cannot be loaded, with the reason in `why`. A module once loaded stays.
ChartModule* LoadChartModule(QString* why = nullptr);
