// One table over the three number styles, for calculators opened from the
// menu and calculated with their worked examples: a typed entry as the field
// shows it back, a figure of the result grid, a line of the printout and the
// CSV line of the grid's first row, each in the style chosen.
#include <QPushButton>
#include <QTest>
#include "TestSupport.h"
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "calc/CalculatorFrame.h"
#include "common/Grid.h"
#include "common/GridExport.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

Q_DECLARE_METATYPE(NumberStyle)

class TestNumberStyles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calculatorInEachStyle_data();
    void calculatorInEachStyle();

private:
    MenuMain* m_menu = nullptr;
    MessageRecorder* m_messages = nullptr;
};

void TestNumberStyles::init()
{
    FreshState();
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
    QApplication::setActiveWindow(m_menu);
}

void TestNumberStyles::cleanup()
{
    SetTestPrinter(nullptr);
    SetNumberStyle(NumberStyle::English);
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

void TestNumberStyles::calculatorInEachStyle_data()
{
    QTest::addColumn<QString>("button");  // the menu button
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("field");   // an entry typed after the example's
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");   // what the field then shows, trimmed
    QTest::addColumn<int>("row");         // a grid cell
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");    // its text, trimmed
    QTest::addColumn<QString>("printed"); // a printed line, its runs of blanks made one
    QTest::addColumn<QByteArray>("csv");  // the CSV line of grid row 1
    const NumberStyle en = NumberStyle::English, dot = NumberStyle::DotComma, blank = NumberStyle::BlankComma;
    // The compound rate finder's first example, its cost typed with a
    // fraction (and, in the comma styles, with its group mark).
    QTest::newRow("compound en") << "Compound" << en << "InCost" << "1,234.5" << "$1,234.50" << 1 << 4 << "10.131%"
                                 << "5 $1,234.50 $2,000.00 10.1305% 62.0089%"
                                 << QByteArray(",5,1234.50,2000.00,10.131,62.01");
    QTest::newRow("compound dot") << "Compound" << dot << "InCost" << "1.234,5" << "$1.234,50" << 1 << 4 << "10,131%"
                                  << "5 $1.234,50 $2.000,00 10,1305% 62,0089%"
                                  << QByteArray(";5;1234,50;2000,00;10,131;62,01");
    QTest::newRow("compound blank") << "Compound" << blank << "InCost" << "1234,5" << "$1 234,50" << 1 << 4
                                    << "10,131%" << "5 $1 234,50 $2 000,00 10,1305% 62,0089%"
                                    << QByteArray(";5;1234,50;2000,00;10,131;62,01");
    // Savings growth with its entries as it opens, the rate typed as 7.5.
    QTest::newRow("savings en") << "Savings" << en << "InRate" << "7.5" << "7.50%" << 1 << 1 << "1,000.00"
                                << "Total: $25,000.00 $48,076.21 $73,076.21"
                                << QByteArray("1,1000.00,75.00,1075.00");
    QTest::newRow("savings dot") << "Savings" << dot << "InRate" << "7,5" << "7,50%" << 1 << 1 << "1.000,00"
                                 << "Total: $25.000,00 $48.076,21 $73.076,21"
                                 << QByteArray("1;1000,00;75,00;1075,00");
    QTest::newRow("savings blank") << "Savings" << blank << "InRate" << "7,5" << "7,50%" << 1 << 1 << "1 000,00"
                                   << "Total: $25 000,00 $48 076,21 $73 076,21"
                                   << QByteArray("1;1000,00;75,00;1075,00");
    // The loan with its entries as it opens, the rate typed as 7.25.
    QTest::newRow("loan en") << "LoanPmt" << en << "InRate" << "7.25" << "7.25%" << 1 << 3 << "9,193.99"
                             << "Monthly Principal and Interest Payment $866.42"
                             << QByteArray("1,60.42,806.01,9193.99");
    QTest::newRow("loan dot") << "LoanPmt" << dot << "InRate" << "7,25" << "7,25%" << 1 << 3 << "9.193,99"
                              << "Monthly Principal and Interest Payment $866,42"
                              << QByteArray("1;60,42;806,01;9193,99");
    QTest::newRow("loan blank") << "LoanPmt" << blank << "InRate" << "7,25" << "7,25%" << 1 << 3 << "9 193,99"
                                << "Monthly Principal and Interest Payment $866,42"
                                << QByteArray("1;60,42;806,01;9193,99");
}

void TestNumberStyles::calculatorInEachStyle()
{
    QFETCH(QString, button);
    QFETCH(NumberStyle, style);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(QString, printed);
    QFETCH(QByteArray, csv);
    SetNumberStyle(style);
    const MenuRow* menuRow = FindMenuRow(CalculatorRows(), qPrintable(button));
    QVERIFY(menuRow);
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    auto* calc = qobject_cast<CalculatorFrame*>(TopLevel(QString::fromLatin1(menuRow->form)));
    QVERIFY(calc);
    QApplication::setActiveWindow(calc);
    for (const TypedEntry& e : menuRow->example)
        TypeInto(Find<QWidget>(calc, QString::fromLatin1(e.field)), QString::fromLatin1(e.text), nullptr);
    QWidget* box = Find<QWidget>(calc, field);
    TypeInto(box, typed, calc->button(CalculatorFrame::Calc));
    QCOMPARE(ShownText(box).trimmed(), entry);
    QTest::mouseClick(calc->button(CalculatorFrame::Calc), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 0);
    QVERIFY(State().RowCount > 0);
    const QString gridCell = calc->grid()->text(row, col).trimmed();
    RecordingPrinter printer;
    SetTestPrinter(&printer);
    m_messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(calc->button(CalculatorFrame::Print), Qt::LeftButton);
    QCOMPARE(printer.docsEnded(), 1);
    QStringList lines;
    for (const QString& l : printer.allLines())
        lines << l.simplified();
    const QList<QByteArray> csvLines = GridCsv(*calc->grid(), State().CurrSym).split('\n');
    QCOMPARE(gridCell, cell);
    QVERIFY2(lines.contains(printed), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(csvLines.value(1), csv + '\r');
}

QTEST_MAIN(TestNumberStyles)
#include "tst_numberstyles.moc"
