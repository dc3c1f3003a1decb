/*
 * Turns chart points into the plain doubles and labels the bar drawing takes, and paints them in a
 * widget that redraws from its public data.
 */
#include "charts/ChartViews.h"

#include <QPainter>
#include "common/Ui.h"

namespace Charts {

Bars3DData ToBars(const ChartPoints& pts, int style)
{
    Bars3DData d;
    d.title = pts.title;
    d.axisTitle = pts.axisTitle;
    d.labels = pts.labels;
    for (const Currency& v : pts.values)
        d.values.append(v.toDouble());
    d.numberLabels = pts.numberLabels;
    d.style = style;
    return d;
}

QFont PixelFont(int px, bool bold)
{
    QFont f = Ui::Font(8.25, bold);
    f.setPixelSize(px);
    return f;
}

PaintedBars::PaintedBars(QWidget* parent) : QWidget(parent)
{
    // Qt skips erasing the background, so paintEvent has to cover the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintedBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintBars3D(p, rect(), data, true);
}

} // namespace Charts
