#pragma once
// The chart control of the chart screen: one set of points with a title and
// a value-axis title, drawn as a pie (kind 2), as two-dimensional bars
// (kind 3, Qt Charts) or as three-dimensional bars (kind 4: an OpenGL bar
// graph where the platform gives it a context, else bars drawn in
// perspective with QPainter). The OpenGL view is created only the first time
// a three-dimensional chart is drawn.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include "charts/ChartPoints.h"

class QStackedLayout;

namespace Charts {

enum Kind { Pie = 2, Bars2D = 3, Bars3D = 4 };

class Chart2DView;
class Chart3DPage;

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    // The points (their title and value-axis title come with them).
    void setPoints(const ChartPoints& points);
    const ChartPoints& points() const { return m_points; }
    QString title() const { return m_points.title; }
    QString valueAxisTitle() const { return m_points.axisTitle; }
    int pointCount() const { return int(m_points.values.size()); }

    // 1 colour, 0 black and white.
    void setColourStyle(int style) { m_style = style ? 1 : 0; }
    int colourStyle() const { return m_style; }
    // The value grid lines behind the bars (1 on, 0 off).
    void setGridLines(int on) { m_grid = on != 0; }

    void setKind(int kind) { m_kind = kind; }
    int kind() const { return m_kind; }
    // Redraws the chart in the kind and style set: what draw() last showed
    // is what shownKind() and shownStyle() report.
    void draw();
    int shownKind() const { return m_shownKind; }
    int shownStyle() const { return m_shownStyle; }

    // The chart as drawn, as an image of the given size (for the printout).
    // With a pixel ratio above 1 the image has that many device pixels per
    // pixel of `size` and is drawn at that resolution (a high-DPI screen).
    QImage renderImage(const QSize& size, qreal pixelRatio = 1.0);
    // True when the chart shown can be drawn as an SVG picture (the 2D
    // charts: their bars, labels and text stay lines and text).
    bool canRenderSvg() const { return m_shownKind == Pie || m_shownKind == Bars2D; }
    // The chart as drawn, as an SVG document of the given size; empty when
    // canRenderSvg() is false.
    QByteArray renderSvg(const QSize& size);
    // True once the OpenGL bar graph is in use for the three-dimensional view.
    bool usesOpenGl() const;

private:
    Chart3DPage* page3D();

    ChartPoints m_points;
    int m_style = 1;
    bool m_grid = true;
    int m_kind = Bars2D;
    int m_shownKind = 0;
    int m_shownStyle = 1;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_blank = nullptr;
    Chart2DView* m_2d = nullptr;
    Chart3DPage* m_3d = nullptr;
};

} // namespace Charts
