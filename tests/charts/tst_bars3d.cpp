#include <QImage>
#include <QPainter>
#include <QTest>
#include "charts/ChartDrawing.h"

Q_DECLARE_METATYPE(Charts::Bars3DData)

// The three-dimensional bars painted where there is no OpenGL: the point
// labels stand whole inside the picture and are as large as the flat chart's.
class TestBars3D : public QObject {
    Q_OBJECT
private slots:
    void labelsWholeAndInside_data();
    void labelsWholeAndInside();
};

namespace {

// The flat bar chart writes its point labels 12 pixels high.
constexpr int FlatLabelPixels = 12;

Charts::Bars3DData Funds(int n, const QString& stem)
{
    Charts::Bars3DData d;
    d.title = QStringLiteral("Current Value ");
    d.axisTitle = QStringLiteral("Gain %");
    for (int k = 1; k <= n; ++k) {
        d.labels.append(QStringLiteral("%1 %2").arg(stem).arg(k));
        d.values.append(k % 3 == 0 ? -4.5 * k : 2.0 * k);
    }
    return d;
}

} // namespace

void TestBars3D::labelsWholeAndInside_data()
{
    QTest::addColumn<Charts::Bars3DData>("data");
    QTest::addColumn<QSize>("size");
    // The chart on the screen is 632 x 395; printed at twice that.
    QTest::newRow("3 funds") << Funds(3, "Growth Fund") << QSize(632, 395);
    QTest::newRow("30 long names") << Funds(30, "Global Equity Income") << QSize(632, 395);
    QTest::newRow("30 long names, printed") << Funds(30, "Global Equity Income") << QSize(1264, 790);
    QTest::newRow("a small window") << Funds(12, "Balanced") << QSize(420, 260);
    Charts::Bars3DData years;
    for (int y = 1; y <= 40; ++y) {
        years.labels.append(QString::number(y));
        years.values.append(1000.0 * y);
    }
    years.numberLabels = true;
    QTest::newRow("40 years") << years << QSize(632, 395);
}

void TestBars3D::labelsWholeAndInside()
{
    QFETCH(Charts::Bars3DData, data);
    QFETCH(QSize, size);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    const Charts::Bars3DLabels drawn = Charts::PaintBars3D(p, img.rect(), data, true);
    p.end();
    QVERIFY(drawn.pixelSize >= FlatLabelPixels);
    QVERIFY(!drawn.texts.isEmpty());
    QCOMPARE(drawn.texts.size(), drawn.rects.size());
    const QRectF inside(QPointF(0, 0), QSizeF(size));
    for (int i = 0; i < drawn.texts.size(); ++i) {
        QVERIFY2(data.labels.contains(drawn.texts[i]), qPrintable(drawn.texts[i]));
        QVERIFY2(inside.contains(drawn.rects[i]), qPrintable(drawn.texts[i]));
    }
    // Every fund has its name under its bar, the last one too.
    if (!data.numberLabels)
        QCOMPARE(drawn.texts, data.labels);
    else
        QCOMPARE(drawn.texts.constLast(), data.labels.constLast());
}

QTEST_MAIN(TestBars3D)
#include "tst_bars3d.moc"
