#pragma once
// The savings growth calculator's arithmetic: the year-by-year projection
// into ValTable, the grid texts of both modes, the comparison tables for the
// chart, the comparison print lines, and the help texts. QtCore only.
#include <cstdint>
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/Currency.h"

// Where Calculate writes its texts. The screen's Grid1 stands behind it on
// the screen; TextGrid keeps the texts in memory (row 0 is the heading row).
class GridWriter {
public:
    virtual ~GridWriter() = default;
    virtual int rows() const = 0;
    virtual void setRows(int rows) = 0;
    // Outside the grid nothing is written.
    virtual void setText(int row, int col, const QString& text) = 0;
    virtual void clearBelowHeading() = 0;
};

class TextGrid : public GridWriter {
public:
    TextGrid(int rows, int cols);
    int rows() const override { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int rows) override;
    void setText(int row, int col, const QString& text) override;
    void clearBelowHeading() override;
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
inline const char* PlanningChartTitle = "Investment value at end of each Year";
inline const char* ComparisonChartTitle = "Savings Comparisons";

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

struct Outcome {
    enum Kind { Done, ComparisonLimit, YearLimit, Failed };
    Kind kind = Done;
    QString message; // empty when Done
    QString title;
};

// Calculate, after the screen has run its own first step (HelpShown false,
// ClearResults, RowCount 0, EditPending false). Reads InVals(1..6); fills
// ValTable, the grid, RowCount and ChartTitle; in comparison mode also
// NameTable, FundTotals and PrintHeads, and advances `compareCount`.
Outcome Calculate(int mode, int16_t& compareCount, GridWriter& grid);

// The print line of one comparison, with its rule and empty line.
QString ComparisonPrintLine(int years, Currency lumpSum, Currency firstAmount, Currency rate,
                            Currency increase, Currency inflation, Currency invested,
                            Currency finalValue);

// The help text of a mode, ending with the blanks and "End".
QString HelpText(int mode, const QString& currSym);

} // namespace Savings
