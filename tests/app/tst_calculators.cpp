// What every calculator on the menu does alike, each as its menu row says:
// it opens from its button in its variant, calculates, draws its result on
// the chart screen and comes back unchanged, prints its own report, shows
// its help over the grid, and its exit returns to the menu with the shared
// state cleared.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "TestSupport.h"
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "charts/ChartControl.h"
#include "calc/CalculatorFrame.h"
#include "common/Grid.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

// Puts the rows of CalculatorRows() through one set of checks: the _data slots call
// everyCalculator(), which makes a data row per calculator, tagged with its menu name. init() sets
// up a fresh state, a message recorder and the menu. open() turns the current tag into m_row and
// presses that calculator's button; calculate() types the row's example and presses Calc. The
// tests then press the frame's other buttons and compare State(), the grid and the recorder with
// m_row. open() must come before calculate(), which reads m_row.
class TestCalculators : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensInItsVariant_data() { everyCalculator(); }
    void opensInItsVariant();
    void chartsItsResultAndComesBack_data() { everyCalculator(); }
    void chartsItsResultAndComesBack();
    void printsItsReport_data() { everyCalculator(); }
    void printsItsReport();
    void helpCoversTheGridAndGoes_data() { everyCalculator(); }
    void helpCoversTheGridAndGoes();
    void exitReturnsToTheMenu_data() { everyCalculator(); }
    void exitReturnsToTheMenu();

private:
    void everyCalculator();
    // The calculator of the current row opened from the menu.
    CalculatorFrame* open();
    // Its worked example typed and calculated.
    void calculate(CalculatorFrame* calc);

    MenuMain* m_menu = nullptr;
    MessageRecorder* m_messages = nullptr;
    // Set by open() and not owned here; null when the tag names no menu row.
    const MenuRow* m_row = nullptr;
};

namespace {

// The texts of a grid row.
QStringList RowText(Grid* g, int row)
{
    // Trimming lets a row of blank cells join to an empty string, which is how calculate() tells
    // an unfilled row.
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->text(row, c).trimmed();
    return cells;
}

} // namespace

void TestCalculators::everyCalculator()
{
    // Qt Test wants a column before it takes rows; the tests go by the row's tag and do not fetch
    // this value.
    QTest::addColumn<QString>("name");
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

void TestCalculators::init()
{
    FreshState();
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
    // Focus goes by the active window, and show() alone does not surely make the menu active.
    QApplication::setActiveWindow(m_menu);
}

void TestCalculators::cleanup()
{
    // The printer set by printsItsReport() was a local of that test and is gone by now, so its
    // address is dropped before anything else.
    SetTestPrinter(nullptr);
    DeleteOpenCharts();
    // Deleting one window may take another with it; a QPointer then turns null, and deleting null
    // does nothing. Windows with a parent are left to that parent, and the menu goes after the
    // others.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_menu && !w->parentWidget())
            windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    delete m_menu;
    m_menu = nullptr;
    delete m_messages;
    m_messages = nullptr;
    QApplication::processEvents();
}

// Null if the tag has no menu row or the form found is no CalculatorFrame, so the tests check the
// result before they use it.
CalculatorFrame* TestCalculators::open()
{
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    m_row = FindMenuRow(CalculatorRows(), qPrintable(name));
    if (!m_row)
        return nullptr;
    QTest::mouseClick(Find<QPushButton>(m_menu, name), Qt::LeftButton);
    auto* calc = qobject_cast<CalculatorFrame*>(TopLevel(QString::fromLatin1(m_row->form)));
    if (calc)
        QApplication::setActiveWindow(calc);
    return calc;
}

void TestCalculators::calculate(CalculatorFrame* calc)
{
    for (const TypedEntry& e : m_row->example)
        TypeInto(Find<QWidget>(calc, QString::fromLatin1(e.field)), QString::fromLatin1(e.text), nullptr);
    // The last field typed into loses the focus before the calculation starts.
    FocusOn(calc->button(CalculatorFrame::Calc));
    QTest::mouseClick(calc->button(CalculatorFrame::Calc), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 0);
    QVERIFY(State().RowCount > 0);
    QVERIFY(!RowText(calc->grid(), 1).join(QString()).isEmpty());
}

void TestCalculators::opensInItsVariant()
{
    // Another calculator opened and left first leaves no mode behind.
    QTest::mouseClick(Find<QPushButton>(m_menu, "LoanPmt"), Qt::LeftButton);
    // The button and the form have different names: LoanPmt opens the form CdnMort.
    auto* loan = qobject_cast<CalculatorFrame*>(TopLevel(QStringLiteral("CdnMort")));
    QVERIFY(loan);
    QTest::mouseClick(loan->button(CalculatorFrame::Exit), Qt::LeftButton);
    QVERIFY(m_menu->isVisible());
    // Carries out deletions queued with deleteLater(), so that the next calculator opens with the
    // first one gone, even when both use the same form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CalculatorFrame* calc = open();
    QVERIFY(calc);
    QVERIFY(calc->isVisible());
    QVERIFY(!m_menu->isVisible());
    QCOMPARE(State().ScreenMode, m_row->variant);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(m_messages->count(), 0);
}

void TestCalculators::chartsItsResultAndComesBack()
{
    CalculatorFrame* calc = open();
    QVERIFY(calc);
    calculate(calc);
    const QStringList firstRow = RowText(calc->grid(), 1);
    const int rows = State().RowCount;
    QTest::mouseClick(calc->button(CalculatorFrame::Graph), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(State().ChartSource, m_row->chart);
    QWidget* chart = TopLevel(QStringLiteral("Form1"));
    QVERIFY(chart);
    QVERIFY(!calc->isVisible());
    auto* graph = Find<Charts::ChartControl>(chart, QStringLiteral("Graph1"));
    QVERIFY(graph);
    // A single result row is drawn as two points, otherwise points and rows agree: 1 row gives 2
    // points, 12 rows give 12.
    QCOMPARE(graph->pointCount(), rows == 1 ? 2 : rows);
    QVERIFY(!State().ChartTitle.isEmpty());
    QCOMPARE(graph->title(), State().ChartTitle);

    LeaveChart(calc);
    QCOMPARE(RowText(calc->grid(), 1), firstRow);
    QCOMPARE(int(State().RowCount), rows);
}

void TestCalculators::printsItsReport()
{
    RecordingPrinter printer;
    SetTestPrinter(&printer);
    CalculatorFrame* calc = open();
    QVERIFY(calc);
    calculate(calc);
    // The answer is set before the click because the question comes up while the click is being
    // handled.
    m_messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(calc->button(CalculatorFrame::Print), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Continue with Printout."));
    QCOMPARE(printer.docsEnded(), 1);
    QString title;
    for (const QString& line : printer.allLines())
        if (!line.trimmed().isEmpty()) {
            title = line.trimmed();
            break;
        }
    QCOMPARE(title, QString::fromLatin1(m_row->report));
}

void TestCalculators::helpCoversTheGridAndGoes()
{
    CalculatorFrame* calc = open();
    QVERIFY(calc);
    QPushButton* help = calc->button(CalculatorFrame::Help);
    // One button opens and closes the help, and its caption changes with it.
    const QString caption = help->text();
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(calc->helpBox()->isVisible());
    QVERIFY(!calc->grid()->isVisible());
    QVERIFY(calc->helpBox()->toPlainText().trimmed().endsWith(QLatin1String("End")));
    QVERIFY(help->text() != caption);
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(!calc->helpBox()->isVisible());
    QVERIFY(calc->grid()->isVisible());
    QCOMPARE(help->text(), caption);
    QCOMPARE(m_messages->count(), 0);
}

void TestCalculators::exitReturnsToTheMenu()
{
    CalculatorFrame* calc = open();
    QVERIFY(calc);
    // Calculating and charting first fills the shared state; without this the checks for cleared
    // values would pass on a state never used.
    calculate(calc);
    QTest::mouseClick(calc->button(CalculatorFrame::Graph), Qt::LeftButton);
    LeaveChart(calc);
    QTest::mouseClick(calc->button(CalculatorFrame::Exit), Qt::LeftButton);
    QVERIFY(m_menu->isVisible());
    QVERIFY(!TopLevel(QString::fromLatin1(m_row->form)));
    QCOMPARE(State().ScreenMode, ScreenVariant::None);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    QVERIFY(!State().InVals.allocated());
    QCOMPARE(m_messages->count(), 0);
}

QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
