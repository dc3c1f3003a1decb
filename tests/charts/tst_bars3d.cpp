/*
 * Paints bar charts through Charts::PaintBars3D into an in-memory image and judges them by what
 * the call returns: label texts, label rectangles, font size and bar rectangles. No pixel is
 * compared. Each test runs once per row of its _data function, which pairs a Bars3DData with an
 * image size. One test checks that labels are complete, large enough and within the image, the
 * other that no label rectangle meets a bar rectangle.
 */
#include <QImage>
#include <QPainter>
#include <QTest>
#include "charts/ChartDrawing.h"

// QTest carries the table columns in QVariant, so addColumn and QFETCH need this type registered.
// The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Charts::Bars3DData)

// The three-dimensional bars painted where there is no OpenGL: the point
// labels stand whole inside the picture, are as large as the flat chart's and
// stand clear of every bar, those below nothing too.
class TestBars3D : public QObject {
    Q_OBJECT
private slots:
    void labelsWholeAndInside_data();
    void labelsWholeAndInside();
    void labelsClearOfTheBars_data();
    void labelsClearOfTheBars();
};

namespace {

// The flat bar chart writes its point labels 12 pixels high.
constexpr int FlatLabelPixels = 12;

// Every third value is negative and grows faster than the gains, so bars on both sides of zero are
// present from n = 3 on: Funds(3, ...) gives 2, 4 and -13.5, and Funds(30, ...) runs from -135 up
// to 58.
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
    // With numberLabels set, the test accepts a selection of the labels as long as the last one,
    // "40", is drawn. Without it, all labels must appear in order.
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
    // Painting is finished before the checks, because a failing QVERIFY or QCOMPARE returns from
    // the function at once.
    p.end();
    QVERIFY(drawn.pixelSize >= FlatLabelPixels);
    QVERIFY(!drawn.texts.isEmpty());
    // The loop below uses one index for both lists, so their lengths have to agree first.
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

void TestBars3D::labelsClearOfTheBars_data()
{
    QTest::addColumn<Charts::Bars3DData>("data");
    QTest::addColumn<QSize>("size");
    Charts::Bars3DData three;
    three.title = QStringLiteral("Current Value ");
    three.axisTitle = QStringLiteral("Gain %");
    three.labels = QStringList{"Growth Fund", "Bond Fund", "Index 500"};
    three.values = {20.5, -12, 11};
    QTest::newRow("a loss among gains") << three << QSize(632, 395);
    QTest::newRow("a loss among gains, printed") << three << QSize(1264, 790);
    Charts::Bars3DData lowest = three;
    lowest.values = {20, -20, 5}; // the loss reaches the bottom of the scale
    QTest::newRow("the loss at the bottom of the scale") << lowest << QSize(632, 395);
    Charts::Bars3DData losses = three;
    losses.values = {-3.5, -12, -0.25};
    QTest::newRow("only losses") << losses << QSize(632, 395);
    QTest::newRow("30 long names, every third a loss") << Funds(30, "Global Equity Income") << QSize(632, 395);
    Charts::Bars3DData years;
    for (int y = 1; y <= 40; ++y) {
        years.labels.append(QString::number(y));
        // Years 7, 14, 21, 28 and 35 fall below zero: year 7 is -3500 and year 35 is -17500,
        // against 40000 for year 40.
        years.values.append(y % 7 == 0 ? -500.0 * y : 1000.0 * y);
    }
    years.numberLabels = true;
    QTest::newRow("40 years, some below nothing") << years << QSize(632, 395);
}

void TestBars3D::labelsClearOfTheBars()
{
    QFETCH(Charts::Bars3DData, data);
    QFETCH(QSize, size);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    const Charts::Bars3DLabels drawn = Charts::PaintBars3D(p, img.rect(), data, true);
    p.end();
    // One rectangle per value is required, and at least one label, since the nested loops would
    // otherwise pass without comparing anything.
    QCOMPARE(drawn.bars.size(), data.values.size());
    QVERIFY(!drawn.rects.isEmpty());
    // Each label is held against all bars, not just its own, because a long name can reach under a
    // neighbour. The message counts bars from 1.
    for (int i = 0; i < drawn.rects.size(); ++i)
        for (int k = 0; k < drawn.bars.size(); ++k)
            QVERIFY2(!drawn.rects[i].intersects(drawn.bars[k]),
                     qPrintable(QStringLiteral("label %1 on bar %2").arg(drawn.texts[i]).arg(k + 1)));
}

QTEST_MAIN(TestBars3D)
#include "tst_bars3d.moc"
