#pragma once
// What the grid keeps so that a result's texts are not shaped and laid out
// afresh on every paint: the glyph runs of its amounts, the laid-out texts,
// and the summed character advances the column fit and the painter measure
// by.
//
// No figure was recorded for these when they came (the laid-out texts
// 7f57bcf, the summed advances 40b13fa, the amounts' glyph runs a5c4cd0 and
// 357529b, all 2026-12-20). Measured on 2027-01-04 with the glyph runs alone
// turned off in a scratch build (the laid-out texts then draw the amounts),
// medians of two runs against three with them, the closing table's columns
// summed over the seven calculators: the first Calculate of a visit 6.51 ms
// against 5.49 ms, of a fresh program 7.04 against 6.13 ms, a repeated click
// 2.81 against 2.75 ms. The machine was shared and runs of one build spread
// by up to a fifth, as wide as most of these differences. Measured by:
//   cmake --preset bench && cmake --build --preset bench && build-bench/bench/bench_calculate
#include <optional>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QStaticText>
#include <QString>
#include <QVector>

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

// One grid's kept texts, each kept while its font stays (a change of font,
// or more than 8192 texts, starts afresh): a result's texts are drawn again
// on every repaint and scroll.
class GridGlyphCache {
public:
    // A text's glyphs from x = 0 on its baseline, and its advance (the
    // width a line of it is aligned by).
    struct Run {
        QGlyphRun glyphs;
        qreal width = 0;
    };
    // The run of a text made of the characters result grids are mostly made
    // of (digits, signs, currency symbols), from glyphs and positions learnt
    // once per font from the font's own shaping of every pair of them,
    // kerning included, so it lands on the pixels a shaped text does; null
    // for any other text, or one ending in a blank (the caller shapes it).
    const Run* run(const QString& text, const QFont& font);
    // The ascent and descent of the font of the last run asked for.
    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }

    // A text laid out once for a single line and kept.
    bool isLaidOut(const QString& text, const QFont& font) const { return font == m_font && m_laid.contains(text); }
    const QStaticText& laidOut(const QString& text, const QFont& font);

    // True the first time a text is asked about, and it is noted: laying a
    // text out for keeping costs more than drawing it once, and most texts
    // of a new table are drawn once or twice only.
    bool firstSight(const QString& text);

    // The summed advances of the painter's texts.
    TextAdvances& advances() { return m_advances; }

private:
    QFont m_runFont;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    QHash<QString, Run> m_runs;

    QFont m_font;
    QHash<QString, QStaticText> m_laid;
    // Texts drawn once without being kept.
    QSet<QString> m_seen;
    TextAdvances m_advances;
};

// The first paint of a font's glyphs renders each of them (and sets the
// font's shaping up): for the texts a result grid shows, that is done once
// per font, here, while the program is idle after the first grid in that
// font was shown, so that the first result does not wait for it.
void PrepareGridGlyphs(const QFont& font);
