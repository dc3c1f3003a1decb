#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartScreen.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

// The three-dimensional chart fills the chart window above its buttons, on
// the screen and in the saved picture, on the OpenGL graph (run under Xvfb)
// and on the painted bars of a platform without OpenGL, at the scale factors
// of ordinary and of high-resolution screens. Each platform and scale factor
// needs a program of its own: the test runs itself once for each, and that
// run reports what it measured.
class TestGlChartFill : public QObject {
    Q_OBJECT
private slots:
    void fillsTheWindow_data();
    void fillsTheWindow();
};

namespace {

// One chart as a run measured it: the picture's size, the height of the
// title band on top, and the box of everything drawn below it.
struct Measured {
    QString picture; // "shown" or "saved"
    QString chart;
    bool gl = false;
    QSize size;
    int titleBand = 0;
    QRect drawn;
    // The control bar's top and the chart's bottom, in the window (pixels).
    int barTop = 0;
    int chartBottom = 0;
};

// What is not the white background.
QRect DrawnBox(const QImage& src, int top)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = top; y < img.height(); ++y) {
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

// The charts measured: bars above nothing only, a loss among gains, long
// fund names, a long row of months.
void LoadChart(const QString& chart)
{
    FreshState();
    if (chart == QLatin1String("loss")) {
        Fixture::Funds();
        State().FundTotals(5, 2) = Fixture::C(-12);
    } else if (chart == QLatin1String("long names")) {
        Fixture::Funds();
        SharedState& s = State();
        for (int k = 1; k <= 12; ++k) {
            s.NameTable(0, k) = QStringLiteral("Global Equity Income %1").arg(k);
            s.FundTotals(5, k) = Fixture::C(k % 4 == 0 ? -1.5 * k : 2.0 * k);
        }
        s.RowCount = 12;
    } else if (chart == QLatin1String("months")) {
        Fixture::Loan(120);
    } else {
        Fixture::SavingsPlanning();
    }
}

// The run for one platform and scale factor: each chart in 3D, measured on
// the screen and in the picture "Save Image..." writes; one line per picture.
int MeasureRun()
{
    QTemporaryDir dir;
    QWidget caller;
    caller.show();
    QTextStream out(stdout);
    for (const QString chart : {"years", "loss", "long names", "months"}) {
        LoadChart(chart);
        OpenChartScreen(&caller, Fixture::Given());
        auto* form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
        if (!form)
            return 2;
        if (!QTest::qWaitForWindowExposed(form))
            return 3;
        QTest::mouseClick(Find<QPushButton>(form, QStringLiteral("ThreeDee")), Qt::LeftButton);
        Charts::ChartControl* graph = form->graph();
        // The OpenGL graph may still be in the making: the view says so.
        const bool drawn = QTest::qWaitFor([graph] {
            auto* note = graph->findChild<QWidget*>(QStringLiteral("Drawing3D"));
            return !note || !note->isVisible();
        });
        if (!drawn)
            return 4;
        QTest::qWait(50);
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        SetChartImageFileHook([&](const QString&, const QStringList&) { return path; });
        QApplication::setActiveWindow(form);
        QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
        SetChartImageFileHook(nullptr);
        const QImage saved(path);
        QFile::remove(path);
        // The chart's page paints its picture itself, so grab() shows it.
        const QImage shown = graph->grab().toImage();
        const qreal dpr = graph->devicePixelRatioF();
        const int barTop = Find<QWidget>(form, QStringLiteral("Label1"))->geometry().top();
        const int chartBottom = graph->geometry().bottom();
        for (const auto& [name, img, ratio] :
             {std::tuple{"shown", shown, dpr}, std::tuple{"saved", saved, qreal(2)}}) {
            const int band = int(std::lround(Charts::TitleHeight(QRect(QPoint(0, 0), graph->size())) * ratio));
            const QRect box = DrawnBox(img, band);
            out << name << '|' << chart << '|' << int(graph->usesOpenGl()) << '|' << img.width() << '|'
                << img.height() << '|' << band << '|' << box.left() << '|' << box.top() << '|' << box.right() << '|'
                << box.bottom() << '|' << barTop << '|' << chartBottom << '\n';
        }
        delete form;
        caller.show();
    }
    out.flush();
    return 0;
}

QList<Measured> Parse(const QString& output)
{
    QList<Measured> all;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() != 12)
            continue;
        Measured m;
        m.picture = f[0];
        m.chart = f[1];
        m.gl = f[2] == QLatin1String("1");
        m.size = QSize(f[3].toInt(), f[4].toInt());
        m.titleBand = f[5].toInt();
        m.drawn = QRect(QPoint(f[6].toInt(), f[7].toInt()), QPoint(f[8].toInt(), f[9].toInt()));
        m.barTop = f[10].toInt();
        m.chartBottom = f[11].toInt();
        all.append(m);
    }
    return all;
}

} // namespace

void TestGlChartFill::fillsTheWindow_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("scale");
    for (const char* platform : {"xcb", "offscreen"})
        for (const char* scale : {"1", "1.5", "2"})
            QTest::addRow("%s, scale %s", platform, scale) << platform << scale;
}

void TestGlChartFill::fillsTheWindow()
{
    QFETCH(QString, platform);
    QFETCH(QString, scale);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure")});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 0);
    const QList<Measured> all = Parse(QString::fromUtf8(run.readAllStandardOutput()));
    QCOMPARE(all.size(), 8);
    for (const Measured& m : all) {
        const QString what = QStringLiteral("%1 %2 (%3x%4): drawn %5,%6 to %7,%8 below a title of %9")
                                 .arg(m.picture, m.chart)
                                 .arg(m.size.width())
                                 .arg(m.size.height())
                                 .arg(m.drawn.left())
                                 .arg(m.drawn.top())
                                 .arg(m.drawn.right())
                                 .arg(m.drawn.bottom())
                                 .arg(m.titleBand);
        QCOMPARE(m.gl, platform == QLatin1String("xcb"));
        // The chart reaches down to the buttons.
        QVERIFY2(m.chartBottom >= m.barTop - 2, qPrintable(what));
        QVERIFY2(!m.drawn.isEmpty(), qPrintable(what));
        // The bars, walls and labels take the height under the title and
        // the width, whole: nothing cut at an edge.
        const int room = m.size.height() - m.titleBand;
        QVERIFY2(m.drawn.height() >= room * 0.85, qPrintable(what));
        QVERIFY2(m.drawn.top() - m.titleBand <= room * 0.08, qPrintable(what));
        QVERIFY2(m.size.height() - 1 - m.drawn.bottom() <= room * 0.08, qPrintable(what));
        // Long names turned under their bars need the height: the chart
        // is narrower then.
        const double across = m.chart == QLatin1String("long names") ? 0.6 : 0.85;
        QVERIFY2(m.drawn.width() >= m.size.width() * across, qPrintable(what));
        QVERIFY2(m.drawn.left() > 0 && m.drawn.right() < m.size.width() - 1, qPrintable(what));
        QVERIFY2(m.drawn.bottom() < m.size.height() - 1, qPrintable(what));
    }
}

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--measure") == 0) {
        QApplication app(argc, argv);
        return MeasureRun();
    }
    QApplication app(argc, argv);
    TestGlChartFill t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gl_chartfill.moc"
