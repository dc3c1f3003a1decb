#pragma once
// Drawing helpers of the chart layer: the value axis scale, which point labels
// a crowded axis shows, the colours of the two styles, and the painted
// three-dimensional bars used where no OpenGL view is available.
#include <QBrush>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace Charts {

// A value axis from lo to hi in steps of `step` (lo <= 0 <= hi), with
// "round" ticks, and the decimals its tick labels need.
struct AxisScale {
    double lo = 0;
    double hi = 1;
    double step = 0.2;
    int decimals = 1;
    int ticks() const; // number of tick marks, both ends included
};
AxisScale NiceScale(const QList<double>& values, int maxTicks = 8);

// A tick label: grouped by thousands, with the scale's decimals ("100,000").
QString TickText(double v, int decimals);

// The labels an axis with `count` number labels shows: every label when they
// fit, else every step-th (and the first, when the step is 5 or more) (steps 2, 5, 10, 20, 25, 50, ...), so
// that at most `maxShown` stand on the axis. True for a label that is shown.
QList<bool> ShownLabels(int count, int maxShown);

// Colours and fills. Style 1 is colour; style 0 is black and white: greys and
// hatch patterns only, every pixel a neutral grey.
QColor BarColour(int style);
QColor BarEdge(int style);
QBrush SliceBrush(int style, int index);
QColor TextColour();
QColor GridColour(int style);

// The three-dimensional bar chart drawn with QPainter: title on top, bars
// standing on a floor in front of a back wall with the value grid, the value
// axis with its title on the left and the point labels below.
struct Bars3DData {
    QString title;
    QString axisTitle;
    QStringList labels;
    QList<double> values;
    bool numberLabels = false;
    int style = 1;
};
// What the painted chart put where: each point label shown, its text and the
// rectangle it covers (upright or turned to read upwards), the pixel size of
// the label font, and the rectangle each bar covers with its top and side.
struct Bars3DLabels {
    QStringList texts;
    QList<QRectF> rects;
    int pixelSize = 0;
    QList<QRectF> bars;
};
Bars3DLabels PaintBars3D(QPainter& p, const QRect& area, const Bars3DData& d, bool withTitle = true);
// The title band above a chart (shared by the painted and the OpenGL views).
int TitleHeight(const QRect& area);
void PaintTitle(QPainter& p, const QRect& band, const QString& title);

} // namespace Charts
