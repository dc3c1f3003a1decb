#pragma once
// What the chart control's views share: the painted bars, the points as the
// painted and OpenGL bars take them, and the fonts the charts write in.
#include <QFont>
#include <QWidget>
#include "charts/ChartDrawing.h"
#include "charts/ChartPoints.h"

namespace Charts {

// A number label axis shows at most this many labels; text labels all stand.
constexpr int MaxNumberLabels = 30;

// The points as the bar drawings take them, in `style` (1 colour, 0 black and white).
Bars3DData ToBars(const ChartPoints& pts, int style);

// The chart font at a size in pixels.
QFont PixelFont(int px, bool bold);

// The bars drawn in perspective with QPainter.
class PaintedBars : public QWidget {
public:
    explicit PaintedBars(QWidget* parent);
    Bars3DData data;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace Charts
