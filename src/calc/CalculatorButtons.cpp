/*
 * Holds the checks and the clean-up the calculators share. RowCount in the shared state decides
 * whether there is a result: at 0, graph and print show a message and stop, whatever points or
 * report the caller passed in.
 */
#include "calc/CalculatorButtons.h"

#include <QCoreApplication>

#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"
#include "common/Ui.h"

void ShowCalculatorGraph(QWidget* screen, ChartOrigin chartSource, const ChartPoints& points)
{
    SharedState& s = State();
    if (s.RowCount == 0) {
        ShowMessage(screen, QCoreApplication::translate("CalculatorButtons", "No Data to work with. Calculate."),
                    QCoreApplication::translate("CalculatorButtons", "Advisory"));
        return;
    }
    s.ChartSource = chartSource;
    OpenChartScreen(screen, points);
}

void PrintCalculatorReport(QWidget* screen, const std::function<void()>& report)
{
    if (State().RowCount == 0) {
        ShowMessage(screen, QCoreApplication::translate("CalculatorButtons", "No data to print. Calculate."),
                    QCoreApplication::translate("CalculatorButtons", "Help"));
        return;
    }
    report();
}

void LeaveCalculator(Screen* screen)
{
    // The tables are released and RowCount set to 0 together, so the next calculator does not
    // start out with a count whose rows are gone. The screen is unloaded before the menu appears.
    SharedState& s = State();
    s.PrintHeads.release();
    s.PrintTitles.release();
    s.InVals.release();
    s.ValTable.release();
    s.ScreenMode = ScreenVariant::None;
    s.RowCount = 0;
    s.ChartSource = ChartOrigin::FundBook;
    screen->unload();
    ShowMainMenu();
}
