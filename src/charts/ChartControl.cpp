#include "charts/ChartControl.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QGraphicsLayout>
#include <QStackedLayout>
#include "charts/ChartDrawing.h"
#include "common/Ui.h"

#ifdef PELBROOK_HAVE_CHARTS
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#endif

#ifdef PELBROOK_HAVE_DATAVIS
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#endif

namespace Charts {

namespace {

// A number label axis shows at most this many labels; text labels all stand.
constexpr int MaxNumberLabels = 30;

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

// The bars drawn in perspective with QPainter.
class PaintedBars : public QWidget {
public:
    explicit PaintedBars(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    Bars3DData data;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintBars3D(p, rect(), data, true);
    }
};

} // namespace

#ifdef PELBROOK_HAVE_DATAVIS
// Value labels of the OpenGL graph grouped by thousands, as on the flat charts.
class GroupedFormatter : public QValue3DAxisFormatter {
public:
    using QValue3DAxisFormatter::QValue3DAxisFormatter;

protected:
    QValue3DAxisFormatter* createNewInstance() const override { return new GroupedFormatter; }
    QString stringForValue(qreal value, const QString& format) const override
    {
        // An empty format draws the axis without its numbers.
        if (format.isEmpty())
            return QString();
        // The format is "%.<decimals>f".
        const int dot = format.indexOf(QLatin1Char('.'));
        const int decimals = dot < 0 ? 0 : format.mid(dot + 1, format.size() - dot - 2).toInt();
        return TickText(value, decimals);
    }
};
#endif

#ifdef PELBROOK_HAVE_CHARTS

// Two-dimensional bars and the pie on Qt Charts.
class Chart2DView : public QChartView {
public:
    explicit Chart2DView(QWidget* parent) : QChartView(NewChart(), parent)
    {
        setRenderHint(QPainter::Antialiasing);
        setFrameShape(QFrame::NoFrame);
        setBackgroundBrush(Qt::white);
    }

    // Every chart starts on a fresh QChart: the items of the chart before
    // are gone at once, not at the next turn of the event loop, so that a
    // printout made right after a change shows nothing of the old chart.
    void clear()
    {
        QChart* old = chart();
        setChart(NewChart());
        delete old;
    }

    static QChart* NewChart()
    {
        auto* c = new QChart;
        c->layout()->setContentsMargins(0, 0, 0, 0);
        c->setAnimationOptions(QChart::NoAnimation);
        c->setBackgroundRoundness(0);
        c->setBackgroundBrush(Qt::white);
        c->setBackgroundPen(Qt::NoPen);
        c->setPlotAreaBackgroundVisible(false);
        c->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        c->setLocalizeNumbers(true);
        c->setMargins(QMargins(8, 4, 16, 4));
        c->setTitleFont(PixelFont(20, true));
        c->setTitleBrush(TextColour());
        c->legend()->hide();
        return c;
    }

    void showBars(const ChartPoints& pts, int style, bool grid)
    {
        clear();
        QChart* c = chart();
        c->setTitle(pts.title);
        const int n = int(pts.values.size());
        auto* set = new QBarSet(QString());
        QList<qreal> vals;
        QList<double> dv;
        vals.reserve(n);
        for (const Currency& v : pts.values) {
            vals.append(v.toDouble());
            dv.append(v.toDouble());
        }
        set->append(vals);
        set->setBrush(BarColour(style));
        set->setPen(n > 120 ? QPen(Qt::NoPen) : QPen(BarEdge(style), 1));
        auto* series = new QBarSeries;
        series->setBarWidth(n > 120 ? 1.0 : 0.7);
        series->append(set);
        c->addSeries(series);

        // The point labels stand under their bars; a crowded number axis
        // shows every step-th label only.
        auto* x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        x->setStartValue(-0.5);
        x->setRange(-0.5, std::max(0.5, n - 0.5));
        x->setGridLineVisible(false);
        x->setLabelsFont(PixelFont(12, false));
        x->setLabelsColor(TextColour());
        x->setLinePenColor(style ? QColor(90, 90, 90) : QColor(0, 0, 0));
        const QList<bool> shown = ShownLabels(n, pts.numberLabels ? MaxNumberLabels : n);
        QSet<QString> used;
        int widest = 0;
        const QFontMetrics fm(x->labelsFont());
        for (int i = 0; i < n && i < pts.labels.size(); ++i) {
            if (!shown[i])
                continue;
            // The axis keeps one label per text; repeated texts stay apart by
            // an invisible mark.
            QString label = pts.labels[i];
            while (used.contains(label))
                label += QChar(0x200B);
            used.insert(label);
            x->append(label, i);
            widest = std::max(widest, fm.horizontalAdvance(pts.labels[i]));
        }
        const int viewWidth = parentWidget() ? parentWidget()->width() : width();
        const int perLabel = std::max(1, int(viewWidth * 0.85) / std::max(1, int(used.size())));
        x->setLabelsAngle(widest + 6 > perLabel ? -90 : 0);
        c->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);

        auto* y = new QValueAxis;
        const AxisScale s = NiceScale(dv);
        y->setRange(s.lo, s.hi);
        y->setTickCount(s.ticks());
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
    }

    void showPie(const ChartPoints& pts, int style)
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
            slice->setLabel(QStringLiteral("%1 (%2%)").arg(slice->label()).arg(slice->percentage() * 100, 0, 'f', 1));
            slice->setLabelVisible(labelled && slice->value() > 0);
        }
        if (!labelled) {
            c->legend()->setAlignment(Qt::AlignRight);
            c->legend()->setFont(PixelFont(11, false));
            c->legend()->setLabelColor(TextColour());
            c->legend()->show();
        }
    }
};

#else

// Without Qt Charts the flat charts are painted too.
class Chart2DView : public PaintedBars {
public:
    explicit Chart2DView(QWidget* parent) : PaintedBars(parent) {}
    void showBars(const ChartPoints& pts, int style, bool) { data = ToBars(pts, style); update(); }
    void showPie(const ChartPoints& pts, int style) { data = ToBars(pts, style); update(); }
    void render(QPainter* p, const QRectF& target, const QRect&, Qt::AspectRatioMode)
    {
        PaintBars3D(*p, target.toRect(), data, true);
    }
    QWidget* viewport() { return this; }
};

#endif

// The three-dimensional view: the OpenGL bar graph under a title line, or the
// painted bars where there is no OpenGL. The OpenGL graph is not shown as a
// window of its own: it renders into an image that this page paints, so the
// screen, a screenshot and the printout all show the same picture.
class Chart3DPage : public QWidget {
public:
    explicit Chart3DPage(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
#ifdef PELBROOK_HAVE_DATAVIS
        const QString platform = QGuiApplication::platformName();
        // The offscreen and minimal platforms have no OpenGL context to give.
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
            auto* bars = new Q3DBars;
            if (bars->hasContext()) {
                m_bars = bars;
                setupGl();
            } else {
                delete bars;
            }
        }
#endif
    }

    ~Chart3DPage() override
    {
#ifdef PELBROOK_HAVE_DATAVIS
        delete m_bars;
#endif
    }

    bool gl() const { return m_bars != nullptr; }

    void showData(const Bars3DData& d)
    {
        m_data = d;
        m_shown = QImage();
#ifdef PELBROOK_HAVE_DATAVIS
        if (m_bars) {
            const int n = int(d.values.size());
            auto* row = new QBarDataRow;
            row->reserve(n);
            for (double v : d.values)
                row->append(QBarDataItem(float(v)));
            auto* array = new QBarDataArray;
            array->append(row);
            QStringList columns;
            // The graph's labels grow dear on a long row: it gets fewer.
            const int maxLabels = n > 60 ? 12 : MaxNumberLabels;
            const QList<bool> shown = ShownLabels(n, d.numberLabels ? maxLabels : n);
            for (int i = 0; i < n; ++i)
                columns.append(i < d.labels.size() && shown[i] ? d.labels[i] : QString());
            m_series->dataProxy()->resetArray(array, QStringList{QString()}, columns);

            const AxisScale s = NiceScale(d.values);
            QValue3DAxis* y = m_bars->valueAxis();
            y->setRange(float(s.lo), float(s.hi));
            y->setSegmentCount(std::max(1, s.ticks() - 1));
            m_valueFormat = QStringLiteral("%.%1f").arg(s.decimals);
            y->setLabelFormat(m_valueFormat);
            y->setTitle(d.axisTitle);
            y->setTitleVisible(!d.axisTitle.isEmpty());

            // Few bars stand apart; a long row closes up.
            const double gap = n < 12 ? 1.0 : 0.3;
            m_series->setMesh(n > 60 ? QAbstract3DSeries::MeshBar : QAbstract3DSeries::MeshBevelBar);
            m_bars->setBarSpacing(QSizeF(gap, gap));
            m_floorAtBottom = s.lo >= 0;
            // Bars below nothing hang under the floor: seen from nearly level
            // with it, so that the floor does not hide them.
            Q3DCamera* camera = m_bars->scene()->activeCamera();
            // Long names below the floor: the graph stands a little further
            // off, so that the names end inside the picture.
            camera->setCameraPosition(-18.0f, s.lo < 0 ? 8.0f : 20.0f, float(CameraZoom * LongNameZoom()));

            Q3DTheme* t = m_bars->activeTheme();
            // A darker grey than on the flat chart: the light washes out the tall bars.
            t->setBaseColors({d.style ? BarColour(1) : QColor(105, 105, 105)});
            t->setGridLineColor(GridColour(d.style).darker(125));
        }
#endif
        update();
    }

    QImage renderImage(const QSize& size, qreal ratio = 1.0)
    {
        QImage img((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::white);
        QPainter p(&img);
        const QRect area(QPoint(0, 0), size);
        if (!m_bars) {
            PaintBars3D(p, area, m_data, true);
            return img;
        }
        const int th = TitleHeight(area);
        PaintTitle(p, QRect(0, 0, size.width(), th), m_data.title);
        QImage gl = renderGl((QSizeF(size.width(), size.height() - th) * ratio).toSize());
        gl.setDevicePixelRatio(ratio);
        p.drawImage(QPoint(0, th), gl);
        return img;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Drawn at the screen's own resolution, not enlarged from a smaller image.
        const qreal ratio = devicePixelRatioF();
        if (m_shown.deviceIndependentSize().toSize() != size() || m_shown.devicePixelRatio() != ratio)
            m_shown = renderImage(size(), ratio);
        QPainter p(this);
        p.drawImage(0, 0, m_shown);
    }

private:
#ifdef PELBROOK_HAVE_DATAVIS
    void setupGl()
    {
        m_bars->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
        m_bars->setSelectionMode(QAbstract3DGraph::SelectionNone);
        m_bars->setBarThickness(1.0f);
        m_bars->setBarSpacing(QSizeF(0.3, 0.3));
        // The bars stand in one row: seen from the front, a little from the
        // right and from above, so that their fronts, tops and sides show.
        m_bars->scene()->activeCamera()->setCameraPosition(-18.0f, 20.0f, CameraZoom);
        Q3DTheme* t = m_bars->activeTheme();
        t->setType(Q3DTheme::ThemeQt);
        t->setColorStyle(Q3DTheme::ColorStyleUniform);
        t->setBackgroundColor(Qt::white);
        t->setWindowColor(Qt::white);
        t->setLabelTextColor(Qt::black);
        t->setLabelBackgroundColor(Qt::white);
        t->setLabelBorderEnabled(false);
        // A label in front of a bar below the floor lets the bar show through.
        t->setLabelBackgroundEnabled(false);
        // The graph sizes its labels from the font's point size (a font given
        // in pixels counts as the smallest size).
        QFont labelFont = Ui::Font(8.25, false);
        labelFont.setPointSizeF(LabelPointSize);
        t->setFont(labelFont);
        t->setLightStrength(2.5f);
        t->setAmbientLightStrength(0.35f);
        m_series = new QBar3DSeries;
        m_series->setMesh(QAbstract3DSeries::MeshBevelBar);
        m_bars->addSeries(m_series);
        m_bars->rowAxis()->setLabels({QString()});
        m_bars->rowAxis()->setLabelAutoRotation(90);
        m_bars->columnAxis()->setLabelAutoRotation(90);
        m_bars->valueAxis()->setLabelAutoRotation(90);
        m_bars->valueAxis()->setFormatter(new GroupedFormatter);
    }

    QImage renderGl(const QSize& size)
    {
        // The graph writes the value numbers at both ends of its back wall:
        // the chart keeps those on the left, beside the axis title. The
        // right half comes from a second picture drawn without the numbers.
        QImage left = renderGlOnce(size);
        QValue3DAxis* y = m_bars->valueAxis();
        y->setLabelFormat(QString());
        const QImage right = renderGlOnce(size);
        y->setLabelFormat(m_valueFormat);
        if (left.size() != right.size() || left.format() != right.format())
            return left;
        QPainter p(&left);
        const int half = left.width() / 2;
        p.drawImage(QPoint(half, 0), right, QRect(half, 0, right.width() - half, right.height()));
        return left;
    }

    // The graph centres its floor in the image; when no bar goes below it,
    // it is rendered taller than asked and cut, so that the floor sits low
    // and the bars fill the view.
    QImage renderGlOnce(const QSize& size)
    {
        if (!m_floorAtBottom)
            return m_bars->renderToImage(Samples(), size);
        const QSize tall(size.width(), int(size.height() * TallFactor()));
        return m_bars->renderToImage(Samples(), tall).copy(0, 0, size.width(), size.height());
    }
    // Smoothed edges cost too much time on a long row of bars.
    int Samples() const { return m_data.values.size() > 60 ? 0 : 4; }
    // The cut leaves room under the floor for the point labels, which stand
    // turned there: the longer the names, the less is cut.
    qsizetype LongestName() const
    {
        qsizetype longest = 0;
        if (!m_data.numberLabels)
            for (const QString& l : m_data.labels)
                longest = std::max(longest, l.size());
        return longest;
    }
    double LongNameZoom() const { return std::clamp(1.0 - 0.012 * double(LongestName() - 20), 0.82, 1.0); }
    double TallFactor() const
    {
        return std::clamp(1.4 - 0.025 * double(LongestName() - 10), 1.0, 1.4);
    }
    static constexpr double LabelPointSize = 8;
    // Far enough for the value numbers on the left to stand inside the picture.
    static constexpr float CameraZoom = 125.0f;
    QString m_valueFormat;
    Q3DBars* m_bars = nullptr;
    QBar3DSeries* m_series = nullptr;
    bool m_floorAtBottom = true;
#else
    QImage renderGl(const QSize& size) { return QImage(size, QImage::Format_RGB32); }
    void* m_bars = nullptr;
#endif
    Bars3DData m_data;
    QImage m_shown;
};

ChartControl::ChartControl(QWidget* parent) : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_blank = new QWidget(this);
    Ui::SetBackground(m_blank, Qt::white);
    m_stack->addWidget(m_blank);
    m_2d = new Chart2DView(this);
    m_stack->addWidget(m_2d);
}

ChartControl::~ChartControl() = default;

void ChartControl::setPoints(const ChartPoints& points)
{
    m_points = points;
}

Chart3DPage* ChartControl::page3D()
{
    if (!m_3d) {
        m_3d = new Chart3DPage(this);
        m_stack->addWidget(m_3d);
    }
    return m_3d;
}

void ChartControl::draw()
{
    m_shownKind = m_kind;
    m_shownStyle = m_style;
    switch (m_kind) {
    case Pie:
        m_2d->showPie(m_points, m_style);
        m_stack->setCurrentWidget(m_2d);
        break;
    case Bars2D:
        m_2d->showBars(m_points, m_style, m_grid);
        m_stack->setCurrentWidget(m_2d);
        break;
    case Bars3D:
        page3D()->showData(ToBars(m_points, m_style));
        m_stack->setCurrentWidget(m_3d);
        break;
    default:
        m_shownKind = 0;
        m_stack->setCurrentWidget(m_blank);
        break;
    }
}

bool ChartControl::usesOpenGl() const
{
    return m_3d && m_3d->gl();
}

QImage ChartControl::renderImage(const QSize& size, qreal pixelRatio)
{
    if (m_shownKind == Bars3D && m_3d)
        return m_3d->renderImage(size, pixelRatio);
    QImage img((QSizeF(size) * pixelRatio).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(pixelRatio);
    img.fill(Qt::white);
    if (m_shownKind == Pie || m_shownKind == Bars2D) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_2d->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), m_2d->viewport()->rect(), Qt::IgnoreAspectRatio);
    }
    return img;
}

QByteArray ChartControl::renderSvg(const QSize& size)
{
    if (!canRenderSvg())
        return QByteArray();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(m_points.title);
    QPainter p;
    if (!p.begin(&svg))
        return QByteArray();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    m_2d->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), m_2d->viewport()->rect(), Qt::IgnoreAspectRatio);
    p.end();
    return out.data();
}

} // namespace Charts
