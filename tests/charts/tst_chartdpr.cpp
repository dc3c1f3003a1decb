#include <QApplication>
#include <QPushButton>
#include <QTest>
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartScreen.h"
#include "common/Navigation.h"

// The chart screen on a screen of two device pixels per pixel: every kind
// of chart, the three-dimensional one included, is drawn at that resolution.
class TestChartDpr : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawnAtTheScreensResolution_data();
    void drawnAtTheScreensResolution();

private:
    QWidget* m_caller = nullptr;
};

void TestChartDpr::init()
{
    FreshState();
    m_caller = new QWidget;
    m_caller->show();
}

void TestChartDpr::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1"))
            delete w;
    delete m_caller;
    m_caller = nullptr;
}

void TestChartDpr::drawnAtTheScreensResolution_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("kind");
    QTest::newRow("3D bars") << "ThreeDee" << int(Charts::Bars3D);
}

void TestChartDpr::drawnAtTheScreensResolution()
{
    QFETCH(QString, click);
    QFETCH(int, kind);
    Fixture::Load(QStringLiteral("savings"));
    OpenChartScreen(m_caller, Fixture::Given());
    auto* form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(form);
    QTest::mouseClick(Find<QPushButton>(form, qPrintable(click)), Qt::LeftButton);
    Charts::ChartControl* graph = form->graph();
    QCOMPARE(graph->shownKind(), kind);
    QCOMPARE(graph->devicePixelRatioF(), 2.0);
    const QImage shown = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), graph->size() * 2);
    // What the screen shows is the chart drawn at twice the resolution, not
    // the chart drawn at its pixel size and enlarged.
    const QImage sharp = graph->renderImage(graph->size(), 2.0).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sharp.size(), shown.size());
    QVERIFY(shown == sharp);
    const QImage enlarged = graph->renderImage(graph->size())
                                .scaled(shown.size())
                                .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!(shown == enlarged));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestChartDpr t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_chartdpr.moc"
