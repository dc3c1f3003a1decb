#include "common/Grid.h"

#include <QApplication>
#include <QGlyphRun>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QtMath>
#include "common/GridExport.h"
#include "common/GridGlyphCache.h"
#include "common/GridScrollBands.h"
#include "common/Ui.h"

namespace {

// The heading row: a heading whose runs of blanks mark its line breaks
// (padding its lines to a narrow fixed-width cell) is shown in those lines,
// centred.
class HeadingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStringList lines = Ui::CaptionLines(opt.text);
        if (lines.size() < 2 || lines.size() * opt.fontMetrics.lineSpacing() > opt.rect.height() + 2) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The cell without its text, then the lines centred in it.
        opt.text.clear();
        const QWidget* view = opt.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(opt.rect, int(Qt::AlignCenter | Qt::TextWordWrap), lines.join(QLatin1Char('\n')));
        painter->restore();
    }
};

// Draws the cells as the style does, but a text that fits its cell on one
// line is laid out once and kept (the style lays every text out afresh, three
// times, on every paint); any other text is drawn by the style itself.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        if (opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)
            || opt.text.contains(QLatin1Char('\n')) || opt.text.contains(QChar::LineSeparator)) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // Background, selection and focus as the style draws them; a plain
        // cell has none of them to draw.
        const bool plain = opt.backgroundBrush.style() == Qt::NoBrush
            && !(opt.state & (QStyle::State_Selected | QStyle::State_HasFocus))
            && !(opt.features & QStyleOptionViewItem::Alternate);
        if (opt.text.isEmpty()) {
            if (!plain)
                style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            return;
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
            cg = QPalette::Inactive;
        const QColor pen = opt.palette.color(
            cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        // A text of the glyph table's characters is drawn from it, placed as
        // drawText places a single line.
        const int flags = int(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        const GridGlyphCache::Run* found = m_glyphs.run(opt.text, opt.font);
        if (found && found->width <= textRect.width()) {
            const QGlyphRun& run = found->glyphs;
            const qreal width = found->width;
            if (!plain) {
                opt.text.clear();
                style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            }
            const qreal height = m_glyphs.ascent() + m_glyphs.descent();
            qreal yoff = 0;
            if (flags & Qt::AlignBottom)
                yoff = textRect.height() - height;
            else if (flags & Qt::AlignVCenter)
                yoff = (textRect.height() - height) / 2;
            qreal xoff = 0;
            if (flags & Qt::AlignRight)
                xoff = textRect.width() - width;
            else if (flags & Qt::AlignHCenter)
                xoff = (textRect.width() - width) / 2;
            p->save();
            p->setPen(pen);
            p->setClipRect(textRect, Qt::IntersectClip);
            p->drawGlyphRun(QPointF(textRect.x() + xoff, textRect.y() + yoff + m_glyphs.ascent()), run);
            p->restore();
            return;
        }
        // A text seen for the first time is drawn straight away: laying it
        // out for keeping costs more than drawing it once, and most texts of
        // a new table are drawn once or twice only. Seen again, it is kept.
        if (!m_glyphs.isLaidOut(opt.text, opt.font)
            && TextAdvances::surelyFits(m_glyphs.advances().estimate(opt.font, opt.text), textRect.width())
            && m_glyphs.firstSight(opt.text)) {
            if (!plain) {
                opt.text.clear();
                style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
                initStyleOption(&opt, index);
            }
            p->save();
            p->setPen(pen);
            p->setFont(opt.font);
            p->setClipRect(textRect, Qt::IntersectClip);
            p->drawText(textRect,
                        int(QStyle::visualAlignment(opt.direction, opt.displayAlignment)) | Qt::TextSingleLine,
                        opt.text);
            p->restore();
            return;
        }
        const QStaticText& laid = m_glyphs.laidOut(opt.text, opt.font);
        const QSizeF size = laid.size();
        if (size.width() > textRect.width()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        if (!plain) {
            opt.text.clear();
            style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        }

        p->save();
        p->setPen(pen);
        p->setFont(opt.font);
        const QFontMetrics fm(opt.font);
        const QRect at = QStyle::alignedRect(opt.direction,
                                             QStyle::visualAlignment(opt.direction, opt.displayAlignment),
                                             QSize(qCeil(size.width()), fm.height()), textRect);
        p->setClipRect(textRect, Qt::IntersectClip);
        p->drawStaticText(at.topLeft(), laid);
        p->restore();
    }

private:
    mutable GridGlyphCache m_glyphs;
};

// A window's activation or deactivation: an item view draws its viewport
// again for it, since the selection's colours may differ between an active
// and an inactive window. Where the palette's two are the same, nothing
// changes on the screen, and the view is left as it is drawn (every screen's
// grid was drawn twice as the screen opened, once more as its window became
// active).
bool ActivationChangesNothing(const QWidget* view, const QEvent* e)
{
    return (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        && view->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// The view of the heading row alone: changes below it are none of its
// business, so a new result table does not repaint the headings.
class HeadingView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    bool viewportEvent(QEvent* e) override
    {
        // The viewport's own handling of the event is all it then needs.
        if (ActivationChangesNothing(this, e))
            return false;
        return QTableView::viewportEvent(e);
    }

    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override
    {
        if (topLeft.isValid() && topLeft.row() > 0)
            return;
        QTableView::dataChanged(topLeft, bottomRight, roles);
    }
};

// A cell of the grid. A text written to the cell alone is kept as a plain
// string; a whole result table is kept once by the grid (the body) and read
// from there, and every cell below the heading row is emptied at once by a
// stamp: whatever was written last of the cell's own text, the emptying and
// the table is what it shows. Its alignment and its
// grey are the grid's, by its row and column, not kept in the cell: a table
// of hundreds of rows then costs one small object a cell.
class GridCell : public QTableWidgetItem {
public:
    static constexpr int Type = QTableWidgetItem::UserType + 1;
    GridCell(const Grid::CellLook* look, Grid::Body* body, int row, int col)
        : QTableWidgetItem(Type), m_look(look), m_grid(body), m_row(row), m_col(col)
    {}
    // A cell made ahead of need is given its place once it is put in the table.
    void place(int row, int col)
    {
        m_row = row;
        m_col = col;
    }

    QString shown() const
    {
        const Grid::Body* body = this->body();
        if (!body || (m_written > body->emptiedAt && m_written > body->tableAt))
            return m_text;
        if (body->tableAt > body->emptiedAt)
            return body->tableText(m_row, m_col);
        return QString();
    }
    // Writes the text without telling the views; false when it was shown already.
    bool put(const QString& text)
    {
        if (text == shown())
            return false;
        m_text = text;
        if (Grid::Body* body = this->body()) {
            m_written = ++body->stamp;
            body->filled = body->filled || !text.isEmpty();
        }
        return true;
    }

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return shown();
        case Qt::TextAlignmentRole:
            if (!QTableWidgetItem::data(role).isValid())
                return int(m_look->alignment(m_row, m_col));
            break;
        case Qt::BackgroundRole:
            if (m_look->fixed(m_row, m_col) && !QTableWidgetItem::data(role).isValid())
                return QBrush(Ui::Grey());
            break;
        default:
            break;
        }
        return QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant& value) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            QTableWidgetItem::setData(role, value);
            return;
        }
        if (!put(value.toString()))
            return;
        if (QTableWidget* t = tableWidget()) {
            QAbstractItemModel* m = t->model();
            const QModelIndex at = m->index(t->row(this), t->column(this));
            emit m->dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
        }
    }
    QTableWidgetItem* clone() const override
    {
        auto* c = new QTableWidgetItem(*this);
        c->setText(shown());
        c->setTextAlignment(Qt::Alignment(data(Qt::TextAlignmentRole).toInt()));
        if (m_look->fixed(m_row, m_col))
            c->setBackground(Ui::Grey());
        return c;
    }

private:
    // What the cells below the heading row share; none in the heading row.
    Grid::Body* body() const { return m_row > 0 ? m_grid : nullptr; }

    const Grid::CellLook* m_look;
    Grid::Body* m_grid;
    int m_row;
    int m_col;
    quint64 m_written = 0;
    QString m_text;
};

} // namespace

Grid::Grid(QWidget* parent, const QString& name) : QTableWidget(parent), m_advances(std::make_unique<TextAdvances>())
{
    setObjectName(name);
    // The table's own column header stays, out of sight under the heading
    // view and as tall as the heading row: laying itself out, the table then
    // keeps the margin the heading view sits in, instead of taking it away
    // and getting it back (two viewport resizes and a repaint of the whole
    // grid whenever its rows change).
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    // The view keeps room for its grid lines but leaves drawing them to
    // paintEvent below.
    setGridStyle(Qt::NoPen);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Arrows move between the cells; Tab leaves the grid.
    setTabKeyNavigation(false);
    setWordWrap(true);
    setFont(Ui::Font(8.25));
    setItemDelegate(new CellPainter(this));
    // Black on white, whatever colour the screen behind it has.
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
    m_head = new HeadingView(this);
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
    m_head->setItemDelegate(new HeadingDelegate(m_head));
    m_head->horizontalHeader()->setDefaultSectionSize(Ui::Tw(DefaultColWidthTwips));
    m_headHeight = verticalHeader()->defaultSectionSize();
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_head, [this](int col, int, int size) {
        m_head->setColumnWidth(col, size);
        if (!m_fitting && col >= 0) {
            if (m_ownWidth.size() <= col)
                m_ownWidth.resize(col + 1, -1);
            m_ownWidth[col] = size;
        }
    });
    // Texts that changed are measured once the writing is done, so a whole
    // table filled cell by cell costs one pass.
    m_fitTimer = new QTimer(this);
    m_fitTimer->setSingleShot(true);
    m_fitTimer->setInterval(0);
    connect(m_fitTimer, &QTimer::timeout, this, &Grid::fitColumnsToContent);
    connect(model(), &QAbstractItemModel::dataChanged, m_fitTimer, qOverload<>(&QTimer::start));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_head->horizontalScrollBar(), &QScrollBar::setValue);
    PaintInBands(verticalScrollBar());
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_selectedByUser = m_userInput; });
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
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            itemAt(r, c);
    placeHeading();
    AttachGridExport(this);
}

Grid::~Grid()
{
    // The model goes before the views; it must not call back into them.
    disconnect(model(), nullptr, this, nullptr);
    qDeleteAll(m_spare);
}

void Grid::placeHeading()
{
    horizontalHeader()->setFixedHeight(m_headHeight);
    setViewportMargins(0, m_headHeight, 0, 0);
    const QRect vp = viewport()->geometry();
    m_head->setGeometry(vp.x(), vp.y() - m_headHeight, vp.width(), m_headHeight);
    m_head->setRowHeight(0, m_headHeight);
}

void Grid::makeSpareCells()
{
    // Enough for the longest result table a screen shows (a 40-year loan by
    // the month): its first Calculate then only puts them in place.
    constexpr int Rows = 490;
    const int wanted = std::max(0, Rows - rowCount()) * columnCount() - int(m_spare.size());
    m_spare.reserve(m_spare.size() + std::max(0, wanted));
    for (int i = 0; i < wanted; ++i)
        m_spare.append(new GridCell(&m_look, &m_body, 1, 0));
}

void Grid::rehearse() const
{
    // Once in the program's run: the first table and its first paint set up
    // more than the glyphs (the cells' storage, the row layout, the scroll
    // bar's drawing, the code of each of them loaded on its first call). A
    // grid like this one, never shown, takes a long table of amounts and is
    // painted off the screen, so the first result shown does not pay for it.
    // It stands in a holder never shown (no window of its own comes and goes
    // under whatever popup or dialog is open), not in this grid's window:
    // there, coming and going, it had the window repaint the part it took.
    // It waits while a popup is open.
    static bool done = false;
    if (done)
        return;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    done = true;
    QWidget holder;
    holder.setAttribute(Qt::WA_DontShowOnScreen);
    holder.resize(size());
    Grid g(&holder, objectName() + QStringLiteral("Rehearsal"));
    g.setAttribute(Qt::WA_DontShowOnScreen);
    g.hide();
    g.resize(size());
    g.setCols(cols());
    for (int c = 0; c < cols(); ++c) {
        g.setColumnWidth(c, columnWidth(c));
        g.setColAlignment(c, m_look.colAlign.value(c, Qt::AlignRight));
    }
    g.setFixedCols(m_look.fixedCols);
    g.setHeadings({QStringLiteral("Month"), QStringLiteral("Payment")});
    QVector<QStringList> texts;
    for (int r = 1; r <= 120; ++r) {
        QStringList line{QString::number(r)};
        for (int c = 1; c < cols(); ++c)
            line << QStringLiteral("$%1,%2.%3").arg(r * 7 % 1000).arg(r * 37 % 1000, 3, 10, QLatin1Char('0')).arg(r % 100, 2, 10, QLatin1Char('0'));
        texts << line;
    }
    texts << QStringList{QStringLiteral("Total:"), QStringLiteral("(12.50%)")};
    g.setBlock({.rows = int(texts.size()) + 1, .texts = texts});
    g.setCurrentCell(1, 0);
    g.fitColumnsToContent();
    QPixmap shown(g.size());
    g.render(&shown);
    QImage image(g.size(), QImage::Format_RGB32);
    g.render(&image);
}

void Grid::paintEvent(QPaintEvent* e)
{
    QTableWidget::paintEvent(e);
    // What makes the first result quick (the glyphs, the one rehearsal of
    // the run, the spare cells) is done once the screen is on the screen and
    // settled, not before: its first paint does not wait for it (some 5 ms
    // on the first screen of the run), nor the repaint its window's
    // activation brings (the focused box's cursor) just after. No click
    // comes sooner.
    if (!m_prepared) {
        m_prepared = true;
        if (window()->isActiveWindow()) {
            prepareSoon();
        } else {
            // Once the window is active; at the latest a little later.
            m_prepareOnActivation = true;
            QTimer::singleShot(100, this, &Grid::prepareSoon);
        }
    }
    // The grid lines where the view would put them: below each row and to
    // the right of each column, within the painted area, up to the last row
    // and column. The view's own pen draws a line a pixel at a time (a tall
    // column's line is hundreds of pixels); a one-pixel-wide fill is far
    // quicker and lands on the same pixels. (Given a pen of its own, the
    // view draws its lines itself.)
    if (gridStyle() != Qt::NoPen || !showGrid() || rowCount() == 0 || columnCount() == 0 || isRightToLeft())
        return;
    const QHeaderView* rowsHead = verticalHeader();
    const QHeaderView* colsHead = horizontalHeader();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const int lastX = colsHead->length() - colsHead->offset() - 1;
    const int lastY = rowsHead->length() - rowsHead->offset() - 1;
    QPainter p(viewport());
    for (QRect area : e->region()) {
        area.setBottom(std::min(area.bottom(), lastY));
        area.setRight(std::min(area.right(), lastX));
        if (!area.isValid())
            continue;
        int left = colsHead->visualIndexAt(area.left());
        int right = colsHead->visualIndexAt(area.right());
        if (left == -1)
            left = 0;
        if (right == -1)
            right = colsHead->count() - 1;
        const int top = rowsHead->visualIndexAt(area.top());
        int bottom = rowsHead->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rowsHead->count() - 1;
        if (top == -1 || top > bottom)
            continue;
        for (int v = top; v <= bottom; ++v) {
            const int row = rowsHead->logicalIndex(v);
            if (rowsHead->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            p.fillRect(QRect(area.left(), y, area.width(), 1), color);
        }
        for (int v = left; v <= right; ++v) {
            const int col = colsHead->logicalIndex(v);
            if (colsHead->isSectionHidden(col))
                continue;
            const int x = columnViewportPosition(col) + columnWidth(col) - 1;
            p.fillRect(QRect(x, area.top(), 1, area.height()), color);
        }
    }
}

void Grid::mousePressEvent(QMouseEvent* e)
{
    const QScopedValueRollback<bool> user(m_userInput, true);
    QTableWidget::mousePressEvent(e);
}

void Grid::mouseMoveEvent(QMouseEvent* e)
{
    const QScopedValueRollback<bool> user(m_userInput, true);
    QTableWidget::mouseMoveEvent(e);
}

void Grid::keyPressEvent(QKeyEvent* e)
{
    const QScopedValueRollback<bool> user(m_userInput, true);
    QTableWidget::keyPressEvent(e);
}

void Grid::prepareSoon()
{
    if (m_preparing)
        return;
    m_preparing = true;
    m_prepareOnActivation = false;
    // A timer, not a queued call: the events already posted (the repaint
    // the activation asked for) go first.
    QTimer::singleShot(1, this, [this] {
        PrepareGridGlyphs(font());
        rehearse();
        makeSpareCells();
    });
}

bool Grid::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && m_prepareOnActivation)
        prepareSoon();
    if (ActivationChangesNothing(this, e))
        return false;
    if (e->type() == QEvent::Resize) {
        // The scroll bar came or went: the heading row and the columns take
        // the viewport's new width. (A resize while the grid was hidden
        // reports no width it had before, so the width fitted to is kept.)
        const auto* r = static_cast<QResizeEvent*>(e);
        if (r->size().width() != m_fittedRoom) {
            placeHeading();
            // A fit can bring or take away a scroll bar, which resizes the
            // viewport again: fitted again then, once the first is done.
            if (m_refitting) {
                m_refitAgain = true;
            } else {
                m_refitting = true;
                for (int pass = 0; pass < 3; ++pass) {
                    m_refitAgain = false;
                    fitColumnsToContent();
                    if (!m_refitAgain)
                        break;
                }
                m_refitting = false;
            }
        }
    }
    return QTableWidget::viewportEvent(e);
}

void Grid::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    placeHeading();
}

Grid::BulkWrite::BulkWrite(Grid* g)
    : m_grid(g), m_wasBlocked(g->model()->blockSignals(true)), m_top(g->rowCount()), m_left(g->columnCount())
{}

Grid::BulkWrite::~BulkWrite()
{
    QAbstractItemModel* m = m_grid->model();
    m->blockSignals(m_wasBlocked);
    if (m_bottom >= 0 && !m_wasBlocked)
        emit m->dataChanged(m->index(m_top, m_left), m->index(m_bottom, m_right));
}

void Grid::BulkWrite::write(int row, int col, const QString& text)
{
    QTableWidgetItem* it = m_grid->itemAt(row, col);
    if (it->type() == GridCell::Type) {
        if (!static_cast<GridCell*>(it)->put(text))
            return;
    } else {
        if (it->text() == text)
            return;
        it->setText(text);
    }
    m_top = std::min(m_top, row);
    m_left = std::min(m_left, col);
    m_bottom = std::max(m_bottom, row);
    m_right = std::max(m_right, col);
}

void Grid::setRows(int rows)
{
    const int old = rowCount();
    setRowCount(std::max(0, rows));
    // The views learnt of the new rows above; their empty cells need no
    // notice of their own.
    const bool wasBlocked = model()->blockSignals(true);
    for (int r = old; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            itemAt(r, c);
    model()->blockSignals(wasBlocked);
    // The view lays out new rows on a timer of its own, so their first paint
    // would wait for a later round of events (and whatever timers come first).
    // Laid out now, they are painted with the rest of the result.
    if (rowCount() != old && isVisible())
        executeDelayedItemsLayout();
}

void Grid::setCols(int cols)
{
    const int old = columnCount();
    setColumnCount(std::max(0, cols));
    m_look.colAlign.resize(columnCount(), Qt::AlignLeft | Qt::AlignVCenter);
    const bool wasBlocked = model()->blockSignals(true);
    for (int c = old; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r)
            itemAt(r, c);
    model()->blockSignals(wasBlocked);
}

QTableWidgetItem* Grid::itemAt(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        if (m_spare.isEmpty()) {
            it = new GridCell(&m_look, &m_body, row, col);
        } else {
            it = m_spare.takeLast();
            static_cast<GridCell*>(it)->place(row, col);
        }
        if (m_look.fixed(row, col))
            it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
    }
    return it;
}

Qt::Alignment Grid::CellLook::alignment(int row, int col) const
{
    if (row == 0)
        return fixedAlign;
    return col >= 0 && col < colAlign.size() ? colAlign[col] : Qt::AlignLeft | Qt::AlignVCenter;
}

void Grid::lookChanged(int firstCol, int lastCol)
{
    if (rowCount() < 1 || columnCount() < 1)
        return;
    QAbstractItemModel* m = model();
    emit m->dataChanged(m->index(0, std::max(0, firstCol)), m->index(rowCount() - 1, std::min(lastCol, columnCount() - 1)),
                        {Qt::TextAlignmentRole, Qt::BackgroundRole});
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
    m_look.colAlign[col] = a | Qt::AlignVCenter;
    lookChanged(col, col);
}

void Grid::setFixedAlignment(Qt::Alignment a)
{
    m_look.fixedAlign = a | Qt::AlignVCenter;
    lookChanged(0, columnCount() - 1);
}

void Grid::setHeadings(const QStringList& headings)
{
    for (int c = 0; c < headings.size(); ++c)
        setText(0, c, headings[c]);
}

void Grid::clearBelowHeading()
{
    // Every body cell written so far is out of date at once.
    if (!m_body.filled || rowCount() < 2 || columnCount() < 1)
        return;
    m_body.emptiedAt = ++m_body.stamp;
    m_body.table = {};
    m_body.filled = false;
    QAbstractItemModel* m = model();
    emit m->dataChanged(m->index(1, 0), m->index(rowCount() - 1, columnCount() - 1));
}

void Grid::setBlock(const Block& block)
{
    if (block.rows > 0)
        setRows(block.rows);
    if (block.rows > 0 && block.row >= 1) {
        // The whole body: kept as it came, every cell reads its text from
        // it (none where it has none); an older table or cell text no longer
        // shows.
        m_body.table = block.texts;
        m_body.tableRow = block.row;
        m_body.tableCol = block.col;
        m_body.tableRows = rowCount();
        m_body.tableCols = columnCount();
        m_body.emptiedAt = ++m_body.stamp;
        m_body.tableAt = ++m_body.stamp;
        m_body.filled = !block.texts.isEmpty();
        if (rowCount() > 1 && columnCount() > 0) {
            QAbstractItemModel* m = model();
            emit m->dataChanged(m->index(1, 0), m->index(rowCount() - 1, columnCount() - 1));
        }
        return;
    }
    BulkWrite bulk(this);
    const QString none;
    const int cols = columnCount();
    if (block.rows > 0) {
        // The whole body: each cell gets its text from the block, or none.
        for (int r = 1; r < rowCount(); ++r) {
            const int br = r - block.row;
            const QStringList* line = br >= 0 && br < block.texts.size() ? &block.texts[br] : nullptr;
            for (int c = 0; c < cols; ++c) {
                const int bc = c - block.col;
                bulk.write(r, c, line && bc >= 0 && bc < line->size() ? line->at(bc) : none);
            }
        }
    }
    const int lastRow = block.rows > 0 ? 0 : rowCount() - 1;
    for (int i = 0; i < block.texts.size(); ++i) {
        const int r = block.row + i;
        if (r < 0 || r > lastRow)
            continue;
        const QStringList& line = block.texts[i];
        for (int j = 0; j < line.size(); ++j) {
            const int c = block.col + j;
            if (c >= 0 && c < cols)
                bulk.write(r, c, line[j]);
        }
    }
}

int Grid::textWidth(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    // The item's text margins on both sides and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

int Grid::headingWidth(int col) const
{
    // As the heading row draws it: in its own lines where they fit the
    // row's height (each line then needs the width), else wrapped at its
    // words in as few lines as the height takes. Kept by heading, for the
    // font and height of the heading row.
    const QString heading = text(0, col).trimmed();
    if (heading.isEmpty())
        return 0;
    const QFontMetrics fm(m_head->font());
    const int height = std::max(m_headHeight, fm.height());
    if (m_headingFont != m_head->font() || m_headingHeight != height) {
        m_headingWidths.clear();
        m_headingFont = m_head->font();
        m_headingHeight = height;
    }
    if (const auto it = m_headingWidths.constFind(heading); it != m_headingWidths.constEnd())
        return *it;
    const int width = measureHeading(heading, fm, height);
    m_headingWidths.insert(heading, width);
    return width;
}

int Grid::measureHeading(const QString& heading, const QFontMetrics& fm, int height) const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QStringList lines = Ui::CaptionLines(heading);
    if (lines.size() > 1 && int(lines.size()) * fm.lineSpacing() <= height + 2) {
        int widest = 0;
        for (const QString& l : lines)
            widest = std::max(widest, fm.horizontalAdvance(l));
        return widest + 2 * margin + 2;
    }
    int widest = 0;
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    const int whole = fm.horizontalAdvance(heading);
    int width = widest;
    while (width < whole
           && fm.boundingRect(QRect(0, 0, width, 100000), int(Qt::AlignCenter | Qt::TextWordWrap), heading).height()
               > height)
        width += std::max(1, fm.averageCharWidth() / 2);
    return std::min(width, whole) + 2 * margin + 2;
}

int Grid::contentWidth(int col)
{
    // Only the widest texts by their summed advances are shaped: the others
    // are narrower by more than kerning can make up.
    int widestEstimate = 0;
    QVector<QString> shown;
    shown.reserve(rowCount());
    for (int r = 1; r < rowCount(); ++r) {
        const QTableWidgetItem* it = item(r, col);
        if (!it)
            continue;
        QString t = it->type() == GridCell::Type ? static_cast<const GridCell*>(it)->shown() : it->text();
        if (!t.isEmpty())
            shown.append(std::move(t));
    }
    int widest = 0;
    QVector<int> estimates(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        estimates[i] = m_advances->estimate(font(), shown[i]);
        widestEstimate = std::max(widestEstimate, estimates[i]);
    }
    const int near = widestEstimate - (4 + widestEstimate / 16);
    for (int i = 0; i < shown.size(); ++i)
        if (estimates[i] < 0 || estimates[i] >= near)
            widest = std::max(widest, textWidth(shown[i]));
    return std::max(widest, headingWidth(col));
}

void Grid::fitColumnsToContent()
{
    m_fitTimer->stop();
    const int cols = columnCount();
    if (m_ownWidth.size() < cols)
        m_ownWidth.resize(cols, -1);
    // Shaping every text is by far the dearest part of a table of hundreds of
    // rows: a text is shaped only when its summed advances come near the
    // width the column would have without it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    QVector<int> widths(cols);
    QVector<int> own(cols);
    int total = 0;
    for (int c = 0; c < cols; ++c) {
        own[c] = m_ownWidth[c] >= 0 ? m_ownWidth[c] : columnWidth(c);
        int width = std::max(own[c], headingWidth(c));
        for (int r = 1; r < rowCount(); ++r) {
            const QTableWidgetItem* it = item(r, c);
            if (!it)
                continue;
            const QString t = it->type() == GridCell::Type ? static_cast<const GridCell*>(it)->shown() : it->text();
            if (t.isEmpty())
                continue;
            if (TextAdvances::surelyFits(m_advances->estimate(font(), t), width - 2 * margin - 2))
                continue;
            width = std::max(width, textWidth(t));
        }
        widths[c] = width;
        if (!isColumnHidden(c))
            total += width;
    }
    // The columns stay within the viewport, beside the scroll bar, where the
    // room beyond their texts allows: on a small scale the screen's widths
    // plus the scroll bar, which does not scale, can come to more than the
    // grid holds, and the last column would run under the scroll bar (its
    // last figures out of sight, the amounts misread). What a column needs
    // for its texts and heading is kept; the rest is given up in proportion
    // to each column's room to spare.
    const int room = viewport()->width();
    m_fittedRoom = room;
    if (!testAttribute(Qt::WA_PendingResizeEvent) && room > 0 && total > room) {
        QVector<int> spare(cols, 0);
        int spareTotal = 0;
        for (int c = 0; c < cols; ++c) {
            if (isColumnHidden(c))
                continue;
            spare[c] = std::max(0, widths[c] - contentWidth(c));
            spareTotal += spare[c];
        }
        const int excess = std::min(total - room, spareTotal);
        QVector<int> cut(cols, 0);
        int taken = 0;
        for (int c = 0; c < cols && spareTotal > 0; ++c) {
            cut[c] = int(qint64(excess) * spare[c] / spareTotal);
            taken += cut[c];
        }
        // What the rounding left, a pixel a column from the last one.
        for (int c = cols - 1; taken < excess; c = c > 0 ? c - 1 : cols - 1)
            if (cut[c] < spare[c]) {
                ++cut[c];
                ++taken;
            }
        for (int c = 0; c < cols; ++c)
            widths[c] -= cut[c];
    }
    for (int c = 0; c < cols; ++c) {
        if (widths[c] != columnWidth(c)) {
            m_ownWidth[c] = own[c];
            m_fitting = true;
            setColumnWidth(c, widths[c]);
            m_fitting = false;
        }
    }
}

void Grid::setFixedCols(int n)
{
    m_look.fixedCols = n;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = itemAt(r, c);
            if (m_look.fixed(r, c) && it->flags() != Qt::ItemIsEnabled)
                it->setFlags(Qt::ItemIsEnabled);
        }
    lookChanged(0, columnCount() - 1);
}
