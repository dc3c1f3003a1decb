#pragma once
// The retirement income calculation: a capital drawn on each year, either a
// percentage of its value at the start of the year ("Percentage") or a fixed
// amount every month ("Fixed Amount"). Fills ValTable and gives the texts of
// the result grid; QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include "calc/CalcResult.h"
#include "common/Currency.h"

struct SharedState;

enum class IncomeOption { Percentage, FixedAmount };

struct IncomeInput {
    IncomeOption option = IncomeOption::Percentage;
    Currency capital; // at the start
    Currency rate;    // percent a year
    Currency drawn;   // percent of the value a year, or the amount a month
    Currency years;   // "Percentage" only
    QString currSym;
};

// The screen's caption, the title of its own messages.
QString IncomeCaption();

// On success ValTable rows 1..RowCount + 1 hold the year rows and the total
// row, RowCount, ChartSource and ChartTitle are set, and the result is the
// whole grid table (four cells a row), with the year table (growth, income
// withdrawn, value; the capital as its start) and its chart: values at the
// end of each year under "Percentage", at the start under "Fixed Amount". On failure only the message is
// given ("Cannot withdraw ..." also empties the help text box), RowCount is
// left as it was (0 after the screen's discard) and the grid is not touched.
CalcResult CalculateIncome(const IncomeInput& in, SharedState& s);

// The monthly rate "Fixed Amount" compounds with, for a yearly rate in percent.
Currency IncomeMonthlyRate(Currency yearlyPercent);

// The help text for the option selected, with the current CurrSym.
QString IncomeHelpText(IncomeOption option, const QString& currSym);

// Grid headings of the result table.
QStringList IncomeHeadings();
