/*
 * Opens the chart screen from prepared fixtures, clicks its buttons and compares the state, the
 * pixels and the printouts that result. open() loads a fixture into the shared state and the given
 * points, then brings up the form the other methods reach through m_form and button(). A print
 * hook set in init() catches each printout in m_printed, together with the kind and style shown at
 * that moment. Questions raised by printing are answered by a MessageRecorder that must exist
 * before the print button is clicked. Pixel helpers tell colour from grey and a drawn chart from
 * an empty one.
 */
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartScreen.h"
#include "common/Navigation.h"

// Lets a ShownChart travel in a QVariant, which the test table's columns and QFETCH rely on. It
// stands outside any namespace and ahead of the first use, as the macro requires.
Q_DECLARE_METATYPE(ShownChart)

// The chart screen as the user sees it: the chart it opens with, its
// buttons, its printout and its way back to the calculator that asked.
class TestChartScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void load_data();
    void load();
    void yearChartButtonsAlternate();
    void compareChart3D();
    void fundCharts();
    void printsTheChartShown_data();
    void printsTheChartShown();
    void printQuestions();
    void exitDueDuringThePrintoutWaits();
    void blackAndWhite();
    void opensInColour();
    void exitShowsCaller_data();
    void exitShowsCaller();
    void rendersEachKind_data();
    void rendersEachKind();
    void loanOf480Months();
    void flatNamesClearOfTheBars_data();
    void flatNamesClearOfTheBars();

private:
    // Gives null when the form did not come up; m_form then is null too.
    ChartScreen* open(const QString& fixture);
    QPushButton* button(const char* name) { return Find<QPushButton>(m_form, QString::fromLatin1(name)); }

    // One caught printout. The defaults of kind and style are also what the hook records when no
    // form is known.
    struct Printed {
        QImage image;
        QString name;
        int kind = 0;
        int style = -1;
    };
    QList<Printed> m_printed;
    QWidget* m_caller = nullptr;
    // Not owned here. A test in which the form goes away by itself sets this to null, because the
    // print hook reads it.
    ChartScreen* m_form = nullptr;
};

namespace {

// Samples every second pixel of every second row and stops at the first clear colour. Red and
// green, or green and blue, must differ by more than 40, so the slight tints of smoothed edges do
// not count.
bool HasColour(const QImage& img)
{
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 40 || std::abs(c.green() - c.blue()) > 40)
                return true;
        }
    return false;
}

// Black and white: every pixel a neutral grey.
bool AllGrey(const QImage& img)
{
    // No pixel is skipped and no tolerance given: a single (128,128,129) makes the picture
    // coloured. A picture that fails here can therefore still fail HasColour() as well.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return false;
        }
    return true;
}

// Share of pixels that are not white.
double Inked(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    // The cast comes before the division, which would otherwise be done in integers and give 0 for
    // anything short of a full picture. In a picture of 300 by 200, a share of 0.02 is 1200
    // pixels.
    return double(n) / (img.width() * img.height());
}

} // namespace

void TestChartScreen::init()
{
    FreshState();
    m_printed.clear();
    // The lambda reads m_form when a printout happens, not now, so it may be set before any form
    // exists. Kind and style are taken here because the screen may change after the printout.
    SetChartPrintHook([this](const QImage& image, const QString& name) {
        Charts::ChartControl* g = m_form ? m_form->graph() : nullptr;
        m_printed.append({image, name, g ? g->shownKind() : 0, g ? g->shownStyle() : -1});
    });
    m_caller = new QWidget;
    m_caller->setObjectName(QStringLiteral("Caller"));
    m_caller->show();
}

void TestChartScreen::cleanup()
{
    // The hook holds a pointer to this object, so it is taken away before anything it looks at is
    // deleted.
    SetChartPrintHook(nullptr);
    // Finds the form by name, which covers both a form still open and one that has already closed
    // and gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1"))
            delete w;
    delete m_caller;
    m_caller = nullptr;
    m_form = nullptr;
}

ChartScreen* TestChartScreen::open(const QString& fixture)
{
    // The fixture has to be loaded first: the next line passes on the points it sets, and the fund
    // chart draws on the shared tables.
    Fixture::Load(fixture);
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    // Focus checks and key presses need an active window; focusWidget() reports nothing for an
    // inactive one.
    if (m_form)
        QApplication::setActiveWindow(m_form);
    return m_form;
}

// Checks the form before any button is used: its title, the hidden caller and the captions. The
// last loop measures each caption without its ampersand and wants more than 8 pixels to spare, so
// a button 100 wide takes a caption of up to 91.
void TestChartScreen::form()
{
    QVERIFY(open("savings"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Charts"));
    QVERIFY(!m_caller->isVisible());
    QVERIFY(Find<Charts::ChartControl>(m_form, QStringLiteral("Graph1")));
    // Object name and caption. The ampersand marks the access key, so "E&xit to Menu" answers to
    // Alt+X.
    const QList<QPair<const char*, const char*>> captions = {
        {"ExitBut", "E&xit to Menu"},      {"Ptr", "&To Printer"},
        {"Oned", "&Gain/Loss %"},          {"Pie2d", "&Value of each fund"},
        {"Sav2D", "&2D of Chart shown"},   {"ThreeDee", "&3D of Chart shown"},
    };
    for (const auto& [name, caption] : captions) {
        QVERIFY2(button(name), name);
        QCOMPARE(button(name)->text(), QString::fromLatin1(caption));
    }
    // Every caption fits its button.
    for (QPushButton* b : m_form->findChildren<QPushButton*>())
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) < b->width() - 8,
                 qPrintable(b->objectName()));
}

void TestChartScreen::load_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<ShownChart>("chartKind");
    // The 3 in each row is the number other tests write as int(Charts::Bars2D): every fixture
    // opens with flat bars.
    QTest::addColumn<int>("shownKind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("fundButtons"); // Oned and Pie2d shown, Sav2D hidden

    const QString endOfYear = QStringLiteral("Investment value at end of each Year");
    QTest::newRow("savings") << "savings" << ShownChart::Year << 3 << endOfYear << "" << 3 << false;
    // A single year still gives two points, because the total row is drawn after it.
    QTest::newRow("one year") << "savings1" << ShownChart::Year << 3 << endOfYear << "" << 2 << false;
    QTest::newRow("comparisons") << "comparisons" << ShownChart::Compare << 3 << "Savings Comparisons" << "Value $" << 3 << false;
    QTest::newRow("capital") << "capital" << ShownChart::Year << 3 << endOfYear << "" << 3 << false;
    QTest::newRow("percentage") << "percentage" << ShownChart::Year << 3 << "Retirement value at end of each Year" << "" << 3 << false;
    QTest::newRow("fixed") << "fixed" << ShownChart::Year << 3 << "Retirement value at start of each Year" << "" << 6 << false;
    QTest::newRow("mortgage") << "mortgage" << ShownChart::Year << 3 << "Mortgage balance at start of each Year" << "" << 3 << false;
    QTest::newRow("401k") << "401k" << ShownChart::Year << 3 << endOfYear << "" << 3 << false;
    QTest::newRow("compound") << "compound" << ShownChart::Compare << 3 << "Annual compound growth comparisons" << "Gain %" << 3 << false;
    // The blank at the end of "Current Value " is part of the title and counts in the comparison.
    QTest::newRow("funds") << "funds" << ShownChart::FundGain << 3 << "Current Value " << "Gain %" << 3 << true;
}

void TestChartScreen::load()
{
    QFETCH(QString, fixture);
    QFETCH(ShownChart, chartKind);
    QFETCH(int, shownKind);
    QFETCH(QString, title);
    QFETCH(QString, axisTitle);
    QFETCH(int, points);
    QFETCH(bool, fundButtons);
    QVERIFY(open(fixture));
    QCOMPARE(m_form->chartKind(), chartKind);
    // Zero until a printout in colour has been made; it says nothing about the colours on the
    // screen.
    QCOMPARE(m_form->colourPrint(), 0);
    Charts::ChartControl* g = m_form->graph();
    QCOMPARE(g->shownKind(), shownKind);
    QCOMPARE(g->title(), title);
    QCOMPARE(g->valueAxisTitle(), axisTitle);
    QCOMPARE(g->pointCount(), points);
    // isVisible() is true only if the form is shown as well, so these checks depend on open()
    // having brought it up.
    QCOMPARE(button("Oned")->isVisible(), fundButtons);
    QCOMPARE(button("Pie2d")->isVisible(), fundButtons);
    QCOMPARE(button("Sav2D")->isVisible(), !fundButtons);
    QVERIFY(button("ThreeDee")->isEnabled());
    if (!fundButtons)
        QVERIFY(!button("Sav2D")->isEnabled()); // the 2D chart is the one shown
}

// The button of the chart on the screen is disabled and the other one enabled, so a click always
// leads to the other view. The round trip must leave the points untouched.
void TestChartScreen::yearChartButtonsAlternate()
{
    QVERIFY(open("mortgage"));
    QPushButton* d2 = button("Sav2D");
    QPushButton* d3 = button("ThreeDee");
    QTest::mouseClick(d3, Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::Year3D);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
    QVERIFY(d2->isEnabled());
    QVERIFY(!d3->isEnabled());
    // The button just clicked is now disabled and cannot keep the focus, so it moves to the one
    // that leads back.
    QCOMPARE(QApplication::focusWidget(), d2);
    // The points stay as they are.
    QCOMPARE(m_form->graph()->pointCount(), 3);
    QCOMPARE(m_form->graph()->points().values.first(), Fixture::C(100000));

    QTest::mouseClick(d2, Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::Year);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars2D));
    QVERIFY(!d2->isEnabled());
    QVERIFY(d3->isEnabled());
    QCOMPARE(QApplication::focusWidget(), d3);
    QCOMPARE(m_form->graph()->points().values.first(), Fixture::C(100000));
}

// The same round trip for a comparison chart, which must come back as Compare and not as a year
// chart, with its axis title and row labels kept.
void TestChartScreen::compareChart3D()
{
    QVERIFY(open("compound"));
    QTest::mouseClick(button("ThreeDee"), Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::Compare3D);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
    QVERIFY(!button("ThreeDee")->isEnabled());
    QVERIFY(button("Sav2D")->isEnabled());
    QTest::mouseClick(button("Sav2D"), Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::Compare);
    QCOMPARE(m_form->graph()->valueAxisTitle(), QStringLiteral("Gain %"));
    QCOMPARE(m_form->graph()->points().labels, (QStringList{"Row  1", "Row  2", "Row  3"}));
}

// Goes from gains to the pie of values, on to 3D and back to gains. The 3D view here follows the
// pie, so it shows the values and not the percentages.
void TestChartScreen::fundCharts()
{
    QVERIFY(open("funds"));
    QTest::mouseClick(button("Pie2d"), Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::FundValue);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Pie));
    QCOMPARE(m_form->graph()->title(), QStringLiteral("Distribution"));
    QCOMPARE(m_form->graph()->valueAxisTitle(), QStringLiteral("Value"));

    QTest::mouseClick(button("ThreeDee"), Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::Fund3D);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
    QVERIFY(!button("ThreeDee")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), button("Pie2d"));
    // The last fund is worth 20000 and gained 11.00 percent, so this number tells which of the two
    // sets of points is drawn.
    QCOMPARE(m_form->graph()->points().values.last(), Fixture::C(20000)); // the values as whole units

    QTest::mouseClick(button("Oned"), Qt::LeftButton);
    QCOMPARE(m_form->chartKind(), ShownChart::FundGain);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars2D));
    QCOMPARE(m_form->graph()->title(), QStringLiteral("Current Value "));
    QVERIFY(button("ThreeDee")->isEnabled());
}

void TestChartScreen::printsTheChartShown_data()
{
    QTest::addColumn<QString>("fixture");
    // Buttons clicked in this order before printing; an empty list prints the chart the screen
    // opened with.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("printedKind");
    QTest::newRow("year 2D") << "savings" << QStringList{} << int(Charts::Bars2D);
    QTest::newRow("year 3D") << "savings" << QStringList{"ThreeDee"} << int(Charts::Bars3D);
    QTest::newRow("year back to 2D") << "savings" << QStringList{"ThreeDee", "Sav2D"} << int(Charts::Bars2D);
    QTest::newRow("compare back to 2D") << "compound" << QStringList{"ThreeDee", "Sav2D"} << int(Charts::Bars2D);
    QTest::newRow("fund pie") << "funds" << QStringList{"Pie2d"} << int(Charts::Pie);
    QTest::newRow("fund 3D") << "funds" << QStringList{"Pie2d", "ThreeDee"} << int(Charts::Bars3D);
}

void TestChartScreen::printsTheChartShown()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, clicks);
    QFETCH(int, printedKind);
    // No answers are queued, so both print questions are taken as Yes and the printout goes ahead.
    MessageRecorder messages;
    QVERIFY(open(fixture));
    for (const QString& c : clicks)
        QTest::mouseClick(Find<QPushButton>(m_form, c), Qt::LeftButton);
    const ShownChart kindBefore = m_form->chartKind();
    QTest::mouseClick(button("Ptr"), Qt::LeftButton);
    QCOMPARE(m_printed.size(), 1);
    // The kind was noted by the hook during the printout; the next check shows that printing did
    // not switch the chart.
    QCOMPARE(m_printed[0].kind, printedKind);
    QCOMPARE(m_form->chartKind(), kindBefore);
    // The printout is the chart on the screen, drawn larger.
    const QImage& img = m_printed[0].image;
    QCOMPARE(img.size(), m_form->graph()->size() * 2);
    // Equal pixel for pixel to a fresh drawing at the doubled size, which an enlarged copy of the
    // screen would not be.
    QCOMPARE(img, m_form->graph()->renderImage(img.size()));
    // Two blank pictures would also be equal, so at least some of the page has to be drawn on.
    QVERIFY(Inked(img) > 0.02);
}

void TestChartScreen::printQuestions()
{
    MessageRecorder messages;
    QVERIFY(open("savings"));
    // No to the first question ends the matter: the colour question is not asked and nothing is
    // printed.
    messages.answerNext(MsgAnswer::No);
    QTest::mouseClick(button("Ptr"), Qt::LeftButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QVERIFY(messages.last().yesNo);
    QVERIFY(m_printed.isEmpty());

    // Empties the record so that the count of 2 belongs to the second attempt alone.
    messages.clear();
    QTest::mouseClick(button("Ptr"), Qt::LeftButton);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.seen()[1].text, QStringLiteral("Print in Color."));
    QCOMPARE(messages.seen()[1].title, QStringLiteral("Printer"));
    QVERIFY(messages.seen()[1].yesNo);
    QCOMPARE(m_printed.size(), 1);
    // Style 1 is colour and 0 black and white, as the pixel checks in blackAndWhite() bear out.
    QCOMPARE(m_printed[0].style, 1);
    QVERIFY(HasColour(m_printed[0].image));
    QCOMPARE(m_printed[0].name, QStringLiteral("Investment value at end of each Year"));
}

void TestChartScreen::exitDueDuringThePrintoutWaits()
{
    // An exit that comes due while the chart is being printed (a late access
    // key, a close request) must not take the screen away under the printout.
    MessageRecorder messages;
    QVERIFY(open("savings"));
    // Becomes null when the form is deleted, which the plain m_form would not show.
    QPointer<ChartScreen> form(m_form);
    // A timer of zero fires as soon as events are handled, so the exit click can fall inside the
    // printout started on the next line.
    QTimer::singleShot(0, button("ExitBut"), [b = button("ExitBut")] { b->click(); });
    QTest::mouseClick(button("Ptr"), Qt::LeftButton);
    QCOMPARE(m_printed.size(), 1);
    QCOMPARE(m_printed[0].name, QStringLiteral("Investment value at end of each Year"));
    QVERIFY(form);
    QVERIFY(form->isVisible());
    // The exit works as ever afterwards.
    QTest::mouseClick(button("ExitBut"), Qt::LeftButton);
    // Keeps handling events until the form is gone, since the exit need not delete it at once.
    QTRY_VERIFY(form.isNull());
    m_form = nullptr;
    QVERIFY(m_caller->isVisible());
}

void TestChartScreen::blackAndWhite()
{
    MessageRecorder messages;
    QVERIFY(open("funds"));
    QTest::mouseClick(button("Pie2d"), Qt::LeftButton);
    // Yes goes on with the printout, No declines colour.
    messages.answerNext(MsgAnswer::Yes);
    messages.answerNext(MsgAnswer::No);
    QTest::mouseClick(button("Ptr"), Qt::LeftButton);
    QCOMPARE(m_printed.size(), 1);
    QCOMPARE(m_form->colourPrint(), 0);
    QVERIFY(AllGrey(m_printed[0].image));
    QVERIFY(Inked(m_printed[0].image) > 0.05);
    // The screen keeps that style, in every chart, until a printout in colour.
    QVERIFY(AllGrey(m_form->graph()->grab().toImage()));
    // Switching the kind of chart must not bring the colours back: the style belongs to the
    // screen, not to one chart.
    for (const char* b : {"ThreeDee", "Oned"}) {
        QTest::mouseClick(button(b), Qt::LeftButton);
        QCOMPARE(m_form->graph()->shownStyle(), 0);
        QVERIFY2(AllGrey(m_form->graph()->grab().toImage()), b);
    }
    messages.answerNext(MsgAnswer::Yes);
    messages.answerNext(MsgAnswer::Yes);
    QTest::mouseClick(button("Ptr"), Qt::LeftButton);
    QCOMPARE(m_form->colourPrint(), 1);
    QVERIFY(HasColour(m_printed.last().image));
    QVERIFY(HasColour(m_form->graph()->grab().toImage()));
}

void TestChartScreen::opensInColour()
{
    QVERIFY(open("savings"));
    // The same value as after a black and white printout, so only the pixels can show that the
    // chart starts in colour.
    QCOMPARE(m_form->colourPrint(), 0);
    QVERIFY(HasColour(m_form->graph()->grab().toImage()));
}

void TestChartScreen::exitShowsCaller_data()
{
    QTest::addColumn<QString>("fixture");
    // Object name given to the calling window, so that the test can look it up again after the
    // exit.
    QTest::addColumn<QString>("caller");
    QTest::newRow("savings") << "savings" << "CalcInpt";
    QTest::newRow("comparisons") << "comparisons" << "CalcInpt";
    QTest::newRow("capital") << "capital" << "CalCaptl";
    QTest::newRow("compound rate finder") << "compound" << "FindComp";
    QTest::newRow("retirement %") << "percentage" << "Income";
    QTest::newRow("retirement fixed") << "fixed" << "Income";
    QTest::newRow("401(k)") << "401k" << "PlanK";
    QTest::newRow("mortgage") << "mortgage" << "CdnMort";
    QTest::newRow("funds") << "funds" << "Table1";
}

void TestChartScreen::exitShowsCaller()
{
    QFETCH(QString, fixture);
    QFETCH(QString, caller);
    m_caller->setObjectName(caller);
    // A field with typed text in the caller. Finding the text unchanged after the exit shows that
    // the window was hidden and shown again, not filled anew. The caller owns the field and
    // deletes it.
    auto* entry = new QLineEdit(QStringLiteral("     $1,000.00"), m_caller);
    entry->setObjectName(QStringLiteral("InCost"));
    QVERIFY(open(fixture));
    const ChartOrigin source = State().ChartSource;
    const int rows = State().RowCount;
    QTest::mouseClick(button("ThreeDee"), Qt::LeftButton);
    QTest::mouseClick(button("ExitBut"), Qt::LeftButton);
    // Carries out a pending deleteLater() now, as no event loop runs between the click and the
    // check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TopLevel(QStringLiteral("Form1")));
    m_form = nullptr;
    // Compares pointers: the very window that opened the chart has to be back, not another one of
    // that name.
    QCOMPARE(TopLevel(caller), m_caller);
    QCOMPARE(entry->text(), QStringLiteral("     $1,000.00"));
    // Looking at the chart, in 3D too, must leave the calculator's shared state as it was.
    QCOMPARE(State().ChartSource, source);
    QCOMPARE(State().RowCount, rows);
}

void TestChartScreen::rendersEachKind_data()
{
    QTest::addColumn<QString>("fixture");
    // Button that leads to the chart; empty for the one the screen opens with.
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("kind");
    QTest::newRow("2D bars") << "savings" << "" << int(Charts::Bars2D);
    QTest::newRow("3D bars, painted") << "savings" << "ThreeDee" << int(Charts::Bars3D);
    QTest::newRow("pie") << "funds" << "Pie2d" << int(Charts::Pie);
}

void TestChartScreen::rendersEachKind()
{
    QFETCH(QString, fixture);
    QFETCH(QString, click);
    QFETCH(int, kind);
    QVERIFY(open(fixture));
    if (!click.isEmpty())
        QTest::mouseClick(Find<QPushButton>(m_form, click), Qt::LeftButton);
    QCOMPARE(m_form->graph()->shownKind(), kind);
    QVERIFY(!m_form->graph()->usesOpenGl()); // the offscreen platform has no OpenGL
    const QImage img = m_form->graph()->grab().toImage();
    QVERIFY(Inked(img) > 0.05);
    QVERIFY(HasColour(img));
    // renderImage() must give the very pixels the screen shows. The grab is converted first
    // because QImage counts pictures of different formats as unequal.
    QCOMPARE(m_form->graph()->renderImage(img.size()), img.convertToFormat(QImage::Format_RGB32));
}

// The longest series here, one bar for each month. It must keep all 480 points, beginning with the
// amount borrowed, and still fill more than a fifth of the picture.
void TestChartScreen::loanOf480Months()
{
    Fixture::Loan(480);
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(m_form);
    QCOMPARE(m_form->graph()->pointCount(), 480);
    QCOMPARE(m_form->graph()->points().values.first(), Fixture::C(100000));
    QCOMPARE(m_form->graph()->points().labels.last(), QStringLiteral("480"));
    QVERIFY(Inked(m_form->graph()->grab().toImage()) > 0.2);
}

void TestChartScreen::flatNamesClearOfTheBars_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("loss"); // the point (from 1) made a loss
    QTest::newRow("fund chart") << "funds" << 2;
    QTest::newRow("fund chart, the first fund at a loss") << "funds" << 1;
    QTest::newRow("compound rate finder") << "compound" << 3;
}

// A loss draws a bar below the zero line, where the names of the points could get in its way. The
// test makes one point a loss, then compares the rectangles of names and bars in the chart's
// scene.
void TestChartScreen::flatNamesClearOfTheBars()
{
    QFETCH(QString, fixture);
    QFETCH(int, loss);
    Fixture::Load(fixture);
    // The fund chart takes its gains from the shared table, the others from the given points, so
    // the loss goes in where the chart will read it. The table counts funds from 1, the list from
    // 0: loss 3 is values[2]. Both must be changed before the screen opens.
    if (fixture == QLatin1String("funds"))
        State().FundTotals(5, loss) = Fixture::C(-12);
    else
        Fixture::g_given.values[loss - 1] = Fixture::C(-12);
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(m_form);
    // The positions read below are settled only once the window is really on show.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars2D));
    auto* view = m_form->graph()->findChild<QGraphicsView*>();
    QVERIFY(view);
    // The point names under the value axis, and the bars as the chart drew them.
    // (The chart writes a label as rich text, where blanks run together.)
    QStringList names;
    // Turns "Row  1" into "Row 1"; the texts found in the scene are treated alike, so the two can
    // match.
    for (const QString& name : m_form->graph()->points().labels)
        names.append(name.simplified());
    QList<QRectF> labels, bars;
    // A name may be a rich or a simple text item, so both are tried. Bars are told from other
    // rectangles by their fill colour. Scene coordinates make all the rectangles comparable.
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text && names.contains(text->toPlainText().simplified()))
            labels.append(text->sceneBoundingRect());
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                 simple && names.contains(simple->text().simplified()))
            labels.append(simple->sceneBoundingRect());
        else if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item); rect && rect->brush().color() == Charts::BarColour(1))
            bars.append(rect->sceneBoundingRect());
    }
    // Without these counts the loops below would pass on empty lists. Three names and three bars
    // make nine pairs to compare.
    QCOMPARE(labels.size(), names.size());
    QCOMPARE(bars.size(), names.size());
    for (const QRectF& label : labels)
        for (const QRectF& bar : bars)
            QVERIFY(!label.intersects(bar));
}

QTEST_MAIN(TestChartScreen)
#include "tst_chartscreen.moc"
