#pragma once
// Where the pieces of a report's lines of figures go. QtCore only.
#include <utility>
#include <QList>
#include <QString>

class TextPrinter;

// The columns of the lines of figures a report prints: a figure ends at its
// column's right edge (column + width - 1) however many characters it has,
// so the figures of a column stay right-aligned; a label starts at its
// column. Before anything is printed every line is fitted: a piece that
// would come closer than one blank to the piece before it widens its column,
// and every column after it moves right by as much, on every line, so the
// right edges stay in line down the table. Where every piece fits, the
// lines print exactly at the columns given.
class PrintColumns {
public:
    struct Column {
        int column; // where a label starts, or a figure's column starts
        int width;  // the figure's width; 0 for a label
    };
    // A line: pieces as (index of the column, text), left to right. A figure
    // comes right-justified to its width (its leading blanks are room).
    using Line = QList<std::pair<int, QString>>;

    explicit PrintColumns(QList<Column> columns);
    // Widens the columns as `line` needs.
    void fit(const Line& line);
    // Prints the line's pieces at their columns; the line is not ended.
    void print(TextPrinter& printer, const Line& line) const;
    // The line as text from column 1.
    QString text(const Line& line) const;

private:
    // Where each piece starts, and its text (with leading blanks that would
    // reach the piece before it dropped).
    Line placed(const Line& line) const;

    QList<Column> m_columns;
    QList<int> m_extra; // the widening of each column
};
