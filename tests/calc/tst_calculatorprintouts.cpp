#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include "CalculatorScreens.h"
#include "TestSupport.h"
#include "common/Grid.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

// Each calculator's "To Printer" after "&Calculate": the report's table is
// the one the grid shows, a line per year (or month), and its total line
// the grid's "Total:" row.
class TestCalculatorPrintouts : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }
    void cleanup();
    void tableIsTheGrid_data();
    void tableIsTheGrid();

private:
    QPointer<QWidget> m_screen;
};

namespace {


// The figures of a printed line, or of a grid row from column `from` on.
QStringList Figures(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList GridFigures(QWidget* screen, const QString& grid, int row, int from)
{
    const Grid* g = Find<Grid>(screen, grid);
    QStringList out;
    for (int c = from; c < g->columnCount(); ++c) {
        const QString t = g->model()->index(row, c).data(Qt::DisplayRole).toString();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

} // namespace

void TestCalculatorPrintouts::cleanup()
{
    SetTestPrinter(nullptr);
    delete m_screen.data();
}

void TestCalculatorPrintouts::tableIsTheGrid_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("calc");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("firstRow"); // the grid row of period 1
    QTest::newRow("savings") << "savings" << "Calc" << "Prt" << "Grid1" << 1;
    QTest::newRow("capital required") << "capital" << "Calc" << "Prt" << "Grid1" << 1;
    QTest::newRow("income, percentage") << "percentage" << "Calc" << "Ptr" << "Grid2" << 1;
    QTest::newRow("income, fixed amount") << "fixed" << "Calc" << "Ptr" << "Grid2" << 1;
    QTest::newRow("401(k)") << "401k" << "Calc" << "Prt" << "Grid7" << 2;
    QTest::newRow("mortgage") << "mortgage" << "Calc4" << "Ptr3" << "Grid4" << 1;
    QTest::newRow("loan") << "loan" << "Calc4" << "Ptr3" << "Grid4" << 1;
}

void TestCalculatorPrintouts::tableIsTheGrid()
{
    QFETCH(QString, screen);
    QFETCH(QString, calc);
    QFETCH(QString, print);
    QFETCH(QString, grid);
    QFETCH(int, firstRow);
    MessageRecorder messages;
    m_screen = OpenCalculator(screen);
    QTest::mouseClick(Find<QPushButton>(m_screen, calc), Qt::LeftButton);
    const int n = State().RowCount;
    QVERIFY(n > 0);

    RecordingPrinter p;
    SetTestPrinter(&p);
    QTest::mouseClick(Find<QPushButton>(m_screen, print), Qt::LeftButton);
    QCOMPARE(messages.count(), 1); // "Continue with Printout.", answered Yes
    QCOMPARE(p.docsEnded(), 1);
    const QStringList lines = p.allLines();
    QCOMPARE(TableRowsOn(lines), Range(1, n));
    // Every table line holds the figures of its grid row (the salary, the
    // amounts and the value, as the grid shows them).
    int k = 0;
    for (const QString& l : lines) {
        if (TableRowsOn({l}).isEmpty())
            continue;
        ++k;
        QCOMPARE(Figures(l), GridFigures(m_screen, grid, firstRow + k - 1, 0));
    }
    // The total line: "Total:" and the grid's totals, with the currency
    // symbol; where the grid shows "$0.00" the report writes no leading zero.
    QStringList totals = GridFigures(m_screen, grid, firstRow + n + 1, 0);
    totals.replaceInStrings(QRegularExpression(QStringLiteral("^\\$0\\.")), QStringLiteral("$."));
    QCOMPARE(Figures(lines.last()), totals);
}

QTEST_MAIN(TestCalculatorPrintouts)
#include "tst_calculatorprintouts.moc"
