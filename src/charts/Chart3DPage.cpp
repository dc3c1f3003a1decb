#include "charts/Chart3DPage.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include "charts/ChartViews.h"
#include "common/Ui.h"

#ifdef PELBROOK_HAVE_DATAVIS
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QCustom3DLabel>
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

// The box of everything the graph drew on its white background.
QRect DrawnBox(const QImage& src)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qRed(line[x]) < 240 || qGreen(line[x]) < 240 || qBlue(line[x]) < 240) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// The width of the small pictures the frame is found on.
constexpr int ProbeWidth = 360;

} // namespace
#endif

Chart3DPage::Chart3DPage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_note = new QLabel(QCoreApplication::translate("ChartScreen", "Drawing 3D chart..."), this);
    m_note->setObjectName(QStringLiteral("Drawing3D"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setFont(Ui::Font(12, false));
    m_note->hide();
#ifdef PELBROOK_HAVE_DATAVIS
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms have no OpenGL context to give.
    m_wantGl = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
#endif
}

Chart3DPage::~Chart3DPage()
{
    setBusy(false);
#ifdef PELBROOK_HAVE_DATAVIS
    delete m_bars;
#endif
}

void Chart3DPage::showData(const Bars3DData& d)
{
    m_data = d;
    m_shown = QImage();
    if (m_wantGl && !m_bars) {
        m_pending = true;
        m_note->show();
        setBusy(true);
    } else {
        applyData();
    }
    update();
}

void Chart3DPage::makeGraph()
{
    if (!m_pending)
        return;
    m_pending = false;
    m_note->hide();
#ifdef PELBROOK_HAVE_DATAVIS
    auto* bars = new Q3DBars;
    if (bars->hasContext()) {
        m_bars = bars;
        setupGl();
    } else {
        delete bars;
        m_wantGl = false;
    }
#endif
    applyData();
    m_shown = QImage();
    update();
}

void Chart3DPage::setBusy(bool on)
{
    if (on == m_busy)
        return;
    m_busy = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QImage Chart3DPage::renderImage(const QSize& size, qreal ratio)
{
    makeGraph();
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
    QPainter p(this);
    if (m_pending) {
        // The title and the note now; the graph is made once they are on
        // the screen.
        p.fillRect(rect(), Qt::white);
        PaintTitle(p, QRect(0, 0, width(), TitleHeight(rect())), m_data.title);
        if (!m_scheduled) {
            m_scheduled = true;
            QTimer::singleShot(0, this, [this] {
                m_scheduled = false;
                makeGraph();
            });
        }
        return;
    }
    // Drawn at the screen's own resolution, not enlarged from a smaller image.
    const qreal ratio = devicePixelRatioF();
    if (m_shown.deviceIndependentSize().toSize() != size() || m_shown.devicePixelRatio() != ratio)
        m_shown = renderImage(size(), ratio);
    p.drawImage(0, 0, m_shown);
    setBusy(false);
}

void Chart3DPage::resizeEvent(QResizeEvent*)
{
    m_note->setGeometry(rect());
}

void Chart3DPage::hideEvent(QHideEvent*)
{
    setBusy(false);
}

#ifdef PELBROOK_HAVE_DATAVIS

void Chart3DPage::setupGl()
{
    m_bars->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    m_bars->setSelectionMode(QAbstract3DGraph::SelectionNone);
    m_bars->setBarThickness(1.0f);
    m_bars->setBarSpacing(QSizeF(0.3, 0.3));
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

void Chart3DPage::applyData()
{
    if (!m_bars)
        return;
    const Bars3DData& d = m_data;
    m_frame = Frame();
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

    const AxisScale s = NiceScale(d.values);
    // The graph writes the point labels on the floor, where they would stand
    // over a bar below nothing: those bars have theirs under their ends.
    QStringList onFloor = columns;
    for (int i = 0; i < n; ++i)
        if (d.values[i] < 0)
            onFloor[i] = QString();
    m_series->dataProxy()->resetArray(array, QStringList{QString()}, onFloor);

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
    // The bars stand in one row: seen from the front, a little from the
    // right and from above, so that their fronts, tops and sides show. Bars
    // below nothing hang under the floor: seen from nearly level with it,
    // so that the floor does not hide them.
    m_cameraX = -18.0f;
    m_cameraY = s.lo < 0 ? 8.0f : 20.0f;
    m_bars->scene()->activeCamera()->setCameraPosition(m_cameraX, m_cameraY, CameraZoom);
    placeLossLabels(columns, s.lo, s.hi);

    Q3DTheme* t = m_bars->activeTheme();
    // A darker grey than on the flat chart: the light washes out the tall bars.
    t->setBaseColors({d.style ? BarColour(1) : QColor(105, 105, 105)});
    t->setGridLineColor(GridColour(d.style).darker(125));
}

void Chart3DPage::placeLossLabels(const QStringList& shownLabels, double lo, double hi)
{
    m_bars->removeCustomItems();
    const int n = int(m_data.values.size());
    if (n == 0 || hi <= lo)
        return;
    // Made as the graph makes its own: sized from the font's point size,
    // turned to read upwards and facing the camera.
    const QFont font = m_bars->activeTheme()->font();
    QFont big = font;
    big.setPointSize(50); // the size the graph draws its label pictures at
    const QFontMetricsF fm(big);
    const float height = float(0.05 + font.pointSizeF() / 500.0);
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 1, 0, -m_cameraX)
        * QQuaternion::fromAxisAndAngle(1, 0, 0, m_cameraY) * QQuaternion::fromAxisAndAngle(0, 0, 1, 90);
    for (int i = 0; i < n; ++i) {
        const QString& text = shownLabels[i];
        if (m_data.values[i] >= 0 || text.isEmpty())
            continue;
        // Positions in the graph's own units: -1 to 1 across the row and
        // from the lowest to the highest value. A label is a square of side
        // 2 stretched to its picture's shape, half as high as its font.
        const double length = 2 * height * (fm.horizontalAdvance(text) + 30) / (fm.height() + 20) * LossLabelScale;
        const double end = -1 + 2 * (m_data.values[i] - lo) / (hi - lo);
        auto* label = new QCustom3DLabel;
        label->setText(text);
        label->setFont(font);
        label->setPositionAbsolute(true);
        label->setPosition(QVector3D(float(-1 + (2 * i + 1) / double(n)), float(end - 0.08 - length / 2), -1.0f));
        label->setScaling(QVector3D(LossLabelScale, LossLabelScale, LossLabelScale));
        label->setRotation(turn);
        label->setFacingCamera(false);
        m_bars->addCustomItem(label);
    }
}

QImage Chart3DPage::renderGl(const QSize& size)
{
    return renderBothHalves(size, frameFor(size), Samples());
}

QImage Chart3DPage::renderBothHalves(const QSize& size, const Frame& f, int samples)
{
    // The graph writes the value numbers at both ends of its back wall:
    // the chart keeps those on the left, beside the axis title. The
    // right half comes from a second picture drawn without the numbers.
    QImage left = renderFramed(size, f, samples);
    QValue3DAxis* y = m_bars->valueAxis();
    y->setLabelFormat(QString());
    const QImage right = renderFramed(size, f, samples);
    y->setLabelFormat(m_valueFormat);
    if (left.size() != right.size() || left.format() != right.format())
        return left;
    QPainter p(&left);
    const int half = left.width() / 2;
    p.drawImage(QPoint(half, 0), right, QRect(half, 0, right.width() - half, right.height()));
    return left;
}

QImage Chart3DPage::renderFramed(const QSize& size, const Frame& f, int samples)
{
    Q3DCamera* camera = m_bars->scene()->activeCamera();
    camera->setZoomLevel(float(CameraZoom * f.zoom));
    camera->setTarget(QVector3D(float(f.aimX), 0, 0));
    // The graph centres itself in the picture it draws: drawn on a taller
    // picture and cut, it stands lower (or higher) in the part kept.
    const int extra = int(std::lround(std::abs(f.shift) * size.height()));
    if (extra == 0)
        return m_bars->renderToImage(samples, size);
    const QImage tall = m_bars->renderToImage(samples, QSize(size.width(), size.height() + 2 * extra));
    return tall.copy(0, f.shift > 0 ? 0 : 2 * extra, size.width(), size.height());
}

Chart3DPage::Frame Chart3DPage::frameFor(const QSize& size)
{
    const double aspect = double(size.width()) / std::max(1, size.height());
    if (m_frame.valid && std::abs(m_frame.aspect - aspect) < 0.01)
        return m_frame;
    Frame f;
    f.aspect = aspect;
    const QSize probe(ProbeWidth, std::max(40, int(std::lround(ProbeWidth / aspect))));
    const double margin = 0.025 * probe.height();
    const double w = probe.width(), h = probe.height();
    // The last frame in which the whole graph stood inside the picture.
    Frame whole;
    bool seenWhole = false;
    for (int step = 0; step < 10; ++step) {
        const QRect b = DrawnBox(renderBothHalves(probe, f, 0));
        if (b.isEmpty())
            break;
        const bool cut = b.left() <= 0 || b.top() <= 0 || b.right() >= probe.width() - 1
            || b.bottom() >= probe.height() - 1;
        if (!cut) {
            whole = f;
            seenWhole = true;
        }
        const double left = b.left(), right = b.right() + 1.0, top = b.top(), bottom = b.bottom() + 1.0;
        // The zoom grows the graph about the middle of the picture it is
        // drawn on (which the move has shifted from the middle of the part
        // kept), a little faster than in proportion; the camera's aim and
        // the move then bring the graph to the middle.
        const double midY = h / 2 + f.shift * h;
        double grow = std::min((w - 2 * margin) / std::max(1.0, right - left),
                               (h - 2 * margin) / std::max(1.0, bottom - top));
        if (grow > 1)
            grow = 1 + (grow - 1) * 0.8;
        // Cut at an edge, the graph is larger than it shows: step back.
        if (cut)
            grow = std::min(grow, 0.93);
        const double across = cut ? 0.0 : (w / 2 - (left + right) / 2) / w;
        const double centre = midY + grow * ((top + bottom) / 2 - midY);
        const double move = cut ? 0.0 : (h / 2 - centre) / h;
        if (!cut && std::abs(grow - 1) < 0.01 && std::abs(move) < 0.004 && std::abs(across) < 0.004)
            break;
        f.zoom *= grow;
        f.shift += move;
        f.aimX -= across * AimPerWidth / f.zoom;
    }
    if (seenWhole)
        f = whole;
    f.valid = true;
    m_frame = f;
    return f;
}

#endif

} // namespace Charts
