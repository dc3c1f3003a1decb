#pragma once
// What a calculation hands its screen: the texts for the result grid, the
// texts of the result boxes beside it, the message to show when the entries
// gave no result, and, typed, what the chart and the printout are given:
// the table of periods (years, or the months of a loan) with its totals,
// and the chart of it. Every calculation takes its own typed inputs (the
// screen reads them from its fields) and returns one of these; the
// calculator frame shows it (showResult) and keeps it for "&Show Graph"
// and "To &Printer". The calculations still leave their tables in the
// shared record too (ValTable, RowCount, ChartTitle...), where other code
// looks for them; the chart and the printouts do not read them. QtCore only.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/ChartData.h"
#include "common/Currency.h"

// One period of a calculator's table: a year, or a month of a loan. Each
// calculator fills the values its table has and leaves the others 0.
struct PeriodRow {
    int number = 0;    // the year or month; in the total row the number of periods
    Currency salary;   // 401(k): the year's salary
    Currency paidIn;   // invested in the period (savings, capital required), contributions (401(k))
    Currency interest; // interest or growth earned; on a loan, the interest paid
    Currency drawn;    // retirement income: the income withdrawn
    Currency repaid;   // a loan: the principal repaid
    Currency balance;  // the value, or the balance left, at the period's end
};

// A calculator's year (or month) table, as its grid shows it.
struct PeriodTable {
    QList<PeriodRow> rows; // periods 1.., in order
    PeriodRow total;       // the total row
    // The value before the first period: the capital drawn on (retirement
    // income), the amount borrowed (loans), the balance today (401(k)).
    Currency start;
};

// Which value of each period a year chart draws.
enum class ChartedValue {
    EndOfPeriod,   // the value at the period's end
    StartOfPeriod, // the start value, then the end of the period before
};

// The year (or month) chart of a table: one bar per period, labelled with
// its number. A table of one period is drawn with the total row as a second
// bar (its number and, at the end of the period, its value).
ChartPoints PeriodChart(const PeriodTable& table, const QString& title, ChartedValue value);

// A comparison chart: one bar per entry, in order, labelled with its text.
// A single entry is drawn beside an empty second bar.
ChartPoints ComparisonPoints(const QString& title, const QString& axisTitle, const QStringList& labels,
                             const QList<Currency>& values);

struct CalcResult {
    // The grid is written only when this is set.
    bool fillsGrid = false;
    // Above 0, a whole table: the grid first takes this many rows (heading
    // row included) and every cell below the heading that `texts` does not
    // cover is emptied. At 0 the rows stay and only `texts` is written.
    int gridRows = 0;
    // The grid row the first of `texts` goes to.
    int firstRow = 1;
    // Rows of cell texts, from column 0.
    QVector<QStringList> texts;

    // The texts of the screen's result boxes, in the order the screen names
    // them; empty when the screen has none.
    QStringList boxes;

    // The message box shown after the grid is written; empty on success.
    QString message;
    QString title;
    // The help text box is emptied as the message is shown.
    bool emptiesHelpText = false;

    // A year (or month) table: its periods and the chart "&Show Graph"
    // draws of them; empty when the calculation gave none.
    PeriodTable periods;
    ChartPoints chart;

    bool ok() const { return message.isEmpty(); }

    // A result that shows only a message.
    static CalcResult Failure(const QString& message, const QString& title)
    {
        CalcResult r;
        r.message = message;
        r.title = title;
        return r;
    }
    // The texts of a whole table of `rows` grid rows.
    static CalcResult Table(int rows, const QVector<QStringList>& texts)
    {
        CalcResult r;
        r.fillsGrid = true;
        r.gridRows = rows;
        r.texts = texts;
        return r;
    }
};
