#pragma once
// The two-dimensional view of the chart control: the bars and the pie on
// Qt Charts, or painted bars where the program is built without Qt Charts.
#include <QPainter>
#include "charts/ChartPoints.h"
#include "charts/ChartViews.h"

#ifdef PELBROOK_HAVE_CHARTS
#include <QtCharts/QChartView>
#endif

namespace Charts {

#ifdef PELBROOK_HAVE_CHARTS

class Chart2DView : public QChartView {
public:
    explicit Chart2DView(QWidget* parent);

    // Bars, one per point, with the value grid lines when `grid` is set.
    void showBars(const ChartPoints& pts, int style, bool grid);
    // A pie, one slice per point (a share below nothing counts as none).
    void showPie(const ChartPoints& pts, int style);

private:
    // Every chart starts on a fresh QChart: the items of the chart before
    // are gone at once, not at the next turn of the event loop, so that a
    // printout made right after a change shows nothing of the old chart.
    void clear();
    static QChart* NewChart();
};

#else

// Without Qt Charts the flat charts are painted too.
class Chart2DView : public PaintedBars {
public:
    explicit Chart2DView(QWidget* parent) : PaintedBars(parent) {}
    void showBars(const ChartPoints& pts, int style, bool)
    {
        data = ToBars(pts, style);
        update();
    }
    void showPie(const ChartPoints& pts, int style)
    {
        data = ToBars(pts, style);
        update();
    }
    void render(QPainter* p, const QRectF& target, const QRect&, Qt::AspectRatioMode)
    {
        PaintBars3D(*p, target.toRect(), data, true);
    }
    QWidget* viewport() { return this; }
};

#endif

} // namespace Charts
