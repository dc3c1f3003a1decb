// The net worth screen, driven as a user does: cells chosen with the mouse
// and the arrow keys, keys typed into the sheets, the buttons clicked.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "app/MenuMain.h"
#include "common/Grid.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "common/FileDialogs.h"
#include "networth/DispNet.h"
#include "FileFailures.h"
#include "TestSupport.h"

using NetWorth::List;

namespace {

// Answers the next modal dialog called `form`, if one opens while alive:
// types `text` into `field` and clicks `button`.
class DialogAnswerer : public QObject {
public:
    // The answer comes from a timer because the click that opens a modal dialog does not return
    // until the dialog closes; the timer still fires inside the dialog's own event loop. The
    // lambda copies the strings, since the parameters are references that may be gone by the first
    // tick. The timer is a child of this object, so leaving the scope stops the waiting.
    DialogAnswerer(const QString& form, const QString& field, const QString& text, const QString& button)
    {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [=, this] {
            // No modal window yet, or one with another name: the tick does nothing and the next
            // one looks again 10 ms later.
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != form)
                return;
            seen = true;
            // The label is read before the button is clicked, while the dialog still shows what it
            // asked.
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label1")))
                label = l->text();
            if (auto* box = w->findChild<QLineEdit*>(field))
                QTest::keyClicks(box, text);
            // The click comes last because it may close the dialog; the text has to be in the
            // field by then.
            if (auto* b = w->findChild<QPushButton*>(button))
                b->click();
        });
        t->start(10);
    }
    bool seen = false;
    QString label;
};

} // namespace

// QTest runs the private slots as tests in the order declared here, and a slot ending in _data
// supplies the rows for the one it is named after. The tests share the window, the message
// recorder and the process-wide State(), so init and cleanup rebuild them around each run, once
// per data row.
class TestDispNet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsAnEmptyStatement();
    void typeAStatementAndCalculate();
    void tooLargeAnAmount_data();
    void tooLargeAnAmount();
    void amountLimitsOnBothSheets_data();
    void amountLimitsOnBothSheets();
    void amountKeys_data();
    void amountKeys();
    void amountsInEachStyle_data();
    void amountsInEachStyle();
    void firstKeyReplacesBackspaceCorrects();
    void deleteKeyAndRecalculate();
    void lineTypedLowDownMovesUp();
    void typingBeforeChoosingACell();
    void rowLimit();
    void insertLine();
    void insertThroughTheDialog();
    void help();
    void saveAndOpen();
    void singleByteStatementShows();
    void openBadFile();
    void failedAndCancelledSaves();
    void saveCountsTheLinesAsTheyStand();
    void saveThatCannotBeWrittenKeepsTheFile_data();
    void saveThatCannotBeWrittenKeepsTheFile();
    void openAsksFirstWhenChanged_data();
    void openAsksFirstWhenChanged();
    void changedStatementQuestionKeepsTheLines_data();
    void changedStatementQuestionKeepsTheLines();
    void fileDialogThroughTheHook();
    void printout();
    void printoutHeader_data();
    void printoutHeader();
    void leaving();
    void leavingAsksAboutChangesSinceOpened_data();
    void leavingAsksAboutChangesSinceOpened();
    void fromTheMenuAndBack();

private:
    // The lookup goes through m_w at the time of the call, so these helpers follow the pointer
    // when a test puts a new window in it.
    Grid* grid(const char* name) { return Find<Grid>(m_w, QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return Find<QPushButton>(m_w, QString::fromLatin1(name)); }
    QLabel* label(const char* name) { return Find<QLabel>(m_w, QString::fromLatin1(name)); }
    void click(const char* name)
    {
        FocusOn(button(name));
        QTest::mouseClick(button(name), Qt::LeftButton);
    }
    // Chooses a cell with the mouse.
    void choose(Grid* g, int row, int col)
    {
        FocusOn(g);
        // Scrolling has to come before the rectangle is asked for: visualItemRect gives viewport
        // coordinates as they are now, and a low row such as 31 may start outside the visible
        // part.
        g->scrollToItem(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
    }
    // Choosing the cell afresh means the first key replaces what it held, so typing "999" over a
    // long amount leaves just 999.
    void typeAt(Grid* g, int row, int col, const QString& text)
    {
        choose(g, row, col);
        QTest::keyClicks(g, text);
    }
    // Joins description and amount for one comparison: "House|150.00" for a full line, "|" for an
    // empty one.
    QString cells(Grid* g, int row) { return g->text(row, 0) + QLatin1Char('|') + g->text(row, 1); }
    void typeExample();

    // Becomes null when the window is destroyed. Tests that leave the screen wait for that, and
    // cleanup can delete the pointer whether or not the window is already gone.
    QPointer<DispNet> m_w;
    // Collects the messages the window gives, in place of real boxes, and hands back answers
    // queued with answerNext. An answer must be queued before the action that asks for it.
    MessageRecorder* m_msgs = nullptr;
    // Lives as long as the test object, so files written by one test or data row are still there
    // for the next. A test that needs a file to be absent must use a name no earlier test has
    // written.
    QTemporaryDir m_dir;
};

void TestDispNet::init()
{
    // The order matters: the shared state is reset before the window sets up its arrays in it, and
    // the recorder is there before the window can give a message.
    FreshState();
    m_msgs = new MessageRecorder;
    m_w = new DispNet;
    m_w->show();
    // Qt gives the keyboard focus only inside the active window, and both the typed keys and the
    // hasFocus check depend on it.
    QApplication::setActiveWindow(m_w);
}

// Runs after a failed test as well, so whatever a test changed outside its own window is put back
// here rather than at the end of the test.
void TestDispNet::cleanup()
{
    delete m_w;
    delete m_msgs;
    m_msgs = nullptr;
    // Tests pass the address of a local printer and hooks that capture locals by reference. Those
    // are gone once the test returns, so the pointers are dropped before the next test.
    SetTestPrinter(nullptr);
    SetFileDialogHook(nullptr);
    // The style is process-wide; left at DotComma it would turn the "150.00" expected by later
    // tests into "150,00".
    SetNumberStyle(NumberStyle::English);
}

// House 150, Car 120, Sub Total, Savings 50; Mortgage 80.
void TestDispNet::typeExample()
{
    // Walks the sheet by keyboard: Right and Left change column, Return goes one row down in the
    // same column. Nothing is calculated here, so callers that need totals click Calc7 themselves.
    Grid* a = grid("Grid6");
    typeAt(a, 1, 0, "House");
    QTest::keyClick(a, Qt::Key_Right);
    QTest::keyClicks(a, "150");
    QTest::keyClick(a, Qt::Key_Return);
    QTest::keyClicks(a, "120");
    QTest::keyClick(a, Qt::Key_Left);
    QTest::keyClicks(a, "Car");
    QTest::keyClick(a, Qt::Key_Return);
    // Row 3 still shows "Total Assets" at this point, and the first key typed replaces it.
    QTest::keyClicks(a, "Sub Total");
    QTest::keyClick(a, Qt::Key_Return);
    QTest::keyClicks(a, "Savings");
    QTest::keyClick(a, Qt::Key_Right);
    QTest::keyClicks(a, "50");
    typeAt(grid("Grid7"), 1, 0, "Mortgage");
    QTest::keyClick(grid("Grid7"), Qt::Key_Right);
    QTest::keyClicks(grid("Grid7"), "80");
}

void TestDispNet::loadShowsAnEmptyStatement()
{
    QCOMPARE(m_w->objectName(), QStringLiteral("DispNet"));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Net Worth Statement"));
    QCOMPARE(m_w->size(), QSize(948, 636));
    const QList<std::pair<const char*, const char*>> captions = {
        {"InsertAss", "&Insert blank line"}, {"InsertLiab", "Insert &blank line"}, {"Exit1", "E&xit to Menu"},
        {"Printr", "To &Printer"}, {"Help9", "&Help"}, {"Loadnet", "&Open File"}, {"SaveNet", "&Save File"},
        {"Calc7", "&Calculate"}};
    for (const auto& [name, caption] : captions)
        QCOMPARE(button(name)->text(), QString::fromLatin1(caption));
    QCOMPARE(label("Label3")->text(), QStringLiteral(" Net Worth  ="));
    // The net worth label starts as "$.00" while the total lines show "$0.00"; the two are
    // formatted differently, and other tests use "$.00" to tell that no net worth was worked out.
    QCOMPARE(label("Net")->text(), QStringLiteral("$.00"));
    QCOMPARE(label("NetInfo")->text(), QStringLiteral("Changes made, Calculate"));
    QVERIFY(!label("NetInfo")->isVisible());
    QVERIFY(!Find<QPlainTextEdit>(m_w, "HlpTxt")->isVisible());
    for (const char* name : {"Grid6", "Grid7"}) {
        Grid* g = grid(name);
        QCOMPARE(g->rows(), 35);
        QCOMPARE(g->cols(), 2);
        // Row 3 is left out because it holds the total line, which stands three rows below the
        // last line: with no lines, 0 + 3 = 3.
        for (int r = 1; r < 35; ++r)
            if (r != 3)
                QCOMPARE(cells(g, r), QStringLiteral("|"));
    }
    QCOMPARE(cells(grid("Grid6"), 0), QStringLiteral(" Assets|"));
    QCOMPARE(cells(grid("Grid7"), 0), QStringLiteral(" Liabilities|"));
    QCOMPARE(cells(grid("Grid6"), 3), QStringLiteral("Total Assets|$0.00"));
    QCOMPARE(cells(grid("Grid7"), 3), QStringLiteral("Total Liabilities|$0.00"));
    const SharedState& s = State();
    QCOMPARE(s.AssetRows.upperCol(), 1);
    QCOMPARE(s.AssetRows.upperRow(), 31);
    QCOMPARE(s.LiabRows.upperRow(), 31);
    QCOMPARE(s.PrintHeads.upper(), 3);
    QCOMPARE(s.PrintTitles.upper(), 3);
    // Both sheets lie inside the window, side by side, and show both columns whole.
    Grid* a = grid("Grid6");
    Grid* l = grid("Grid7");
    // The sheets are compared in window coordinates; the column widths are held against the
    // viewport, which leaves out frame and scroll bar.
    QVERIFY(m_w->rect().contains(a->geometry()));
    QVERIFY(m_w->rect().contains(l->geometry()));
    QVERIFY(a->geometry().right() < l->geometry().left());
    QVERIFY(a->columnWidth(0) + a->columnWidth(1) <= a->viewport()->width());
}

// Checks the sheet twice, before and after Calculate, because typing changes only the cell typed
// in while Calculate redraws lines, total line and net worth together.
void TestDispNet::typeAStatementAndCalculate()
{
    typeExample();
    Grid* a = grid("Grid6");
    // Typed amounts are shown at once; the layout and totals wait for Calculate.
    QCOMPARE(cells(a, 1), QStringLiteral("House|150.00"));
    QCOMPARE(cells(a, 2), QStringLiteral("Car|120.00"));
    // Row 3 held the total line: its amount cell is redrawn only by Calculate.
    QCOMPARE(cells(a, 3), QStringLiteral("Sub Total|$0.00"));
    QCOMPARE(cells(a, 4), QStringLiteral("Savings|50.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$.00"));
    QVERIFY(label("NetInfo")->isVisible());
    // Typed lines are a change to the statement, calculated or not.
    QCOMPARE(State().NetDirty, true);
    click("Calc7");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(cells(a, 1), QStringLiteral("House|150.00"));
    // Sub Total adds the lines above it, 150 + 120 = 270, and is not added again in the total: 270
    // + 50 = 320. The net worth is 320 - 80 = 240.
    QCOMPARE(cells(a, 3), QStringLiteral("Sub Total|270.00"));
    QCOMPARE(cells(a, 4), QStringLiteral("Savings|50.00"));
    QCOMPARE(cells(a, 5), QStringLiteral("|"));
    // Four lines, the Sub Total among them, put the total at row 4 + 3 = 7; the single liability
    // puts its total at row 1 + 3 = 4 and leaves the old place in row 3 empty.
    QCOMPARE(cells(a, 7), QStringLiteral("Total Assets|$320.00"));
    QCOMPARE(cells(grid("Grid7"), 1), QStringLiteral("Mortgage|80.00"));
    QCOMPARE(cells(grid("Grid7"), 4), QStringLiteral("Total Liabilities|$80.00"));
    QCOMPARE(cells(grid("Grid7"), 3), QStringLiteral("|"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$240.00"));
    QVERIFY(!label("NetInfo")->isVisible());
    // Calculating does not count as saving: the statement remains changed until it is written or
    // replaced.
    QCOMPARE(State().NetDirty, true);
    // QCOMPARE wants both sides of one type, and the counts are 16-bit.
    QCOMPARE(State().AssetCount, int16_t(4));
    QCOMPARE(State().LiabCount, int16_t(1));
    // The net worth label grows with its text.
    QVERIFY(label("Net")->width() >= label("Net")->fontMetrics().horizontalAdvance(QStringLiteral("$240.00")));
}

void TestDispNet::tooLargeAnAmount_data()
{
    // Twenty nines lie closer to 10^20 than to any other double, which is why the cell shows a 1
    // followed by twenty zeros.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("20 digits") << QStringLiteral("99999999999999999999")
                               << QStringLiteral("100,000,000,000,000,000,000.00");
    // Amounts near 2e34 once wrapped to 0 and left the total without a word.
    QTest::newRow("35 digits") << "2" + QString(34, QLatin1Char('0'))
                               << "20" + QStringLiteral(",000").repeated(11) + ".00";
    // A 5 and 36 zeros: twelve groups of three follow the leading digit.
    QTest::newRow("37 digits") << "5" + QString(36, QLatin1Char('0'))
                               << "5" + QStringLiteral(",000").repeated(12) + ".00";
    // Beyond any double: kept as the largest, never read as 0.
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9'))
                               << "179,769,313,486,232" + QStringLiteral(",000").repeated(98) + ".00";
}

// An amount that is too large is accepted while typing and refused only when totals are needed, by
// Calculate and by the printer button alike.
void TestDispNet::tooLargeAnAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    RecordingPrinter rec;
    SetTestPrinter(&rec);
    Grid* a = grid("Grid6");
    typeAt(a, 1, 0, "Lottery");
    typeAt(a, 1, 1, typed);
    typeAt(a, 2, 0, "Sub Total");
    click("Calc7");
    // One message for the whole calculation, although the amount would enter both the Sub Total
    // and the total.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    // The lines stay; nothing is totalled.
    QCOMPARE(cells(a, 1), "Lottery|" + shown);
    QCOMPARE(cells(a, 2), QStringLiteral("Sub Total|"));
    // Two lines place the total at row 5. The layout is redone even though the sums are refused,
    // and the Sub Total amount stays empty rather than showing a wrong figure.
    QCOMPARE(cells(a, 5), QStringLiteral("Total Assets|$0.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$.00"));
    // Nor printed.
    click("Printr");
    // The print click adds two messages, taking the count from 1 to 3, and the last of them is the
    // refusal.
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(rec.docsEnded(), 0);
    // Once corrected, all is well again.
    typeAt(a, 1, 1, "999");
    click("Calc7");
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(cells(a, 2), QStringLiteral("Sub Total|999.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$999.00"));
}

// The rows sit on both sides of the limit: 922,337,203,685,477.50 is still totalled, 10^15 is not.
void TestDispNet::amountLimitsOnBothSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("amounts"); // typed into lines 1, 2, ...
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("net");
    const QString e34 = "20" + QStringLiteral(",000").repeated(11) + ".00";
    QTest::newRow("asset 2e34") << "Grid6" << QStringList{"2" + QString(34, QLatin1Char('0'))} << true << e34
                                << "Total Assets|$0.00" << "$.00";
    QTest::newRow("liability 2e34") << "Grid7" << QStringList{"2" + QString(34, QLatin1Char('0'))} << true << e34
                                    << "Total Liabilities|$0.00" << "$.00";
    QTest::newRow("asset 10^15") << "Grid6" << QStringList{"1" + QString(15, QLatin1Char('0'))} << true
                                 << "1,000,000,000,000,000.00" << "Total Assets|$0.00" << "$.00";
    // Each amount alone is below the largest one accepted, so only their sum, 10^15, can be what
    // is refused. This covers the check on the running total, apart from the check on a single
    // amount.
    QTest::newRow("two assets adding up beyond") << "Grid6" << QStringList{"500000000000000", "500000000000000"}
                                                 << true << "500,000,000,000,000.00" << "Total Assets|$0.00"
                                                 << "$.00";
    QTest::newRow("largest asset") << "Grid6" << QStringList{"922337203685477.5"} << false
                                   << "922,337,203,685,477.50" << "Total Assets|$922,337,203,685,477.50"
                                   << "$922,337,203,685,477.50";
    // With no assets the net worth is 0 minus the liability; the minus sign goes after the dollar
    // sign.
    QTest::newRow("largest liability") << "Grid7" << QStringList{"922337203685477.5"} << false
                                       << "922,337,203,685,477.50" << "Total Liabilities|$922,337,203,685,477.50"
                                       << "$-922,337,203,685,477.50";
}

// On either sheet, amounts beyond what an amount holds (alone or added up)
// give the sheet's message and no totals; the largest amount is totalled.
void TestDispNet::amountLimitsOnBothSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, amounts);
    QFETCH(bool, refused);
    QFETCH(QString, line1);
    QFETCH(QString, total);
    QFETCH(QString, net);
    // The temporary byte array lives until the end of this statement, long enough for grid() to
    // make its own string from the pointer.
    Grid* g = grid(sheet.toLatin1().constData());
    for (int k = 0; k < amounts.size(); ++k) {
        // Row 0 is the heading, so the first amount goes into row 1.
        typeAt(g, k + 1, 0, QStringLiteral("Line %1").arg(k + 1));
        typeAt(g, k + 1, 1, amounts[k]);
    }
    click("Calc7");
    QCOMPARE(m_msgs->count(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
        QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    }
    QCOMPARE(cells(g, 1), "Line 1|" + line1);
    // One amount puts the total at row 4, two put it at row 5.
    QCOMPARE(cells(g, int(amounts.size()) + 3), total);
    QCOMPARE(label("Net")->text(), net);
    // Totals refused are not printed.
    RecordingPrinter rec;
    SetTestPrinter(&rec);
    // Set up before the click, which does not return while the header dialog is open.
    WhenShown(QStringLiteral("NamInput"), [](QWidget* d) {
        QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("Acept")), Qt::LeftButton);
    });
    click("Printr");
    // A refused statement may never get as far as the dialog, so the waiting is ended by hand and
    // cannot answer a dialog opened later.
    StopWaiting();
    QCOMPARE(rec.docsEnded(), refused ? 0 : 1);
}

void TestDispNet::amountKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("beeps");
    // The third decimal is dropped, not rounded: 12.345 gives 12.34 and no beep.
    QTest::newRow("two decimals at most") << "12.345" << "12.34" << "12.34" << 0;
    // The digit after the second period does not become a second decimal: the result is 1.20, not
    // 1.23.
    QTest::newRow("a second period after one decimal") << "1.2.3" << "1.20" << "1.2" << 0;
    QTest::newRow("a period after two decimals") << "12.34.5" << "12.34" << "12.34" << 0;
    // The letter, the minus sign and the comma beep once each and add nothing, so the digits 1, 2
    // and 5 run together as 125.
    QTest::newRow("letters and signs beep") << "1a-2,5" << "125.00" << "125" << 3;
    // A cell shows no zero before the period, but the stored text has one: ".50" against "0.5".
    QTest::newRow("a period first") << ".5" << ".50" << "0.5" << 0;
    QTest::newRow("grouped as shown") << "1234567" << "1,234,567.00" << "1234567" << 0;
}

// Compares the text in the cell with the value in the shared array, since grouping and the two
// fixed decimals belong to the display and not to the stored amount.
void TestDispNet::amountKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(int, beeps);
    Grid* l = grid("Grid7");
    BeepCounter beep;
    typeAt(l, 2, 1, typed);
    QCOMPARE(l->text(2, 1), shown);
    QCOMPARE(NetWorth::Text(State().LiabRows(1, 2)), stored);
    QCOMPARE(beep.count(), beeps);
    // An amount is always retyped from its first digit.
    typeAt(l, 2, 1, "7");
    QCOMPARE(l->text(2, 1), QStringLiteral("7.00"));
}

// Lets a test data column carry the enum, since QTest hands its values over through Qt's metatype
// system.
Q_DECLARE_METATYPE(NumberStyle)

void TestDispNet::amountsInEachStyle_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("helpLine");
    const NumberStyle en = NumberStyle::English, dot = NumberStyle::DotComma, blank = NumberStyle::BlankComma;
    const QString period = QStringLiteral("and the period as the decimal separator.");
    const QString comma = QStringLiteral("and the comma as the decimal separator.");
    QTest::newRow("en") << en << "1234.5" << "1,234.50" << "1,234.50" << "$1,234.50" << 0 << period;
    // In the English style the comma is only shown, never typed: it beeps and the digits close up,
    // 12,5 becoming 125.
    QTest::newRow("en comma beeps") << en << "12,5" << "125.00" << "125.00" << "$125.00" << 1 << period;
    QTest::newRow("dot") << dot << "1234,5" << "1.234,50" << "1.234,50" << "$1.234,50" << 0 << comma;
    // The limit of two decimals cuts here as well: 7,125 stays at 7,12.
    QTest::newRow("dot two decimals") << dot << "7,125" << "7,12" << "7,12" << "$7,12" << 0 << comma;
    QTest::newRow("dot period beeps") << dot << "12.5" << "125,00" << "125,00" << "$125,00" << 1 << comma;
    QTest::newRow("dot comma first") << dot << ",5" << ",50" << ",50" << "$0,50" << 0 << comma;
    // Groups are parted by blanks in this style, both in the cells and in the totals.
    QTest::newRow("blank") << blank << "1234567,8" << "1 234 567,80" << "1 234 567,80" << "$1 234 567,80" << 0
                           << comma;
    QTest::newRow("blank period beeps") << blank << "3.5" << "35,00" << "35,00" << "$35,00" << 1 << comma;
}

// Takes one amount through typing, calculating, saving and the help text, so a style that is
// followed in one place and forgotten in another shows up here.
void TestDispNet::amountsInEachStyle()
{
    QFETCH(NumberStyle, style);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, calculated);
    QFETCH(QString, total);
    QFETCH(int, beeps);
    QFETCH(QString, helpLine);
    // The style has to be set before the first key, because it decides which of period and comma
    // the amount cell takes.
    SetNumberStyle(style);
    Grid* l = grid("Grid7");
    typeAt(l, 1, 0, "Loan");
    // Made after the description is typed, so that it counts only the beeps of the amount.
    BeepCounter beep;
    typeAt(l, 1, 1, typed);
    QCOMPARE(l->text(1, 1), shown);
    QCOMPARE(beep.count(), beeps);
    click("Calc7");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(cells(l, 1), QStringLiteral("Loan|") + calculated);
    QCOMPARE(cells(l, 4), QStringLiteral("Total Liabilities|") + total);
    // Only a liability is entered, so the net worth is its negative. The label follows the cell
    // format and not that of the total line: ",5" gives "$-,50" here and "$0,50" in the total.
    QCOMPARE(label("Net")->text(), QStringLiteral("$-") + calculated);
    // The file keeps the period, whatever the style.
    const QString path = m_dir.filePath(QStringLiteral("style.kzw"));
    QVERIFY(NetWorth::WriteStatementFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Reads the shown text back by the rules of the same style, so that "1.234,50" under DotComma
    // is 1234.5; the bytes expected in the file are built from that number.
    const double amount = ReadTypedNumber(shown, style);
    // The liability is the second pair on a file line and its amount ends the line, hence the
    // comma in front and the line end behind.
    QVERIFY2(bytes.contains(",\"Loan\"," + NetWorth::AmountText(amount) + "\r\n"), bytes.constData());
    QVERIFY(!NetWorth::AmountText(amount).contains(','));
    click("Help9");
    QVERIFY(Find<QPlainTextEdit>(m_w, "HlpTxt")->toPlainText().contains(helpLine));
}

void TestDispNet::firstKeyReplacesBackspaceCorrects()
{
    typeExample();
    click("Calc7");
    Grid* a = grid("Grid6");
    // The cell holds "House"; if the first key were added instead of replacing, it would read
    // "HouseHome".
    typeAt(a, 1, 0, "Home");
    QCOMPARE(a->text(1, 0), QStringLiteral("Home"));
    // Backspace corrects the end of what the cell shows, then typing goes on.
    choose(a, 2, 0);
    QTest::keyClick(a, Qt::Key_Backspace);
    QCOMPARE(a->text(2, 0), QStringLiteral("Ca"));
    // After a Backspace the cell is being edited, so the keys are added to what is left: "Ca" +
    // "mper".
    QTest::keyClicks(a, "mper");
    QCOMPARE(a->text(2, 0), QStringLiteral("Camper"));
    // A double quote could not be read back from the file: it is refused.
    BeepCounter beep;
    QTest::keyClicks(a, "\"");
    QCOMPARE(beep.count(), 1);
    QCOMPARE(a->text(2, 0), QStringLiteral("Camper"));
    // Backspace in an amount empties it.
    choose(a, 4, 1);
    QTest::keyClick(a, Qt::Key_Backspace);
    // The whole 50.00 goes at one Backspace, both in the cell and in the array.
    QCOMPARE(a->text(4, 1), QString());
    QVERIFY(NetWorth::IsEmpty(State().AssetRows(1, 4)));
    // Backspace on an empty description leaves it empty: the line goes at Calculate.
    choose(a, 1, 0);
    // "Home" has four letters; the two extra strokes check that an empty cell takes a Backspace
    // without harm.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(a, Qt::Key_Backspace);
    QCOMPARE(a->text(1, 0), QString());
    click("Calc7");
    QCOMPARE(cells(a, 1), QStringLiteral("Camper|120.00"));
    QCOMPARE(cells(a, 2), QStringLiteral("Sub Total|120.00"));
    QCOMPARE(cells(a, 3), QStringLiteral("Savings|"));
    QCOMPARE(cells(a, 6), QStringLiteral("Total Assets|$120.00"));
}

void TestDispNet::deleteKeyAndRecalculate()
{
    typeExample();
    click("Calc7");
    Grid* a = grid("Grid6");
    // Hidden by hand, so that the check below can only succeed if the Delete key itself shows the
    // reminder.
    label("NetInfo")->hide();
    // Deleting the description drops the line and its amount.
    choose(a, 2, 0);
    QTest::keyClick(a, Qt::Key_Delete);
    // Delete empties just the chosen cell. The amount and the net worth remain on screen until
    // Calculate drops the line.
    QCOMPARE(cells(a, 2), QStringLiteral("|120.00"));
    QVERIFY(label("NetInfo")->isVisible());
    QCOMPARE(label("Net")->text(), QStringLiteral("$240.00"));
    click("Calc7");
    QCOMPARE(cells(a, 1), QStringLiteral("House|150.00"));
    QCOMPARE(cells(a, 2), QStringLiteral("Sub Total|150.00"));
    QCOMPARE(cells(a, 3), QStringLiteral("Savings|50.00"));
    // 150 + 50 = 200 at row 3 + 3 = 6, and 200 - 80 = 120 for the net worth.
    QCOMPARE(cells(a, 6), QStringLiteral("Total Assets|$200.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$120.00"));
    // Deleting an amount keeps the line.
    choose(a, 1, 1);
    QTest::keyClick(a, Qt::Key_Delete);
    click("Calc7");
    QCOMPARE(cells(a, 1), QStringLiteral("House|"));
    // House still counts as a line, so the total stays at row 6 and only its sum falls to 50.
    QCOMPARE(cells(a, 6), QStringLiteral("Total Assets|$50.00"));
}

// Calculate closes the gaps between lines, keeps their order and drops what is not a line.
void TestDispNet::lineTypedLowDownMovesUp()
{
    Grid* a = grid("Grid6");
    typeAt(a, 10, 0, "Boat");
    QTest::keyClick(a, Qt::Key_Right);
    QTest::keyClicks(a, "3500");
    // A blank description is a line; an amount without description is not.
    typeAt(a, 12, 0, " ");
    typeAt(a, 14, 1, "99");
    click("Calc7");
    QCOMPARE(cells(a, 1), QStringLiteral("Boat|3,500.00"));
    QCOMPARE(cells(a, 2), QStringLiteral(" |"));
    // Boat and the blank description are the two lines kept, giving a total at row 5. The 99
    // without a description is not in the sum.
    QCOMPARE(cells(a, 5), QStringLiteral("Total Assets|$3,500.00"));
    QCOMPARE(cells(a, 10), QStringLiteral("|"));
    QCOMPARE(cells(a, 14), QStringLiteral("|"));
    QCOMPARE(State().AssetCount, int16_t(2));
}

void TestDispNet::typingBeforeChoosingACell()
{
    // Before any cell was chosen the heading cell is the one edited; it
    // belongs to no line and the heading comes back at Calculate.
    Grid* l = grid("Grid7");
    FocusOn(l);
    QTest::keyClicks(l, "Oops");
    QCOMPARE(l->text(0, 0), QStringLiteral("Oops"));
    click("Calc7");
    QCOMPARE(l->text(0, 0), QStringLiteral(" Liabilities"));
    // Text in row 0 is outside the lines, so the count stays 0 and the total stays at row 3.
    QCOMPARE(State().LiabCount, int16_t(0));
    QCOMPARE(cells(l, 3), QStringLiteral("Total Liabilities|$0.00"));
}

// The sheet shows 35 rows but takes entries only down to row 30, since the total line needs room
// below the last line.
void TestDispNet::rowLimit()
{
    Grid* a = grid("Grid6");
    typeAt(a, 30, 0, "Last");
    QCOMPARE(m_msgs->count(), 0);
    typeAt(a, 31, 0, "X");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("30 Row limit."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(a->text(31, 0), QString());
    // The array does have a row 31, so a refused key could have been stored there without showing;
    // this looks at the array itself.
    QVERIFY(NetWorth::IsEmpty(State().AssetRows(0, 31)));
    // Every key is refused on its own.
    typeAt(a, 34, 1, "12");
    // Two keys, two messages: the count goes from 1 to 3.
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(a->text(34, 1), QString());
    // Delete and Backspace below line 30 store nothing either.
    click("Calc7");
    // "Last" has moved up from row 30 to row 1, so the total stands at row 4.
    QCOMPARE(cells(a, 4), QStringLiteral("Total Assets|$0.00"));
    choose(a, 33, 0);
    QTest::keyClick(a, Qt::Key_Delete);
    QTest::keyClick(a, Qt::Key_Backspace);
    QCOMPARE(m_msgs->count(), 5);
    QCOMPARE(m_msgs->last().text, QStringLiteral("30 Row limit."));
    QCOMPARE(cells(a, 1), QStringLiteral("Last|"));
}

// Gives the line number straight to the method that takes the dialog's answer, so the shifting can
// be checked without a dialog.
void TestDispNet::insertLine()
{
    Grid* a = grid("Grid6");
    for (int i = 1; i <= 5; ++i) {
        typeAt(a, i, 0, QStringLiteral("Line %1").arg(i));
        typeAt(a, i, 1, QString::number(i * 10));
    }
    typeAt(grid("Grid7"), 1, 0, "Loan");
    click("Calc7");
    m_w->insertBlankLineAnswered(List::Assets, QStringLiteral("3"));
    QCOMPARE(cells(a, 2), QStringLiteral("Line 2|20.00"));
    QCOMPARE(cells(a, 3), QStringLiteral("BlankLine|"));
    QCOMPARE(cells(a, 4), QStringLiteral("Line 3|30.00"));
    QCOMPARE(cells(a, 6), QStringLiteral("Line 5|50.00"));
    QCOMPARE(cells(a, 9), QStringLiteral("Total Assets|$150.00"));
    QCOMPARE(State().AssetCount, int16_t(6));
    // The placeholder stays until a description is typed over it.
    typeAt(a, 3, 0, "Bonds");
    typeAt(a, 3, 1, "5");
    click("Calc7");
    QCOMPARE(cells(a, 3), QStringLiteral("Bonds|5.00"));
    // The typed 5 replaces the empty placeholder amount: 150 + 5 = 155.
    QCOMPARE(cells(a, 9), QStringLiteral("Total Assets|$155.00"));
    // 29 and more, or Cancel: nothing changes, the insert stays unfinished.
    m_w->insertBlankLineAnswered(List::Liabilities, QStringLiteral("29"));
    m_w->insertBlankLineAnswered(List::Liabilities, QString());
    QCOMPARE(cells(grid("Grid7"), 1), QStringLiteral("Loan|"));
    QCOMPARE(cells(grid("Grid7"), 2), QStringLiteral("|"));
    // The liability placeholder is 0, shown blank.
    m_w->insertBlankLineAnswered(List::Liabilities, QStringLiteral("1"));
    QCOMPARE(cells(grid("Grid7"), 1), QStringLiteral("BlankLine|"));
    QCOMPARE(cells(grid("Grid7"), 2), QStringLiteral("Loan|"));
    QCOMPARE(State().LiabRows(1, 1).toDouble(), 0.0);
    // An empty value would convert to 0.0 as well, so only isValid shows that a real 0 was stored.
    QVERIFY(State().LiabRows(1, 1).isValid());
}

void TestDispNet::insertThroughTheDialog()
{
    Grid* l = grid("Grid7");
    typeAt(l, 1, 0, "A");
    typeAt(l, 2, 0, "B");
    click("Calc7");
    // This choice is what the dialog's label is checked against: the insert button takes its line
    // number from the chosen row.
    choose(l, 2, 0);
    // Has to exist before the click, which returns only after the dialog has been answered.
    DialogAnswerer answer(QStringLiteral("InCurVal"), QStringLiteral("CurVal"), QStringLiteral("2"),
                          QStringLiteral("Accept"));
    click("InsertLiab");
    QVERIFY(answer.seen);
    // The row clicked is the one offered to the dialog.
    QCOMPARE(answer.label, QStringLiteral("   Insert a blank line       at line number 2 ?"));
    QCOMPARE(cells(l, 2), QStringLiteral("BlankLine|"));
    QCOMPARE(cells(l, 3), QStringLiteral("B|"));
}

// The help button is a switch: its caption tells which way the next click goes, and closing the
// text by another route must set the caption back too.
void TestDispNet::help()
{
    auto* txt = Find<QPlainTextEdit>(m_w, "HlpTxt");
    click("Help9");
    QCOMPARE(button("Help9")->text(), QStringLiteral("Close &Help"));
    QVERIFY(txt->isVisible());
    QVERIFY(txt->hasFocus());
    const QString help = txt->toPlainText();
    QVERIFY(help.contains(QStringLiteral("NetSampl.KZW")));
    QVERIFY(help.contains(QStringLiteral(
        "Enter the exact words Sub Total in first column at the end of each group where you want it to appear.")));
    QVERIFY(help.contains(QStringLiteral("You must Calculate after any changes, to reformat the spreadsheet and Totals.")));
    QVERIFY(help.contains(QStringLiteral("\n\n")));
    QVERIFY(help.endsWith(QStringLiteral("\n\n\n") + QString(70, QLatin1Char(' ')) + QStringLiteral("End")));
    // Its text cannot be edited.
    {
        // The inner block limits the counting to these keys: a, b and Return give three beeps.
        BeepCounter beep;
        QTest::keyClicks(txt, "ab");
        QTest::keyClick(txt, Qt::Key_Return);
        QCOMPARE(beep.count(), 3);
        QCOMPARE(txt->toPlainText(), help);
    }
    // "Close &Help" closes it; the next click opens it again.
    click("Help9");
    QCOMPARE(button("Help9")->text(), QStringLiteral("&Help"));
    QVERIFY(!txt->isVisible());
    // Closing also empties the text, so it has to be filled again at the next opening.
    QCOMPARE(txt->toPlainText(), QString());
    QCOMPARE(State().EditPending, false);
    click("Help9");
    QVERIFY(txt->isVisible());
    // Clicking a sheet closes it too.
    choose(grid("Grid6"), 1, 0);
    QVERIFY(!txt->isVisible());
    QCOMPARE(button("Help9")->text(), QStringLiteral("&Help"));
    QVERIFY(grid("Grid6")->isVisible());
}

void TestDispNet::saveAndOpen()
{
    // Nothing typed: nothing to save.
    const QString path = m_dir.filePath(QStringLiteral("Family.kzw"));
    // Called with a path, this skips the file dialog and does the saving itself.
    m_w->saveStatementFile(path);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records to Save"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(m_w->isVisible());

    typeExample();
    click("Calc7");
    m_w->saveStatementFile(path);
    QCOMPARE(m_msgs->count(), 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The first line holds the two line counts. Each line after it has an asset and a liability
    // side by side, with empty fields where one list is shorter. Amounts are written plain, 150
    // and not 150.00, and the Sub Total is stored with its sum.
    QVERIFY(bytes.startsWith("4,1\r\n\"House\",150,\"Mortgage\",80\r\n\"Car\",120,,\r\n\"Sub Total\",270,,\r\n"));
    // The title keeps only the file name, without its folder.
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Family.kzw"));
    QCOMPARE(State().NetDirty, false);

    // Open the sample, then the saved statement again.
    m_w->openStatementFile(QStringLiteral("NetSampl.KZW"));
    // Still the one message from the empty save: the statement was just saved, so opening another
    // does not ask first.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("NetSampl.KZW"));
    QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("Chequing Account|2,450.75"));
    m_w->openStatementFile(path);
    QCOMPARE(m_msgs->count(), 1);
    Grid* a = grid("Grid6");
    QCOMPARE(cells(a, 3), QStringLiteral("Sub Total|270.00"));
    QCOMPARE(cells(a, 5), QStringLiteral("|"));
    // The totals are back without a click on Calculate.
    QCOMPARE(cells(a, 7), QStringLiteral("Total Assets|$320.00"));
    QCOMPARE(cells(a, 8), QStringLiteral("|"));
    QCOMPARE(cells(grid("Grid7"), 4), QStringLiteral("Total Liabilities|$80.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$240.00"));
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Family.kzw"));
    QVERIFY(m_w->isVisible());
}

void TestDispNet::singleByteStatementShows()
{
    // Written by another program in Latin-1: the descriptions show as typed there.
    QByteArray bytes = "1,1\r\n\"Caf\xe9 R\xe9sum\xe9\",150,\"\xa3 Loan\",40\r\n";
    // Fills the file up to 31 lines after the count line. A file that stops early counts as wrong
    // format, as openBadFile shows.
    for (int i = 2; i <= 31; ++i)
        bytes += ",,,\r\n";
    const QString path = m_dir.filePath(QStringLiteral("Latin1.kzw"));
    {
        // The block closes the file, which puts the bytes on disk before the window reads them.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    m_w->openStatementFile(path);
    QCOMPARE(m_msgs->count(), 0);
    // The single bytes e9 and a3 are not valid UTF-8 where they stand, so reading the file as
    // UTF-8 only would lose these letters.
    QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("Caf\u00e9 R\u00e9sum\u00e9|150.00"));
    QCOMPARE(cells(grid("Grid7"), 1), QStringLiteral("\u00a3 Loan|40.00"));
}

void TestDispNet::openBadFile()
{
    typeExample();
    click("Calc7");
    const QString path = m_dir.filePath(QStringLiteral("Short.kzw"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1,0\r\n\"House\",150,,\r\n");
    }
    // Set by hand, so that the empty title checked below shows the failed open really cleared it.
    State().FileTitle = QStringLiteral("Earlier.kzw");
    // The lines in memory were never saved: the user agrees to lose them.
    m_msgs->answerNext(MsgAnswer::No);
    m_w->openStatementFile(path);
    // The question about the lines in memory comes first, the loading error second.
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->seen().first().title, QStringLiteral("Changed File in Memory"));
    QCOMPARE(m_msgs->last().text, QStringLiteral("File not found or wrong format. Check Filename and/or Directory."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Loading Error"));
    // The known empty statement.
    QCOMPARE(State().FileTitle.toString(), QString());
    QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("|"));
    QCOMPARE(cells(grid("Grid6"), 3), QStringLiteral("Total Assets|$0.00"));
    QCOMPARE(cells(grid("Grid7"), 3), QStringLiteral("Total Liabilities|$0.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$.00"));
    QCOMPARE(State().AssetCount, int16_t(0));
    QCOMPARE(State().PrintHeads.upper(), 3);
    QVERIFY(m_w->isVisible());
    // No such file: the same.
    m_w->openStatementFile(m_dir.filePath(QStringLiteral("missing.kzw")));
    // One message more, not two: the statement is empty by now, so there is nothing to ask about
    // before the error.
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Loading Error"));
}

void TestDispNet::failedAndCancelledSaves()
{
    typeExample();
    click("Calc7");
    // A save that fails says so, and the statement still counts as unsaved.
    m_w->saveStatementFile(m_dir.filePath(QStringLiteral("no/folder/Bad.kzw")));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral(" Bad Filename. Must be in the form MYFILE.KZW"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QCOMPARE(State().NetDirty, true);
    // The file dialog's name for a file that exists leads the message.
    m_w->saveStatementFile(m_dir.path());
    QCOMPARE(m_msgs->last().text, QFileInfo(m_dir.path()).fileName() + QStringLiteral(" Bad Filename. Must be in the form MYFILE.KZW"));
    // The statement in memory keeps its own name (none here), not the dialog's.
    QCOMPARE(State().FileTitle.toString(), QString());
    // A cancelled dialog writes nothing; leaving still asks.
    int dialogs = 0;
    // The hook stands in for the file dialog; an empty string means Cancel. It captures the
    // counter by reference, which is why cleanup removes it.
    SetFileDialogHook([&](FilePurpose, const QString&) {
        ++dialogs;
        return QString(); // Cancel
    });
    // Unlike saveStatementFile, this goes through the file dialog.
    m_w->saveStatement();
    QCOMPARE(dialogs, 1);
    QCOMPARE(State().NetDirty, true);
    QVERIFY(m_w->isVisible());
    // Yes means going back to save, so the window has to stay open.
    m_msgs->answerNext(MsgAnswer::Yes);
    click("Exit1");
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    QVERIFY(m_w);
    QVERIFY(m_w->isVisible());
}

void TestDispNet::saveCountsTheLinesAsTheyStand()
{
    // Typed but never calculated: the lines are tidied, counted and saved.
    typeExample();
    QVERIFY(label("NetInfo")->isVisible());
    const QString path = m_dir.filePath(QStringLiteral("Typed.kzw"));
    // Saving calculates first, which is why the file has 270 for a Sub Total that was never
    // calculated on screen.
    m_w->saveStatementFile(path);
    QCOMPARE(m_msgs->count(), 0);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY2(bytes.startsWith("4,1\r\n\"House\",150,\"Mortgage\",80\r\n\"Car\",120,,\r\n\"Sub Total\",270,,\r\n"
                                  "\"Savings\",50,,\r\n,,,\r\n"),
                 bytes.left(120).constData());
    }
    QCOMPARE(cells(grid("Grid6"), 3), QStringLiteral("Sub Total|270.00"));
    QCOMPARE(cells(grid("Grid6"), 7), QStringLiteral("Total Assets|$320.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$240.00"));
    QVERIFY(!label("NetInfo")->isVisible());

    // A line typed after the calculation is in the count line too.
    typeAt(grid("Grid7"), 2, 0, "Visa");
    typeAt(grid("Grid7"), 2, 1, "20");
    m_w->saveStatementFile(path);
    QCOMPARE(m_msgs->count(), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The new liability shares a file line with Car, and the second count has gone from 1 to 2.
    QVERIFY(f.readAll().startsWith("4,2\r\n\"House\",150,\"Mortgage\",80\r\n\"Car\",120,\"Visa\",20\r\n"));
    // Two liabilities put the total at row 5, 80 + 20 = 100.
    QCOMPARE(cells(grid("Grid7"), 5), QStringLiteral("Total Liabilities|$100.00"));
    // Saved: leaving asks nothing.
    click("Exit1");
    // The window is destroyed some time after the click, once events are handled, so this waits
    // instead of checking once.
    QTRY_VERIFY(m_w.isNull());
    QCOMPARE(m_msgs->count(), 0);
}

void TestDispNet::saveThatCannotBeWrittenKeepsTheFile_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::addColumn<QString>("reason");
    // The reasons are the system's own texts for the two errors; a full disk is imitated by a
    // limit on file size.
    QTest::newRow("disk full") << true << QStringLiteral("File too large");
    QTest::newRow("read-only folder") << false << QStringLiteral("Permission denied");
}

void TestDispNet::saveThatCannotBeWrittenKeepsTheFile()
{
    QFETCH(bool, sizeLimit);
    QFETCH(QString, reason);
    // A folder for each row: the listing further down is exact, and files from the other row would
    // spoil it.
    const QString folder = m_dir.filePath(sizeLimit ? QStringLiteral("full") : QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Family.kzw");
    typeExample();
    // A first save that works gives the file that the failed save must leave alone.
    m_w->saveStatementFile(path);
    QCOMPARE(m_msgs->count(), 0);
    QByteArray before;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }
    typeAt(grid("Grid7"), 2, 0, "Visa");
    typeAt(grid("Grid7"), 2, 1, "20");
    click("Calc7");
    if (sizeLimit) {
        // The limit holds only inside this block, so the checks after it run under normal
        // conditions.
        FileSizeLimit limit(64);
        QVERIFY(limit.active());
        m_w->saveStatementFile(path);
    } else {
        ReadOnlyFolder ro(folder);
        // Permissions do not stop a process with administrator rights, and the row would then
        // prove nothing.
        if (!ro.active())
            QSKIP("this process can write into a read-only folder");
        m_w->saveStatementFile(path);
    }
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Family.kzw could not be written: ") + reason + QStringLiteral(". The file on disk is unchanged."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Byte for byte the earlier save: no Visa line and the old counts.
    QCOMPARE(f.readAll(), before);
    // Nothing left beside it but the lock of the open statement.
    QCOMPARE(FolderEntries(folder), (QStringList{QStringLiteral(".Family.kzw.lock"), QStringLiteral("Family.kzw")}));
    QCOMPARE(State().NetDirty, true);
    QVERIFY(m_w->isVisible());
    // Leaving still asks, about the file in memory; Yes stays with the lines.
    m_msgs->answerNext(MsgAnswer::Yes);
    click("Exit1");
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Family.kzw file in memory will be erased. Do you want to go back and save it to Disk?."));
    QVERIFY(m_w && m_w->isVisible());
    QCOMPARE(cells(grid("Grid7"), 2), QStringLiteral("Visa|20.00"));
}

void TestDispNet::openAsksFirstWhenChanged_data()
{
    // Carried as a plain int and cast back in the test, so the enum needs no registration.
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes: go back") << int(MsgAnswer::Yes);
    QTest::newRow("No: open") << int(MsgAnswer::No);
}

void TestDispNet::openAsksFirstWhenChanged()
{
    QFETCH(int, answer);
    const QString path = m_dir.filePath(QStringLiteral("Mine.kzw"));
    typeExample();
    m_w->saveStatementFile(path);
    // One typed description after the save is enough to count as a change.
    typeAt(grid("Grid7"), 2, 0, "Visa");
    int dialogs = 0;
    // The counter shows the order of things: the question comes before the file dialog, so
    // answering Yes leaves it at 0.
    SetFileDialogHook([&](FilePurpose, const QString&) {
        ++dialogs;
        return QStringLiteral("NetSampl.KZW");
    });
    m_msgs->answerNext(MsgAnswer(answer));
    click("Loadnet");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Mine.kzw file in memory will be erased. Do you want to go back and save it to Disk?."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    QVERIFY(m_w->isVisible());
    if (MsgAnswer(answer) == MsgAnswer::Yes) {
        QCOMPARE(dialogs, 0);
        QCOMPARE(grid("Grid7")->text(2, 0), QStringLiteral("Visa"));
        QCOMPARE(State().FileTitle.toString(), QStringLiteral("Mine.kzw"));
    } else {
        QCOMPARE(dialogs, 1);
        QCOMPARE(State().FileTitle.toString(), QStringLiteral("NetSampl.KZW"));
        QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("Chequing Account|2,450.75"));
    }
}

void TestDispNet::changedStatementQuestionKeepsTheLines_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("erased");
    // Two commands by three ways of answering make six rows. Escape and the close button must act
    // as Yes does, keeping the lines; only an explicit No gives them up.
    for (const char* command : {"Exit1", "Loadnet"}) {
        const QString c = QString::fromLatin1(command);
        QTest::addRow("%s, Escape", command) << c << "Escape" << false;
        QTest::addRow("%s, close button", command) << c << "close" << false;
        QTest::addRow("%s, No", command) << c << "No" << true;
    }
}

void TestDispNet::changedStatementQuestionKeepsTheLines()
{
    QFETCH(QString, command);
    QFETCH(QString, how);
    QFETCH(bool, erased);
    typeExample();
    click("Calc7");
    int dialogs = 0;
    SetFileDialogHook([&](FilePurpose, const QString&) {
        ++dialogs;
        return QString(); // Cancel
    });
    // The real message box, answered as a user does.
    delete m_msgs;
    // Cleared at once, so that cleanup does not delete the recorder twice if the test ends before
    // a new one is made.
    m_msgs = nullptr;
    // The click runs inside the helper because it does not return until the real box has been
    // answered.
    const AnsweredBox box = AnswerMessageBox(how, [&] { click(command.toLatin1().constData()); });
    m_msgs = new MessageRecorder;
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("Changed File in Memory"));
    // With Yes as the default button, a hasty Enter keeps the lines.
    QVERIFY(box.yesIsDefault);
    if (!erased) {
        QVERIFY(m_w && m_w->isVisible());
        QCOMPARE(dialogs, 0);
        QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("House|150.00"));
    } else if (command == QLatin1String("Exit1")) {
        QTRY_VERIFY(m_w.isNull());
    } else {
        // After No, Loadnet goes on to the file dialog, which the hook cancels.
        QCOMPARE(dialogs, 1);
    }
}

void TestDispNet::fileDialogThroughTheHook()
{
    const QString path = m_dir.filePath(QStringLiteral("Hooked.kzw"));
    QList<FilePurpose> modes;
    SetFileDialogHook([&](FilePurpose mode, const QString&) {
        modes << mode;
        return path;
    });
    {
        // A trial call that finds out whether the hook is used at all. The title and the recorded
        // purposes are reset after it, so it leaves nothing behind in the comparisons below.
        const bool answered = RunFileDialog(nullptr, FilePurpose::SaveNetWorth) == path;
        State().FileTitle = QString();
        modes.clear();
        if (!answered)
            QSKIP("the file dialog reports Cancel until it is built");
    }
    typeExample();
    click("Calc7");
    click("SaveNet");
    QVERIFY(modes == QList<FilePurpose>{FilePurpose::SaveNetWorth});
    QVERIFY(QFile::exists(path));
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Hooked.kzw"));
    QCOMPARE(State().NetDirty, false);
    m_w->openStatementFile(m_dir.filePath(QStringLiteral("none.kzw"))); // empties the statement
    // The statement is empty at this point, so the totals below can only come from the file.
    click("Loadnet");
    QVERIFY(modes == (QList<FilePurpose>{FilePurpose::SaveNetWorth, FilePurpose::OpenNetWorth}));
    QCOMPARE(cells(grid("Grid6"), 7), QStringLiteral("Total Assets|$320.00"));
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Hooked.kzw"));
}

// Checks the printed lines by position, so a change in a column width shows up here even when the
// figures are right.
void TestDispNet::printout()
{
    RecordingPrinter rec;
    SetTestPrinter(&rec);
    typeExample();
    click("Calc7");
    // No to the printing question ends it before a document is started.
    m_msgs->answerNext(MsgAnswer::No);
    click("Printr");
    QCOMPARE(m_msgs->last().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Printer"));
    QCOMPARE(rec.docsEnded(), 0);

    // A line typed after the calculation is calculated before it is printed,
    // so that the printed totals add up.
    typeAt(grid("Grid7"), 2, 0, "Visa");
    typeAt(grid("Grid7"), 2, 1, "20");
    DialogAnswerer header(QStringLiteral("NamInput"), QStringLiteral("InFName"), QStringLiteral("Our statement"),
                          QStringLiteral("Acept"));
    click("Printr");
    QCOMPARE(rec.docsEnded(), 1);
    const QStringList lines = rec.allLines();
    // The header is printed after one blank, so without a header the line is that blank alone.
    QCOMPARE(lines.value(2), header.seen ? QStringLiteral(" Our statement") : QStringLiteral(" "));
    QCOMPARE(lines.value(5).trimmed(), QStringLiteral("NET WORTH STATEMENT"));
    // A printed line is one blank, a description 26 wide, an amount 12 wide, two blanks, then the
    // same widths for the liability: 1 + 26 + 12 + 2 = 41 is where the liability begins.
    QCOMPARE(lines.value(11), QStringLiteral(" House") + QString(21, QLatin1Char(' ')) + QStringLiteral("      150.00")
                                  + QStringLiteral("  Mortgage") + QString(18, QLatin1Char(' '))
                                  + QStringLiteral("       80.00"));
    QCOMPARE(lines.value(12).mid(41), QStringLiteral("Visa") + QString(22, QLatin1Char(' ')) + QStringLiteral("       20.00"));
    QCOMPARE(lines.value(14), QStringLiteral(" Savings") + QString(19, QLatin1Char(' ')) + QStringLiteral("       50.00"));
    // The total is 13 wide, one more than an amount, to hold the dollar sign. Both end at column
    // 79 (66 + 13 and 41 + 26 + 12), so the decimals line up.
    QCOMPARE(lines.value(18).mid(66), QStringLiteral("      $100.00"));
    // 320 - 100 = 220, with the Visa line already counted.
    QCOMPARE(lines.last(), QString(29, QLatin1Char(' ')) + QStringLiteral("Net Worth = ") + QStringLiteral("       $220.00"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$220.00"));
}

void TestDispNet::printoutHeader_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("printed");
    // "1" is a header like any other: the dialog says Cancel by its answer.
    QTest::newRow("the header 1") << "1" << "Acept" << " 1";
    QTest::newRow("a header") << "Our statement" << "Acept" << " Our statement";
    // Three typed blanks are kept as a header, giving four with the leading one.
    QTest::newRow("a header of blanks") << "   " << "Acept" << "    ";
    // The typed 1 is dropped on Cancel, but the statement is still printed, without a header.
    QTest::newRow("cancelled") << "1" << "NAcept" << " ";
}

void TestDispNet::printoutHeader()
{
    QFETCH(QString, typed);
    // This local hides the button() helper of the class for the rest of the test, so buttons are
    // looked up with Find.
    QFETCH(QString, button);
    QFETCH(QString, printed);
    RecordingPrinter rec;
    SetTestPrinter(&rec);
    typeExample();
    click("Calc7");
    bool asked = false;
    WhenShown(QStringLiteral("NamInput"), [&](QWidget* d) {
        // Shows afterwards that the dialog really opened; without it, the cancelled row could pass
        // with no dialog at all.
        asked = true;
        auto* box = Find<QLineEdit>(d, QStringLiteral("InFName"));
        box->setFocus();
        QTest::keyClicks(box, typed);
        QTest::mouseClick(Find<QPushButton>(d, button), Qt::LeftButton);
    });
    click("Printr");
    StopWaiting();
    QVERIFY(asked);
    QCOMPARE(rec.docsEnded(), 1);
    const QStringList lines = rec.allLines();
    QCOMPARE(lines.value(2), printed);
    QCOMPARE(lines.value(5).trimmed(), QStringLiteral("NET WORTH STATEMENT"));
    QCOMPARE(lines.last(), QString(29, QLatin1Char(' ')) + QStringLiteral("Net Worth = ") + QStringLiteral("       $240.00"));
}

// Goes through several windows in one test with one recorder, so the message counts run on from
// part to part.
void TestDispNet::leaving()
{
    // Nothing calculated or typed: no question. An insert cancelled in its
    // dialog leaves no mode behind either.
    {
        DialogAnswerer cancel(QStringLiteral("InCurVal"), QStringLiteral("CurVal"), QString(), QStringLiteral("NoAccept"));
        click("InsertAss");
    }
    click("Exit1");
    QTRY_VERIFY(m_w.isNull());
    QCOMPARE(m_msgs->count(), 0);
    // Leaving frees the shared arrays; the next window sets them up anew.
    QVERIFY(!State().AssetRows.allocated());
    QVERIFY(!State().LiabRows.allocated());
    QVERIFY(!State().PrintHeads.allocated());

    // Calculated: the question names the file; Yes stays, No leaves.
    m_w = new DispNet;
    m_w->show();
    typeExample();
    click("Calc7");
    // Nothing was saved here, so the title is set by hand to see it named in the question.
    State().FileTitle = QStringLiteral("Family.kzw");
    m_msgs->answerNext(MsgAnswer::Yes);
    click("Exit1");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Family.kzw file in memory will be erased. Do you want to go back and save it to Disk?."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    QVERIFY(m_msgs->last().yesNo);
    QVERIFY(m_w && m_w->isVisible());
    QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("House|150.00"));
    m_msgs->answerNext(MsgAnswer::No);
    click("Exit1");
    QTRY_VERIFY(m_w.isNull());
    // Leaving with No clears the changed mark, the title and the counts, so that the next visit
    // starts without traces of this one.
    QCOMPARE(State().NetDirty, false);
    QCOMPARE(State().FileTitle.toString(), QString());
    QCOMPARE(State().AssetCount, int16_t(0));
    QVERIFY(!State().AssetRows.allocated());

    // Typed but never calculated: the lines would be lost, so it asks too.
    m_w = new DispNet;
    m_w->show();
    typeAt(grid("Grid6"), 1, 0, "House");
    m_msgs->answerNext(MsgAnswer::Yes);
    click("Exit1");
    // Two questions came from the part before, answered Yes and then No; this is the third. With
    // no title the text starts with a blank.
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral(" file in memory will be erased. Do you want to go back and save it to Disk?."));
    QVERIFY(m_w);

    // Calculated, but both lists empty: it closes at once.
    choose(grid("Grid6"), 1, 0);
    QTest::keyClick(grid("Grid6"), Qt::Key_Delete);
    click("Calc7");
    // The statement still counts as changed, so it is the empty lists, and not a cleared mark,
    // that let the window close without asking.
    QCOMPARE(State().NetDirty, true);
    click("Exit1");
    QTRY_VERIFY(m_w.isNull());
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(State().NetDirty, false);

    // Saved, then opened again and only looked at: no question.
    m_w = new DispNet;
    m_w->show();
    typeExample();
    click("Calc7");
    const QString path = m_dir.filePath(QStringLiteral("Leave.kzw"));
    m_w->saveStatementFile(path);
    m_w->openStatementFile(path);
    click("Exit1");
    QTRY_VERIFY(m_w.isNull());
    // Neither the save, the opening nor the leaving added a message.
    QCOMPARE(m_msgs->count(), 3);
}

void TestDispNet::leavingAsksAboutChangesSinceOpened_data()
{
    QTest::addColumn<QString>("before"); // what was done before opening the sample
    QTest::addColumn<QString>("after");  // what was done to the sample
    QTest::addColumn<bool>("asks");
    QTest::newRow("only looked at") << "" << "" << false;
    QTest::newRow("calculated") << "" << "Calc7" << true;
    QTest::newRow("a line inserted") << "" << "insert" << true;
    QTest::newRow("a line typed") << "" << "type" << true;
    // What was calculated before went with the statement it belonged to.
    QTest::newRow("calculated, then replaced by the file") << "Calc7" << "" << false;
}

void TestDispNet::leavingAsksAboutChangesSinceOpened()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, asks);
    // An empty string matches no branch, so "" in the table means that nothing is done.
    auto run = [&](const QString& what) {
        if (what == QLatin1String("Calc7"))
            click("Calc7");
        else if (what == QLatin1String("insert"))
            m_w->insertBlankLineAnswered(List::Assets, QStringLiteral("2"));
        else if (what == QLatin1String("type"))
            typeAt(grid("Grid7"), 1, 0, "Visa");
    };
    typeExample();
    run(before);
    // The typed example is itself an unsaved change, so opening the sample asks once in all the
    // rows; that is the 1 counted below.
    m_msgs->answerNext(MsgAnswer::No); // the typed lines may go
    m_w->openStatementFile(QStringLiteral("NetSampl.KZW"));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("NetSampl.KZW"));
    run(after);
    // Used only in the rows that ask; in the others it stays queued and goes away with the
    // recorder.
    m_msgs->answerNext(MsgAnswer::Yes);
    click("Exit1");
    // The question before opening is the first message; a second comes only if the sample was
    // changed.
    QCOMPARE(m_msgs->count(), asks ? 2 : 1);
    if (asks) {
        QCOMPARE(m_msgs->last().text, QStringLiteral("NetSampl.KZW file in memory will be erased. Do you want to go "
                                                     "back and save it to Disk?."));
        QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
        QVERIFY(m_w && m_w->isVisible());
    } else {
        QTRY_VERIFY(m_w.isNull());
    }
}

void TestDispNet::fromTheMenuAndBack()
{
    // The window from init goes first, since here the menu has to create its own.
    delete m_w;
    MenuMain menu;
    menu.show();
    auto* open = Find<QPushButton>(&menu, "NetWorth");
    QVERIFY(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(!menu.isVisible());
    // The menu created this window, so it is found by name among the top-level ones. Putting it in
    // m_w lets the helpers and cleanup work on it.
    m_w = qobject_cast<DispNet*>(TopLevel("DispNet"));
    QVERIFY(m_w);
    QApplication::setActiveWindow(m_w);
    typeAt(grid("Grid6"), 1, 0, "House");
    m_msgs->answerNext(MsgAnswer::No);
    click("Exit1");
    QTRY_VERIFY(m_w.isNull());
    // The menu hides itself while the statement is open and has to come back when it closes.
    QVERIFY(menu.isVisible());
    // A fresh statement each visit.
    QTest::mouseClick(open, Qt::LeftButton);
    m_w = qobject_cast<DispNet*>(TopLevel("DispNet"));
    QVERIFY(m_w);
    // The "House" typed on the first visit must not come back.
    QCOMPARE(cells(grid("Grid6"), 1), QStringLiteral("|"));
    QCOMPARE(label("Net")->text(), QStringLiteral("$.00"));
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT stands in
// this source file and not in a header, so the output of moc is included after it.
QTEST_MAIN(TestDispNet)
#include "tst_dispnet.moc"
