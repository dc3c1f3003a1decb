#include "charts/Chart3DPage.h"

#include <algorithm>
#include <QGuiApplication>
#include <QPainter>
#include "charts/ChartViews.h"
#include "common/Ui.h"

#ifdef PELBROOK_HAVE_DATAVIS
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#endif

namespace Charts {

#ifdef PELBROOK_HAVE_DATAVIS
namespace {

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

} // namespace
#endif

Chart3DPage::Chart3DPage(QWidget* parent) : QWidget(parent)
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

Chart3DPage::~Chart3DPage()
{
#ifdef PELBROOK_HAVE_DATAVIS
    delete m_bars;
#endif
}

void Chart3DPage::showData(const Bars3DData& d)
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

QImage Chart3DPage::renderImage(const QSize& size, qreal ratio)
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

void Chart3DPage::paintEvent(QPaintEvent*)
{
    // Drawn at the screen's own resolution, not enlarged from a smaller image.
    const qreal ratio = devicePixelRatioF();
    if (m_shown.deviceIndependentSize().toSize() != size() || m_shown.devicePixelRatio() != ratio)
        m_shown = renderImage(size(), ratio);
    QPainter p(this);
    p.drawImage(0, 0, m_shown);
}

#ifdef PELBROOK_HAVE_DATAVIS

void Chart3DPage::setupGl()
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

QImage Chart3DPage::renderGl(const QSize& size)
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

QImage Chart3DPage::renderGlOnce(const QSize& size)
{
    if (!m_floorAtBottom)
        return m_bars->renderToImage(Samples(), size);
    const QSize tall(size.width(), int(size.height() * TallFactor()));
    return m_bars->renderToImage(Samples(), tall).copy(0, 0, size.width(), size.height());
}

qsizetype Chart3DPage::LongestName() const
{
    qsizetype longest = 0;
    if (!m_data.numberLabels)
        for (const QString& l : m_data.labels)
            longest = std::max(longest, l.size());
    return longest;
}

double Chart3DPage::LongNameZoom() const
{
    return std::clamp(1.0 - 0.012 * double(LongestName() - 20), 0.82, 1.0);
}

double Chart3DPage::TallFactor() const
{
    return std::clamp(1.4 - 0.025 * double(LongestName() - 10), 1.0, 1.4);
}

#endif

} // namespace Charts
