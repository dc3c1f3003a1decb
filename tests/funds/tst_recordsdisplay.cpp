/*
 * Tests the records display of the fund book at two levels. The lower tests call
 * RecordsView::ShowRecords and ShowFundValue and compare the returned rows, the totals in
 * SharedState and the text kept for printing. The upper ones drive the real windows: the FunChose
 * chooser, the Table1 grid and the InCurVal price dialog. Dialogs block their caller, so an answer
 * is registered with DisplayBook::WhenShown before the call or click that opens one. Shared state
 * is global, so init() rebuilds it and cleanup() removes the windows.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "DisplayBook.h"
#include "TestSupport.h"
#include "common/Dates.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "funds/FunChose.h"
#include "funds/FundScreens.h"
#include "common/InCurVal.h"
#include "funds/RecordsDisplayCalc.h"
#include "funds/FundTableScreen.h"

using DisplayBook::Amt;

// Slots ending in _data supply the rows for the slot of the same name without the suffix; Qt Test
// runs that slot once for each row, with init() and cleanup() around every run. A new test has to
// be declared among the private slots to be found.
class TestRecordsDisplay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneFundRecordsAndTotals();
    void allRecords();
    void averageCost_data();
    void averageCost();
    void gridRows_data();
    void gridRows();
    void dateKeptAsText();

    void fundValue_data();
    void fundValue();
    void fundValueCannotCalculate();

    void chooserPicksAFund();
    void chooserAllRecordsAndEnter();
    void chooserCancel();
    void bookWithoutRecords();
    void table1RecordsLayout();
    void table1AllRecordsHidesTheButton();
    void currentValueButtonWithInCurVal();
    void currentValueCancelledAndFailed();
    void priceBeyondTheRange_data();
    void priceBeyondTheRange();
    void exitBackToTheFundMenu();
    void currentValueLayoutAndChart();

    void inCurValLabels();
    void inCurValTyping();

private:
    // Here a fund is its number counted from 1, and 31 stands for All Records.
    FundTableScreen* openDisplay(int fund);
    QStringList row(int r) const;
    // Expected dates are built with ShortDate instead of being written out, so the comparisons do
    // not fix one date format.
    static QString date(int y, int m, int d) { return ShortDate(QDate(y, m, d)); }
    // Only registers the answer; call it before the click that opens the price dialog.
    void answerPrice(const QString& typed);

    QWidget* m_menu = nullptr;
    // A QPointer turns null when the screen is destroyed. That lets cleanup() delete it after a
    // test has already done so, and lets the exit test wait for the screen to disappear.
    QPointer<FundTableScreen> m_table;
    // New for each run, so message counts start from zero.
    MessageRecorder* m_msgs = nullptr;
};

void TestRecordsDisplay::init()
{
    // The state is reset before the sample book is filled in, because both work on the same global
    // data. The sample has three funds and eight records, three of them in fund 1.
    FreshState();
    DisplayBook::Fill();
    m_msgs = new MessageRecorder;
    m_menu = new QWidget;
    m_menu->setObjectName(QStringLiteral("FundMenu"));
    m_menu->show();
}

void TestRecordsDisplay::cleanup()
{
    DisplayBook::StopWaiting();
    // Deleting a null pointer does nothing, so tests that never opened a table, or closed it
    // themselves, need no special case.
    delete m_table;
    // Catches a table that was opened but never stored in m_table, as when a check fails and
    // leaves the test early. Left alive, it could be found by name in the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Table1"))
            delete w;
    delete m_menu;
    delete m_msgs;
    m_msgs = nullptr;
}

// Reads a whole grid row, one string per column, with row 0 being the headings. In the records
// layout that gives eight strings, so a blank row is compared with QStringList(8, QString()); a
// null QString equals an empty one.
QStringList TestRecordsDisplay::row(int r) const
{
    Grid* g = Find<Grid>(m_table, QStringLiteral("Grid5"));
    QStringList l;
    for (int c = 0; c < g->cols(); ++c)
        l << g->text(r, c);
    return l;
}

// The records display as the fund menu opens it, the chooser answered.
FundTableScreen* TestRecordsDisplay::openDisplay(int fund)
{
    // Registered before OpenRecordsDisplay, which does not return until the chooser has been
    // answered. The fund number is captured by value, so the handler does not depend on this
    // function's variables.
    DisplayBook::WhenShown(QStringLiteral("FunChose"), [fund](QWidget* d) {
        if (fund == 31) {
            QTest::mouseClick(Find<QPushButton>(d, "AllRec"), Qt::LeftButton);
            return;
        }
        auto* list = Find<QListWidget>(d, "Fund");
        // List rows count from 0 and funds from 1, so fund 3 is picked at row 2.
        list->setCurrentRow(fund - 1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    OpenRecordsDisplay(m_menu);
    // The cast gives null if no table came up, which is why callers wrap openDisplay in QVERIFY.
    m_table = qobject_cast<FundTableScreen*>(TopLevel(QStringLiteral("Table1")));
    return m_table;
}

void TestRecordsDisplay::answerPrice(const QString& typed)
{
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [typed](QWidget* d) {
        auto* box = Find<QLineEdit>(d, "CurVal");
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return); // moves to OK
        // The focus widget is looked up only now, after the first Return has moved the focus away
        // from the edit box; this second Return presses the button.
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
}

void TestRecordsDisplay::oneFundRecordsAndTotals()
{
    // The sums can be followed by hand: shares 10 + 5 - 5 = 10, fees 5 + 2 = 7, book value 105 + 0
    // - 58 = 47, average 47 / 10 = 4.70. The purchase books 10 x 10 plus the fee of 5, the sale 5
    // x 12 less the fee of 2, and dividend shares add no book value.
    State().SelFund = 1;
    const RecordsView::Fill f = RecordsView::ShowRecords();
    // With n records, f.rows holds n record rows, a blank, the totals, a blank and the average
    // line: 3 + 4 = 7. Headings are not included, so f.rows[i] appears in grid row i + 1.
    QCOMPARE(f.shown, 3);
    QCOMPARE(f.gridRows, 25);
    QCOMPARE(f.rows.size(), 7);
    QCOMPARE(f.rows[0], (QStringList{"Bought  ", date(1996, 1, 15), "10.0000", "10.0000", "5.00", ".00", ".00",
                                     "105.00"}));
    QCOMPARE(f.rows[1], (QStringList{"Div. Shares", date(1996, 3, 1), "20.0000", "5.0000", ".00", "100.00", ".00",
                                     ".00"}));
    QCOMPARE(f.rows[2], (QStringList{"Sold    ", date(1996, 6, 30), "12.0000", "-5.0000", "2.00", ".00", ".00",
                                     "-58.00"}));
    QVERIFY(f.rows[3].isEmpty());
    QCOMPARE(f.rows[4], (QStringList{"Total:", "", "", "10.0000", "$7.00", "$100.00", "$.00", "$47.00"}));
    QVERIFY(f.rows[5].isEmpty());
    QCOMPARE(f.rows[6], (QStringList{"Average per", "share cost = ", "$4.7000"}));
    const SharedState& s = State();
    QCOMPARE(s.GrandTotal, Amt(4.7));
    // Totals are stored at second index 31 even when a single fund is shown. First index 0 holds
    // the shares, 1 the book value, 2 the book value of the purchases alone (105, without the
    // sale's -58) and 4 the fees.
    QCOMPARE(s.FundTotals(0, 31), Amt(10));
    QCOMPARE(s.FundTotals(1, 31), Amt(47));
    QCOMPARE(s.FundTotals(2, 31), Amt(105));
    QCOMPARE(s.FundTotals(4, 31), Amt(7));
    // The grid row of the average line, n + 4 with the headings as row 0. The value block is
    // placed relative to it.
    QCOMPARE(s.CurIdx, int16_t(7));
    QCOMPARE(s.TableFlag, true);
}

void TestRecordsDisplay::allRecords()
{
    State().SelFund = 31;
    // A recognizable amount at first index 3, checked again below: ShowRecords fills its
    // neighbours and must not reset this one.
    State().FundTotals(3, 31) = Amt(1460); // left alone
    const RecordsView::Fill f = RecordsView::ShowRecords();
    QCOMPARE(f.shown, 8);
    QCOMPARE(f.rows[1], (QStringList{"Bought  ", date(1996, 2, 1), "2.5000", "40.0000", ".00", ".00", ".00", "100.00"}));
    QCOMPARE(f.rows[4], (QStringList{"Cash Div.", date(1996, 4, 1), ".0000", ".0000", ".00", ".00", "100.00",
                                     "-100.00"}));
    QCOMPARE(f.rows[6], (QStringList{"Fee Cash", date(1996, 7, 1), ".0000", ".0000", "25.00", ".00", ".00", "25.00"}));
    // A fee taken in units lowers the share count and enters the dividend shares column as a
    // negative amount, 1 x 50 = -50, leaving the book value alone. That is why the column totals
    // 100 - 50 = 50.
    QCOMPARE(f.rows[7], (QStringList{"Unit Fee", date(1996, 8, 1), "50.0000", "-1.0000", ".00", "-50.00", ".00",
                                     ".00"}));
    QCOMPARE(f.rows[9], (QStringList{"Total:", "", "", "69.0000", "$42.00", "$50.00", "$100.00", "$1,082.00"}));
    // 1,082 / 69 = 15.6812, rounded to four places.
    QCOMPARE(f.rows[11], (QStringList{"Average per", "share cost = ", "$15.6812"}));
    QCOMPARE(State().FundTotals(3, 31), Amt(1460));
    QCOMPARE(State().CurIdx, int16_t(12));
}

void TestRecordsDisplay::averageCost_data()
{
    QTest::addColumn<QVector<QStringList>>("records"); // code, price, shares, commission, cash, book
    QTest::addColumn<QString>("average");

    QTest::newRow("one purchase") << QVector<QStringList>{{"B", "10", "100", "50", "0", "1050"}} << "$10.5000";
    // No shares are left and the book value is 100 - 120 = -20. The average is given as zero, with
    // no division by the zero shares.
    QTest::newRow("all sold at a profit")
        << QVector<QStringList>{{"B", "10", "10", "0", "0", "100"}, {"S", "12", "-10", "0", "0", "-120"}}
        << "$.0000";
    // Five shares remain, but the book value is 100 - 150 = -50. A plain division would give -10 a
    // share; the average shown stops at zero.
    QTest::newRow("sales above cost, shares left")
        << QVector<QStringList>{{"B", "10", "10", "0", "0", "100"}, {"S", "30", "-5", "0", "0", "-150"}}
        << "$.0000";
    QTest::newRow("dividend shares only") << QVector<QStringList>{{"D", "20", "5", "0", "0", "0"}} << "$.0000";
    QTest::newRow("a third") << QVector<QStringList>{{"B", "1", "3", "0", "0", "1"}} << "$.3333";
}

void TestRecordsDisplay::averageCost()
{
    QFETCH(QVector<QStringList>, records);
    QFETCH(QString, average);
    // CreateTables replaces the sample book with an empty one, so the fund added next becomes
    // number 1.
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Only"));
    for (const QStringList& r : records)
        DisplayBook::AddRecord(1, r[0], QDate(1996, 1, 1), r[1].toDouble(), r[2].toDouble(), r[3].toDouble(),
                               r[4].toDouble(), r[5].toDouble());
    State().SelFund = 1;
    const RecordsView::Fill f = RecordsView::ShowRecords();
    // The average line comes last and its amount is the third cell, after the two halves of the
    // label.
    QCOMPARE(f.rows.last()[2], average);
}

// The grid has n + 11 rows but never fewer than 25. 14 records give exactly 25, 15 give 26 and 20
// give 31, so the rows 14 and 15 test both sides of the change.
void TestRecordsDisplay::gridRows_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0 << 25;
    QTest::newRow("13") << 13 << 25;
    QTest::newRow("14") << 14 << 25;
    QTest::newRow("15") << 15 << 26;
    QTest::newRow("20") << 20 << 31;
}

void TestRecordsDisplay::gridRows()
{
    QFETCH(int, records);
    QFETCH(int, rows);
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Many"));
    DisplayBook::AddFund(QStringLiteral("Other"));
    for (int k = 0; k < records; ++k)
        DisplayBook::AddRecord(1, "B", QDate(1996, 1, 1).addDays(k), 1, 1, 0, 0, 1);
    // Belongs to the other fund and must not be counted; if it were, the totals would move down a
    // row and the check on "Total:" would fail.
    DisplayBook::AddRecord(2, "B", QDate(1997, 1, 1), 1, 1, 0, 0, 1);
    State().SelFund = 1;
    const RecordsView::Fill f = RecordsView::ShowRecords();
    QCOMPARE(f.gridRows, rows);
    QCOMPARE(f.rows[records + 1][0], QStringLiteral("Total:"));
    // The value block (rows n + 6 .. n + 9) fits below the totals.
    QVERIFY(records + 9 < f.gridRows);
}

void TestRecordsDisplay::dateKeptAsText()
{
    SharedState& s = State();
    // First index is the record number from 1, second index 1 the date. Record 3 is the second
    // record of fund 1, so its text is expected in f.rows[1]. Text that is no date must come
    // through unchanged.
    s.RecTags(1, 1) = ShortDate(QDate(1996, 1, 15));
    s.RecTags(1, 3) = QStringLiteral("not a date");
    s.SelFund = 1;
    const RecordsView::Fill f = RecordsView::ShowRecords();
    QCOMPARE(f.rows[0][1], date(1996, 1, 15));
    QCOMPARE(f.rows[1][1], QStringLiteral("not a date"));
}

void TestRecordsDisplay::fundValue_data()
{
    QTest::addColumn<QVector<QStringList>>("records");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("printed");

    // 100 x 12 = 1,200; less the book value 1,050 that is a gain of 150, and 150 / 1,050 = 14.29%.
    // The printed price has four decimals where the grid has two, and the printed figures are
    // right-aligned in widths of 14, 24, 22 and 19.
    QTest::newRow("purchase") << QVector<QStringList>{{"B", "10", "100", "50", "0", "1050"}} << "12"
                              << QStringList{"$12.00", "$1,200.00", "$150.00", "14.29%"}
                              << "      $12.0000               $1,200.00               $150.00             14.29%";
    QTest::newRow("loss") << QVector<QStringList>{{"B", "10", "100", "50", "0", "1050"}} << "9.5"
                          << QStringList{"$9.50", "$950.00", "$-100.00", "-9.52%"}
                          << "       $9.5000                 $950.00              $-100.00             -9.52%";
    // With no shares left the typed 15 is ignored and price and value show as zero. The gain is
    // what the sales brought beyond the purchases, 117.50 - 105 = 12.50. The book value is
    // negative here, so the percent is taken of the 105 bought: 11.90%.
    QTest::newRow("all sold at a profit")
        << QVector<QStringList>{{"B", "10", "10", "5", "0", "105"}, {"S", "12", "-10", "2.5", "0", "-117.5"}} << "15"
        << QStringList{"$.00", "$.00", "$12.50", "11.90%"}
        << "        $.0000                    $.00                $12.50             11.90%";
    // Reading stops at the second point, so the price is 11.2: value 1,120, gain 120 on a book
    // value of 1,000.
    QTest::newRow("text after the number") << QVector<QStringList>{{"B", "10", "100", "0", "0", "1000"}} << "11.2.5"
                                           << QStringList{"$11.20", "$1,120.00", "$120.00", "12.00%"}
                                           << "      $11.2000               $1,120.00               $120.00             12.00%";
}

void TestRecordsDisplay::fundValue()
{
    QFETCH(QVector<QStringList>, records);
    QFETCH(QString, typed);
    QFETCH(QStringList, figures);
    QFETCH(QString, printed);
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Only"));
    for (const QStringList& r : records)
        DisplayBook::AddRecord(1, r[0], QDate(1996, 1, 1), r[1].toDouble(), r[2].toDouble(), r[3].toDouble(),
                               r[4].toDouble(), r[5].toDouble());
    State().SelFund = 1;
    // Must run before ShowFundValue, which is handed only the typed price and relies on the totals
    // of the fund last shown.
    RecordsView::ShowRecords();
    const RecordsView::FundValue v = RecordsView::ShowFundValue(typed);
    QVERIFY(v.computed);
    QCOMPARE(v.rows.size(), 4);
    QCOMPARE(v.rows[0], (QStringList{"Current   ", "Total      ", "Gain or   ", "Gain or   "}));
    QCOMPARE(v.rows[1], (QStringList{"Price   ", "Value    ", "Loss $   ", "Loss %   "}));
    QCOMPARE(v.rows[2], (QStringList{"___________", "___________", "__________", "__________"}));
    QCOMPARE(v.rows[3], figures);
    const QString block = State().PrintHeads(1);
    QCOMPARE(block, QStringLiteral("\r\n\r\n\r\n Current Price                   Value                Gain $            "
                                   "Gain %\r\n ")
                        + QString(77, QLatin1Char('_')) + QStringLiteral("\r\n\r\n") + printed
                        + QStringLiteral("\r\n"));
}

void TestRecordsDisplay::fundValueCannotCalculate()
{
    // Dividend shares only: book value 0; a price of 0 leaves nothing to divide by.
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Only"));
    DisplayBook::AddRecord(1, "D", QDate(1996, 1, 1), 20, 5, 0, 0, 0);
    State().SelFund = 1;
    RecordsView::ShowRecords();
    // Old text is put in first, so the check below proves that a failed calculation clears the
    // print block and does not just leave it empty.
    State().PrintHeads(1) = QStringLiteral("old block");
    const RecordsView::FundValue v = RecordsView::ShowFundValue(QStringLiteral("0"));
    QVERIFY(!v.computed);
    QCOMPARE(State().PrintHeads(1), QString());
    // Nor is there a base for the percent at any other price.
    QVERIFY(!RecordsView::ShowFundValue(QStringLiteral("4")).computed);
    // With a purchase beside them the figures are calculated.
    DisplayBook::AddRecord(1, "B", QDate(1996, 2, 1), 10, 5, 0, 0, 50);
    // The totals have to be summed again after a record is added. The book value is then 50, which
    // gives the percent a base.
    RecordsView::ShowRecords();
    QVERIFY(RecordsView::ShowFundValue(QStringLiteral("4")).computed);
}

void TestRecordsDisplay::chooserPicksAFund()
{
    bool checked = false;
    DisplayBook::WhenShown(QStringLiteral("FunChose"), [&](QWidget* d) {
        checked = true;
        QCOMPARE(d->windowTitle(), QStringLiteral("Select Fund to Display"));
        QVERIFY(static_cast<QDialog*>(d)->isModal());
        auto* list = Find<QListWidget>(d, "Fund");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("Income Trust"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Find<QLabel>(d, "Label2")->text(),
                 QStringLiteral(" Double click a Fund name to show its     records or All Records for complete list."));
        QCOMPARE(Find<QPushButton>(d, "AllRec")->text(), QStringLiteral("&All Records"));
        QCOMPARE(Find<QPushButton>(d, "Command2")->text(), QStringLiteral("&Cancel"));
        list->setCurrentRow(1);
        // Mouse events of an item view are handled by its viewport, so the clicks go there, at the
        // centre of the item in viewport coordinates.
        const QPoint at = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    OpenRecordsDisplay(m_menu);
    // The checks in the handler count only if the chooser really appeared.
    QVERIFY(checked);
    QCOMPARE(State().SelFund, int16_t(2));
    QVERIFY(!m_menu->isVisible());
    m_table = qobject_cast<FundTableScreen*>(TopLevel(QStringLiteral("Table1")));
    QVERIFY(m_table);
    QCOMPARE(m_table->windowTitle(), QStringLiteral("Acme Corp"));
    QCOMPARE(row(1)[0], QStringLiteral("Bought  "));
    QCOMPARE(row(2)[0], QStringLiteral("Fee Cash"));
    // Fund 2 has two records, so its totals are in grid row 4: 100 for the purchase plus the cash
    // fee of 25.
    QCOMPARE(row(4)[7], QStringLiteral("$125.00"));
}

void TestRecordsDisplay::chooserAllRecordsAndEnter()
{
    QVERIFY(openDisplay(31));
    QCOMPARE(State().SelFund, int16_t(31));
    QCOMPARE(m_table->windowTitle(), QStringLiteral("All Records"));
    // The first table is removed before the next is opened, so the lookup by name can only find
    // the new one.
    delete m_table;
    QVERIFY(openDisplay(3));
    QCOMPARE(State().SelFund, int16_t(3));
    QCOMPARE(m_table->windowTitle(), QStringLiteral("Income Trust"));
}

void TestRecordsDisplay::chooserCancel()
{
    for (const char* how : {"button", "escape"}) {
        const QString way = QString::fromLatin1(how);
        DisplayBook::WhenShown(QStringLiteral("FunChose"), [way](QWidget* d) {
            if (way == QLatin1String("button"))
                QTest::mouseClick(Find<QPushButton>(d, "Command2"), Qt::LeftButton);
            else
                QTest::keyClick(Find<QListWidget>(d, "Fund"), Qt::Key_Escape);
        });
        // Starts from a chosen fund, so the 0 expected afterwards shows that cancelling resets the
        // selection.
        State().SelFund = 2;
        OpenRecordsDisplay(m_menu);
        QCOMPARE(State().SelFund, int16_t(0));
        QVERIFY(m_menu->isVisible());
        QVERIFY(!TopLevel(QStringLiteral("Table1")));
        QVERIFY(!TopLevel(QStringLiteral("FunChose")));
    }
}

void TestRecordsDisplay::bookWithoutRecords()
{
    // Every record and fund deleted: the chooser lists nothing, "All
    // Records" shows a table with only its totals.
    DisplayBook::CreateTables();
    // Starts at -1 so that an empty list, 0, differs from a chooser that never appeared.
    int listed = -1;
    DisplayBook::WhenShown(QStringLiteral("FunChose"), [&listed](QWidget* d) {
        listed = Find<QListWidget>(d, "Fund")->count();
        QTest::mouseClick(Find<QPushButton>(d, "AllRec"), Qt::LeftButton);
    });
    OpenRecordsDisplay(m_menu);
    QCOMPARE(listed, 0);
    m_table = qobject_cast<FundTableScreen*>(TopLevel(QStringLiteral("Table1")));
    QVERIFY(m_table);
    QCOMPARE(Find<Grid>(m_table, QStringLiteral("Grid5"))->rows(), 25);
    QCOMPARE(row(1), QStringList(8, QString()));
    QCOMPARE(row(2), (QStringList{"Total:", "", "", ".0000", "$.00", "$.00", "$.00", "$.00"}));
    QCOMPARE(row(4), (QStringList{"Average per", "share cost = ", "$.0000", "", "", "", "", ""}));
}

void TestRecordsDisplay::table1RecordsLayout()
{
    QVERIFY(openDisplay(1));
    Grid* g = Find<Grid>(m_table, QStringLiteral("Grid5"));
    QCOMPARE(g->cols(), 8);
    QCOMPARE(g->rows(), 25);
    QCOMPARE(row(0), (QStringList{"Type of Transaction", "Date of Transaction", "Price of Each Share",
                                  "Number of Shares", "Commission or Fees", "Div. Shares Value", "Cash Dividend",
                                  "   Book    Value"}));
    QCOMPARE(row(1), (QStringList{"Bought  ", date(1996, 1, 15), "10.0000", "10.0000", "5.00", ".00", ".00",
                                  "105.00"}));
    QCOMPARE(row(5), (QStringList{"Total:", "", "", "10.0000", "$7.00", "$100.00", "$.00", "$47.00"}));
    QCOMPARE(row(7), (QStringList{"Average per", "share cost = ", "$4.7000", "", "", "", "", ""}));
    QCOMPARE(row(8), QStringList(8, QString()));
    auto* graph = Find<QPushButton>(m_table, "DrwGraph");
    QCOMPARE(graph->text(), QStringLiteral("&Current Value"));
    QVERIFY(graph->isVisible());
    QCOMPARE(m_table->focusWidget(), graph);
    QCOMPARE(Find<QPushButton>(m_table, "ExitBut")->text(), QStringLiteral("E&xit to Menu"));
    QCOMPARE(Find<QPushButton>(m_table, "Printr")->text(), QStringLiteral("To &Printer"));
    // The mask drops the vertical alignment flags, leaving only the horizontal part to compare.
    QCOMPARE(g->item(1, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    QCOMPARE(g->item(1, 7)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    QVERIFY(State().PrintHeads.inBounds(3));
    QCOMPARE(State().PrintHeads(1), QString());
}

void TestRecordsDisplay::table1AllRecordsHidesTheButton()
{
    // A single current price makes no sense for several funds together, so the button is hidden.
    // With eight records the totals are in grid row 10 and the average in row 12.
    QVERIFY(openDisplay(31));
    QVERIFY(!Find<QPushButton>(m_table, "DrwGraph")->isVisible());
    QCOMPARE(row(10)[0], QStringLiteral("Total:"));
    QCOMPARE(row(12)[2], QStringLiteral("$15.6812"));
}

void TestRecordsDisplay::currentValueButtonWithInCurVal()
{
    QVERIFY(openDisplay(1));
    // The dialog asks for the price, not for a line to insert.
    QString asked;
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [&asked](QWidget* d) {
        asked = Find<QLabel>(d, "Label1")->text();
        auto* box = Find<QLineEdit>(d, "CurVal");
        QTest::keyClicks(box, "20");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("   Current Price per         Share"));
    // Average line at row 7: the value block in rows 9..12, columns 2..5.
    QCOMPARE(row(9), (QStringList{"", "", "Current   ", "Total      ", "Gain or   ", "Gain or   ", "", ""}));
    QCOMPARE(row(10)[4], QStringLiteral("Loss $   "));
    // 10 shares x 20 = 200, less the book value 47 = 153, and 153 / 47 = 325.53%. With a positive
    // book value the percent is based on it, not on the 105 of purchases.
    QCOMPARE(row(12), (QStringList{"", "", "$20.00", "$200.00", "$153.00", "325.53%", "", ""}));
    QVERIFY(State().PrintHeads(1).contains(QStringLiteral("$200.00")));
    // Again with another price: the same rows are overwritten.
    answerPrice(QStringLiteral("4.5"));
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    // 10 x 4.50 = 45, less 47 = -2, or -4.26%. The blank row 13 below shows that the second block
    // replaced the first and was not added under it.
    QCOMPARE(row(12), (QStringList{"", "", "$4.50", "$45.00", "$-2.00", "-4.26%", "", ""}));
    QCOMPARE(row(13), QStringList(8, QString()));
}

void TestRecordsDisplay::currentValueCancelledAndFailed()
{
    QVERIFY(openDisplay(1));
    answerPrice(QStringLiteral("20"));
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    const QString block = State().PrintHeads(1);
    // Cancelling after typing must leave both the grid and the print block as the price of 20 made
    // them, without a message.
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [](QWidget* d) {
        QTest::keyClicks(Find<QLineEdit>(d, "CurVal"), "7");
        QTest::mouseClick(Find<QPushButton>(d, "NoAccept"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    QCOMPARE(row(12)[2], QStringLiteral("$20.00"));
    QCOMPARE(State().PrintHeads(1), block);
    QCOMPARE(m_msgs->count(), 0);
    delete m_table;

    // A fund of dividend shares only, valued at 0: nothing to divide by.
    DisplayBook::AddFund(QStringLiteral("Gift"));
    // The sample book ends at fund 3, so the new fund is number 4.
    DisplayBook::AddRecord(4, "D", QDate(1997, 1, 1), 20, 5, 0, 0, 0);
    QVERIFY(openDisplay(4));
    answerPrice(QStringLiteral("0"));
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Cannot calculate."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Error"));
    // With one record the average line is in grid row 5 and the block would fill rows 7 to 10, so
    // row 10 is where the figures would have appeared.
    QCOMPARE(row(10)[2], QString());
    QCOMPARE(State().PrintHeads(1), QString());
}

void TestRecordsDisplay::priceBeyondTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shownPrice");
    // Refused rows expect $20.00 because the test enters 20 first and that block has to survive.
    // The 400 nines are beyond even the range of a double.
    QTest::newRow("2e34") << "2" + QString(34, QLatin1Char('0')) << true << "$20.00";
    QTest::newRow("10^15") << "1" + QString(15, QLatin1Char('0')) << true << "$20.00";
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << true << "$20.00";
    // The largest a typed price reaches (922337203685477.5807 reads as a
    // double just above it) is a price like any other, shown as a double is,
    // to 15 significant digits.
    QTest::newRow("largest") << "922337203685477.5" << false << "$922,337,203,685,478.00";
}

// A price beyond what an amount holds cannot be calculated with: the value
// block shown before stays on the grid, and no block is left to print.
void TestRecordsDisplay::priceBeyondTheRange()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, shownPrice);
    QVERIFY(openDisplay(1));
    answerPrice(QStringLiteral("20"));
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    QCOMPARE(row(12), (QStringList{"", "", "$20.00", "$200.00", "$153.00", "325.53%", "", ""}));
    answerPrice(typed);
    QTest::mouseClick(Find<QPushButton>(m_table, "DrwGraph"), Qt::LeftButton);
    QCOMPARE(row(12)[2], shownPrice);
    if (!refused) {
        QCOMPARE(m_msgs->count(), 0);
        QVERIFY(State().PrintHeads(1).contains(QStringLiteral("$922,337,203,685,478.0000")));
        return;
    }
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Cannot calculate."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Error"));
    QCOMPARE(row(12), (QStringList{"", "", "$20.00", "$200.00", "$153.00", "325.53%", "", ""}));
    QCOMPARE(State().PrintHeads(1), QString());
}

void TestRecordsDisplay::exitBackToTheFundMenu()
{
    QVERIFY(openDisplay(1));
    // Raised by hand so that its reset on exit can be seen.
    State().PriceFlag = true;
    QTest::mouseClick(Find<QPushButton>(m_table, "ExitBut"), Qt::LeftButton);
    // The screen may be destroyed only once the event loop runs, so the check is repeated until
    // the QPointer turns null or the time runs out.
    QTRY_VERIFY(!m_table);
    const SharedState& s = State();
    QCOMPARE(s.PriceFlag, false);
    QCOMPARE(s.TableFlag, false);
    QCOMPARE(s.SelFund, int16_t(0));
    QVERIFY(!s.PrintHeads.allocated());
    QVERIFY(!s.PrintTitles.allocated());
    // The book itself stays.
    QCOMPARE(s.RecCount, int16_t(8));
    QCOMPARE(s.NameTable(0, 1), QStringLiteral("Growth Fund"));
}

void TestRecordsDisplay::currentValueLayoutAndChart()
{
    // Built directly, without ShowRecords, the same class comes up in its other layout: seven
    // columns, two rows and a button that leads to the graph. Keeping it in m_table leaves the
    // deletion to cleanup().
    m_table = new FundTableScreen;
    m_table->show();
    Grid* g = Find<Grid>(m_table, QStringLiteral("Grid5"));
    QCOMPARE(g->cols(), 7);
    QCOMPARE(g->rows(), 2);
    QCOMPARE(g->headingView()->rowHeight(0), Ui::Tw(570));
    QVERIFY(g->columnWidth(0) > g->columnWidth(1) + Ui::Tw(1000));
    auto* graph = Find<QPushButton>(m_table, "DrwGraph");
    QCOMPARE(graph->text(), QStringLiteral("&Show Graph"));
    // Set to a different origin first, so the click has to be what changes it to the fund book.
    State().ChartSource = ChartOrigin::MortgageLoan;
    QTest::mouseClick(graph, Qt::LeftButton);
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    QVERIFY(!TopLevel(QStringLiteral("InCurVal")));
}

void TestRecordsDisplay::inCurValLabels()
{
    struct Case {
        // Without a line number the dialog asks for a price; with one it asks whether to insert a
        // line there.
        std::optional<int> line;
        QString label;
    };
    const QList<Case> cases = {
        {std::nullopt, QStringLiteral("   Current Price per         Share")},
        {5, QStringLiteral("   Insert a blank line       at line number 5 ?")},
        {12, QStringLiteral("   Insert a blank line       at line number 12 ?")},
    };
    for (const Case& c : cases) {
        InCurVal d(nullptr, c.line);
        QCOMPARE(d.windowTitle(), QStringLiteral("Input "));
        QCOMPARE(Find<QLabel>(&d, "Label1")->text(), c.label);
        QCOMPARE(Find<QLineEdit>(&d, "CurVal")->text(), QString());
        QCOMPARE(Find<QPushButton>(&d, "Accept")->text(), QStringLiteral("&OK"));
        QCOMPARE(Find<QPushButton>(&d, "NoAccept")->text(), QStringLiteral("&Cancel"));
    }
}

void TestRecordsDisplay::inCurValTyping()
{
    BeepCounter beeps;
    bool shown = false;
    // Capturing locals by reference works here because ShowInCurVal returns only after the dialog
    // has closed.
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [&](QWidget* d) {
        shown = true;
        QVERIFY(static_cast<QDialog*>(d)->isModal());
        auto* box = Find<QLineEdit>(d, "CurVal");
        QCOMPARE(d->focusWidget(), box);
        // The letter is refused with a beep. Backspace then turns 12.5 into "12.", the minus is
        // refused with the second beep, and the 7 gives 12.7.
        QTest::keyClicks(box, "1a2.5");
        QCOMPARE(box->text(), QStringLiteral("12.5"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "-7");
        QCOMPARE(box->text(), QStringLiteral("12.7"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), Find<QPushButton>(d, "Accept"));
        QVERIFY(d->isVisible()); // Enter in the box only moves on
        QTest::mouseClick(Find<QPushButton>(d, "Accept"), Qt::LeftButton);
    });
    const std::optional<QString> typed = ShowInCurVal(m_menu);
    QVERIFY(shown);
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(typed, std::optional<QString>(QStringLiteral("12.7")));
    QVERIFY(!TopLevel(QStringLiteral("InCurVal")));

    // Escape cancels.
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [](QWidget* d) {
        QTest::keyClicks(Find<QLineEdit>(d, "CurVal"), "3");
        QTest::keyClick(Find<QLineEdit>(d, "CurVal"), Qt::Key_Escape);
    });
    // Tests whether there is an answer at all, not whether its text is empty: cancelling drops the
    // typed 3 and returns no value.
    QVERIFY(!ShowInCurVal(m_menu));

    // OK with nothing typed answers the empty text.
    DisplayBook::WhenShown(QStringLiteral("InCurVal"), [](QWidget* d) {
        QTest::mouseClick(Find<QPushButton>(d, "Accept"), Qt::LeftButton);
    });
    // An accepted empty box is still an answer, so callers must tell an empty text from a missing
    // one.
    QCOMPARE(ShowInCurVal(m_menu), std::optional<QString>(QString()));
}

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc include has to
// follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRecordsDisplay)
#include "tst_recordsdisplay.moc"
