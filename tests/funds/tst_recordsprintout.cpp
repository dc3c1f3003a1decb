/*
 * Works the records display with simulated keys and clicks and checks what its print button sends
 * to a recording printer. The answer to a dialog is registered with WhenShown or answerNext before
 * the click or call that brings the dialog up, and the results are read straight after it. init
 * gives each test a fresh book, recorder and menu, and cleanup removes a display left open, so
 * that one test does not meet the window of another.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include "DisplayBook.h"
#include "TestSupport.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/FundScreens.h"
#include "funds/RecordsPrintout.h"

// The records display's "To &Printer" button: the question, the header
// dialog, the printout (its lines are tested in tst_recordsreport).
class TestRecordsPrintout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void printButtonAsksAndPrints_data();
    void printButtonAsksAndPrints();
    void printButtonNoPrintsNothing();
    void valueBlockGoneAfterReentering();

private:
    QWidget* openDisplay(int fund);
    void answerPrice(const QString& typed);

    RecordingPrinter m_rec;
    QWidget* m_menu = nullptr;
    MessageRecorder* m_msgs = nullptr;
};

void TestRecordsPrintout::init()
{
    FreshState();
    DisplayBook::Fill();
    // Qt Test runs all test functions on one object, so the recorder is replaced here; otherwise
    // docsEnded() would include the documents of the test before.
    m_rec = RecordingPrinter();
    m_msgs = new MessageRecorder;
    m_menu = new QWidget;
    m_menu->setObjectName(QStringLiteral("FundMenu"));
    m_menu->show();
}

void TestRecordsPrintout::cleanup()
{
    DisplayBook::StopWaiting();
    SetTestPrinter(nullptr);
    // A failed check returns from its test at once and can leave the display open. It is deleted
    // here by its object name, or the next openDisplay could return the old window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Table1"))
            delete w;
    delete m_menu;
    delete m_msgs;
    m_msgs = nullptr;
}

QWidget* TestRecordsPrintout::openDisplay(int fund)
{
    DisplayBook::WhenShown(QStringLiteral("FunChose"), [fund](QWidget* d) {
        auto* list = Find<QListWidget>(d, "Fund");
        // Funds count from 1 and list rows from 0: fund 2 is row 1, which prints as Acme Corp.
        list->setCurrentRow(fund - 1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    OpenRecordsDisplay(m_menu);
    return TopLevel(QStringLiteral("Table1"));
}

void TestRecordsPrintout::answerPrice(const QString& typed)
{
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [typed](QWidget* d) {
        QTest::keyClicks(Find<QLineEdit>(d, "CurVal"), typed);
        QTest::mouseClick(Find<QPushButton>(d, "Accept"), Qt::LeftButton);
    });
}

void TestRecordsPrintout::printButtonAsksAndPrints_data()
{
    QTest::addColumn<QString>("typed");
    // "1" once meant Cancel in the name dialog; it is a header like any other.
    QTest::newRow("words") << QStringLiteral("Family book");
    QTest::newRow("1") << QStringLiteral("1");
}

void TestRecordsPrintout::printButtonAsksAndPrints()
{
    QFETCH(QString, typed);
    SetTestPrinter(&m_rec);
    QWidget* table = openDisplay(2);
    QVERIFY(table);
    // The header is typed into the name dialog, whose label asks for it.
    QString asked;
    // The handler fills "asked" by reference while the click on "Printr" is being handled. If the
    // dialog never came up, "asked" would stay empty and the comparison below would fail.
    DisplayBook::WhenShown(QStringLiteral("NamInput"), [&](QWidget* d) {
        asked = Find<QLabel>(d, "FName")->text();
        auto* box = Find<QLineEdit>(d, "InFName");
        box->setFocus();
        QTest::keyClicks(box, typed);
        QTest::mouseClick(Find<QPushButton>(d, "Acept"), Qt::LeftButton);
    });
    m_msgs->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(Find<QPushButton>(table, "Printr"), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral(" Enter Printout Header"));
    QCOMPARE(m_msgs->seen().first().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(m_msgs->seen().first().title, QStringLiteral("Printer"));
    QVERIFY(m_msgs->seen().first().yesNo);
    QCOMPARE(m_rec.docsEnded(), 1);
    const QStringList lines = m_rec.allLines();
    QCOMPARE(lines[1], QLatin1Char(' ') + typed);
    QCOMPARE(lines[3], Cols({{32, "Acme Corp"}}));
    // The book cost of 125.00 divided by 40 shares.
    QCOMPARE(lines.last(), QStringLiteral(" Average Cost per Share   =     $3.1250"));
}

void TestRecordsPrintout::printButtonNoPrintsNothing()
{
    SetTestPrinter(&m_rec);
    QWidget* table = openDisplay(1);
    QVERIFY(table);
    m_msgs->answerNext(MsgAnswer::No);
    QTest::mouseClick(Find<QPushButton>(table, "Printr"), Qt::LeftButton);
    // A count of 1 means the question was the only message: after No, nothing further is asked or
    // reported.
    QCOMPARE(m_msgs->count(), 1);
    QVERIFY(m_rec.documents().isEmpty());
}

// A price entered on the display adds a value block to the printout, but only until the display is
// left. At 20 the 10 shares are worth 200.00, a gain of 153.00 over the cost of 47.00, or 325.53%.
// Once the display is opened again, the printout ends with the average cost, 47.00 / 10.
void TestRecordsPrintout::valueBlockGoneAfterReentering()
{
    SetTestPrinter(&m_rec);
    QWidget* table = openDisplay(1);
    answerPrice(QStringLiteral("20"));
    QTest::mouseClick(Find<QPushButton>(table, "DrwGraph"), Qt::LeftButton);
    DisplayBook::WhenShown(QStringLiteral("NamInput"), [](QWidget* d) {
        QTest::mouseClick(Find<QPushButton>(d, "NAcept"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(table, "Printr"), Qt::LeftButton);
    QCOMPARE(m_rec.allLines().last(),
             QStringLiteral("      $20.0000                 $200.00               $153.00            325.53%"));
    QTest::mouseClick(Find<QPushButton>(table, "ExitBut"), Qt::LeftButton);
    // The window may go only once the event loop runs, so this waits for it; openDisplay looks its
    // window up by the same name.
    QTRY_VERIFY(!TopLevel(QStringLiteral("Table1")));

    table = openDisplay(1);
    DisplayBook::WhenShown(QStringLiteral("NamInput"), [](QWidget* d) {
        QTest::mouseClick(Find<QPushButton>(d, "NAcept"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(table, "Printr"), Qt::LeftButton);
    // The recorder is not reset between the two printouts, so the count covers both.
    QCOMPARE(m_rec.docsEnded(), 2);
    QCOMPARE(m_rec.allLines().last(), QStringLiteral(" Average Cost per Share   =     $4.7000"));
}

QTEST_MAIN(TestRecordsPrintout)
#include "tst_recordsprintout.moc"
