#include <QApplication>
#include <QPushButton>
#include <QTest>
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartScreen.h"
#include "common/Navigation.h"

// The three-dimensional chart on a real OpenGL context (run under Xvfb).
class TestGlChart3D : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barsOnOpenGl_data();
    void barsOnOpenGl();
    void printedBlackAndWhite();

private:
    Form1* open(const QString& fixture);
    QWidget* m_caller = nullptr;
    Form1* m_form = nullptr;
    QList<QImage> m_printed;
};

namespace {

int ColouredPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() - c.red() > 60)
                ++n; // the blue of the bars
        }
    return n;
}

bool NearlyGrey(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 2 || std::abs(c.green() - c.blue()) > 2)
                return false;
        }
    return true;
}

} // namespace

void TestGlChart3D::init()
{
    FreshState();
    m_printed.clear();
    SetChartPrintHook([this](const QImage& image, const QString&) { m_printed.append(image); });
    m_caller = new QWidget;
    m_caller->show();
}

void TestGlChart3D::cleanup()
{
    SetChartPrintHook(nullptr);
    delete m_form;
    m_form = nullptr;
    delete m_caller;
    m_caller = nullptr;
}

Form1* TestGlChart3D::open(const QString& fixture)
{
    Fixture::Load(fixture);
    OpenChartScreen(m_caller);
    m_form = qobject_cast<Form1*>(TopLevel(QStringLiteral("Form1")));
    return m_form;
}

void TestGlChart3D::barsOnOpenGl_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("year chart") << "mortgage";
    QTest::newRow("comparison with a loss") << "compound";
}

void TestGlChart3D::barsOnOpenGl()
{
    QFETCH(QString, fixture);
    QVERIFY(open(fixture));
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QVERIFY(!m_form->graph()->usesOpenGl()); // not made before a 3D view is asked for
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("ThreeDee")), Qt::LeftButton);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
    QVERIFY(m_form->graph()->usesOpenGl());
    const QImage shown = m_form->graph()->grab().toImage();
    QVERIFY(ColouredPixels(shown) > 500);
    const QImage big = m_form->graph()->renderImage(m_form->graph()->size() * 2);
    QVERIFY(ColouredPixels(big) > 4 * 500);
}

void TestGlChart3D::printedBlackAndWhite()
{
    MessageRecorder messages;
    QVERIFY(open("savings"));
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("ThreeDee")), Qt::LeftButton);
    messages.answerNext(MsgAnswer::Yes);
    messages.answerNext(MsgAnswer::No);
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("Ptr")), Qt::LeftButton);
    QCOMPARE(m_printed.size(), 1);
    QVERIFY(m_form->graph()->usesOpenGl());
    QCOMPARE(ColouredPixels(m_printed[0]), 0);
    QVERIFY(NearlyGrey(m_printed[0]));
    QVERIFY(NearlyGrey(m_form->graph()->grab().toImage()));
}

QTEST_MAIN(TestGlChart3D)
#include "tst_gl_chart3d.moc"
