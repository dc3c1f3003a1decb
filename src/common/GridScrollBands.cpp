// The scroll bar painted in bands. With the bands turned off the first
// Calculate of a fresh program took 9.34 ms against 6.13 ms, summed over the
// seven calculators (2027-01-04; the figures in full in GridScrollBands.h).
// Measured by:
//   cmake --preset bench && cmake --build --preset bench && build-bench/bench/bench_calculate
#include "common/GridScrollBands.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPaintEvent>
#include <QWidget>

namespace {

// Takes the widget's paints of more than a band's lines and draws them as
// bands, each rendered into an image of its own.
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

} // namespace

void PaintInBands(QWidget* w)
{
    new BandedPaint(w);
}
