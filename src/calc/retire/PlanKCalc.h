#pragma once
// The 401(k) projection: a balance fed each year, at the start of the year,
// by the employee's and the company's contributions (a share of a salary that
// rises each year), earning a yearly return and optionally reduced by
// inflation. Fills ValTable and gives the texts of the result grid; QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>
#include "calc/CalcResult.h"
#include "common/Currency.h"

struct SharedState;

struct PlanKInput {
    Currency balance;     // the plan's balance today
    Currency salary;      // this year's salary
    Currency ownRate;     // the employee's contribution, percent of salary
    Currency companyRate; // the company's contribution, percent of salary
    Currency raise;       // yearly salary increase, percent
    Currency growth;      // yearly return, percent
    Currency inflation;   // percent; 0 shows the values as they are
    Currency years;
    QString currSym;
};

// The caption set at load, the title of the screen's own messages.
QString PlanKCaption();
QStringList PlanKHeadings();

// On success ValTable row 0 column 4 holds the opening balance, rows 1..m the
// years and row m + 1 the total row, RowCount (the years entered) and
// ChartTitle are set, and the result is the whole grid table (five cells a
// row), with the year table (the balance today as its start) and its chart.
// The grid is sized for the years before they are checked: after a failure
// the result empties the grid to that size, or, when the years give no
// size, leaves the grid alone; its message says what failed.
CalcResult CalculatePlanK(const PlanKInput& in, SharedState& s);

// The help text, lines facing the fields they speak of.
QString PlanKHelpText();
