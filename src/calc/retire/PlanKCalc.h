#pragma once
// The 401(k) projection: a balance fed each year, at the start of the year,
// by the employee's and the company's contributions (a share of a salary that
// rises each year), earning a yearly return and optionally reduced by
// inflation. Fills ValTable and gives the texts of the result grid; QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>

struct SharedState;

struct PlanKResult {
    // Rows the grid is given (set before the limit check, so also on that
    // failure); 0 when they could not be worked out (the grid keeps its rows).
    int gridRows = 0;
    bool ok = false;
    // When not ok: the message box to show.
    QString message;
    QString title;
    // When ok: texts of grid rows 1..gridRows-1, five cells each.
    QVector<QStringList> cells;
};

// The caption set at load, the title of the screen's own messages.
QString PlanKCaption();
QStringList PlanKHeadings();

// Calculate from InVals(1..8). On success ValTable row 0 column 4 holds the
// opening balance, rows 1..m the years and row m + 1 the total row, and
// RowCount (the years entered) and ChartTitle are set.
PlanKResult CalculatePlanK(SharedState& s);

// The help text, lines facing the fields they speak of.
QString PlanKHelpText();
