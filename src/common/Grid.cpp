#include "common/Grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include "common/GridExport.h"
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
    // The heading row is drawn by a second view over the same model, in a
    // margin above the viewport; the grid itself hides its row 0, so the
    // headings stay in view however far the rows below are scrolled.
    m_head = new QTableView(this);
    m_head->setObjectName(name + QStringLiteral("Headings"));
    m_head->setModel(model());
    m_head->horizontalHeader()->hide();
    m_head->verticalHeader()->hide();
    m_head->setFocusPolicy(Qt::NoFocus);
    m_head->setSelectionMode(QAbstractItemView::NoSelection);
    m_head->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_head->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_head->setFrameShape(QFrame::NoFrame);
    m_head->setWordWrap(true);
    m_head->setFont(font());
    m_head->setPalette(p);
    m_head->horizontalHeader()->setDefaultSectionSize(Ui::Tw(DefaultColWidthTwips));
    m_headHeight = verticalHeader()->defaultSectionSize();
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_head,
            [this](int col, int, int size) { m_head->setColumnWidth(col, size); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_head->horizontalScrollBar(), &QScrollBar::setValue);
    auto keepRowZeroHidden = [this] {
        if (rowCount() > 0 && !isRowHidden(0))
            setRowHidden(0, true);
        m_head->setRowHeight(0, m_headHeight);
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, keepRowZeroHidden);
    connect(model(), &QAbstractItemModel::modelReset, this, keepRowZeroHidden);
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] {
        for (int c = 0; c < columnCount(); ++c)
            m_head->setColumnWidth(c, columnWidth(c));
    });
    setColumnCount(2);
    setRowCount(2);
    placeHeading();
    AttachGridExport(this);
}

Grid::~Grid()
{
    // The model goes before the views; it must not call back into them.
    disconnect(model(), nullptr, this, nullptr);
}

void Grid::placeHeading()
{
    setViewportMargins(0, m_headHeight, 0, 0);
    const QRect vp = viewport()->geometry();
    m_head->setGeometry(vp.x(), vp.y() - m_headHeight, vp.width(), m_headHeight);
    m_head->setRowHeight(0, m_headHeight);
}

void Grid::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    placeHeading();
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
    m_head->horizontalHeader()->setDefaultSectionSize(Ui::Tw(twips));
}

void Grid::setRowHeightTwips(int row, int twips)
{
    if (row == 0) {
        m_headHeight = Ui::Tw(twips);
        placeHeading();
        return;
    }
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
