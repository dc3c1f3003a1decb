// The performance screen as the user works it: from the fund menu's button
// (through the price screen when prices are missing), the valuation date,
// the table, its help, chart, printout and CSV, and the keyboard.
#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "DisplayBook.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartScreen.h"
#include "common/Dates.h"
#include "common/Grid.h"
#include "common/GridExport.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "common/Ui.h"
#include "funds/CurrValue.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/Performance.h"
#include "funds/PerformanceScreen.h"

namespace {

// The object name under which TopLevel finds the performance window. Tests use it both to fetch
// the window and to prove that it is absent.
const QString PerfName = QStringLiteral("PerfTable");
// Lies after the sample book's last record, 3 November 1995, so it is accepted as a valuation
// date. The yearly returns the tests expect, such as 31.18% for the first fund, hold for this day.
const QDate SampleDate(1995, 12, 31);
using Performance::NoRate;

// Presses a button by its object name with a real mouse event, then lets pending events run so
// that windows opened or closed by the click can settle. A failed QVERIFY2 in here returns from
// this helper alone, and the calling test runs on.
void Click(QWidget* root, const char* name)
{
    auto* b = Find<QPushButton>(root, QString::fromLatin1(name));
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// Collects the texts as displayed, with thousands separators, dollar and per cent signs, so the
// result can be compared with literal strings. Row 0 holds the headings.
QStringList GridRow(const Grid* g, int r)
{
    QStringList l;
    for (int c = 0; c < g->cols(); ++c)
        l << g->text(r, c);
    return l;
}

// The access key of a caption ("E&xit" -> "Alt+X"), or an empty text.
QString AccessKey(const QString& caption)
{
    // A caption without an ampersand has no mnemonic and yields an empty text, which callers must
    // treat as no key rather than as a key shared by several buttons.
    return QKeySequence::mnemonic(caption).toString();
}

} // namespace

// Qt Test runs these slots in the order of declaration, with init and cleanup around each test and
// each data row, so no test may count on what another left behind. A typical test loads the sample
// book, sets the prices, opens the screen through the menu button and then works it with mouse and
// keys.
class TestPerformanceScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuButton();
    void noRecordsInMemory();
    void emptyFundIsRefused();
    void missingPricesOpenThePriceScreenFirst();
    void pricesPresentOpenTheTableAtOnce();
    void layout();
    void valuationDateChecks_data();
    void valuationDateChecks();
    void editingTheDateDiscardsTheTable();
    void gridPrintoutAndCsvAgree();
    void chartOfTheReturns();
    void helpExplainsEveryColumn();
    void currentPricesComeBackWithTheDate();
    void exitReturnsToTheMenu();
    void keyboard();
    void escapeLeaves_data();
    void escapeLeaves();

private:
    // The sample book in memory, as opened from the fund menu.
    void loadSample();
    void allPrices(double p);
    // Gives whatever window the menu button led to, or null; the caller checks which one it is.
    QWidget* openFromMenu();
    // Null when no performance window exists. Call it again after the window has been closed and
    // reopened, since an earlier pointer then refers to the old one.
    PerformanceScreen* screen() { return qobject_cast<PerformanceScreen*>(TopLevel(PerfName)); }
    void typeDate(PerformanceScreen* s, const QString& text);

    // Becomes null by itself if the menu is destroyed during a test, so the delete in cleanup
    // cannot hit it twice.
    QPointer<FundMenu> m_menu;
    // Owned by the fixture: created in init and deleted in cleanup. It records the messages that
    // the screens raise and supplies the answers to questions.
    MessageRecorder* m_msgs = nullptr;
    // SetTestPrinter is handed the address of this member, so it has to be withdrawn in cleanup
    // before the next init assigns a new value.
    RecordingPrinter m_rec;
};

// The shared state is reset before the menu is built, so the menu starts with no book loaded. The
// menu is made the active window because focus and access keys work only in an active window.
void TestPerformanceScreen::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
    QApplication::setActiveWindow(m_menu);
    m_rec = RecordingPrinter();
}

// Also runs after a test that failed halfway, so it must cope with any window still open. The
// hooks go first, because the CSV hook refers to local variables of a test that has already
// returned.
void TestPerformanceScreen::cleanup()
{
    StopWaiting();
    SetTestPrinter(nullptr);
    SetCsvFileDialogHook(nullptr);
    DeleteOpenCharts();
    // Deleting one window can delete others in the list that are its children. The guarded
    // pointers turn null in that case, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_menu)
            windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    // The menu goes after the other windows and the recorder last, so the recorder is still there
    // while the windows are being destroyed.
    delete m_menu;
    delete m_msgs;
    m_msgs = nullptr;
    QApplication::processEvents();
}

// If the file cannot be read, QVERIFY leaves this function and marks the test as failed, but the
// caller continues with an empty book.
void TestPerformanceScreen::loadSample()
{
    QVERIFY(ReadFundBook(QFINDTESTDATA("../../data/Dtasampl.KZS")));
    ShowBookInfo();
}

// Row 2 of FundTotals holds the current price of each fund, and funds count from 1. Funds added
// after this call get no price from it, which several tests rely on.
void TestPerformanceScreen::allPrices(double p)
{
    for (int i = 1; i <= State().RowCount; ++i)
        State().FundTotals(2, i) = Currency::fromDouble(p);
}

QWidget* TestPerformanceScreen::openFromMenu()
{
    Click(m_menu, "Performance");
    // A modal window comes first, so that an unexpected dialog is returned and fails the caller's
    // check of name or type instead of going unnoticed.
    QWidget* w = QApplication::activeModalWidget();
    if (w)
        return w;
    // With prices for all held shares the performance screen is up; otherwise the price screen
    // should be. Null means that neither opened.
    return TopLevel(PerfName) ? TopLevel(PerfName) : TopLevel(QStringLiteral("CurrValue"));
}

// Replaces the old text through key events, as setText would not act like a user's typing, and
// ends with Return, which calculates the table for the new date.
void TestPerformanceScreen::typeDate(PerformanceScreen* s, const QString& text)
{
    auto* box = Find<QLineEdit>(s, "ValDate");
    FocusOn(box);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestPerformanceScreen::menuButton()
{
    auto* b = Find<QPushButton>(m_menu, "Performance");
    QVERIFY(b);
    QCOMPARE(b->text(), QStringLiteral("&Performance"));
    // The position is given in twips and converted by Ui::TwRect, the same way the expected value
    // for the screen's size is built further down.
    QCOMPARE(b->geometry(), Ui::TwRect(135, 4590, 2715, 450));
    // Cyan like the menu's other buttons, and below every one of them.
    QCOMPARE(b->palette().color(QPalette::Button), Ui::Cyan());
    for (QPushButton* other : m_menu->findChildren<QPushButton*>())
        if (other != b) {
            QVERIFY2(!other->geometry().intersects(b->geometry()), qPrintable(other->objectName()));
            // Buttons without a caption have no access key to clash with and are passed over.
            if (!other->text().isEmpty())
                QVERIFY2(AccessKey(other->text()) != AccessKey(b->text()), qPrintable(other->objectName()));
        }
    // QRect::bottom is the last row of pixels inside the button, so the strict comparison means
    // that button and label do not share a row.
    QVERIFY(b->geometry().bottom() < Find<QLabel>(m_menu, "Label1")->geometry().top());
}

void TestPerformanceScreen::noRecordsInMemory()
{
    // No book, and a book whose records were all deleted: the count says.
    Click(m_menu, "Performance");
    // The click must end in one message and nothing else: the menu stays visible and no table
    // window is created.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records in Memory"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(m_menu->isVisible());
    QVERIFY(!TopLevel(PerfName));
    // The keyboard too.
    FocusOn(Find<QWidget>(m_menu, "Help7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // An access key presses the button through animateClick, which emits the click a moment later.
    // The count therefore has to be waited for.
    QTRY_COMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records in Memory"));
}

void TestPerformanceScreen::emptyFundIsRefused()
{
    loadSample();
    allPrices(20);
    // The four sample funds have prices, but the new one has no records. The message must come
    // before either screen opens, even though this fund has no price either.
    DisplayBook::AddFund(QStringLiteral("New Fund"));
    Click(m_menu, "Performance");
    QCOMPARE(m_msgs->count(), 1);
    QVERIFY(m_msgs->last().text.startsWith(QStringLiteral("You have Added a Fund Name")));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(m_menu->isVisible());
    QVERIFY(!TopLevel(PerfName));
    QVERIFY(!TopLevel(QStringLiteral("CurrValue")));
}

void TestPerformanceScreen::missingPricesOpenThePriceScreenFirst()
{
    loadSample();
    // No call to allPrices here: the sample book arrives without prices, so the button has to lead
    // to the price screen.
    QWidget* prices = openFromMenu();
    QVERIFY(prices);
    QCOMPARE(prices->objectName(), QStringLiteral("CurrValue"));
    QVERIFY(!m_menu->isVisible());
    // The prices typed as a user types them; Calculate opens the table, not
    // the current value display.
    auto* g = Find<Grid>(prices, "Grid8");
    // One row for each of the four sample funds, with the price in column 1. The click selects the
    // cell that the typed digits then go into.
    for (int row = 1; row <= 4; ++row) {
        FocusOn(g);
        const QRect r = g->visualRect(g->model()->index(row, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::keyClicks(g, "20");
    }
    Click(prices, "CurValOK");
    QTRY_VERIFY(!TopLevel(QStringLiteral("CurrValue")));
    // Table1 is the current value display, which must stay closed when the price screen was
    // reached by way of the performance button.
    QVERIFY(!TopLevel(QStringLiteral("Table1")));
    PerformanceScreen* s = screen();
    QVERIFY(s);
    QCOMPARE(m_msgs->count(), 0);
    // The flag must not stay raised once the prices are in, or it would carry over into later use
    // of the price screen.
    QVERIFY(!State().PriceFlag);
    QCOMPARE(Find<QLineEdit>(s, "ValDate")->text(), ShortDate(QDate::currentDate()));
    QCOMPARE(s->grid()->text(1, 0), QStringLiteral("Blue Ridge Growth Fund"));
    // The fund holds 519.4 shares, and 519.4 x 20 = 10,388.00.
    QCOMPARE(s->grid()->text(1, 3), QStringLiteral("10,388.00"));
    QCOMPARE(s->grid()->text(7, 0), QStringLiteral("Total:"));
}

void TestPerformanceScreen::pricesPresentOpenTheTableAtOnce()
{
    loadSample();
    allPrices(20);
    QWidget* w = openFromMenu();
    QVERIFY(w);
    QCOMPARE(w->objectName(), PerfName);
    QVERIFY(!TopLevel(QStringLiteral("CurrValue")));
    QVERIFY(!m_menu->isVisible());
    // The table is calculated on opening, without a press of Calculate.
    QVERIFY(qobject_cast<PerformanceScreen*>(w)->table().has_value());
    // One price gone (a fund still holding shares): the prices are asked for again.
    Click(w, "ExitBut");
    QTRY_VERIFY(!TopLevel(PerfName));
    // Clears the price of the third fund, which still holds shares, while the other three keep
    // theirs. One gap is enough to bring the price screen back.
    State().FundTotals(2, 3) = Currency();
    QWidget* prices = openFromMenu();
    QVERIFY(prices);
    QCOMPARE(prices->objectName(), QStringLiteral("CurrValue"));
}

void TestPerformanceScreen::layout()
{
    loadSample();
    allPrices(20);
    // Funds whose returns say in words why they have none, one with a long name.
    DisplayBook::AddFund(QStringLiteral("Harbor Light Utilities Inc"));
    // Bought and sold on the same day, so no time passes over which a yearly return could be
    // worked out. The sale brings the shares to zero, which is why the missing price does not send
    // the menu to the price screen.
    DisplayBook::AddRecord(5, "B", QDate(1995, 5, 1), 10, 100, 0, 0, 1000);
    DisplayBook::AddRecord(5, "S", QDate(1995, 5, 1), 11, -100, 0, 0, -1100);
    DisplayBook::AddFund(QStringLiteral("Fees Only"));
    // A fee of 25 puts money in but buys no shares, so there is nothing of value to set against
    // it.
    DisplayBook::AddRecord(6, "F", QDate(1995, 5, 1), 0, 0, 25, 0, 25);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Performance of all Funds"));
    QCOMPARE(s->size(), QSize(Ui::Tw(9480), Ui::Tw(6360)));
    QCOMPARE(s->palette().color(QPalette::Window), Ui::Blue());
    const QList<QPair<const char*, const char*>> buttons = {
        {"Calc", "&Calculate"},       {"ExitBut", "E&xit to Menu"}, {"Prices", "Current P&rices"},
        {"DrwGraph", "&Show Graph"},  {"Printr", "To &Printer"},    {"Help10", "&Help"}};
    QList<QWidget*> controls;
    for (const auto& [name, caption] : buttons) {
        auto* b = Find<QPushButton>(s, QString::fromLatin1(name));
        QVERIFY2(b, name);
        QCOMPARE(b->text(), QString::fromLatin1(caption));
        QCOMPARE(b->palette().color(QPalette::Button), Ui::Cyan());
        // Every caption fits its button.
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove('&')) < b->width() - 8, name);
        controls << b;
    }
    auto* date = Find<QLineEdit>(s, "ValDate");
    QCOMPARE(date->accessibleName(), QStringLiteral("Valuation date"));
    controls << date << s->grid() << Find<QLabel>(s, "Label1") << Find<QLabel>(s, "Label2");
    // Nothing overlaps, and everything lies inside the window.
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY(s->rect().contains(controls[i]->geometry()));
        // Starting at i + 1 tests each pair once: ten controls give 45 pairs.
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + " " + controls[j]->objectName()));
    }
    // Headings, and every text of the table shown whole without scrolling sideways.
    QCOMPARE(GridRow(s->grid(), 0), Performance::Headings());
    QCOMPARE(s->grid()->text(5, 6), QStringLiteral("n/a: all on one day"));
    QCOMPARE(s->grid()->text(6, 7), QStringLiteral("n/a: nothing back yet"));
    s->grid()->fitColumnsToContent();
    // After the columns are fitted to their texts, their sum must still be within the viewport.
    // This is what the long fund name and the worded returns above put to the test.
    int width = 0;
    for (int c = 0; c < s->grid()->cols(); ++c)
        width += s->grid()->columnWidth(c);
    QVERIFY2(width <= s->grid()->viewport()->width(), qPrintable(QString::number(width)));
    QVERIFY(!s->grid()->horizontalScrollBar()->isVisible());
    // The earliest date allowed is that of the last record in the book. The records added above
    // are from May 1995 and do not move it.
    QCOMPARE(Find<QLabel>(s, "Label2")->text(),
             QStringLiteral(" At the current prices; not before ") + ShortDate(QDate(1995, 11, 3)) + " ");
}

// The rows sit on both sides of the limit: the day of the last record is accepted and the day
// before it refused. The last row is a text that cannot be read as a date at all.
void TestPerformanceScreen::valuationDateChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: the table is shown
    QTest::newRow("the last record's date") << ShortDate(QDate(1995, 11, 3)) << "";
    QTest::newRow("later") << ShortDate(SampleDate) << "";
    QTest::newRow("before the last record")
        << ShortDate(QDate(1995, 11, 2))
        << "The valuation date cannot be before the date of the last record, " + ShortDate(QDate(1995, 11, 3))
               + ". Type that date or a later one.";
    QTest::newRow("no date") << "tomorrow"
                             << "Type the valuation date as a date, for example " + ShortDate(QDate::currentDate())
                                    + ".";
}

void TestPerformanceScreen::valuationDateChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    typeDate(s, typed);
    if (message.isEmpty()) {
        QCOMPARE(m_msgs->count(), 0);
        QVERIFY(s->table().has_value());
        // The date is read back with the same short format that produced the typed text, so the
        // test does not depend on the system's date format.
        QCOMPARE(s->table()->valuationDate, ReadShortDate(typed));
        QCOMPARE(s->grid()->text(1, 3), QStringLiteral("10,388.00"));
        return;
    }
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, message);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Performance of all Funds"));
    // No table is left standing for a date it does not belong to.
    QVERIFY(!s->table().has_value());
    QCOMPARE(s->grid()->text(1, 0), QString());
    // Without a table both buttons must answer with a message, and the chart window Form1 must not
    // appear.
    Click(s, "Printr");
    QCOMPARE(m_msgs->last().text, QStringLiteral("No data to print. Calculate."));
    Click(s, "DrwGraph");
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Data to work with. Calculate."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Advisory"));
    QVERIFY(!TopLevel(QStringLiteral("Form1")));
}

void TestPerformanceScreen::editingTheDateDiscardsTheTable()
{
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s && s->table().has_value());
    auto* box = Find<QLineEdit>(s, "ValDate");
    FocusOn(box);
    box->selectAll();
    QTest::keyClicks(box, ShortDate(SampleDate));
    // Typing alone has discarded the table; neither Return nor Calculate has been pressed yet.
    // Otherwise figures for the old date would stand beside a new one.
    QVERIFY(!s->table().has_value());
    QCOMPARE(s->grid()->text(1, 3), QString());
    Click(s, "Calc");
    QVERIFY(s->table().has_value());
    QCOMPARE(s->table()->valuationDate, SampleDate);
    QCOMPARE(s->grid()->text(1, 6), QStringLiteral("31.18%"));
}

// The figures of the grid, the printout and the CSV file are one and the same.
void TestPerformanceScreen::gridPrintoutAndCsvAgree()
{
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    typeDate(s, ShortDate(SampleDate));
    const Grid* g = s->grid();
    // Gain is current value plus money taken out, less money put in: 10,388 - 6,750 = 3,638, and
    // 3,638 / 6,750 = 53.90%.
    QCOMPARE(GridRow(g, 1), (QStringList{"Blue Ridge Growth Fund", "6,750.00", ".00", "10,388.00", "3,638.00",
                                         "53.90%", "31.18%", "30.87%"}));
    QCOMPARE(GridRow(g, 4), (QStringList{"Prairie Income Fund", "4,900.00", ".00", "10,535.00", "5,635.00",
                                         "115.00%", "62.16%", "62.16%"}));
    // The total row with money taken out: 30,923 + 3,305 - 22,880 = 11,348, which is 49.60% of
    // 22,880. The last column holds words, as the time-weighted return is given per fund.
    QCOMPARE(GridRow(g, 7), (QStringList{"Total:", "$22,880.00", "$3,305.00", "$30,923.00", "$11,348.00", "49.60%",
                                         "33.42%", "n/a: per fund only"}));
    // Headings in row 0, the four funds in rows 1 to 4 and the total in row 7; rows 5 and 6 lie
    // between them and do not reach the CSV file.
    QCOMPARE(g->rows(), 8);

    // The printout, through its button, with a header.
    SetTestPrinter(&m_rec);
    // The handler for the header dialog and the Yes below must both be in place before the click,
    // because the printout asks for them while the click is being handled.
    WhenShown(QStringLiteral("NamInput"), [](QWidget* d) {
        auto* box = Find<QLineEdit>(d, "InFName");
        box->setFocus();
        QTest::keyClicks(box, "Our funds");
        QTest::mouseClick(Find<QPushButton>(d, "Acept"), Qt::LeftButton);
    });
    m_msgs->answerNext(MsgAnswer::Yes);
    Click(s, "Printr");
    QCOMPARE(m_msgs->seen().first().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(m_rec.docsEnded(), 1);
    const QStringList lines = m_rec.allLines();
    QCOMPARE(lines[1], QStringLiteral(" Our funds"));

    // The CSV file, through the grid's own export.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("perf.csv"));
    QString proposed;
    // Takes the place of the file dialog: it notes the proposed name and returns the path in the
    // temporary directory. It captures locals by reference, so cleanup removes it.
    SetCsvFileDialogHook([&](const QString& p) {
        proposed = p;
        return path;
    });
    QVERIFY(ExportGridCsv(*s->grid()));
    QCOMPARE(proposed, QStringLiteral("Performance of all Funds.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Lines end in CR LF; SkipEmptyParts drops the empty piece after the last one.
    const QStringList csv = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), 1 + 4 + 1);
    QCOMPARE(csv[0], QStringLiteral("\"Name of Fund/Company\",\"Money Put In\",\"Money Taken Out\",\"Current Value\","
                                    "\"Total Gain\",\"Gain % of Money In\",\"Money-Weighted Return a Year\","
                                    "\"Time-Weighted Return a Year\""));
    // Numbers are written without thousands commas, dollar or per cent signs, and .00 gains a
    // leading zero, while texts are quoted.
    QCOMPARE(csv[1], QStringLiteral("\"Blue Ridge Growth Fund\",6750.00,0.00,10388.00,3638.00,53.90,31.18,30.87"));
    QCOMPARE(csv[5], QStringLiteral("\"Total:\",22880.00,3305.00,30923.00,11348.00,49.60,33.42,\"n/a: per fund only\""));

    // Each grid row against its block of the printout and its CSV line.
    for (int r : {1, 2, 3, 4, 7}) {
        const QStringList row = GridRow(g, r);
        // indexOf with a regular expression has to match the whole line, hence the trailing
        // wildcard. A fund is found by its name line, which starts with one space.
        const int at = r == 7 ? int(lines.indexOf(QRegularExpression(" Total: .*"))) : int(lines.indexOf(" " + row[0]));
        QVERIFY2(at > 0, qPrintable(row[0]));
        // A fund takes three lines: name, amounts, returns. The total takes two, since its amounts
        // follow the word Total: on the same line.
        const QString amounts = r == 7 ? lines[at] : lines[at + 1];
        const QString returns = r == 7 ? lines[at + 1] : lines[at + 2];
        // For the total, the first piece after the split is the word Total: itself and is skipped,
        // leaving the five figures of columns 1 to 5.
        QCOMPARE(amounts.split(' ', Qt::SkipEmptyParts).mid(r == 7 ? 1 : 0), row.mid(1, 5));
        // The returns are cut out by position, not split at spaces, because a text such as n/a:
        // per fund only contains spaces. The first field covers 22 characters from 35, so the
        // second begins at 57.
        QCOMPARE(returns.mid(35, 22).trimmed(), row[6]);
        QCOMPARE(returns.mid(57).trimmed(), row[7]);
        const QString line = csv[r == 7 ? 5 : r];
        QStringList expected{'"' + row[0] + '"'};
        for (int c = 1; c < row.size(); ++c) {
            // PlainNumber gives an empty text for anything that is not a number, and such cells
            // are expected in quotes: $22,880.00 becomes 22880.00, but the n/a text stays as it
            // is.
            const QString plain = PlainNumber(row[c], QStringLiteral("$"));
            expected << (plain.isEmpty() ? '"' + row[c] + '"' : plain);
        }
        QCOMPARE(line, expected.join(','));
    }
}

void TestPerformanceScreen::chartOfTheReturns()
{
    // Growth Fund gains, Acme Corp loses: a bar below nothing.
    DisplayBook::Fill();
    allPrices(20);
    // A price of 1 instead of 20 turns the second fund into a loss, which gives the chart its
    // negative value.
    State().FundTotals(2, 2) = Currency::fromDouble(1);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    typeDate(s, ShortDate(QDate(1997, 1, 1)));
    QVERIFY(s->table().has_value());
    // A reference into the screen's own table. It stays usable because the chart merely hides the
    // screen and the date is not edited again.
    const Performance::Table& t = *s->table();
    Click(s, "DrwGraph");
    auto* form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    QVERIFY(form);
    QVERIFY(!s->isVisible());
    const ChartPoints& p = form->graph()->points();
    QCOMPARE(p.title, QStringLiteral("Money-Weighted Return a Year"));
    QCOMPARE(p.labels, (QStringList{"Growth Fund", "Acme Corp", "Income Trust"}));
    QCOMPARE(p.values.size(), 3);
    for (int k = 0; k < 3; ++k) {
        QVERIFY(t.funds[k].moneyWeighted.exists());
        // The table keeps a return as a fraction and the chart takes it in per cent, so 0.3118
        // would be charted as 31.18.
        QCOMPARE(p.values[k], Currency::fromDouble(t.funds[k].moneyWeighted.value * 100));
        // The bar's figure is the grid's, to its two decimals.
        QCOMPARE(Format(p.values[k].toDouble() / 100, QStringLiteral("#,,###.00%")), s->grid()->text(k + 1, 6));
    }
    QVERIFY(p.values[1] < Currency());
    QCOMPARE(form->graph()->shownKind(), int(Charts::Bars2D));
    QList<double> values;
    for (Currency v : p.values)
        values << v.toDouble();
    // The lower end of the axis must reach down to the loss, or its bar would be cut off.
    QVERIFY(Charts::NiceScale(values).lo <= p.values[1].toDouble());
    // 3D and back, the same points.
    Click(form, "ThreeDee");
    QCOMPARE(form->graph()->shownKind(), int(Charts::Bars3D));
    QVERIFY(Find<QPushButton>(form, "Sav2D")->isEnabled());
    Click(form, "Sav2D");
    QCOMPARE(form->graph()->shownKind(), int(Charts::Bars2D));
    QCOMPARE(form->graph()->points().values, p.values);
    // The chart's exit brings the table back as it was.
    Click(form, "ExitBut");
    // The chart window closes a little after the click, so its absence is waited for before the
    // table screen is checked.
    QTRY_VERIFY(!TopLevel(QStringLiteral("Form1")));
    QVERIFY(s->isVisible());
    QCOMPARE(s->grid()->text(2, 0), QStringLiteral("Acme Corp"));
}

void TestPerformanceScreen::helpExplainsEveryColumn()
{
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    auto* help = Find<QPushButton>(s, "Help10");
    Click(s, "Help10");
    auto* box = Find<QPlainTextEdit>(s, "TxtBox");
    QVERIFY(box->isVisible());
    QVERIFY(!s->grid()->isVisible());
    // The same button opens and closes the help, and its caption tells which of the two comes
    // next.
    QCOMPARE(help->text(), QStringLiteral("Close &Help"));
    QVERIFY(!Find<QPushButton>(s, "Printr")->isEnabled());
    QVERIFY(!Find<QPushButton>(s, "DrwGraph")->isEnabled());
    const QString text = box->toPlainText();
    // One sentence for each column, starting with its heading.
    for (const QString& heading : Performance::Headings().mid(1))
        QVERIFY2(text.contains("\n" + heading + ": "), qPrintable(heading));
    // Each reason for a missing return must appear in the help in the very words the grid uses,
    // followed by a dash and its explanation. A reason added to NoRate has to be added to this
    // list by hand.
    for (NoRate why : {NoRate::NothingBack, NoRate::NothingIn, NoRate::OneDay, NoRate::SeveralRates,
                       NoRate::NoneFits, NoRate::SharesBelowZero, NoRate::OutBeforeIn})
        QVERIFY2(text.contains(Performance::NoRateText(why) + " - "), qPrintable(Performance::NoRateText(why)));
    QVERIFY(text.contains(QStringLiteral("For DtaSampl enter 20.00")));
    // The text closes with the word End, set in by fifty spaces.
    QVERIFY(text.endsWith(QString(50, ' ') + "End"));
    // Its sample figures are the table's.
    QVERIFY(text.contains("$6,750.00 put in and is worth $10,388.00, a gain of 53.90%"));
    // Closed again: the table is still there.
    Click(s, "Help10");
    QVERIFY(!box->isVisible());
    QVERIFY(s->grid()->isVisible());
    QCOMPARE(s->grid()->text(1, 3), QStringLiteral("10,388.00"));
    QVERIFY(Find<QPushButton>(s, "Printr")->isEnabled());
    // The shared flag has to fall with the help text, as it outlives this screen.
    QVERIFY(!State().HelpShown);
}

void TestPerformanceScreen::currentPricesComeBackWithTheDate()
{
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    typeDate(s, ShortDate(SampleDate));
    Click(s, "Prices");
    QTRY_VERIFY(!TopLevel(PerfName));
    QWidget* prices = TopLevel(QStringLiteral("CurrValue"));
    QVERIFY(prices);
    // The prices typed before are there; the first fund's is retyped.
    auto* g = Find<Grid>(prices, "Grid8");
    QCOMPARE(g->text(1, 1), QStringLiteral("20.00"));
    FocusOn(g);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(g->model()->index(1, 1)).center());
    QTest::keyClicks(g, "25");
    Click(prices, "CurValOK");
    QTRY_VERIFY(TopLevel(PerfName));
    // The earlier performance window is gone and a new one was built, so the pointer has to be
    // fetched again.
    s = screen();
    QCOMPARE(Find<QLineEdit>(s, "ValDate")->text(), ShortDate(SampleDate));
    // The new price reached the table: 519.4 shares x 25 = 12,985.00. The date typed before the
    // detour was kept instead of falling back to today.
    QCOMPARE(s->grid()->text(1, 3), QStringLiteral("12,985.00"));
    QVERIFY(!m_menu->isVisible());
}

void TestPerformanceScreen::exitReturnsToTheMenu()
{
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    Click(s, "DrwGraph");
    LeaveChart(s);
    // Coming back from the chart does not yet change the chart source; leaving the performance
    // screen does, and hands it back to the fund book.
    QCOMPARE(State().ChartSource, ChartOrigin::Performance);
    Click(s, "ExitBut");
    QTRY_VERIFY(!TopLevel(PerfName));
    QVERIFY(m_menu->isVisible());
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    // The book and its prices are as they were.
    QCOMPARE(int(State().RecCount), 15);
    QCOMPARE(State().FundTotals(2, 4), Currency::fromInt(20));
}

void TestPerformanceScreen::keyboard()
{
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    QApplication::setActiveWindow(s);
    // The date box has the keyboard, its text ready to be typed over.
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(s, "ValDate"));
    // Tab goes round the screen in reading order.
    const QStringList order{"Calc", "PerfGrid", "ExitBut", "Prices", "DrwGraph", "Printr", "Help10", "ValDate"};
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // With the help shown its text takes the grid's place.
    Click(s, "Help10");
    FocusOn(Find<QWidget>(s, "Calc"));
    // Printr and DrwGraph are missing from this round because they are disabled while the help is
    // open, and Tab passes over disabled controls.
    for (const QString& next : QStringList{"TxtBox", "ExitBut", "Prices", "Help10", "ValDate"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    Click(s, "Help10");
    // No two controls share an access key, with the help shown or not.
    for (bool helpOpen : {false, true}) {
        // The first round runs with the help closed. The second leaves it open, which is why it is
        // closed again after the loop.
        if (helpOpen)
            Click(s, "Help10");
        QStringList keys;
        for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
            const QString k = AccessKey(b->text());
            if (k.isEmpty())
                continue;
            QVERIFY2(!keys.contains(k), qPrintable(b->text()));
            keys << k;
        }
        // All six buttons must have a key, including those disabled under the help; a caption that
        // lost its ampersand would otherwise be skipped unseen.
        QCOMPARE(keys.size(), 6);
    }
    // Alt+C calculates from the date box.
    Click(s, "Help10");
    auto* box = Find<QLineEdit>(s, "ValDate");
    FocusOn(box);
    box->selectAll();
    QTest::keyClicks(box, ShortDate(SampleDate));
    QVERIFY(!s->table().has_value());
    QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
    // The access key clicks the button with a short delay, so the table is waited for.
    QTRY_VERIFY(s->table().has_value());
    QCOMPARE(s->table()->valuationDate, SampleDate);
    // Enter does the same.
    typeDate(s, ShortDate(SampleDate.addDays(1)));
    QVERIFY(s->table().has_value());
    QCOMPARE(s->table()->valuationDate, SampleDate.addDays(1));
}

void TestPerformanceScreen::escapeLeaves_data()
{
    // Names the control that has the keyboard when Escape is pressed. Grid and text box receive
    // keys before the screen does, so each is tried; the text box needs the help opened first.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("help");
    QTest::newRow("date box") << "ValDate" << false;
    QTest::newRow("grid") << "PerfGrid" << false;
    QTest::newRow("help text") << "TxtBox" << true;
}

void TestPerformanceScreen::escapeLeaves()
{
    QFETCH(QString, focus);
    QFETCH(bool, help);
    loadSample();
    allPrices(20);
    auto* s = qobject_cast<PerformanceScreen*>(openFromMenu());
    QVERIFY(s);
    if (help)
        Click(s, "Help10");
    QWidget* f = Find<QWidget>(s, focus);
    FocusOn(f);
    // The key goes to whichever control really has the focus, as it would for a user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    // Leaving must not raise a question or a warning.
    QCOMPARE(m_msgs->count(), 0);
    QTRY_VERIFY(!TopLevel(PerfName));
    QVERIFY(m_menu->isVisible());
    // In the row with the help open, Escape closes the whole screen and not just the help, so the
    // flag must be lowered on this way out too.
    QVERIFY(!State().HelpShown);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestPerformanceScreen)
#include "tst_performancescreen.moc"
