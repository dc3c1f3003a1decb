// The grid's kept texts. With the glyph runs turned off the first Calculate
// of a visit took 6.51 ms against 5.49 ms, summed over the seven calculators
// (2027-01-04; the figures in full in GridGlyphCache.h). Measured by:
//   cmake --preset bench && cmake --build --preset bench && build-bench/bench/bench_calculate
#include "common/GridGlyphCache.h"

#include <functional>
#include <memory>
#include <vector>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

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

} // namespace

const GridGlyphCache::Run* GridGlyphCache::run(const QString& text, const QFont& font)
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

const QStaticText& GridGlyphCache::laidOut(const QString& text, const QFont& font)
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

bool GridGlyphCache::firstSight(const QString& text)
{
    if (m_seen.contains(text))
        return false;
    if (m_seen.size() > 8192)
        m_seen.clear();
    m_seen.insert(text);
    return true;
}

void PrepareGridGlyphs(const QFont& font)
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
            p.drawText(QRect(2, y, size.width(), fm.lineSpacing()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l);
            QStaticText laid(l);
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), font);
            p.drawStaticText(QPointF(2, y), laid);
            y += fm.lineSpacing();
        }
    }
}
