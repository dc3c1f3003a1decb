#include "common/Grid.h"

#include <QHeaderView>
#include "common/Ui.h"

Grid::Grid(QWidget* parent, const QString& name) : QTableWidget(parent)
{
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(true);
    setFont(Ui::Font(8.25));
    // Black on white, whatever colour the form behind it has.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Window, Ui::Grey());
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    verticalHeader()->setDefaultSectionSize(Ui::Tw(250));
    verticalHeader()->setMinimumSectionSize(Ui::Tw(150));
    horizontalHeader()->setDefaultSectionSize(Ui::Tw(DefaultColWidthTwips));
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setColumnCount(2);
    setRowCount(2);
}

Grid::BulkWrite::BulkWrite(Grid* g) : m_viewport(g->viewport()), m_wasEnabled(m_viewport->updatesEnabled())
{
    m_viewport->setUpdatesEnabled(false);
}

Grid::BulkWrite::~BulkWrite()
{
    m_viewport->setUpdatesEnabled(m_wasEnabled);
}

void Grid::setRows(int rows)
{
    const int old = rowCount();
    setRowCount(std::max(0, rows));
    BulkWrite bulk(this);
    for (int r = old; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            itemAt(r, c);
}

void Grid::setCols(int cols)
{
    const int old = columnCount();
    setColumnCount(std::max(0, cols));
    m_colAlign.resize(columnCount());
    for (int c = old; c < columnCount(); ++c) {
        m_colAlign[c] = Qt::AlignLeft | Qt::AlignVCenter;
        for (int r = 0; r < rowCount(); ++r)
            itemAt(r, c);
    }
}

QTableWidgetItem* Grid::itemAt(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        styleCell(row, col, it);
        setItem(row, col, it);
    }
    return it;
}

void Grid::styleCell(int row, int col, QTableWidgetItem* it)
{
    const bool fixed = row == 0 || col < m_fixedCols;
    if (fixed) {
        it->setBackground(Ui::Grey());
        it->setTextAlignment(row == 0 ? m_fixedAlign : (col < m_colAlign.size() ? m_colAlign[col] : Qt::AlignLeft | Qt::AlignVCenter));
        it->setFlags(Qt::ItemIsEnabled);
    } else {
        it->setTextAlignment(col < m_colAlign.size() ? m_colAlign[col] : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QString Grid::text(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void Grid::setText(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    itemAt(row, col)->setText(text);
}

void Grid::setColWidthExtra(int col, int extraTwips)
{
    setColumnWidth(col, std::max(Ui::Tw(120), Ui::Tw(m_defaultWidth + extraTwips)));
}

void Grid::setDefaultColWidthTwips(int twips)
{
    m_defaultWidth = twips;
    horizontalHeader()->setDefaultSectionSize(Ui::Tw(twips));
}

void Grid::setRowHeightTwips(int row, int twips)
{
    setRowHeight(row, Ui::Tw(twips));
}

void Grid::setColAlignment(int col, Qt::Alignment a)
{
    if (col < 0 || col >= columnCount())
        return;
    m_colAlign[col] = a | Qt::AlignVCenter;
    for (int r = 1; r < rowCount(); ++r)
        itemAt(r, col)->setTextAlignment(m_colAlign[col]);
}

void Grid::setFixedAlignment(Qt::Alignment a)
{
    m_fixedAlign = a | Qt::AlignVCenter;
    for (int c = 0; c < columnCount(); ++c)
        if (rowCount() > 0)
            itemAt(0, c)->setTextAlignment(m_fixedAlign);
}

void Grid::setHeadings(const QStringList& headings)
{
    for (int c = 0; c < headings.size(); ++c)
        setText(0, c, headings[c]);
}

void Grid::fillBlock(int r1, int r2, int c1, int c2, const QString& text)
{
    r1 = std::max(0, r1);
    c1 = std::max(0, c1);
    r2 = std::min(rowCount() - 1, r2);
    c2 = std::min(columnCount() - 1, c2);
    BulkWrite bulk(this);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            itemAt(r, c)->setText(text);
}

void Grid::clearBelowHeading()
{
    fillBlock(1, rowCount() - 1, 0, columnCount() - 1);
}

void Grid::setBlock(int row, int col, const QVector<QStringList>& texts)
{
    BulkWrite bulk(this);
    // The model tells the view once about the whole block, not cell by cell.
    QAbstractItemModel* m = model();
    const bool wasBlocked = m->blockSignals(true);
    int lastRow = -1, lastCol = -1, firstRow = rowCount(), firstCol = columnCount();
    for (int r = 0; r < texts.size(); ++r) {
        const int gr = row + r;
        if (gr < 0 || gr >= rowCount())
            continue;
        const QStringList& line = texts[r];
        for (int c = 0; c < line.size(); ++c) {
            const int gc = col + c;
            if (gc < 0 || gc >= columnCount())
                continue;
            itemAt(gr, gc)->setText(line[c]);
            firstRow = std::min(firstRow, gr);
            lastRow = std::max(lastRow, gr);
            firstCol = std::min(firstCol, gc);
            lastCol = std::max(lastCol, gc);
        }
    }
    m->blockSignals(wasBlocked);
    if (lastRow >= 0)
        emit m->dataChanged(m->index(firstRow, firstCol), m->index(lastRow, lastCol));
}

void Grid::setFixedCols(int n)
{
    m_fixedCols = n;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c, itemAt(r, c));
}
