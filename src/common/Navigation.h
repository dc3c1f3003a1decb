#pragma once
// How the screens hand over to each other.
class QWidget;

// Shows the main menu again (the end of every working screen's exit).
void ShowMainMenu();
// Shows or hides the menu's MyName label for the current UserName.
void ShowUserName();
// Opens the chart screen for `caller`, which hides; the chart's exit shows
// the caller again, unchanged. ChartSource is set by the caller first.
void OpenChartScreen(QWidget* caller);
