#pragma once
// The three-dimensional view of the chart control: the OpenGL bar graph under
// a title line, or the painted bars where there is no OpenGL. The OpenGL
// graph is not shown as a window of its own: it renders into an image that
// this page paints, so the screen, a screenshot and the printout all show the
// same picture.
//
// Making the OpenGL graph takes a good part of a second on a software
// renderer, too long for the click that asks for the first 3D chart: the
// page then shows "Drawing 3D chart..." under the title with the busy
// pointer at once and makes the graph right after that has been painted.
#include <QImage>
#include <QString>
#include <QWidget>
#include "charts/ChartDrawing.h"

#ifdef PELBROOK_HAVE_DATAVIS
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QBar3DSeries>
#endif

class QLabel;

namespace Charts {

class Chart3DPage : public QWidget {
public:
    explicit Chart3DPage(QWidget* parent);
    ~Chart3DPage() override;

    // True when the OpenGL bar graph draws the bars.
    bool gl() const { return m_bars != nullptr; }
    // True while the OpenGL graph is still to be made (the note is shown).
    bool drawing() const { return m_pending; }
    void showData(const Bars3DData& d);
    // The page as drawn at `size`, with `ratio` device pixels per pixel (the
    // OpenGL graph is made first if it is still to be made).
    QImage renderImage(const QSize& size, qreal ratio = 1.0);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    // Makes the OpenGL graph (or settles for the painted bars when the
    // platform gives no context) and shows the data in it.
    void makeGraph();
    void setBusy(bool on);

    Bars3DData m_data;
    QImage m_shown;
    QLabel* m_note = nullptr;
    bool m_wantGl = false;
    bool m_pending = false;
    bool m_scheduled = false;
    bool m_busy = false;

#ifdef PELBROOK_HAVE_DATAVIS
    // How the graph is framed to fill the picture: the camera's zoom (a
    // factor on CameraZoom) and how far the picture is moved down (a
    // fraction of its height; up when negative), for pictures of one
    // width-to-height ratio.
    struct Frame {
        double zoom = 1.0;
        double shift = 0.0;
        // Where the camera looks along the row (-1 to 1).
        double aimX = 0.0;
        double aspect = 0.0;
        bool valid = false;
    };
    void setupGl();
    void applyData();
    void placeLossLabels(const QStringList& shownLabels, double lo, double hi);
    QImage renderGl(const QSize& size);
    // The graph with the value numbers on the left only.
    QImage renderBothHalves(const QSize& size, const Frame& f, int samples);
    QImage renderFramed(const QSize& size, const Frame& f, int samples);
    // The frame for pictures of this shape: found on small test pictures,
    // zooming and moving until what the graph draws fills them.
    Frame frameFor(const QSize& size);
    // Smoothed edges cost too much time on a long row of bars.
    int Samples() const
    {
        return m_data.values.size() > 60 ? 0 : 4;
    }
    static constexpr double LabelPointSize = 8;
    // The labels under the bars below nothing, as large as the graph's own.
    static constexpr float LossLabelScale = 1.15f;
    // The camera's zoom the frame starts from: far enough for the whole
    // graph to stand inside the picture.
    static constexpr float CameraZoom = 100.0f;
    // How far the camera's aim moves along the row to move the graph by the
    // picture's width (at the starting zoom; less when zoomed in).
    static constexpr double AimPerWidth = 4.0;
    QString m_valueFormat;
    Q3DBars* m_bars = nullptr;
    QBar3DSeries* m_series = nullptr;
    Frame m_frame;
    float m_cameraX = 0;
    float m_cameraY = 0;
#else
    QImage renderGl(const QSize& size)
    {
        return QImage(size, QImage::Format_RGB32);
    }
    void applyData() {}
    void* m_bars = nullptr;
#endif
};

} // namespace Charts
