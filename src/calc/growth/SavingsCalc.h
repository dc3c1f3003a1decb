#pragma once
// The savings growth calculator's arithmetic: the year-by-year projection
// into ValTable, the grid texts of both modes, the comparison tables for the
// chart, the comparison print lines, and the help texts. QtCore only. The
// screen is CalcInpt (CalcInpt.h).
#include <cstdint>
#include <QString>
#include <QStringList>
#include <QVector>
#include "calc/CalcResult.h"
#include "common/Currency.h"
#include "common/PrintColumns.h"

struct SharedState;

// A grid's texts in memory (row 0 is the heading row), shown a calculation
// result the way the screen's grid shows it.
class TextGrid {
public:
    TextGrid(int rows, int cols);
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int rows);
    // Outside the grid nothing is written.
    void setText(int row, int col, const QString& text);
    void clearBelowHeading();
    // A whole table when the result gives its rows, else only its texts.
    void show(const CalcResult& result);
    QString text(int row, int col) const;
    // The texts of one row, columns 0..cols-1.
    QStringList row(int r) const;

private:
    int m_rows;
    int m_cols;
    QVector<QString> m_cells;
};

namespace Savings {

enum Mode : int16_t { Planning = 1, Comparison = 2 };

constexpr int MaxYears = 50;
constexpr int MaxComparisons = 22;
constexpr int PlanningRows = 25;   // the grid's rows at load (CurIdx)
constexpr int ComparisonRows = 23; // heading + 22 comparisons

QString Caption(int mode);
inline const char* PlanningChartTitle = QT_TRANSLATE_NOOP("CalcInpt", "Investment value at end of each Year");
inline const char* ComparisonChartTitle = QT_TRANSLATE_NOOP("CalcInpt", "Savings Comparisons");

// The grid layout of a mode.
struct GridLayout {
    int cols;
    int rows;
    int headingHeightTwips;
    QVector<int> widthExtraTwips; // added to the grid's default column width
    QStringList headings;
};
GridLayout Layout(int mode);

// The screen's tables at load (InVals 0..8, ValTable, NameTable, FundTotals,
// PrintTitles, PrintHeads) and the ones its exit releases.
void AllocateTables();

struct Input {
    int mode = Planning;
    Currency lumpSum;     // invested at the start
    Currency firstAmount; // invested at the start of year 1
    Currency rate;        // percent a year
    Currency years;
    Currency inflation; // percent a year
    Currency increase;  // of the yearly amount, percent a year
    QString currSym;
};

// Calculate, once the screen has discarded its shown results (HelpShown 0,
// its clearResults run, RowCount 0, EditPending 0). The result holds the
// year-by-year projection (in both modes) and, in planning mode, its chart.
// Fills ValTable, RowCount and ChartTitle; in comparison mode also
// NameTable, FundTotals and PrintHeads, and advances `compareCount`. The
// first result of a screen is a whole grid table (in planning mode as many
// rows as the term needs); each later comparison is its one row,
// `compareCount` its grid row.
CalcResult Calculate(const Input& in, int16_t& compareCount, SharedState& s);

// One comparison: the entries of a projection and what it came to.
struct ComparisonEntry {
    int years = 0; // the years worked out (1 for a term of 0)
    Currency lumpSum;
    Currency firstAmount; // as entered, even when it grows later
    Currency rate;
    Currency increase;
    Currency inflation;
    Currency invested;   // the total invested
    Currency finalValue; // the value at the end
};
// The comparison a projection of `in` gives (its totals in `years`).
ComparisonEntry ComparisonOf(const Input& in, const PeriodTable& years);

// The comparisons printed on the first page; the rest go on the second.
constexpr int FirstPageComparisons = 15;

// The columns of the comparisons' print lines, and the figures of one.
PrintColumns ComparisonColumns();
PrintColumns::Line ComparisonFigures(const ComparisonEntry& c);
// The print line of one comparison, with its rule and empty line: in
// `columns` fitted to every comparison printed with it, or, without them,
// in columns fitted to this one alone.
QString ComparisonPrintLine(const ComparisonEntry& c, const PrintColumns& columns);
QString ComparisonPrintLine(const ComparisonEntry& c);

// The chart of the comparisons made: bar k labelled "Row  k" with the
// comparison's final value, the value axis "Value " and the currency symbol
// (ComparisonPoints).
ChartPoints ComparisonChart(const QList<ComparisonEntry>& comparisons, const QString& currSym);

// The help text of a mode, ending with the blanks and "End".
QString HelpText(int mode, const QString& currSym);

} // namespace Savings
