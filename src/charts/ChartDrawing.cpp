/*
 * Works out a bar chart's value axis, thins its labels, picks its colours and paints the
 * perspective bar chart with QPainter. PaintBars3D ties the rest together: it takes the axis from
 * NiceScale, measures the texts to find the margins, then paints wall, floor, axis and bars from
 * back to front. Nothing is kept between calls; a style of 0 selects greys and hatches, any other
 * value colour. The boxes it returns are in the coordinates of the area passed in.
 */
#include "charts/ChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include "common/NumberFormat.h"
#include "common/Ui.h"

namespace Charts {

// Rounds instead of cutting off, as a quotient such as 4.9999999 would lose the last tick. From 0
// to 1 in steps of 0.2 there are six ticks, both ends counted.
int AxisScale::ticks() const
{
    return int(std::lround((hi - lo) / step)) + 1;
}

namespace {

// Picks the smallest round step that covers the span in maxTicks - 1 intervals. A span of 87 with
// 6 ticks needs 17.4 per interval; the power of ten below is 10, and 2 is the first factor to
// reach it, so the step is 20. The span must be above zero because of the logarithm.
double NiceStep(double span, int maxTicks)
{
    const double raw = span / std::max(1, maxTicks - 1);
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * mag >= raw * (1 - 1e-9))
            return m * mag;
    return 10 * mag;
}

} // namespace

AxisScale NiceScale(const QList<double>& values, int maxTicks)
{
    // Starting both ends at zero keeps zero on the axis whatever the values are, which the bars
    // rely on as their base.
    double lo = 0, hi = 0;
    for (double v : values) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    AxisScale s;
    // Reached when there are no values or all are zero. An axis from 0 to 1 keeps the step and
    // later divisions by hi - lo away from zero.
    if (hi - lo <= 0) {
        s.lo = 0;
        s.hi = 1;
        s.step = 0.2;
        s.decimals = 1;
        return s;
    }
    s.step = NiceStep(hi - lo, maxTicks);
    // Both ends move outwards to whole steps: 0 to 87 with step 20 becomes 0 to 100. The small
    // tolerance stops a quotient like 3.0000000000000004 from adding an empty step.
    s.lo = std::floor(lo / s.step + 1e-9) * s.step;
    s.hi = std::ceil(hi / s.step - 1e-9) * s.step;
    // One tick beyond maxTicks is accepted, since snapping both ends can add it: -1 to 87 with 6
    // ticks gives -20 to 100, seven ticks. Beyond that the step at least doubles and both ends are
    // snapped again.
    while (s.ticks() > maxTicks + 1) {
        s.step = NiceStep(s.step * 2 * (maxTicks - 1), maxTicks);
        s.lo = std::floor(lo / s.step + 1e-9) * s.step;
        s.hi = std::ceil(hi / s.step - 1e-9) * s.step;
    }
    s.decimals = 0;
    // Counts the decimals up to the step's first significant digit; the check after it adds one
    // when a digit is left over. A step of 0.2 gets 1, 0.25 gets 1 and then 2.
    for (double st = s.step; st < 1 - 1e-9 && s.decimals < 4; st *= 10)
        ++s.decimals;
    if (std::fabs(s.step * std::pow(10.0, s.decimals) - std::round(s.step * std::pow(10.0, s.decimals))) > 1e-6)
        ++s.decimals; // 2.5, 0.25 ...
    return s;
}

QString TickText(double v, int decimals)
{
    // A tick computed as lo + t * step can miss zero by a rounding error; this shows it as plain
    // zero.
    if (std::fabs(v) < 1e-9)
        v = 0;
    // Grouped by thousands, in the number style in use.
    QString pattern = QStringLiteral("#,,##0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return Format(v, pattern);
}

// Marks which of count labels to show, thinning them to round positions. The + 1 in the test
// leaves room for the first label: 100 labels with at most 30 shown fail at step 2 (51) and pass
// at step 5 (21), giving 1, 5, 10 up to 100.
QList<bool> ShownLabels(int count, int maxShown)
{
    QList<bool> shown(count, true);
    // A limit below 2 must leave here, as the search below could not meet it at any step and would
    // not end.
    if (count <= maxShown || maxShown < 2)
        return shown;
    int step = 1;
    for (int base = 1;; base *= 10) {
        bool found = false;
        for (int m : {1, 2, 5, 10, 20, 25, 50}) {
            const int s = m * base;
            if (s > step && (count + s - 1) / s + 1 <= maxShown) {
                step = s;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    // Positions count from 1. With step 2 the first label stays out, as it would stand right
    // beside the second.
    for (int i = 0; i < count; ++i)
        shown[i] = (i == 0 && step >= 5) || (i + 1) % step == 0;
    return shown;
}

QColor BarColour(int style)
{
    return style ? QColor(40, 96, 200) : QColor(150, 150, 150);
}

QColor BarEdge(int style)
{
    return style ? QColor(20, 50, 120) : QColor(0, 0, 0);
}

QBrush SliceBrush(int style, int index)
{
    if (style) {
        static const QColor colours[] = {
            QColor(40, 96, 200),  QColor(220, 60, 50),  QColor(60, 170, 70),  QColor(240, 180, 30),
            QColor(140, 70, 180), QColor(30, 170, 190), QColor(230, 120, 40), QColor(120, 120, 120),
            QColor(200, 80, 150), QColor(140, 180, 40),
        };
        const int n = int(std::size(colours));
        QColor c = colours[index % n];
        // Every second round through the ten colours is lightened: index 13 is a lighter version
        // of colour 3, and index 20 is the first colour again.
        if ((index / n) % 2)
            c = c.lighter(140);
        return QBrush(c);
    }
    // Greys first, then black hatches on white.
    static const int greys[] = {90, 150, 200, 235};
    static const Qt::BrushStyle hatches[] = {Qt::BDiagPattern, Qt::FDiagPattern,     Qt::CrossPattern, Qt::HorPattern,
                                             Qt::VerPattern,   Qt::DiagCrossPattern, Qt::Dense5Pattern};
    const int ng = int(std::size(greys)), nh = int(std::size(hatches));
    // Eleven brushes in turn, four greys and then seven hatches, so index 5 is the second hatch
    // and index 11 repeats the first grey.
    const int i = index % (ng + nh);
    if (i < ng)
        return QBrush(QColor(greys[i], greys[i], greys[i]));
    return QBrush(Qt::black, hatches[i - ng]);
}

QColor TextColour()
{
    return Qt::black;
}

QColor GridColour(int style)
{
    return style ? QColor(200, 205, 215) : QColor(190, 190, 190);
}

int TitleHeight(const QRect& area)
{
    // 28 pixels up to a height of 463, then a sixteenth of it: 800 gives 50.
    return std::max(28, area.height() / 16);
}

// Leaves its font and pen set on the painter, so a caller sets its own again before drawing
// further text.
void PaintTitle(QPainter& p, const QRect& band, const QString& title)
{
    QFont f = Ui::Font(12);
    f.setPixelSize(std::max(12, band.height() * 11 / 20));
    p.setFont(f);
    p.setPen(TextColour());
    p.drawText(band, Qt::AlignCenter, title);
}

Bars3DLabels PaintBars3D(QPainter& p, const QRect& area, const Bars3DData& d, bool withTitle)
{
    Bars3DLabels drawn;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    QRect body = area;
    if (withTitle) {
        const int th = TitleHeight(area);
        PaintTitle(p, QRect(area.left(), area.top(), area.width(), th), d.title);
        body.setTop(area.top() + th);
    }
    const int n = int(d.values.size());
    const double unit = std::max(1.0, area.height() / 60.0); // about 10 px on screen
    QFont labelFont = Ui::Font(8.25, false);
    // Never smaller than the labels of the flat bar chart.
    labelFont.setPixelSize(int(std::max(12.0, unit * 1.3)));
    p.setFont(labelFont);
    const QFontMetrics fm(labelFont);
    const AxisScale scale = NiceScale(d.values);

    int tickWidth = 0;
    for (int t = 0; t < scale.ticks(); ++t)
        tickWidth = std::max(tickWidth, fm.horizontalAdvance(TickText(scale.lo + t * scale.step, scale.decimals)));
    const int axisTitleW = d.axisTitle.isEmpty() ? 0 : fm.height() + int(unit);
    const int left = body.left() + axisTitleW + tickWidth + int(unit * 1.5);
    const int right = body.right() - int(unit * 2);
    const int top = body.top() + int(unit * 1.5);
    // The 0.6 is spare room for the depth at the right. With 560 pixels and 5 bars a slot is 100:
    // bars start at 30, 130 and so on, and the last ends at 500.
    const double slot = n > 0 ? double(right - left) / (n + 0.6) : double(right - left);
    // Names wider than their bar stand turned, reading upwards, whole; only a
    // name longer than two fifths of the chart's height is cut.
    const QList<bool> shown = ShownLabels(n, d.numberLabels ? 30 : n);
    int widest = 0;
    for (int i = 0; i < n && i < d.labels.size(); ++i)
        if (shown[i])
            widest = std::max(widest, fm.horizontalAdvance(d.labels[i]));
    // Numbers are thinned by ShownLabels rather than turned.
    const bool turned = !d.numberLabels && widest + 6 > slot;
    const int turnedRoom = std::min(widest + 4, body.height() * 2 / 5);
    const int labelsH = turned ? turnedRoom + int(unit) : fm.height() * 2;
    const int bottom = body.bottom() - labelsH;
    const double depth = std::clamp(slot * 0.45, unit * 0.6, unit * 3.0);
    const QPointF back(depth, -depth * 0.7); // the wall stands behind and above the front
    // back.y() is negative, so the front starts lower by the wall's rise and the wall's upper edge
    // lands on top. frontRight below gives way in the same manner at the right.
    const double plotTop = top - back.y();
    const double plotBottom = bottom;
    auto yOf = [&](double v) { return plotBottom - (v - scale.lo) / (scale.hi - scale.lo) * (plotBottom - plotTop); };
    const double frontRight = right - back.x();

    // Back wall with the value grid, the floor, the value axis.
    const QColor grid = GridColour(d.style);
    p.setPen(QPen(grid, 1));
    p.setBrush(d.style ? QColor(245, 247, 252) : QColor(248, 248, 248));
    p.drawPolygon(QPolygonF({QPointF(left, plotTop) + back, QPointF(frontRight, plotTop) + back,
                             QPointF(frontRight, plotBottom) + back, QPointF(left, plotBottom) + back}));
    p.setBrush(d.style ? QColor(228, 232, 242) : QColor(225, 225, 225));
    // The floor lies at value zero, not at the bottom, so negative bars hang below it.
    const double y0 = yOf(std::clamp(0.0, scale.lo, scale.hi));
    p.drawPolygon(QPolygonF(
        {QPointF(left, y0), QPointF(frontRight, y0), QPointF(frontRight, y0) + back, QPointF(left, y0) + back}));
    p.setPen(QPen(TextColour(), 1));
    for (int t = 0; t < scale.ticks(); ++t) {
        const double v = scale.lo + t * scale.step;
        const double y = yOf(v);
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(left, y) + back, QPointF(frontRight, y) + back);
        p.drawLine(QPointF(left, y), QPointF(left, y) + back);
        p.setPen(TextColour());
        const QString txt = TickText(v, scale.decimals);
        p.drawText(QRectF(left - tickWidth - unit * 1.2, y - fm.height() / 2.0, tickWidth, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, txt);
    }
    p.setPen(QPen(TextColour(), 1));
    p.drawLine(QPointF(left, plotTop), QPointF(left, plotBottom));
    if (!d.axisTitle.isEmpty()) {
        p.save();
        p.translate(body.left() + fm.height(), (plotTop + plotBottom) / 2);
        p.rotate(-90);
        QFont tf = labelFont;
        tf.setBold(true);
        p.setFont(tf);
        p.drawText(QRectF(-(plotBottom - plotTop) / 2, -fm.height(), plotBottom - plotTop, fm.height() * 1.2),
                   Qt::AlignCenter, d.axisTitle);
        p.restore();
    }

    // The bars, left to right, so that each one hides the side of the one before.
    const QColor base = BarColour(d.style);
    const double barW = slot * 0.7;
    for (int i = 0; i < n; ++i) {
        const double x = left + slot * (i + 0.3);
        const double yv = yOf(d.values[i]);
        const double yTop = std::min(y0, yv), yBot = std::max(y0, yv);
        // The minimum height keeps a zero value visible as a thin line.
        const QRectF front(x, yTop, barW, std::max(0.5, yBot - yTop));
        const QPointF b = back * 0.8;
        QPolygonF topFace({front.topLeft(), front.topRight(), front.topRight() + b, front.topLeft() + b});
        QPolygonF side({front.topRight(), front.topRight() + b, front.bottomRight() + b, front.bottomRight()});
        p.setPen(QPen(BarEdge(d.style), 0.8));
        p.setBrush(base.darker(135));
        p.drawPolygon(side);
        p.setBrush(base.lighter(135));
        p.drawPolygon(topFace);
        p.setBrush(base);
        p.drawRect(front);
        // One box per value, covering all three faces. Texts and rects get entries for shown
        // labels only, so their indexes can differ from those of the bars.
        drawn.bars.append(front.united(side.boundingRect()).united(topFace.boundingRect()));
        if (!d.style) {
            p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
            p.drawRect(front);
        }
        if (i < d.labels.size() && shown[i]) {
            p.setPen(TextColour());
            p.setFont(labelFont);
            const double cx = x + barW / 2;
            const double labelTop = plotBottom + unit * 0.4;
            if (turned) {
                const QString text = fm.elidedText(d.labels[i], Qt::ElideRight, turnedRoom);
                const double w = fm.horizontalAdvance(text) + 2;
                p.save();
                p.translate(cx, labelTop);
                p.rotate(-90);
                // After the turn, x runs up the page. The box ends at the origin and the text is
                // right-aligned, so each name ends just under its bar.
                p.drawText(QRectF(-w, -fm.height() / 2.0, w, fm.height()), Qt::AlignRight | Qt::AlignVCenter, text);
                p.restore();
                drawn.texts.append(text);
                drawn.rects.append(QRectF(cx - fm.height() / 2.0, labelTop, fm.height(), w));
            } else {
                const QString text = d.labels[i];
                // The first and last labels stay whole inside the chart.
                const double w = fm.horizontalAdvance(text) + 2;
                QRectF at(cx - w / 2, labelTop, w, fm.height());
                // The left edge is checked last, so a label wider than the area keeps its
                // beginning. QRect::right() is one less than the true edge, hence the + 1.
                if (at.right() > area.right() + 1)
                    at.moveRight(area.right() + 1);
                if (at.left() < area.left())
                    at.moveLeft(area.left());
                p.drawText(at, Qt::AlignHCenter | Qt::AlignTop, text);
                drawn.texts.append(text);
                drawn.rects.append(at);
            }
        }
    }
    p.restore();
    drawn.pixelSize = labelFont.pixelSize();
    return drawn;
}

} // namespace Charts
