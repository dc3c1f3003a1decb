#pragma once
// The three-dimensional view of the chart control: the OpenGL bar graph under
// a title line, or the painted bars where there is no OpenGL. The OpenGL
// graph is not shown as a window of its own: it renders into an image that
// this page paints, so the screen, a screenshot and the printout all show the
// same picture.
#include <QImage>
#include <QString>
#include <QWidget>
#include "charts/ChartDrawing.h"

#ifdef PELBROOK_HAVE_DATAVIS
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QBar3DSeries>
#endif

namespace Charts {

class Chart3DPage : public QWidget {
public:
    explicit Chart3DPage(QWidget* parent);
    ~Chart3DPage() override;

    // True when the OpenGL bar graph draws the bars.
    bool gl() const { return m_bars != nullptr; }
    void showData(const Bars3DData& d);
    // The page as drawn at `size`, with `ratio` device pixels per pixel.
    QImage renderImage(const QSize& size, qreal ratio = 1.0);

protected:
    void paintEvent(QPaintEvent*) override;

private:
#ifdef PELBROOK_HAVE_DATAVIS
    void setupGl();
    QImage renderGl(const QSize& size);
    // The graph centres its floor in the image; when no bar goes below it,
    // it is rendered taller than asked and cut, so that the floor sits low
    // and the bars fill the view.
    QImage renderGlOnce(const QSize& size);
    // Smoothed edges cost too much time on a long row of bars.
    int Samples() const
    {
        return m_data.values.size() > 60 ? 0 : 4;
    }
    // The cut leaves room under the floor for the point labels, which stand
    // turned there: the longer the names, the less is cut.
    qsizetype LongestName() const;
    double LongNameZoom() const;
    double TallFactor() const;
    static constexpr double LabelPointSize = 8;
    // Far enough for the value numbers on the left to stand inside the picture.
    static constexpr float CameraZoom = 125.0f;
    QString m_valueFormat;
    Q3DBars* m_bars = nullptr;
    QBar3DSeries* m_series = nullptr;
    bool m_floorAtBottom = true;
#else
    QImage renderGl(const QSize& size)
    {
        return QImage(size, QImage::Format_RGB32);
    }
    void* m_bars = nullptr;
#endif
    Bars3DData m_data;
    QImage m_shown;
};

} // namespace Charts
