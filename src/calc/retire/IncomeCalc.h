#pragma once
// The retirement income calculation: a capital drawn on each year, either a
// percentage of its value at the start of the year ("Percentage") or a fixed
// amount every month ("Fixed Amount"). Fills ValTable and gives the texts of
// the result grid; QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/Currency.h"

struct SharedState;

enum class IncomeOption { Percentage, FixedAmount };

struct IncomeResult {
    bool ok = false;
    // When not ok: the message box to show.
    QString message;
    QString title;
    // "Cannot withdraw ..." also empties the help text box.
    bool emptiesHelpText = false;

    // When ok: the grid's row count and the texts of rows 1..gridRows-1
    // (four cells each; empty rows are empty texts).
    int gridRows = 0;
    QVector<QStringList> cells;
};

// The screen's caption, the title of its own messages.
QString IncomeCaption();

// Calculate from InVals(1..4). On success ValTable rows 1..RowCount + 1 hold
// the year rows and the total row, and RowCount, ChartSource and ChartTitle
// are set. On failure RowCount is left as it was (0 after the screen's
// ClearResults) and the grid is not to be filled.
IncomeResult CalculateIncome(SharedState& s, IncomeOption option);

// The monthly rate "Fixed Amount" compounds with, for a yearly rate in percent.
Currency IncomeMonthlyRate(Currency yearlyPercent);

// The help text for the option selected, with the current CurrSym.
QString IncomeHelpText(IncomeOption option, const QString& currSym);

// Grid headings of the result table.
QStringList IncomeHeadings();

