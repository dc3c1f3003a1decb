/*
 * Keeps the chart pages in a stack, of which one shows at a time: a blank one, the flat view and,
 * once asked for, the three-dimensional one. Setters only store values; draw() hands them to the
 * page of the chosen kind and records what is shown. The two render methods go by that record, so
 * a newly set kind has no effect on them until draw() runs.
 */
#include "charts/ChartControl.h"

#include <QBuffer>
#include <QPainter>
#include <QStackedLayout>
#include <QSvgGenerator>
#include "charts/Chart2DView.h"
#include "charts/Chart3DPage.h"
#include "charts/ChartViews.h"
#include "common/Ui.h"

namespace Charts {

ChartControl::ChartControl(QWidget* parent) : QWidget(parent)
{
    // The first page added becomes the current one, so the control is blank until draw() is
    // called.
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
        // page3D() has to run before m_3d is used below, as it may create the page.
        page3D()->showData(ToBars(m_points, m_style));
        m_stack->setCurrentWidget(m_3d);
        break;
    default:
        // An unknown kind counts as nothing shown: renderImage() then gives a plain white image
        // and renderSvg() an empty result.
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
        // The whole viewport is stretched to the asked size, even where the proportions differ.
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
    // The generator writes the document to the buffer when painting ends, so end() must come
    // before the data is read.
    p.end();
    return out.data();
}

} // namespace Charts
