#pragma once
// The result grid every screen uses. Cell (row r, column c) is model index
// (r, c) with its text as Qt::DisplayRole; row 0 is the heading row and part
// of the model (Qt's own headers are hidden). The heading row stays in view
// while the rows below it scroll. Sizes are in twips.
#include <QTableWidget>

class QTableView;

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent, const QString& name = QStringLiteral("Grid1"));
    ~Grid() override;

    // The width every column starts from; SetupGrid adds to it.
    static constexpr int DefaultColWidthTwips = 640;

    void setRows(int rows);
    void setCols(int cols);
    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }

    QString text(int row, int col) const;
    // Writes a cell; outside the grid does nothing.
    void setText(int row, int col, const QString& text);

    // Column width = the default width plus `extraTwips`.
    void setColWidthExtra(int col, int extraTwips);
    // This grid's default column width (DefaultColWidthTwips unless changed).
    void setDefaultColWidthTwips(int twips);
    void setRowHeightTwips(int row, int twips);
    // Alignment of a column's data cells (rows 1..) and of the heading row.
    void setColAlignment(int col, Qt::Alignment a);
    void setFixedAlignment(Qt::Alignment a);
    void setHeadings(const QStringList& headings);

    // One text into every cell of rows r1..r2, columns c1..c2 (clipped to the grid).
    void fillBlock(int r1, int r2, int c1, int c2, const QString& text = QString());
    // Every cell below the heading row emptied.
    void clearBelowHeading();
    // Rows of texts written from (row, col) on, clipped to the grid: a whole
    // result table in one go (one dataChanged for the block, no itemChanged
    // per cell).
    void setBlock(int row, int col, const QVector<QStringList>& texts);

    // Fixed rows and columns (drawn grey, like headings): row 0 always.
    void setFixedCols(int n);

    // The view that shows the heading row above the scrolling rows.
    QTableView* headingView() const { return m_head; }

    // Widens every column whose data cells hold a text wider than the column
    // (and narrows a widened one back to its own width when they no longer
    // do). The grid does this by itself shortly after its texts change; a
    // caller may ask for it at once.
    void fitColumnsToContent();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeHeading();

    // Many cell writes, one repaint: the viewport is not updated cell by
    // cell while it lives (the item signals still go out).
    class BulkWrite {
    public:
        explicit BulkWrite(Grid* g);
        ~BulkWrite();
    private:
        QWidget* m_viewport;
        bool m_wasEnabled;
    };

    QTableWidgetItem* itemAt(int row, int col);
    int textWidth(const QString& text) const;
    void styleCell(int row, int col, QTableWidgetItem* it);

    QVector<Qt::Alignment> m_colAlign;
    Qt::Alignment m_fixedAlign = Qt::AlignCenter;
    int m_fixedCols = 0;
    int m_defaultWidth = DefaultColWidthTwips;
    QTableView* m_head = nullptr;
    int m_headHeight = 0;
    // Each column's own width, as the screen set it; a column is only ever
    // wider than that for a text that needs it.
    QVector<int> m_ownWidth;
    bool m_fitting = false;
    class QTimer* m_fitTimer = nullptr;
};
