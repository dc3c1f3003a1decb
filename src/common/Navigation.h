#pragma once
// How the screens hand over to each other. The screens in common/, the
// calculators, the funds and the net worth sheets cannot see the menu or the
// chart screen: they ask the navigator that the program installs at start
// (app/AppNavigator.h; tests install the same one or their own). Until one
// is installed the requests below do nothing.
#include "common/ChartData.h"

class QWidget;

class Navigator {
public:
    virtual ~Navigator() = default;
    // Shows the main menu again (the end of every working screen's exit).
    virtual void showMainMenu() = 0;
    // Shows or hides the menu's MyName label for the current UserName.
    virtual void showUserName() = 0;
    // Opens the chart screen for `caller`, which hides; the chart's exit
    // shows the caller again, unchanged. ChartSource is set by the caller
    // first; a calculator gives the points of its chart (the fund book gives
    // none: its charts are drawn from its tables).
    virtual void openChartScreen(QWidget* caller, const ChartPoints& points) = 0;
};

// Installs the navigator every request below goes to (not owned; nullptr
// removes it); returns the one installed before.
Navigator* SetNavigator(Navigator* navigator);
Navigator* CurrentNavigator();

// The requests, passed to the navigator installed.
void ShowMainMenu();
void ShowUserName();
void OpenChartScreen(QWidget* caller, const ChartPoints& points = {});
