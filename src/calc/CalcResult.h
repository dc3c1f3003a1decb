#pragma once
// What a calculation hands its screen: the texts for the result grid, the
// texts of the result boxes beside it, and the message to show when the
// entries gave no result. Every calculation takes its own typed inputs
// (read from the shared record's InVals in one place, its ReadInput) and
// returns one of these; the calculator frame shows it (showResult). The
// tables the chart and the printout read (ValTable, NameTable, FundTotals,
// PrintHeads) and RowCount and ChartTitle are filled in the shared record by
// the calculation itself. QtCore only.
#include <QString>
#include <QStringList>
#include <QVector>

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
