#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartScreen.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

// The three-dimensional chart on a real OpenGL context (run under Xvfb).
class TestGlChart3D : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barsOnOpenGl_data();
    void barsOnOpenGl();
    void printedBlackAndWhite();
    void valueNumbersOnTheLeftOnly();
    void numbersAtLeastTheFlatChartsSize();
    void barsBelowNothingShow();
    void tallestPrintedBarInside();
    void lastFundNameInside();
    void firstSwitchShowsDrawingNote();
    void lossLabelBelowItsBar();

private:
    ChartScreen* open(const QString& fixture);
    // "&3D of Chart shown", then waits until the OpenGL graph is drawn.
    void show3D();
    QWidget* m_caller = nullptr;
    ChartScreen* m_form = nullptr;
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

// Black text: dark and without colour (the bars are blue, the grid lines grey).
bool Ink(const QColor& c)
{
    return std::max({c.red(), c.green(), c.blue()}) < 90 && std::abs(c.red() - c.blue()) < 20;
}

int InkIn(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Ink(img.pixelColor(x, y)))
                ++n;
    return n;
}

// Ink of letters: dark pixels in an upright stroke at least 5 pixels high
// (the grid lines are thin and near level).
int LetterInk(const QImage& img, QRect r)
{
    r &= img.rect();
    int n = 0;
    for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            bool stroke = true;
            for (int dy = -2; dy <= 2 && stroke; ++dy)
                stroke = Ink(img.pixelColor(x, y + dy));
            if (stroke)
                ++n;
        }
    return n;
}

// The height of the tallest run of rows with ink in the strip: the height
// of the digits of the tallest tick number standing there.
int TextHeight(const QImage& img, const QRect& strip)
{
    int best = 0, run = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        bool ink = false;
        for (int x = strip.left(); x <= strip.right() && !ink; ++x)
            ink = Ink(img.pixelColor(x, y));
        run = ink ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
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

ChartScreen* TestGlChart3D::open(const QString& fixture)
{
    Fixture::Load(fixture);
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    return m_form;
}

void TestGlChart3D::show3D()
{
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("ThreeDee")), Qt::LeftButton);
    QTRY_VERIFY(m_form->graph()->usesOpenGl());
    QTRY_VERIFY(!Find<QWidget>(m_form, QStringLiteral("Drawing3D"))->isVisible());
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
    show3D();
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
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

void TestGlChart3D::valueNumbersOnTheLeftOnly()
{
    QVERIFY(open("mortgage"));
    show3D();
    const QImage img = m_form->graph()->renderImage(m_form->graph()->size());
    const int w = img.width(), h = img.height();
    const int top = h / 12; // below the title
    // The tick numbers stand beside the axis on the left, none at the far
    // end, where only the floor's edge comes down (one thin line).
    const int left = LetterInk(img, QRect(0, top, w / 5, h - top));
    const int right = LetterInk(img, QRect(w * 7 / 8, top, w / 8, h - top));
    QVERIFY2(left > 100, qPrintable(QString::number(left)));
    QVERIFY2(right * 4 < left, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
}

void TestGlChart3D::numbersAtLeastTheFlatChartsSize()
{
    QVERIFY(open("mortgage"));
    const QImage flat = m_form->graph()->renderImage(m_form->graph()->size());
    show3D();
    const QImage deep = m_form->graph()->renderImage(m_form->graph()->size());
    const int h = flat.height(), top = h / 12;
    // Both show the ticks 0 to 100,000 left of their value axis.
    const int flatDigits = TextHeight(flat, QRect(0, top, flat.width() / 20, h - top));
    const int deepDigits = TextHeight(deep, QRect(0, top, deep.width() / 8, h - top));
    QVERIFY2(flatDigits >= 7, qPrintable(QString::number(flatDigits)));
    QVERIFY2(deepDigits >= flatDigits, qPrintable(QStringLiteral("3D %1 px, 2D %2 px").arg(deepDigits).arg(flatDigits)));
}

void TestGlChart3D::barsBelowNothingShow()
{
    // The middle fund at a loss: its bar hangs below the floor, between two
    // gains.
    Fixture::Funds();
    State().FundTotals(5, 2) = Fixture::C(-12);
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(m_form);
    show3D();
    const QImage img = m_form->graph()->renderImage(m_form->graph()->size());
    const int w = img.width();
    const int loss = ColouredPixels(img.copy(w * 2 / 5, 0, w / 5, img.height()));
    const int gain = ColouredPixels(img.copy(0, 0, w * 2 / 5, img.height()));
    // Seen at more than a third of the first bar (12 against 20.5): the
    // floor does not hide it.
    QVERIFY2(loss * 3 > gain, qPrintable(QStringLiteral("loss %1, gain %2").arg(loss).arg(gain)));
}

void TestGlChart3D::tallestPrintedBarInside()
{
    MessageRecorder messages;
    QVERIFY(open("mortgage")); // the first bar stands at the top of the scale
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("ThreeDee")), Qt::LeftButton);
    messages.answerNext(MsgAnswer::Yes);
    messages.answerNext(MsgAnswer::Yes);
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("Ptr")), Qt::LeftButton);
    QCOMPARE(m_printed.size(), 1);
    const QImage& page = m_printed[0];
    // Blue rows of the bars, top to bottom: the top face is below the title
    // band and the bars end above the bottom edge.
    int first = -1, last = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); x += 2) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() - c.red() > 60) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    QVERIFY(first > page.height() / 16 + 8);
    QVERIFY(last < page.height() - 8);
}

void TestGlChart3D::lastFundNameInside()
{
    // Twelve funds with long names, the last one the longest.
    Fixture::Funds();
    SharedState& s = State();
    for (int k = 1; k <= 12; ++k) {
        s.NameTable(0, k) = QStringLiteral("Global Equity Income %1").arg(k);
        s.FundTotals(5, k) = Fixture::C(2.0 * k);
    }
    s.NameTable(0, 12) = QStringLiteral("International Equity Income Fund");
    s.RowCount = 12;
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(m_form);
    show3D();
    const QImage img = m_form->graph()->renderImage(m_form->graph()->size());
    const int w = img.width(), h = img.height();
    // The names end clear of the picture's edges: nothing written along them.
    QCOMPARE(InkIn(img, QRect(0, h - 6, w, 6)), 0);
    QCOMPARE(InkIn(img, QRect(w - 6, 0, 6, h)), 0);
    QCOMPARE(InkIn(img, QRect(0, h / 12, 6, h - h / 12)), 0);
    // And the names are there.
    QVERIFY(InkIn(img, QRect(0, h / 2, w, h / 2)) > 500);
}

void TestGlChart3D::firstSwitchShowsDrawingNote()
{
    QVERIFY(open("savings"));
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("ThreeDee")), Qt::LeftButton);
    // The click comes back before the OpenGL graph is made: the view shows
    // the note and the pointer the hourglass meanwhile.
    auto* note = Find<QLabel>(m_form, QStringLiteral("Drawing3D"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Drawing 3D chart..."));
    QVERIFY(!m_form->graph()->usesOpenGl());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
    QVERIFY(!Find<QPushButton>(m_form, QStringLiteral("ThreeDee"))->isEnabled());
    QVERIFY(Find<QPushButton>(m_form, QStringLiteral("Sav2D"))->isEnabled());
    // Then the bars, and the pointer as it was.
    QTRY_VERIFY(m_form->graph()->usesOpenGl());
    QTRY_VERIFY(!note->isVisible());
    QTRY_VERIFY(!QApplication::overrideCursor());
    QVERIFY(ColouredPixels(m_form->graph()->grab().toImage()) > 500);
    // Back to 2D and to 3D again: the graph is there, nothing to wait for.
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("Sav2D")), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(m_form, QStringLiteral("ThreeDee")), Qt::LeftButton);
    QVERIFY(!note->isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

void TestGlChart3D::lossLabelBelowItsBar()
{
    // The middle fund at a loss: its bar hangs below the floor, where the
    // graph writes the names.
    Fixture::Funds();
    State().FundTotals(5, 2) = Fixture::C(-12);
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(m_form);
    show3D();
    const QImage img = m_form->graph()->renderImage(m_form->graph()->size());
    const int w = img.width(), h = img.height();
    // The loss bar: the blue in the middle of the row.
    QRect bar;
    for (int y = h / 12; y < h; ++y)
        for (int x = w * 2 / 5; x < w * 3 / 5; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() - c.red() > 60)
                bar |= QRect(x, y, 1, 1);
        }
    QVERIFY2(bar.height() > 20, qPrintable(QStringLiteral("%1 x %2").arg(bar.width()).arg(bar.height())));
    // No letters on the bar; its name stands under its end.
    const QRect face = bar.adjusted(3, 3, -3, -3);
    QVERIFY2(InkIn(img, face) == 0, qPrintable(QString::number(InkIn(img, face))));
    QVERIFY(InkIn(img, QRect(bar.left(), bar.bottom() + 1, bar.width(), h - bar.bottom() - 1)) > 100);
}

QTEST_MAIN(TestGlChart3D)
#include "tst_gl_chart3d.moc"
