#pragma once
// The buttons every calculator has in common.
#include <functional>
#include "common/ChartData.h"
#include "common/SharedState.h"

class QWidget;
class Screen;

// "&Show Graph": while nothing is calculated, "No Data to work with.
// Calculate." (title "Advisory"); otherwise the chart screen opens for
// `chartSource` with the calculation's `points`.
void ShowCalculatorGraph(QWidget* screen, ChartOrigin chartSource, const ChartPoints& points);

// "To &Printer": while nothing is calculated, "No data to print. Calculate."
// (title "Help"); otherwise `report` asks to continue and prints.
void PrintCalculatorReport(QWidget* screen, const std::function<void()>& report);

// "E&xit to Menu": the result tables and inputs released; ScreenMode,
// RowCount 0 and ChartSource FundBook; the screen unloaded and the menu shown.
void LeaveCalculator(Screen* screen);
