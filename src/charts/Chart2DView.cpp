/*
 * Builds the flat bar and pie charts on Qt Charts; without PELBROOK_HAVE_CHARTS it compiles to
 * nothing and the painted bars in the header take over. showBars and showPie both start with
 * clear(), which swaps in a new chart from NewChart(), so title, series, axes and legend are set
 * afresh and nothing carries over from the chart before. The series and axes are handed to the
 * chart, which then owns them.
 */
#include "charts/Chart2DView.h"

#ifdef PELBROOK_HAVE_CHARTS

#include <algorithm>
#include <QGraphicsLayout>
#include <QSet>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#include "common/NumberFormat.h"
#include "charts/ChartDrawing.h"

namespace Charts {

Chart2DView::Chart2DView(QWidget* parent) : QChartView(NewChart(), parent)
{
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
}

void Chart2DView::clear()
{
    // setChart leaves the chart it takes out to the caller, so the old pointer is kept and deleted
    // once the new chart is in place.
    QChart* old = chart();
    setChart(NewChart());
    delete old;
}

QChart* Chart2DView::NewChart()
{
    auto* c = new QChart;
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundPen(Qt::NoPen);
    c->setPlotAreaBackgroundVisible(false);
    // The axis figures in the number style in use: a locale that writes
    // the same marks (French groups with a narrow blank).
    switch (CurrentNumberStyle()) {
    case NumberStyle::DotComma:
        c->setLocale(QLocale(QLocale::German, QLocale::Germany));
        break;
    case NumberStyle::BlankComma:
        c->setLocale(QLocale(QLocale::French, QLocale::France));
        break;
    case NumberStyle::English:
        c->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        break;
    }
    // Off by default; without it the axis figures would ignore the locale chosen above.
    c->setLocalizeNumbers(true);
    c->setMargins(QMargins(8, 4, 16, 4));
    c->setTitleFont(PixelFont(20, true));
    c->setTitleBrush(TextColour());
    c->legend()->hide();
    return c;
}

void Chart2DView::showBars(const ChartPoints& pts, int style, bool grid)
{
    clear();
    QChart* c = chart();
    c->setTitle(pts.title);
    const int n = int(pts.values.size());
    auto* set = new QBarSet(QString());
    QList<qreal> vals;
    // Collects the values of the bars and of the line, so that the value axis scaled from it has
    // room for both.
    QList<double> dv;
    vals.reserve(n);
    for (const Currency& v : pts.values) {
        vals.append(v.toDouble());
        dv.append(v.toDouble());
    }
    set->append(vals);
    set->setBrush(BarColour(style));
    // Beyond 120 points the bars are so narrow that edges would cover their colour, so they lose
    // the edge and close up to full width.
    set->setPen(n > 120 ? QPen(Qt::NoPen) : QPen(BarEdge(style), 1));
    auto* series = new QBarSeries;
    series->setBarWidth(n > 120 ? 1.0 : 0.7);
    series->append(set);
    c->addSeries(series);
    // A second series is a line over the bars: red in colour, black and
    // dashed in black and white, both named in a legend.
    QLineSeries* line = nullptr;
    if (!pts.secondValues.isEmpty()) {
        line = new QLineSeries;
        for (int i = 0; i < int(pts.secondValues.size()); ++i) {
            // Bar i is centred on x = i, so point i of the line falls on the middle of its bar.
            line->append(i, pts.secondValues[i].toDouble());
            dv.append(pts.secondValues[i].toDouble());
        }
        line->setPen(style ? QPen(QColor(220, 60, 50), 2.5) : QPen(Qt::black, 2, Qt::DashLine));
        line->setName(pts.secondName);
        set->setLabel(pts.seriesName);
        c->addSeries(line);
        c->legend()->setAlignment(Qt::AlignBottom);
        c->legend()->setFont(PixelFont(12, false));
        c->legend()->setLabelColor(TextColour());
        c->legend()->show();
    }

    // The point labels stand under their bars; a crowded number axis
    // shows every step-th label only.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    // Half a unit on each side of the bars: five points give -0.5 to 4.5. With no points the lower
    // limit of 0.5 still leaves a range one unit wide.
    x->setRange(-0.5, std::max(0.5, n - 0.5));
    x->setGridLineVisible(false);
    x->setLabelsFont(PixelFont(12, false));
    x->setLabelsColor(TextColour());
    x->setLinePenColor(style ? QColor(90, 90, 90) : QColor(0, 0, 0));
    const QFontMetrics fm(x->labelsFont());
    const int viewWidth = parentWidget() ? parentWidget()->width() : width();
    int maxShown = pts.numberLabels ? MaxNumberLabels : n;
    if (pts.numberLabels && n > 0) {
        // Numbers too crowded even turned on end (a small window) show
        // fewer of them, level: the axis would cut them short.
        int widestNumber = 0;
        for (int i = 0; i < n && i < pts.labels.size(); ++i)
            widestNumber = std::max(widestNumber, fm.horizontalAdvance(pts.labels[i]));
        const int room = int(viewWidth * 0.85);
        // A label turned on end needs its font height plus 6. With a room of 340, 20 labels get 17
        // pixels each; a font 15 high needs 21, so with a widest number of 28 the limit becomes
        // 340 / (28 + 6) = 10. It does not go below 2.
        if (fm.height() + 6 > room / std::min(n, maxShown))
            maxShown = std::max(2, std::min(maxShown, room / (widestNumber + 6)));
    }
    const QList<bool> shown = ShownLabels(n, maxShown);
    QSet<QString> used;
    int widest = 0;
    for (int i = 0; i < n && i < pts.labels.size(); ++i) {
        if (!shown[i])
            continue;
        // The axis keeps one label per text; repeated texts stay apart by
        // an invisible mark.
        QString label = pts.labels[i];
        // One mark for each earlier use: the second equal text gets one, the third two. The width
        // is measured on the text without marks.
        while (used.contains(label))
            label += QChar(0x200B);
        used.insert(label);
        x->append(label, i);
        widest = std::max(widest, fm.horizontalAdvance(pts.labels[i]));
    }
    const int perLabel = std::max(1, int(viewWidth * 0.85) / std::max(1, int(used.size())));
    x->setLabelsAngle(widest + 6 > perLabel ? -90 : 0);
    c->addAxis(x, Qt::AlignBottom);
    // The series follows an axis only once attached, and both must already belong to the chart.
    series->attachAxis(x);
    if (line)
        line->attachAxis(x);

    auto* y = new QValueAxis;
    const AxisScale s = NiceScale(dv);
    y->setRange(s.lo, s.hi);
    // Range and tick count come from the same scale, so the ticks fall on its steps.
    y->setTickCount(s.ticks());
    // arg() fills in only the %1: two decimals give "%.2f".
    y->setLabelFormat(QStringLiteral("%.%1f").arg(s.decimals));
    y->setLabelsFont(PixelFont(12, false));
    y->setLabelsColor(TextColour());
    y->setTitleText(pts.axisTitle);
    y->setTitleFont(PixelFont(13, true));
    y->setTitleBrush(TextColour());
    y->setGridLineVisible(grid);
    y->setGridLineColor(GridColour(style));
    y->setLinePenColor(style ? QColor(90, 90, 90) : QColor(0, 0, 0));
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    if (line)
        line->attachAxis(y);
}

void Chart2DView::showPie(const ChartPoints& pts, int style)
{
    clear();
    QChart* c = chart();
    c->setTitle(pts.title);
    const int n = int(pts.values.size());
    auto* pie = new QPieSeries;
    pie->setPieSize(0.7);
    for (int i = 0; i < n; ++i) {
        const QString name = i < pts.labels.size() ? pts.labels[i] : QString();
        // A share of the whole cannot be below nothing.
        pie->append(name, std::max(0.0, pts.values[i].toDouble()));
    }
    c->addSeries(pie);
    // Styled after joining the chart, whose theme would repaint them.
    const bool labelled = n <= 12;
    const QList<QPieSlice*> slices = pie->slices();
    for (int i = 0; i < int(slices.size()); ++i) {
        QPieSlice* slice = slices[i];
        slice->setBrush(SliceBrush(style, i));
        slice->setPen(QPen(style ? QColor(Qt::white) : QColor(Qt::black), 1));
        slice->setLabelColor(TextColour());
        slice->setLabelArmLengthFactor(0.12);
        slice->setLabelFont(PixelFont(12, false));
        // The label still holds the plain name here and is then overwritten, so this may run only
        // once per slice. percentage() is a share from 0 to 1: 0.25 becomes "Name (25.0%)".
        slice->setLabel(
            QStringLiteral("%1 (%2%)").arg(slice->label(), Format(slice->percentage() * 100, QStringLiteral("0.0"))));
        // A slice of nothing has no arc to point at and gets no label. With more than 12 slices
        // the legend names them instead.
        slice->setLabelVisible(labelled && slice->value() > 0);
    }
    if (!labelled) {
        c->legend()->setAlignment(Qt::AlignRight);
        c->legend()->setFont(PixelFont(11, false));
        c->legend()->setLabelColor(TextColour());
        c->legend()->show();
    }
}

} // namespace Charts

#endif
