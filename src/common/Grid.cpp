#include "common/Grid.h"

#include <QApplication>
#include <QHash>
#include <QGlyphRun>
#include <QHeaderView>
#include <QRawFont>
#include <QTextLayout>
#include <functional>
#include <vector>
#include <QImage>
#include <QPixmap>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QtMath>
#include <optional>
#include "common/GridExport.h"
#include "common/Ui.h"

// The width of a one-line text summed from the advances of its characters,
// kept per character: no shaping, so a few nanoseconds a text. It differs
// from the shaped width by kerning only, a pixel or two in these fonts; -1
// for a text with a character outside the Latin blocks, which must be shaped.
class TextAdvances {
public:
    int estimate(const QFont& font, const QString& text)
    {
        if (m_advance.isEmpty() || font != m_font) {
            m_font = font;
            m_metrics.emplace(font);
            m_advance.fill(-1, 0x250);
        }
        int w = 0;
        for (QChar ch : text) {
            const ushort u = ch.unicode();
            if (u >= m_advance.size())
                return -1;
            int& a = m_advance[u];
            if (a < 0)
                a = m_metrics->horizontalAdvance(ch);
            w += a;
        }
        return w;
    }
    // Whether a text estimated at `estimate` surely fits in `width`.
    static bool surelyFits(int estimate, int width) { return estimate >= 0 && estimate + 4 + estimate / 16 < width; }

private:
    QFont m_font;
    std::optional<QFontMetrics> m_metrics;
    QVector<int> m_advance;
};

// Single-line texts made of the characters result grids are mostly made of
// (digits, signs, currency symbols), drawn as runs of glyphs whose indexes
// and positions are kept per font: no shaping on a paint. The positions are
// learnt once from the font's own shaping of every pair of these characters,
// kerning included, so a text lands on the pixels a shaped one does.
class GlyphTable {
public:
    static const GlyphTable& For(const QFont& font)
    {
        static std::vector<std::unique_ptr<GlyphTable>> tables;
        for (const auto& t : tables)
            if (t->m_font == font)
                return *t;
        if (tables.size() > 8)
            tables.erase(tables.begin());
        tables.push_back(std::unique_ptr<GlyphTable>(new GlyphTable(font)));
        return *tables.back();
    }

    // The glyphs of `text` from x = 0 on its baseline and its advance (the
    // width a line of it is aligned by); false for a text with another character or a
    // trailing blank (the caller shapes it then).
    bool build(const QString& text, QGlyphRun& run, qreal& width) const
    {
        if (!m_usable || text.isEmpty() || text.back() == QLatin1Char(' '))
            return false;
        const qsizetype n = text.size();
        QList<quint32> glyphs(n);
        QList<QPointF> positions(n);
        int prev = -1;
        qreal x = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const int k = slot(text[i]);
            if (k < 0)
                return false;
            if (prev >= 0)
                x += m_pair[size_t(prev * m_count + k)];
            glyphs[i] = m_glyph[size_t(k)];
            positions[i] = QPointF(x, 0);
            prev = k;
        }
        width = x + m_advance[size_t(prev)];
        run.setRawFont(m_raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        return true;
    }

    // The characters the table holds.
    static const QString& Characters()
    {
        static const QString chars = QString::fromUtf8("0123456789 $.,-+()%:/*#\u20ac\u00a3\u00a5");
        return chars;
    }

private:
    explicit GlyphTable(const QFont& font) : m_font(font)
    {
        const QString& chars = Characters();
        m_count = int(chars.size());
        // Every ordered pair of the characters once: a de Bruijn sequence.
        QString seq;
        std::vector<int> a(3, 0);
        const std::function<void(int, int)> db = [&](int t, int p) {
            if (t > 2) {
                if (2 % p == 0)
                    for (int j = 1; j <= p; ++j)
                        seq.append(chars[a[size_t(j)]]);
                return;
            }
            a[size_t(t)] = a[size_t(t - p)];
            db(t + 1, p);
            for (int j = a[size_t(t - p)] + 1; j < m_count; ++j) {
                a[size_t(t)] = j;
                db(t + 1, t);
            }
        };
        db(1, 1);
        seq.append(seq.front());

        QGlyphRun whole;
        if (!Shape(font, seq, whole) || whole.glyphIndexes().size() != seq.size())
            return;
        m_raw = whole.rawFont();
        m_glyph.assign(size_t(m_count), 0);
        m_advance.assign(size_t(m_count), 0);
        m_pair.assign(size_t(m_count * m_count), -1);
        const QList<quint32> g = whole.glyphIndexes();
        const QList<QPointF> pos = whole.positions();
        for (qsizetype i = 0; i + 1 < seq.size(); ++i) {
            const int k = int(chars.indexOf(seq[i]));
            const int next = int(chars.indexOf(seq[i + 1]));
            m_glyph[size_t(k)] = g[i];
            m_pair[size_t(k * m_count + next)] = pos[i + 1].x() - pos[i].x();
        }
        for (int k = 0; k < m_count; ++k) {
            QGlyphRun one;
            if (!Shape(font, QString(chars[k]), one) || one.glyphIndexes().size() != 1
                || one.glyphIndexes()[0] != m_glyph[size_t(k)] || one.rawFont() != m_raw || m_glyph[size_t(k)] == 0)
                return;
            m_advance[size_t(k)] = m_lastWidth;
        }
        for (qreal d : m_pair)
            if (d < 0)
                return;
        m_usable = true;
    }

    // The text shaped on one line in one font; false when it takes more
    // than one (a fallback font for a character).
    bool Shape(const QFont& font, const QString& text, QGlyphRun& run)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1)
            return false;
        run = runs.front();
        m_lastWidth = line.horizontalAdvance();
        return true;
    }

    int slot(QChar ch) const
    {
        const ushort u = ch.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        const qsizetype i = Characters().indexOf(ch, 10);
        return int(i);
    }

    QFont m_font;
    QRawFont m_raw;
    bool m_usable = false;
    int m_count = 0;
    std::vector<quint32> m_glyph;
    // The advance of a character that ends a text.
    std::vector<qreal> m_advance;
    // From a character's origin to that of the one after it, kerning included.
    std::vector<qreal> m_pair;
    qreal m_lastWidth = 0;
};

namespace {

// The first paint of a font's glyphs renders each of them (and sets the
// font's shaping up): for the texts a result grid shows, that is done once
// per font while the program is idle after the first grid in that font was
// shown, so that the first result does not wait for it.
void PrepareGlyphs(const QFont& font)
{
    static QSet<QString> prepared;
    if (prepared.contains(font.key()))
        return;
    prepared.insert(font.key());
    GlyphTable::For(font);
    static const QString lines[] = {
        GlyphTable::Characters(),
        QString::fromUtf8("\u20ac\u00a3\u00a5\u00a2 \u00e9\u00e8\u00e0\u00e7"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
    };
    const QFontMetrics fm(font);
    int width = 0;
    for (const QString& l : lines)
        width = std::max(width, fm.horizontalAdvance(l));
    const QSize size(width + 8, fm.lineSpacing() * int(std::size(lines)) + 8);
    // Windows and images keep their glyphs apart by pixel format.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image(size, format);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        int y = 2;
        for (const QString& l : lines) {
            p.drawText(QRect(2, y, size.width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l);
            QStaticText laid(l);
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), font);
            p.drawStaticText(QPointF(2, y), laid);
            y += fm.lineSpacing();
        }
    }
}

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
        const Run* found = runOf(opt.text, opt.font);
        if (found && found->width <= textRect.width()) {
            const QGlyphRun& run = found->glyphs;
            const qreal width = found->width;
            if (!plain) {
                opt.text.clear();
                style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            }
            const qreal height = m_ascent + m_descent;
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
            p->drawGlyphRun(QPointF(textRect.x() + xoff, textRect.y() + yoff + m_ascent), run);
            p->restore();
            return;
        }
        // A text seen for the first time is drawn straight away: laying it
        // out for keeping costs more than drawing it once, and most texts of
        // a new table are drawn once or twice only. Seen again, it is kept.
        if (!isLaidOut(opt.text, opt.font)
            && TextAdvances::surelyFits(m_advances.estimate(opt.font, opt.text), textRect.width())
            && !m_seen.contains(opt.text)) {
            if (m_seen.size() > 8192)
                m_seen.clear();
            m_seen.insert(opt.text);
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
        const QStaticText& laid = laidOut(opt.text, opt.font);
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
    // A text's glyphs from the glyph table, kept while the font stays: a
    // result's texts are drawn again on every repaint and scroll.
    struct Run {
        QGlyphRun glyphs;
        qreal width = 0;
    };
    const Run* runOf(const QString& text, const QFont& font) const
    {
        if (font != m_runFont || m_runs.size() > 8192) {
            m_runs.clear();
            m_runFont = font;
            const QFontMetricsF fm(font);
            m_ascent = fm.ascent();
            m_descent = fm.descent();
        }
        auto it = m_runs.find(text);
        if (it == m_runs.end()) {
            Run r;
            if (!GlyphTable::For(font).build(text, r.glyphs, r.width))
                return nullptr;
            it = m_runs.insert(text, r);
        }
        return &*it;
    }
    mutable QFont m_runFont;
    mutable qreal m_ascent = 0;
    mutable qreal m_descent = 0;
    mutable QHash<QString, Run> m_runs;

    bool isLaidOut(const QString& text, const QFont& font) const { return font == m_font && m_laid.contains(text); }
    const QStaticText& laidOut(const QString& text, const QFont& font) const
    {
        if (font != m_font || m_laid.size() > 8192) {
            m_laid.clear();
            m_font = font;
        }
        auto it = m_laid.find(text);
        if (it == m_laid.end()) {
            QStaticText t(text);
            t.setTextFormat(Qt::PlainText);
            t.setPerformanceHint(QStaticText::AggressiveCaching);
            t.prepare(QTransform(), font);
            it = m_laid.insert(text, t);
        }
        return *it;
    }

    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_laid;
    // Texts drawn once without being kept.
    mutable QSet<QString> m_seen;
    mutable TextAdvances m_advances;
};

// Paints a tall widget that draws every pixel of itself (a scroll bar) in
// bands of a few dozen lines. The raster engine hands each fill of more than
// about a hundred lines to a pool of threads and waits for them; a scroll
// bar's fills are a few pixels wide and hundreds of lines tall, and waking
// the threads (after the program was idle, when the user clicks) takes many
// times as long as the fills. A band is filled on this thread, with the same
// pixels.
class BandedPaint : public QObject {
public:
    explicit BandedPaint(QWidget* w) : QObject(w), m_widget(w)
    {
        setObjectName(QStringLiteral("BandedPaint"));
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_widget || e->type() != QEvent::Paint || m_inBand)
            return false;
        const QRect dirty = static_cast<QPaintEvent*>(e)->region().boundingRect() & m_widget->rect();
        if (dirty.height() <= Lines)
            return false;
        const qreal ratio = m_widget->devicePixelRatioF();
        QPainter p(m_widget);
        QList<QPair<QRect, QImage>> bands;
        // Rendering the widget is painting it again; it is not in a paint
        // event while its bands are drawn.
        m_widget->setAttribute(Qt::WA_WState_InPaintEvent, false);
        m_inBand = true;
        for (int y = dirty.top(); y <= dirty.bottom(); y += Lines) {
            const QRect part(dirty.left(), y, dirty.width(), std::min(Lines, dirty.bottom() + 1 - y));
            QImage band(part.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            band.setDevicePixelRatio(ratio);
            band.fill(Qt::transparent);
            m_widget->render(&band, QPoint(), QRegion(part), QWidget::RenderFlags());
            bands.append({part, band});
        }
        m_inBand = false;
        m_widget->setAttribute(Qt::WA_WState_InPaintEvent, true);
        for (const auto& [part, band] : std::as_const(bands))
            p.drawImage(part.topLeft(), band);
        return true;
    }

private:
    static constexpr int Lines = 95;
    QWidget* m_widget;
    bool m_inBand = false;
};

// The view of the heading row alone: changes below it are none of its
// business, so a new result table does not repaint the headings.
class HeadingView : public QTableView {
public:
    using QTableView::QTableView;

protected:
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
    new BandedPaint(verticalScrollBar());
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

void Grid::showEvent(QShowEvent* e)
{
    QTableWidget::showEvent(e);
    if (!m_prepared) {
        m_prepared = true;
        QTimer::singleShot(0, this, [this] {
            PrepareGlyphs(font());
            rehearse();
            makeSpareCells();
        });
    }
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
    // A window of its own would be a top-level window coming and going
    // under whatever popup or dialog is open: it is a hidden child of this
    // grid's window instead, and waits while a popup is open.
    static bool done = false;
    if (done)
        return;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    done = true;
    Grid g(window(), objectName() + QStringLiteral("Rehearsal"));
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
    for (int c = 0; c < cols; ++c) {
        const int own = m_ownWidth[c] >= 0 ? m_ownWidth[c] : columnWidth(c);
        int width = own;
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
        if (width != columnWidth(c)) {
            m_ownWidth[c] = own;
            m_fitting = true;
            setColumnWidth(c, width);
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
