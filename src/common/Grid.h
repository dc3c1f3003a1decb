#pragma once
// The result grid every screen uses. Cell (row r, column c) is model index
// (r, c) with its text as Qt::DisplayRole; row 0 is the heading row and part
// of the model (Qt's own headers are hidden). The heading row stays in view
// while the rows below it scroll. Sizes are in twips.
#include <memory>
#include <QFont>
#include <QHash>
#include <QTableWidget>

class QFontMetrics;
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

    // A block of prepared texts, the one way a result goes into the grid:
    // the views are told once, with one dataChanged over the cells that
    // changed (none when nothing did), never a signal per cell.
    struct Block {
        // A whole result table when above 0: the grid first takes this many
        // rows, and every cell below the heading row that the texts do not
        // cover is emptied. At 0 the rows stay and only the texts are written.
        int rows = 0;
        // Where the first text goes.
        int row = 1;
        int col = 0;
        // Rows of texts; texts outside the grid are left out.
        QVector<QStringList> texts;
    };
    void setBlock(const Block& block);
    // The texts of `texts` written from (row, col) on, the other cells kept.
    void setBlock(int row, int col, const QVector<QStringList>& texts)
    {
        setBlock(Block{.row = row, .col = col, .texts = texts});
    }
    // Every cell below the heading row emptied.
    void clearBelowHeading();

    // Fixed rows and columns (drawn grey, like headings): row 0 always.
    void setFixedCols(int n);

    // Whether the cells selected now were chosen by the user (a click, a
    // drag, the arrow keys) rather than made current by the screen.
    bool selectedByUser() const { return m_selectedByUser; }

    // The view that shows the heading row above the scrolling rows.
    QTableView* headingView() const { return m_head; }

    // Widens every column whose data cells hold a text wider than the column
    // (and narrows a widened one back to its own width when they no longer
    // do). The grid does this by itself shortly after its texts change; a
    // caller may ask for it at once.
    void fitColumnsToContent();

    // How the cells are drawn, by row and column: the heading row and the
    // fixed columns grey, the alignment of the heading row and of each
    // column's data cells.
    struct CellLook {
        QVector<Qt::Alignment> colAlign;
        Qt::Alignment fixedAlign = Qt::AlignCenter;
        int fixedCols = 0;
        bool fixed(int row, int col) const { return row == 0 || col < fixedCols; }
        Qt::Alignment alignment(int row, int col) const;
    };

    // What the cells below the heading row share: the last whole result
    // table, kept as it came (its rows of texts, from row `tableRow`,
    // column `tableCol`), and the order of the writes. Every write of a
    // cell, every emptying and every table takes the next stamp; a cell
    // shows its own text when that was written after both the last emptying
    // and the last table, else the table's text when the table came after
    // the last emptying, else none. `filled` once one may hold a text.
    struct Body {
        quint64 stamp = 0;
        quint64 emptiedAt = 0;
        quint64 tableAt = 0;
        QVector<QStringList> table;
        int tableRow = 1;
        int tableCol = 0;
        // The grid's size when the table came: texts outside it were left out.
        int tableRows = 0;
        int tableCols = 0;
        bool filled = false;
        QString tableText(int row, int col) const
        {
            const int r = row - tableRow;
            const int c = col - tableCol;
            if (row >= tableRows || col >= tableCols || r < 0 || r >= table.size() || c < 0 || c >= table[r].size())
                return QString();
            return table[r][c];
        }
    };

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void placeHeading();
    // A first table filled and painted off the screen, once in the run.
    void rehearse() const;
    // Cells made while idle, for rows a result adds.
    void makeSpareCells();
    // The glyphs, the rehearsal and the spare cells, after the events
    // already waiting.
    void prepareSoon();

    // Many cell writes, one notice: while it lives the model's signals are
    // held; at its end one dataChanged covers the cells that changed.
    class BulkWrite {
    public:
        explicit BulkWrite(Grid* g);
        ~BulkWrite();
        void write(int row, int col, const QString& text);

    private:
        Grid* m_grid;
        bool m_wasBlocked;
        int m_top, m_left, m_bottom = -1, m_right = -1;
    };

    QTableWidgetItem* itemAt(int row, int col);
    int textWidth(const QString& text) const;
    // The width a column needs for its heading to show whole, and for its
    // heading and every text below it.
    int headingWidth(int col) const;
    int measureHeading(const QString& heading, const QFontMetrics& fm, int height) const;
    int contentWidth(int col);
    // The views are told the cells of these columns look different.
    void lookChanged(int firstCol, int lastCol);

    CellLook m_look;
    int m_defaultWidth = DefaultColWidthTwips;
    QTableView* m_head = nullptr;
    int m_headHeight = 0;
    // Each column's own width, as the screen set it; a column is only ever
    // wider than that for a text that needs it.
    QVector<int> m_ownWidth;
    bool m_fitting = false;
    // The user's mouse or key event is being handled, and the selection
    // last changed during one.
    bool m_userInput = false;
    bool m_selectedByUser = false;
    bool m_refitting = false;
    bool m_refitAgain = false;
    // The viewport width the columns were last fitted to.
    int m_fittedRoom = -1;
    mutable QHash<QString, int> m_headingWidths;
    mutable QFont m_headingFont;
    mutable int m_headingHeight = -1;
    // The character advances the column fit sums.
    std::unique_ptr<class TextAdvances> m_advances;
    class QTimer* m_fitTimer = nullptr;

    Body m_body;
    // The grid was painted once; what makes its first result quick is to be
    // prepared once its window is active, and was asked to be.
    bool m_prepared = false;
    bool m_prepareOnActivation = false;
    bool m_preparing = false;
    // Cells made ahead of need, not in the table yet.
    QVector<QTableWidgetItem*> m_spare;
};
