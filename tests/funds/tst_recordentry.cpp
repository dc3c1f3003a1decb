/*
 * Drives the record entry window as a user would, with simulated clicks and keys, and checks what
 * it shows and what it stores. Before each test a fresh book of three funds and five records is
 * built in the shared state, and the window is opened from the fund menu. Helpers find widgets by
 * object name, type entries and answer dialogs. Results are read back from the boxes and labels,
 * from the tables in State(), and from recorders that count message boxes and beeps. Because the
 * state is shared, each test relies on init() for a known start.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "common/NamInput.h"
#include "TestSupport.h"

namespace {

// Shortens amounts in the tests: both the stored rows and the expected values are built from
// doubles such as 2.5 through the same conversion.
Currency C(double v)
{
    return Currency::fromDouble(v);
}

// Gives a date in the format of ShortDate, used both for typing into the date box and for the
// expected text, so the tests don't fix one spelling of a date.
QString D(int y, int m, int d)
{
    return ShortDate(QDate(y, m, d));
}

// Answers the next name dialog: types `text`, then OK (or Cancel).
void AnswerNamInput(const QString& text, bool ok = true, QString* label = nullptr)
{
    // The dialog blocks its caller, so the answer has to be queued before the click that opens it
    // and runs from the dialog's own event loop. The captures are copies because this function has
    // returned by then; whatever label points to must still exist when the dialog is answered.
    QTimer::singleShot(0, [=] {
        QWidget* dlg = QApplication::activeModalWidget();
        // With no such dialog open the answer lapses quietly. fundLimit() depends on this: it
        // queues a name, but the window refuses before asking for one.
        if (!dlg || dlg->objectName() != QLatin1String("NamInput"))
            return;
        // The label is read before the button is pressed, while the dialog is still open.
        if (label)
            *label = Find<QLabel>(dlg, "FName")->text();
        auto* box = Find<QLineEdit>(dlg, "InFName");
        QTest::keyClicks(box, text);
        // "Acept" is the object name of the OK button and "NAcept" that of Cancel; the lookup
        // needs these exact spellings.
        QTest::mouseClick(Find<QPushButton>(dlg, ok ? "Acept" : "NAcept"), Qt::LeftButton);
    });
}

// Each record as "fund code date price shares comm div book".
QStringList Records()
{
    // Reads straight from the shared tables, not from the window, so a test can tell what was
    // stored from what is merely shown.
    QStringList l;
    const SharedState& s = State();
    // Rows count from 1 up to and including RecCount, so row r lands at list index r - 1: the sale
    // in row 3 is Records().at(2).
    for (int r = 1; r <= s.RecCount; ++r) {
        QStringList f{QString::number(RecordFund(r)), s.RecTags(0, r).toString(),
                      RecordDate(r).toString(QStringLiteral("yyyy-MM-dd"))};
        // Value columns 1 to 5 are price, shares, commission, dividend and book value. The sale in
        // row 3 reads "1 S 1996-06-30 12 -5 2 0 -58", where 12 * -5 + 2 gives the last number.
        for (int c = 1; c < 6; ++c)
            f << PlainText(s.ValTable(c, r));
        l << f.join(QLatin1Char(' '));
    }
    return l;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestRecordEntry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test and every data row, so rows can't
    // affect one another through the book.
    void init();
    void cleanup();
    void opensInBrowseMode();
    void showsTheFundsFirstRecord();
    void stepsThroughOneFund();
    void addsEveryCode_data();
    void addsEveryCode();
    void rejectedEntries_data();
    void rejectedEntries();
    void wrongCodeLetter();
    void amountTypedBeforeTheCodeIsDropped();
    void enterMovesByCode();
    void enterWalksTheCodesBoxes_data();
    void enterWalksTheCodesBoxes();
    void correctsASale();
    void refusedCorrectionShowsTheStoredRecord();
    void deleteKeyEditIsReadAgain();
    void amountBeyondTheRange_data();
    void amountBeyondTheRange();
    void correctionBeyondTheRange();
    void nothingChosen_data();
    void nothingChosen();
    void noFundChangeDuringEntry();
    void fundWithoutRecordsStartsAdding();
    void recordLimit();
    void refusedAtTheLimitThenCorrected();
    void refusedAtTheLimitInAnEmptyFund();
    void fundsOfTheSameName();
    void createsFunds();
    void createFundWithoutTheNameTable();
    void createFundCancelled_data();
    void createFundCancelled();
    void fundLimit();
    void deletesARecordAndSortsTheBook();
    void deleteCancelled();
    void deletesTheLastRecordThenTheFund();
    void deletesOnlyTheRecordShown();
    void deletesOnlyTheEmptyFund();
    void stepsNowhereInAFundWithoutRecords();
    void exitKeepsTheBook();
    void flashEndsWithTheFileName();
    void nameDialog();

private:
    // Looks in the entry window only; the menu and the name dialog need Find with their own
    // parent. The result depends on the type as well as the name, which text() uses to find out
    // what kind of widget it has.
    template <typename T = QWidget>
    T* w(const char* name) { return Find<T>(m_entry, QString::fromLatin1(name)); }
    // Tries line edit, label and combo box in turn. Another kind of widget gives "<missing>", so a
    // button's caption has to be read through w<QPushButton>().
    QString text(const char* name)
    {
        if (auto* e = w<QLineEdit>(name))
            return e->text();
        if (auto* l = w<QLabel>(name))
            return l->text();
        if (auto* c = w<QComboBox>(name))
            return c->currentText();
        return QStringLiteral("<missing>");
    }
    void click(const char* name) { QTest::mouseClick(w<QPushButton>(name), Qt::LeftButton); }
    // Picks a fund by its text, which finds the first match. Where two funds share a name, the
    // list index is needed instead, as in fundsOfTheSameName().
    void choose(const QString& fund)
    {
        auto* c = w<QComboBox>("Funds");
        const int i = c->findText(fund);
        QVERIFY(i >= 0);
        // As a click on the item: it becomes current, then the list reports it.
        c->setCurrentIndex(i);
        // Qt emits activated for a user's choice but not for setCurrentIndex(), so the signal is
        // sent by hand; without it only the list's text would change.
        emit c->activated(i);
    }
    // Types the code and leaves the focus in the box. The window acts on the letter as it is
    // typed, so a test can check boxes or messages straight afterwards.
    void typeCode(const QString& code)
    {
        FocusOn(w("InTrans"));
        QTest::keyClicks(w("InTrans"), code);
    }
    // The third widget is where the focus goes after typing. An amount is taken over and formatted
    // on leaving its box, so tests that edit a box key by key move the focus to AddaRec
    // themselves.
    void type(const char* box, const QString& t, const char* after = "AddaRec") { TypeInto(w(box), t, w(after)); }
    // A whole entry: code, date, then the amounts into the boxes named.
    void enter(const QString& code, const QString& date, const QList<QPair<const char*, QString>>& amounts)
    {
        // The code has to come first: choosing one hides the boxes it doesn't use and clears
        // amounts typed earlier, as amountTypedBeforeTheCodeIsDropped() shows.
        typeCode(code);
        type("InDate", date);
        for (const auto& a : amounts)
            type(a.first, a.second);
    }
    // Opens the window through the menu's button, so the menu must be visible. The window hides
    // it, and its normal exit shows it again; a test that deletes the window must show the menu
    // itself first.
    void openEntry()
    {
        QTest::mouseClick(Find<QPushButton>(m_menu, "Editrec"), Qt::LeftButton);
        m_entry = TopLevel(QStringLiteral("RecordEntry"));
        QVERIFY(m_entry);
        // Focus checks with QApplication::focusWidget() need the entry window to be the active
        // one.
        QApplication::setActiveWindow(m_entry);
    }

    // Guarded pointers, because the entry window can delete itself on exit or after a fund is
    // deleted. They then turn null, which tests wait for and which makes the delete in cleanup()
    // do nothing.
    QPointer<FundMenu> m_menu;
    QPointer<QWidget> m_entry;
    // Created in init() and deleted in cleanup(). The recorder takes the message boxes, so tests
    // don't stop at them; answerNext() sets the reply to the next question.
    MessageRecorder* m_msgs = nullptr;
    BeepCounter* m_beeps = nullptr;
};

void TestRecordEntry::init()
{
    // The order matters: clear the state, set up the recorders, fill the book, and open the entry
    // window last so that its list has the three funds.
    FreshState();
    m_msgs = new MessageRecorder;
    m_beeps = new BeepCounter;
    m_menu = new FundMenu;
    m_menu->show();
    // Three funds; fund 1's records are rows 1, 3 and 4, out of date order.
    SharedState& s = State();
    // A fund's number is its row in the name table: these become funds 1, 2 and 3. Column 0 holds
    // the name and column 1 the number as text, such as " 1".
    const QStringList funds{"Growth Fund", "Acme Corp", "Zeta Trust"};
    for (const QString& f : funds) {
        ++s.RowCount;
        s.NameTable(0, s.RowCount) = f;
        s.NameTable(1, s.RowCount) = NumberWithBlank(s.RowCount);
    }
    // Shares are passed without a sign. StoreRecord turns them negative for a sale and works out
    // the book value, so neither is given here.
    auto add = [&](int fund, const char* code, QDate d, double p, double sh, double cm, double dv) {
        ++s.RecCount;
        StoreRecord(s.RecCount, fund, QString::fromLatin1(code), d, C(p), C(sh), C(cm), C(dv));
    };
    // Book values as stored: 10 * 10 + 5 = 105, 2.5 * 40 = 100, 12 * -5 + 2 = -58, -20 for the
    // cash dividend, and 0 for the dividend shares. Many expected texts below come from these five
    // rows.
    add(1, "B", QDate(1996, 1, 15), 10, 10, 5, 0);
    add(2, "B", QDate(1996, 2, 1), 2.5, 40, 0, 0);
    add(1, "S", QDate(1996, 6, 30), 12, 5, 2, 0);
    add(1, "C", QDate(1996, 3, 1), 0, 0, 0, 20);
    add(3, "D", QDate(1996, 4, 1), 10, 2, 0, 0);
    // This title appears in the Done label and in the menu's InfoBox, whose exact texts are
    // checked later.
    s.FileTitle = QStringLiteral("book.kzs");
    ShowBookInfo();
    openEntry();
}

// Also runs after a failed test, and after tests whose window has already gone. The recorders are
// plain pointers, so they are set to null by hand.
void TestRecordEntry::cleanup()
{
    delete m_entry;
    delete m_menu;
    delete m_beeps;
    delete m_msgs;
    m_msgs = nullptr;
    m_beeps = nullptr;
}

void TestRecordEntry::opensInBrowseMode()
{
    QCOMPARE(m_entry->windowTitle(), QStringLiteral("Edit Funds"));
    // The menu stays hidden while the entry window is open, which is why tests that delete the
    // window call m_menu->show() before openEntry().
    QVERIFY(!m_menu->isVisible());
    // The prompt is shown by the list without being one of its items: the count stays at three.
    QCOMPARE(text("Funds"), QStringLiteral("Click Dn/Arrow for Funds List"));
    QCOMPARE(w<QComboBox>("Funds")->count(), 3);
    QCOMPARE(w<QComboBox>("Funds")->itemText(2), QStringLiteral("Zeta Trust"));
    // Counts below ten carry a leading blank, and the comparison is exact, so the blank is part of
    // the expected text.
    QCOMPARE(text("NumFunds"), QStringLiteral(" 3"));
    QCOMPARE(text("NumRec"), QStringLiteral(" 5"));
    QCOMPARE(text("Done"), QStringLiteral("      book.kzs"));
    QCOMPARE(text("Label2"), QStringLiteral(" Transaction Date."));
    // "<missing>" is expected here because text() doesn't read buttons; the caption itself is
    // checked on the next line.
    QCOMPARE(text("AddaRec"), QStringLiteral("<missing>"));
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    for (const char* box : {"InTrans", "InDate", "InPrice", "InNumber", "InComm", "InCashDiv"}) {
        QVERIFY2(!w(box)->isEnabled(), box);
        QCOMPARE(text(box), QString());
    }
    // The help text contains today's date as its example, so the expected passage is built from
    // the current date.
    const QString help = w<QPlainTextEdit>("TxtBox")->toPlainText();
    QVERIFY(help.contains(QStringLiteral(" Shows data entry for shares Bought.\n\n B\n\n") + D(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day())));
    QVERIFY(help.contains(QStringLiteral("              To Create a New File.")));
    QVERIFY(help.endsWith(QString(30, QLatin1Char(' ')) + QStringLiteral("End")));
}

// Choosing a fund goes straight to its first record, row 1 for Growth Fund, and sets SelFund to
// the fund's number.
void TestRecordEntry::showsTheFundsFirstRecord()
{
    choose("Growth Fund");
    // The code is shown as a name padded with blanks to a fixed width, so the trailing blanks
    // belong to the expected text.
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
    QCOMPARE(text("InDate"), D(1996, 1, 15));
    QCOMPARE(text("InPrice"), QStringLiteral("$10.0000"));
    QCOMPARE(text("InNumber"), QStringLiteral("10.0000"));
    QCOMPARE(text("InComm"), QStringLiteral("$5.0000"));
    // The dividend is zero here and its box stays empty; it does not show "$0.0000".
    QCOMPARE(text("InCashDiv"), QString());
    // Label13 shows the book value, here 10 * 10 + 5. Label8 shows the record's place within its
    // fund, counted from 1, not its row in the table.
    QCOMPARE(text("Label13"), QStringLiteral("$105.0000"));
    QCOMPARE(text("Label8"), QStringLiteral("1"));
    QCOMPARE(State().SelFund, int16_t(1));
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
}

// Growth Fund owns rows 1, 3 and 4. Stepping follows the order of rows, not of dates: the sale of
// June comes before the dividend of March.
void TestRecordEntry::stepsThroughOneFund()
{
    choose("Growth Fund");
    click("NextRec");
    // The sale (row 3): shares shown without their sign; Acme's row 2 skipped.
    QCOMPARE(text("InTrans"), QStringLiteral("Sold    "));
    QCOMPARE(text("InNumber"), QStringLiteral("5.0000"));
    // The working value is positive as well, although row 3 stores -5. The sign belongs to the
    // stored row and is put back on saving.
    QCOMPARE(State().InVals(2), C(5));
    QCOMPARE(text("Label13"), QStringLiteral("$-58.0000"));
    QCOMPARE(text("Label8"), QStringLiteral("2"));
    click("NextRec");
    QCOMPARE(text("InTrans"), QStringLiteral("Cash Div."));
    QCOMPARE(text("InPrice"), QString());
    QCOMPARE(text("InCashDiv"), QStringLiteral("$20.0000"));
    QCOMPARE(text("Label8"), QStringLiteral("3"));
    QCOMPARE(m_beeps->count(), 0);
    // A step beyond the last record beeps, disables the button and keeps the current record on
    // show. Stepping the other way enables it again.
    click("NextRec");
    QCOMPARE(m_beeps->count(), 1);
    QVERIFY(!w("NextRec")->isEnabled());
    QCOMPARE(text("InTrans"), QStringLiteral("Cash Div."));
    QCOMPARE(text("Label8"), QStringLiteral("3"));
    click("PrevRec");
    QVERIFY(w("NextRec")->isEnabled());
    QCOMPARE(text("InTrans"), QStringLiteral("Sold    "));
    click("PrevRec");
    QCOMPARE(text("Label8"), QStringLiteral("1"));
    click("PrevRec");
    QCOMPARE(m_beeps->count(), 2);
    QVERIFY(!w("PrevRec")->isEnabled());
    // PrevRec has just been disabled and can't keep the focus, so the focus moves to the button
    // that still has somewhere to go.
    QCOMPARE(QApplication::focusWidget(), w("NextRec"));
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
}

void TestRecordEntry::addsEveryCode_data()
{
    QTest::addColumn<QString>("code");
    // Each amount is written as "box=text" and split at the equals sign by the test, so box names
    // and texts must not contain one.
    QTest::addColumn<QStringList>("amounts"); // box=text
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("stored");      // price shares comm div book
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("bookValue");
    // A purchase adds its commission to the cost: 10 * 100 + 50 = 1050.
    QTest::newRow("bought") << "B" << QStringList{"InPrice=10", "InNumber=100", "InComm=50"}
                            << QStringList{"InCashDiv"} << "10 100 50 0 1050" << "Bought  " << "$1,050.0000";
    QTest::newRow("bought, lower case, no commission") << "b" << QStringList{"InPrice=10", "InNumber=100"}
                            << QStringList{"InCashDiv"} << "10 100 0 0 1000" << "Bought  " << "$1,000.0000";
    // A sale stores its shares as negative, and the commission reduces what it brings in: 12 * -50
    // + 25 = -575.
    QTest::newRow("sold") << "S" << QStringList{"InPrice=12", "InNumber=50", "InComm=25"}
                          << QStringList{"InCashDiv"} << "12 -50 25 0 -575" << "Sold    " << "$-575.0000";
    // Paid-out cash lowers the book value, so a dividend of 100 is stored with -100; the fee in
    // the next row raises it by 100.
    QTest::newRow("cash dividend") << "C" << QStringList{"InCashDiv=100"}
                                   << QStringList{"InPrice", "InNumber", "InComm"} << "0 0 0 100 -100"
                                   << "Cash Div." << "$-100.0000";
    QTest::newRow("fee") << "F" << QStringList{"InComm=100"} << QStringList{"InPrice", "InNumber", "InCashDiv"}
                         << "0 0 100 0 100" << "Fee Cash" << "$100.0000";
    // Dividend shares change the number of shares but not the book value: 10 * 10 is not counted,
    // and 0 is stored.
    QTest::newRow("dividend shares") << "D" << QStringList{"InPrice=10", "InNumber=10"}
                                     << QStringList{"InComm", "InCashDiv"} << "10 10 0 0 0" << "Div. Shares"
                                     << "$0.0000";
    // Covers rounding to four decimals as well as the sign: 5.12346 becomes 5.1235 and is stored
    // as -5.1235, again with a book value of 0.
    QTest::newRow("unit fee") << "U" << QStringList{"InPrice=10", "InNumber=5.12346"}
                              << QStringList{"InComm", "InCashDiv"} << "10 -5.1235 0 0 0" << "Unit Fee" << "$0.0000";
}

void TestRecordEntry::addsEveryCode()
{
    QFETCH(QString, code);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, hidden);
    QFETCH(QString, stored);
    QFETCH(QString, shownName);
    QFETCH(QString, bookValue);
    // Acme Corp starts with one record, so the entry added below must come up as number 2 of the
    // fund and as row 6 of the book.
    choose("Acme Corp");
    click("AddaRec");
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Save Record"));
    // While an entry is open the buttons for leaving, stepping, correcting and deleting are
    // hidden; the entry ends by way of Save.
    for (const char* b : {"ExBut", "createfund", "DelRec", "Correctrec", "PrevRec", "NextRec"})
        QVERIFY2(w(b)->isHidden(), b);
    QCOMPARE(QApplication::focusWidget(), w("InTrans"));
    QCOMPARE(text("InTrans"), QString());
    // A window-manager close has no way out of an entry either.
    m_entry->close();
    // Gives a delayed close or deletion time to happen. Checked at once, the window could still be
    // there even if it was about to go.
    QTest::qWait(20);
    QVERIFY(m_entry && m_entry->isVisible());
    typeCode(code);
    // The boxes follow the code as soon as it is typed, before any date or amount is entered.
    for (const char* box : {"InPrice", "InNumber", "InComm", "InCashDiv"})
        QCOMPARE(w(box)->isHidden(), hidden.contains(QString::fromLatin1(box)));
    type("InDate", D(2001, 5, 17));
    for (const QString& a : amounts) {
        const QStringList kv = a.split(QLatin1Char('='));
        TypeInto(w<QLineEdit>(kv[0].toLatin1().constData()), kv[1], w("AddaRec"));
    }
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().RecCount, int16_t(6));
    // The code is stored as a capital even when typed in lower case, hence toUpper() for the "b"
    // row.
    QCOMPARE(Records().at(5), QStringLiteral("2 ") + code.toUpper() + QStringLiteral(" 2001-05-17 ") + stored);
    // Back in browse mode, showing the stored record as the second of Acme's.
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QVERIFY(!w("ExBut")->isHidden());
    QVERIFY(!w("InPrice")->isEnabled());
    QCOMPARE(text("InTrans"), shownName);
    QCOMPARE(text("Label13"), bookValue);
    QCOMPARE(text("Label8"), QStringLiteral("2"));
    QCOMPARE(text("NumRec"), QStringLiteral(" 6"));
    QCOMPARE(text("Done"), QStringLiteral(" Instruction completed"));
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(Find<QLabel>(m_menu, "InfoBox")->text(), QStringLiteral(" book.kzs    Funds = 3    Records = 6 "));
}

void TestRecordEntry::rejectedEntries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // One text serves three of the rows: a needed amount left out, shares left out, and no code at
    // all.
    const QString rule = QStringLiteral("Record not Saved. Entries must be exactly\nas shown in Entry Help. Select it,\n"
                                        "then Pg/Dn to your transaction type.");
    QTest::newRow("fee without a commission") << "F" << D(2001, 1, 1) << QStringList{} << rule << "Entry Error";
    QTest::newRow("purchase without shares") << "B" << D(2001, 1, 1) << QStringList{"InPrice=10"} << rule
                                             << "Entry Error";
    QTest::newRow("no code") << "" << D(2001, 1, 1) << QStringList{"InPrice=10", "InNumber=1"} << rule
                             << "Entry Error";
    // A date left empty has a message of its own, different from the one for a date that can't be
    // read.
    QTest::newRow("no date") << "B" << "" << QStringList{"InPrice=10", "InNumber=1"}
                             << "Record not saved. Must have a date." << "Entry Error";
    // Digits and slashes are accepted as keys, so this text gets into the box and is refused as a
    // date only afterwards.
    QTest::newRow("not a date") << "B" << "99/99/1996" << QStringList{"InPrice=10", "InNumber=1"}
                                << QStringLiteral("Correct date format is ") + ShortDate(QDate::currentDate())
                                << "Invalid Date";
    // Each amount fits its box, but the product is about 10^20, well past the 10^15 that
    // amountBeyondTheRange() expects to be refused.
    QTest::newRow("book value too large") << "B" << D(2001, 1, 1)
                                          << QStringList{"InPrice=9999999999", "InNumber=9999999999"}
                                          << "Wrong entry, try again" << "Entry Error";
}

void TestRecordEntry::rejectedEntries()
{
    QFETCH(QString, code);
    QFETCH(QString, date);
    QFETCH(QStringList, amounts);
    QFETCH(QString, message);
    QFETCH(QString, title);
    choose("Acme Corp");
    // Taken before the entry starts and compared after the refusal, so that a stray or changed row
    // anywhere in the book is noticed.
    const QStringList before = Records();
    click("AddaRec");
    if (!code.isEmpty())
        typeCode(code);
    if (!date.isEmpty())
        type("InDate", date);
    for (const QString& a : amounts) {
        const QStringList kv = a.split(QLatin1Char('='));
        TypeInto(w<QLineEdit>(kv[0].toLatin1().constData()), kv[1], w("AddaRec"));
    }
    // Filling in the boxes may already have raised a message, for instance about the date.
    // Clearing here leaves only what the save itself reports.
    m_msgs->clear();
    click("AddaRec");
    // The save may report more than once; the last message is the one that has to match.
    QVERIFY(m_msgs->count() >= 1);
    QCOMPARE(m_msgs->last().text, message);
    QCOMPARE(m_msgs->last().title, title);
    QCOMPARE(Records(), before);
    QCOMPARE(State().FileDirty, false);
    // Back to browse mode on the record shown before.
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QVERIFY(!w("InDate")->isEnabled());
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
    QCOMPARE(text("InPrice"), QStringLiteral("$2.5000"));
}

// A letter that is no code is answered at once with the list of codes and doesn't stay in the box.
void TestRecordEntry::wrongCodeLetter()
{
    choose("Acme Corp");
    click("AddaRec");
    typeCode("x");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Transaction Code, one letter, must be:\nB=Bought, S=Sold, C=Cash "
                                                 "Div, D=Div. Shares, \nF=Fee Cash or U=Unit Fee"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(text("InTrans"), QString());
    // Enter in the empty box gives the same list; a second letter replaces the first.
    QTest::keyClick(w("InTrans"), Qt::Key_Return);
    QCOMPARE(m_msgs->count(), 2);
    // The box holds one letter, so typing "BS" leaves "S". The dividend box is hidden because a
    // sale doesn't use it.
    typeCode("BS");
    QCOMPARE(text("InTrans"), QStringLiteral("S"));
    QVERIFY(w("InCashDiv")->isHidden());
    // The Delete key starts the code again, with every amount box shown.
    QTest::keyClick(w("InTrans"), Qt::Key_Delete);
    QCOMPARE(text("InTrans"), QString());
    QVERIFY(!w("InCashDiv")->isHidden());
}

void TestRecordEntry::amountTypedBeforeTheCodeIsDropped()
{
    choose("Acme Corp");
    click("AddaRec");
    type("InCashDiv", "50");
    // InVals holds the amounts being entered, by the same numbers as the table columns: 1 price, 2
    // shares, 3 commission, 4 dividend.
    QCOMPARE(State().InVals(4), C(50));
    typeCode("B");
    // Code B hides the dividend box. If the 50 stayed in InVals, it could be saved without the
    // user seeing it.
    QCOMPARE(State().InVals(4), Currency());
    QCOMPARE(text("InCashDiv"), QString());
    type("InDate", D(2001, 1, 1));
    type("InPrice", "10");
    type("InNumber", "100");
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(Records().last(), QStringLiteral("2 B 2001-01-01 10 100 0 0 1000"));
}

// Follows one entry key by key. Enter skips the boxes the code doesn't use, so from the shares of
// code D the focus goes straight to the save button.
void TestRecordEntry::enterMovesByCode()
{
    choose("Acme Corp");
    click("AddaRec");
    typeCode("D");
    QTest::keyClick(w("InTrans"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w("InDate"));
    QTest::keyClicks(w("InDate"), D(2001, 1, 1) + QStringLiteral("x"));
    QCOMPARE(text("InDate"), D(2001, 1, 1)); // the letter beeped and was dropped
    QCOMPARE(m_beeps->count(), 1);
    QTest::keyClick(w("InDate"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w("InPrice"));
    QTest::keyClicks(w("InPrice"), "10");
    QTest::keyClick(w("InPrice"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w("InNumber"));
    // The plain "10" was given its dollar sign and four decimals when Enter left the box.
    QCOMPARE(text("InPrice"), QStringLiteral("$10.0000"));
    QTest::keyClicks(w("InNumber"), "3");
    QTest::keyClick(w("InNumber"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w("AddaRec")); // code D uses no commission
}

void TestRecordEntry::enterWalksTheCodesBoxes_data()
{
    QTest::addColumn<QString>("code");
    // Every walk ends at AddaRec. For code C the path is date, InCashDiv, AddaRec, so its list has
    // two names.
    QTest::addColumn<QStringList>("walk"); // where Enter goes from the date on
    const QStringList trade{"InPrice", "InNumber", "InComm", "AddaRec"};
    const QStringList units{"InPrice", "InNumber", "AddaRec"};
    QTest::newRow("B") << "B" << trade;
    QTest::newRow("S") << "S" << trade;
    QTest::newRow("D") << "D" << units;
    QTest::newRow("U") << "U" << units;
    QTest::newRow("C") << "C" << QStringList{"InCashDiv", "AddaRec"};
    QTest::newRow("F") << "F" << QStringList{"InComm", "AddaRec"};
}

void TestRecordEntry::enterWalksTheCodesBoxes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, walk);
    choose("Acme Corp");
    click("AddaRec");
    typeCode(code);
    QTest::keyClick(w("InTrans"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w("InDate"));
    QTest::keyClicks(w("InDate"), D(2001, 1, 1));
    QWidget* at = w("InDate");
    QStringList seen;
    // Limited by the expected length, so a focus that goes round in circles fails the comparison
    // instead of looping without end.
    for (int step = 0; step < walk.size(); ++step) {
        QTest::keyClick(at, Qt::Key_Return);
        at = QApplication::focusWidget();
        seen << (at ? at->objectName() : QStringLiteral("<none>"));
        if (!at || at == w("AddaRec"))
            break;
        // A box the code doesn't use is hidden, and Enter must not land on one.
        QVERIFY2(at->isEnabled() && !at->isHidden(), qPrintable(at->objectName()));
        // Puts a valid amount into the box before Enter is pressed there in the next round.
        QTest::keyClicks(at, "1");
    }
    QCOMPARE(seen, walk);
}

// Guards the sign of a sale. The box shows 5 while the row holds -5, so saving an unchanged
// correction must store -5 again, not 5.
void TestRecordEntry::correctsASale()
{
    choose("Growth Fund");
    click("NextRec");
    click("Correctrec");
    QCOMPARE(text("InTrans"), QStringLiteral("S"));
    // A correction can change the date and amounts but not the code. InCashDiv stays disabled too,
    // as a sale has no dividend.
    QVERIFY(!w("InTrans")->isEnabled());
    for (const char* on : {"InDate", "InPrice", "InNumber", "InComm"})
        QVERIFY2(w(on)->isEnabled(), on);
    QVERIFY(!w("InCashDiv")->isEnabled());
    QCOMPARE(text("InNumber"), QStringLiteral("5.0000"));
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(Records().at(2), QStringLiteral("1 S 1996-06-30 12 -5 2 0 -58"));
    // The count stays at five because a correction rewrites its own row and adds none.
    QCOMPARE(State().RecCount, int16_t(5));
    QCOMPARE(text("InTrans"), QStringLiteral("Sold    "));

    click("Correctrec");
    type("InPrice", "13");
    click("AddaRec");
    // With the new price the book value is worked out afresh: 13 * -5 + 2 = -63.
    QCOMPARE(Records().at(2), QStringLiteral("1 S 1996-06-30 13 -5 2 0 -63"));
    QCOMPARE(text("Label13"), QStringLiteral("$-63.0000"));
    QCOMPARE(text("Label8"), QStringLiteral("2"));
    QCOMPARE(State().FileDirty, true);
}

void TestRecordEntry::refusedCorrectionShowsTheStoredRecord()
{
    choose("Growth Fund");
    click("NextRec");
    click("Correctrec");
    // A sale needs a price, so zero is refused under the same rule as a box left empty.
    type("InPrice", "0");
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Record not Corrected. Entries must be exactly\nas shown in Entry "
                                                 "Help. Select it,\nthen Pg/Dn to your transaction type."));
    QCOMPARE(Records().at(2), QStringLiteral("1 S 1996-06-30 12 -5 2 0 -58"));
    QCOMPARE(text("InPrice"), QStringLiteral("$12.0000"));
    // The working value must return to 12 along with the box; otherwise the refused 0 would remain
    // behind the shown price.
    QCOMPARE(State().InVals(1), C(12));
    QVERIFY(!w("InPrice")->isEnabled());
}

void TestRecordEntry::deleteKeyEditIsReadAgain()
{
    choose("Growth Fund");
    click("Correctrec");
    auto* price = w<QLineEdit>("InPrice");
    FocusOn(price);
    // The text is "$10.0000", so Delete at position 2 removes the zero and leaves "$1.0000".
    price->setCursorPosition(2); // after "$1"
    QTest::keyClick(price, Qt::Key_Delete);
    QCOMPARE(price->text(), QStringLiteral("$1.0000"));
    FocusOn(w("AddaRec"));
    // Delete alters the text without typing a character, so the amount must be read again when the
    // focus leaves the box. With 1 taken over, the book value is 1 * 10 + 5 = 15.
    QCOMPARE(State().InVals(1), C(1));
    click("AddaRec");
    QCOMPARE(Records().at(0), QStringLiteral("1 B 1996-01-15 1 10 5 0 15"));
}

void TestRecordEntry::amountBeyondTheRange_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // after the period is deleted
    QTest::addColumn<QString>("stored"); // the record saved, or empty when refused
    // A box takes 13 characters; deleting the period of the amount shown
    // makes it ten thousand times larger.
    QTest::newRow("cash dividend of 10^15") << "C" << "InCashDiv" << "100000000000"
                                            << "$1,000,000,000,000,000.0000" << "";
    // Thirteen nines times 10,000 give 99,999,999,999,990,000. Code D stores no book value from
    // its price, so this amount has to be refused for its own size.
    QTest::newRow("price of about 10^17") << "D" << "InPrice" << "9999999999999"
                                          << "$99,999,999,999,990,000.0000" << "";
    QTest::newRow("fee of 10^16") << "F" << "InComm" << "1000000000000" << "$10,000,000,000,000,000.0000" << "";
    // The accepted side of the limit: 10^10 becomes 10^14 and is stored, while the first row's
    // 10^15 is refused.
    QTest::newRow("cash dividend of 10^14 fits") << "C" << "InCashDiv" << "10000000000"
                                                 << "$100,000,000,000,000.0000"
                                                 << "2 C 2001-01-01 0 0 0 100000000000000 -100000000000000";
}

// An amount beyond what an amount holds is refused when the record is saved,
// whatever the code: nothing is stored.
void TestRecordEntry::amountBeyondTheRange()
{
    QFETCH(QString, code);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    choose("Acme Corp");
    const QStringList before = Records();
    click("AddaRec");
    typeCode(code);
    type("InDate", D(2001, 1, 1));
    // Code D needs shares as well. Without them the entry would be refused for the missing amount
    // before the range came into question.
    if (code == QLatin1String("D"))
        type("InNumber", "1");
    auto* amount = w<QLineEdit>(box.toLatin1().constData());
    TypeInto(amount, typed, w("AddaRec"));
    FocusOn(amount);
    // The cursor stands just before the period, and Delete removes the character after the cursor.
    // The position is searched for because the digits and separators differ from row to row.
    amount->setCursorPosition(int(amount->text().indexOf(QLatin1Char('.'))));
    QTest::keyClick(amount, Qt::Key_Delete);
    FocusOn(w("AddaRec"));
    QCOMPARE(amount->text(), shown);
    click("AddaRec");
    if (!stored.isEmpty()) {
        QCOMPARE(m_msgs->count(), 0);
        QCOMPARE(Records().last(), stored);
        // The fitting amount is both stored and shown in full, which ends the test for that row;
        // what follows applies to refusals.
        QCOMPARE(text("InCashDiv"), shown);
        return;
    }
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Entry Error"));
    QCOMPARE(Records(), before);
    QCOMPARE(State().FileDirty, false);
    // Back to browse mode on the record shown before.
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
    QCOMPARE(text("InPrice"), QStringLiteral("$2.5000"));
    // Acme's record has a price but no commission or dividend, so after the reload InPrice shows
    // $2.5000 and the other two boxes are empty.
    QCOMPARE(text(box.toLatin1().constData()), box == QLatin1String("InPrice") ? QStringLiteral("$2.5000") : QString());
}

// The same limit applied to a correction: 10^12 typed, then the period deleted, makes 10^16. Row 3
// must keep its old values, and the boxes must show them again.
void TestRecordEntry::correctionBeyondTheRange()
{
    choose("Growth Fund");
    click("NextRec"); // the sale: S 1996-06-30, 5 shares at 12, commission 2
    click("Correctrec");
    auto* price = w<QLineEdit>("InPrice");
    TypeInto(price, "1000000000000", w("AddaRec"));
    FocusOn(price);
    price->setCursorPosition(int(price->text().indexOf(QLatin1Char('.'))));
    QTest::keyClick(price, Qt::Key_Delete);
    FocusOn(w("AddaRec"));
    QCOMPARE(price->text(), QStringLiteral("$10,000,000,000,000,000.0000"));
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Entry Error"));
    QCOMPARE(Records().at(2), QStringLiteral("1 S 1996-06-30 12 -5 2 0 -58"));
    QCOMPARE(price->text(), QStringLiteral("$12.0000"));
    QCOMPARE(text("Label13"), QStringLiteral("$-58.0000"));
    QCOMPARE(State().FileDirty, false);
}

void TestRecordEntry::nothingChosen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // The messages differ in wording and in capitals, "selected" against "Selected", and are
    // compared exactly.
    QTest::newRow("add") << "AddaRec" << "No Fund selected. See Entry Help." << "Add Record";
    QTest::newRow("correct") << "Correctrec" << "No Record selected. See Entry Help." << "Correct Record";
    QTest::newRow("delete") << "DelRec" << "No Record Selected. See Entry Help." << "Delete Record";
}

// No fund is chosen after the window opens. Each button must explain itself and leave both the
// mode and the book alone.
void TestRecordEntry::nothingChosen()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, title);
    click(button.toLatin1().constData());
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, message);
    QCOMPARE(m_msgs->last().title, title);
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QCOMPARE(State().RecCount, int16_t(5));
}

void TestRecordEntry::noFundChangeDuringEntry()
{
    choose("Acme Corp");
    click("AddaRec");
    // The list has already moved to Growth Fund when it reports the choice, so the window must put
    // the list back to Acme Corp as well as refuse the change.
    choose("Growth Fund");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Save Record before changing Fund."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(text("Funds"), QStringLiteral("Acme Corp"));
    QCOMPARE(State().SelFund, int16_t(2));
}

void TestRecordEntry::fundWithoutRecordsStartsAdding()
{
    // Written straight into the tables. The open window's list doesn't know this fund, so the
    // window is opened anew below.
    ++State().RowCount;
    State().NameTable(0, 4) = QStringLiteral("Empty Fund");
    State().NameTable(1, 4) = NumberWithBlank(4);
    // Gone without its exit: the fund menu is shown again as the exit does.
    delete m_entry;
    m_menu->show();
    openEntry();
    choose("Empty Fund");
    // A fund without records goes into entry mode as soon as it is chosen. AddaRec is the save
    // button by then and must not be clicked to begin the entry.
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Save Record"));
    QCOMPARE(QApplication::focusWidget(), w("InTrans"));
    enter("C", D(2002, 2, 2), {{"InCashDiv", "7.5"}});
    click("AddaRec");
    QCOMPARE(Records().last(), QStringLiteral("4 C 2002-02-02 0 0 0 7.5 -7.5"));
    QCOMPARE(text("Label8"), QStringLiteral("1"));
}

void TestRecordEntry::recordLimit()
{
    SharedState& s = State();
    // Fills the book past the window, since entering almost a thousand records by hand would be
    // slow. The last row stored is number 1000.
    while (s.RecCount < 1000) {
        ++s.RecCount;
        StoreRecord(s.RecCount, 2, "B", QDate(2000, 1, 1), C(1), C(1), C(0), C(0));
    }
    choose("Acme Corp");
    click("AddaRec");
    enter("B", D(2001, 1, 1), {{"InPrice", "10"}, {"InNumber", "1"}});
    click("AddaRec");
    const QString limit = QStringLiteral("Files are limited to 1000 records\nYou will have to start a new\nFile.");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, limit);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    // The limit is tested on saving, not on starting an entry: the boxes could be filled in before
    // the refusal came.
    QCOMPARE(s.RecCount, int16_t(1000));
    // A full book still takes a correction: it needs no new row.
    choose("Growth Fund");
    click("Correctrec");
    type("InPrice", "11");
    click("AddaRec");
    // Still a single message: the refusal had ended the entry, so choosing another fund was
    // allowed, and the correction was saved as 11 * 10 + 5 = 115.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(Records().at(0), QStringLiteral("1 B 1996-01-15 11 10 5 0 115"));
    QCOMPARE(text("InPrice"), QStringLiteral("$11.0000"));
    QCOMPARE(text("Label13"), QStringLiteral("$115.0000"));
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QCOMPARE(s.RecCount, int16_t(1000));
    // A new record is still refused.
    click("AddaRec");
    enter("B", D(2001, 1, 1), {{"InPrice", "10"}, {"InNumber", "1"}});
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text, limit);
    QCOMPARE(s.RecCount, int16_t(1000));
}

// A full book refuses a new record and leaves the boxes as they were; the
// correction that follows rewrites the record shown before, from its own
// stored values: only what is typed for it changes.
void TestRecordEntry::refusedAtTheLimitThenCorrected()
{
    SharedState& s = State();
    while (s.RecCount < 1000) {
        ++s.RecCount;
        // The filling rows go to fund 3, so Acme Corp keeps its single record and Label8 can still
        // show 1 after the correction.
        StoreRecord(s.RecCount, 3, "B", QDate(2000, 1, 1), C(1), C(1), C(0), C(0));
    }
    choose("Acme Corp"); // row 2: B 1996-02-01, 40 shares at 2.50
    click("AddaRec");
    enter("B", D(2001, 1, 1), {{"InPrice", "10"}, {"InNumber", "1"}});
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Files are limited to 1000 records\nYou will have to start a new\nFile."));
    // The boxes now show the refused entry while the current record is still row 2. A correction
    // that started from the boxes would write the refused values over that row.
    QCOMPARE(text("InDate"), D(2001, 1, 1));
    QCOMPARE(text("InPrice"), QStringLiteral("$10.0000"));
    QCOMPARE(text("InNumber"), QStringLiteral("1.0000"));
    QCOMPARE(Records().at(1), QStringLiteral("2 B 1996-02-01 2.5 40 0 0 100"));

    click("Correctrec");
    // The correction starts from the record it rewrites.
    QCOMPARE(text("InTrans"), QStringLiteral("B"));
    QCOMPARE(text("InDate"), D(1996, 2, 1));
    QCOMPARE(text("InPrice"), QStringLiteral("$2.5000"));
    QCOMPARE(text("InNumber"), QStringLiteral("40.0000"));
    QCOMPARE(text("Label13"), QStringLiteral("$100.0000"));
    QCOMPARE(text("Label8"), QStringLiteral("1"));
    type("InPrice", "3");
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 1);
    // Only the price was typed; date and shares come from the stored row, and the book value
    // becomes 3 * 40 = 120.
    QCOMPARE(Records().at(1), QStringLiteral("2 B 1996-02-01 3 40 0 0 120"));
    QCOMPARE(text("InDate"), D(1996, 2, 1));
    QCOMPARE(text("InNumber"), QStringLiteral("40.0000"));
    QCOMPARE(text("Label13"), QStringLiteral("$120.0000"));
    QCOMPARE(s.RecCount, int16_t(1000));
    // No other record took the refused entry.
    QCOMPARE(Records().filter(QStringLiteral("2001-01-01")), QStringList());
}

// A fund's first record refused at the limit: there is no record to correct,
// and nothing is written anywhere.
void TestRecordEntry::refusedAtTheLimitInAnEmptyFund()
{
    SharedState& s = State();
    while (s.RecCount < 1000) {
        ++s.RecCount;
        // None of these rows belongs to the new fund, which must have no records when the book is
        // full.
        StoreRecord(s.RecCount, 3, "B", QDate(2000, 1, 1), C(1), C(1), C(0), C(0));
    }
    ++s.RowCount;
    s.NameTable(0, 4) = QStringLiteral("Empty Fund");
    s.NameTable(1, 4) = NumberWithBlank(4);
    delete m_entry;
    m_menu->show();
    openEntry();
    choose("Empty Fund");
    // The choice has already started an entry, since the fund is empty, so the boxes can be filled
    // in without clicking AddaRec first.
    enter("C", D(2002, 2, 2), {{"InCashDiv", "7.5"}});
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 1);
    click("Correctrec");
    QCOMPARE(m_msgs->count(), 2);
    // Different from the text in nothingChosen(): here a fund is selected but has no record. A row
    // left over from elsewhere must not be offered for correction.
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Record to Correct."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Correct Record"));
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QCOMPARE(s.RecCount, int16_t(1000));
    QCOMPARE(s.FileDirty, false);
}

void TestRecordEntry::fundsOfTheSameName()
{
    // A second "Acme Corp" (fund 4) with a record of its own.
    SharedState& s = State();
    s.RowCount = 4;
    s.NameTable(0, 4) = QStringLiteral("Acme Corp");
    s.NameTable(1, 4) = NumberWithBlank(4);
    ++s.RecCount;
    StoreRecord(s.RecCount, 4, QStringLiteral("C"), QDate(1997, 5, 5), C(0), C(0), C(0), C(75));
    // The regular exit shows the menu again, so openEntry() can follow directly; the new window
    // then lists the fourth fund.
    click("ExBut");
    openEntry();
    auto* list = w<QComboBox>("Funds");
    QCOMPARE(list->count(), 4);
    // choose() searches by text and would find fund 2 for either name. By position, list index i
    // stands for fund i + 1.
    auto chooseAt = [&](int i) {
        list->setCurrentIndex(i);
        emit list->activated(i);
    };
    chooseAt(3);
    QCOMPARE(State().SelFund, int16_t(4));
    QCOMPARE(text("InTrans"), QStringLiteral("Cash Div."));
    QCOMPARE(text("InDate"), D(1997, 5, 5));
    QCOMPARE(text("InCashDiv"), QStringLiteral("$75.0000"));
    QCOMPARE(text("Label8"), QStringLiteral("1"));
    chooseAt(1);
    QCOMPARE(State().SelFund, int16_t(2));
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
    QCOMPARE(text("InPrice"), QStringLiteral("$2.5000"));
    // A record added now goes to the fund chosen, and the list keeps showing it.
    chooseAt(3);
    click("AddaRec");
    enter("F", D(1998, 1, 1), {{"InComm", "3"}});
    click("AddaRec");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(Records().last(), QStringLiteral("4 F 1998-01-01 0 0 3 0 3"));
    // The list must stay at index 3 after saving; a search by name would move it to index 1, the
    // other Acme Corp.
    QCOMPARE(list->currentIndex(), 3);
    QCOMPARE(text("Label8"), QStringLiteral("2"));
}

void TestRecordEntry::createsFunds()
{
    // Double quotes in a fund name are stored as single quotes, and the list shows the changed
    // name too.
    AnswerNamInput(QStringLiteral("New \"Star\" Fund"));
    click("createfund");
    QCOMPARE(m_msgs->count(), 0);
    const SharedState& s = State();
    QCOMPARE(s.RowCount, int16_t(4));
    QCOMPARE(s.NameTable(0, 4), QStringLiteral("New 'Star' Fund"));
    QCOMPARE(s.NameTable(1, 4), QStringLiteral(" 4"));
    QCOMPARE(text("Funds"), QStringLiteral("New 'Star' Fund"));
    QCOMPARE(w<QComboBox>("Funds")->itemText(3), QStringLiteral("New 'Star' Fund"));
    QCOMPARE(text("NumFunds"), QStringLiteral(" 4"));
    // The new fund has no records, so the window goes straight into entry mode for its first one.
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Save Record"));
    // Creating the fund alone doesn't mark the book as changed.
    QCOMPARE(s.FileDirty, false);
    enter("B", D(2003, 3, 3), {{"InPrice", "20"}, {"InNumber", "5"}, {"InComm", "1"}});
    click("AddaRec");
    QCOMPARE(Records().last(), QStringLiteral("4 B 2003-03-03 20 5 1 0 101"));
    QCOMPARE(text("Label8"), QStringLiteral("1"));
}

void TestRecordEntry::createFundWithoutTheNameTable()
{
    // The names table taken by another screen (or a fund count beyond it):
    // the new fund is refused with a message and nothing changes.
    State().NameTable.release();
    AnswerNamInput(QStringLiteral("Lost Fund"));
    click("createfund");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(State().RowCount, int16_t(3));
    QCOMPARE(w<QComboBox>("Funds")->findText(QStringLiteral("Lost Fund")), -1);
}

void TestRecordEntry::createFundCancelled_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::newRow("cancel") << "Something" << false;
    QTest::newRow("empty name") << "" << true;
    // OK with the text "1" counts as cancelling, just like an empty name, so a fund can't be
    // created under that name.
    QTest::newRow("the name 1 reads as cancel") << "1" << true;
}

// Whichever way the name is declined, there must be no new row, no list item, no entry mode and no
// message.
void TestRecordEntry::createFundCancelled()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    AnswerNamInput(typed, ok);
    click("createfund");
    QCOMPARE(State().RowCount, int16_t(3));
    QCOMPARE(w<QComboBox>("Funds")->count(), 3);
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    QCOMPARE(m_msgs->count(), 0);
}

void TestRecordEntry::fundLimit()
{
    SharedState& s = State();
    while (s.RowCount < 30) {
        ++s.RowCount;
        s.NameTable(0, s.RowCount) = QStringLiteral("Fund %1").arg(s.RowCount);
        s.NameTable(1, s.RowCount) = NumberWithBlank(s.RowCount);
    }
    // Queued in case the dialog does open; at the limit it shouldn't, and the answer then finds no
    // dialog and does nothing.
    AnswerNamInput(QStringLiteral("One too many"));
    click("createfund");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Funds are limited to 30. \nYou will have to start a new\n File."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(s.RowCount, int16_t(30));
    // The row after the thirtieth fund is already taken by "All Records", which a thirty-first
    // fund would overwrite.
    QCOMPARE(s.NameTable(0, 31), QStringLiteral("All Records"));
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
}

void TestRecordEntry::deletesARecordAndSortsTheBook()
{
    choose("Growth Fund");
    click("NextRec"); // the sale, row 3
    // The deletion asks first; the reply has to be set before the click because the recorder gives
    // it during the call.
    m_msgs->answerNext(MsgAnswer::Yes);
    click("DelRec");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Are you sure you wish to delete the current record."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(Records(), (QStringList{"1 B 1996-01-15 10 10 5 0 105", "2 B 1996-02-01 2.5 40 0 0 100",
                                     "1 C 1996-03-01 0 0 0 20 -20", "3 D 1996-04-01 10 2 0 0 0"}));
    QCOMPARE(text("NumRec"), QStringLiteral(" 4"));
    // After deleting, the window returns to the fund's first record, not to the neighbour of the
    // deleted one.
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
    QCOMPARE(text("Label8"), QStringLiteral("1"));
    QCOMPARE(text("Done"), QStringLiteral(" Instruction completed"));
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(Find<QLabel>(m_menu, "InfoBox")->text(), QStringLiteral(" book.kzs    Funds = 3    Records = 4 "));
}

// With No as the reply, the rows and their order, the record shown and the changed mark all have
// to stay as they were.
void TestRecordEntry::deleteCancelled()
{
    choose("Growth Fund");
    const QStringList before = Records();
    m_msgs->answerNext(MsgAnswer::No);
    click("DelRec");
    QCOMPARE(Records(), before);
    QCOMPARE(State().FileDirty, false);
    QCOMPARE(text("InTrans"), QStringLiteral("Bought  "));
}

void TestRecordEntry::deletesTheLastRecordThenTheFund()
{
    choose("Acme Corp");
    // No reply is set here; the recorder's default lets the deletion go ahead.
    click("DelRec");
    QCOMPARE(State().RecCount, int16_t(4));
    QCOMPARE(text("InTrans"), QString());
    QCOMPARE(text("Label13"), QString());
    // With the fund's last record gone, no record is current. This decides what the next click on
    // DelRec deletes.
    QVERIFY(!State().RecCurrent);
    // Reset so that the check below sees what deleting the fund does to the mark, apart from the
    // record deleted before it.
    State().FileDirty = false;
    click("DelRec");
    QCOMPARE(m_msgs->count(), 2);
    // The fund is gone and the later fund's record follows its new number.
    QTRY_VERIFY(m_entry.isNull());
    QVERIFY(m_menu->isVisible());
    QCOMPARE(State().RowCount, int16_t(2));
    QCOMPARE(State().NameTable(0, 1), QStringLiteral("Growth Fund"));
    QCOMPARE(State().NameTable(0, 2), QStringLiteral("Zeta Trust"));
    // Zeta Trust has moved from row 3 to row 2, and the row it left must be empty in both columns.
    QCOMPARE(State().NameTable(0, 3), QString());
    QCOMPARE(State().NameTable(1, 3), QString());
    // Zeta Trust's record was stored under fund 3 and must now say 2; otherwise it would point at
    // a fund that no longer exists.
    QVERIFY(Records().contains(QStringLiteral("2 D 1996-04-01 10 2 0 0 0")));
    QCOMPARE(State().FileDirty, false);
    QCOMPARE(Find<QLabel>(m_menu, "InfoBox")->text(), QStringLiteral(" book.kzs    Funds = 2    Records = 4 "));
    openEntry();
    QCOMPARE(w<QComboBox>("Funds")->count(), 2);
}

void TestRecordEntry::deletesOnlyTheRecordShown()
{
    // Real records dated as late as the book allows, one of them on the very
    // day a deleted record could have been given to sort it last.
    SharedState& s = State();
    // Stored out of date order, with the 12th before the 10th, so the sort has something to do.
    // The number of shares equals the day, which tells the three rows apart.
    for (const QDate& d : {QDate(2078, 12, 12), QDate(2078, 12, 10), QDate(2099, 1, 1)}) {
        ++s.RecCount;
        StoreRecord(s.RecCount, 1, "D", d, C(1), C(d.day()), C(0), C(0));
    }
    choose("Growth Fund");
    click("NextRec"); // the sale, row 3
    QCOMPARE(text("InTrans"), QStringLiteral("Sold    "));
    m_msgs->answerNext(MsgAnswer::Yes);
    click("DelRec");
    QCOMPARE(Records(), (QStringList{"1 B 1996-01-15 10 10 5 0 105", "2 B 1996-02-01 2.5 40 0 0 100",
                                     "1 C 1996-03-01 0 0 0 20 -20", "3 D 1996-04-01 10 2 0 0 0",
                                     "1 D 2078-12-10 1 10 0 0 0", "1 D 2078-12-12 1 12 0 0 0",
                                     "1 D 2099-01-01 1 1 0 0 0"}));
    // Five records from init() and three added here, less the one deleted.
    QCOMPARE(text("NumRec"), QStringLiteral(" 7"));
    // Stepping to the fund's last record shows the latest real one.
    for (int i = 0; i < 4; ++i)
        click("NextRec");
    // Growth Fund now has five records, and four steps from the first reach the fifth, the one of
    // 2099.
    QCOMPARE(text("InDate"), D(2099, 1, 1));
    QCOMPARE(text("Label8"), QStringLiteral("5"));
}

void TestRecordEntry::deletesOnlyTheEmptyFund()
{
    // Funds whose names sort after any marker name a deleted fund could be
    // given: a fund really named so, and one beginning above "z".
    SharedState& s = State();
    // These become funds 4 and 5. Each gets one record whose day and shares equal its number, so
    // the record can still be recognised when its fund is renumbered.
    for (const QString& name : {QStringLiteral("zzzzzzzzz"), QStringLiteral("\u00c9toile")}) {
        ++s.RowCount;
        s.NameTable(0, s.RowCount) = name;
        s.NameTable(1, s.RowCount) = NumberWithBlank(s.RowCount);
        ++s.RecCount;
        StoreRecord(s.RecCount, s.RowCount, "B", QDate(1997, 1, s.RowCount), C(1), C(s.RowCount), C(0), C(0));
    }
    delete m_entry;
    m_menu->show();
    openEntry();
    choose("Acme Corp");
    // Deleting a record also sorts the book by date, so the sale of June ends up behind the
    // dividend shares of April in the list expected below.
    click("DelRec"); // its only record
    QCOMPARE(text("InTrans"), QString());
    click("DelRec"); // the fund itself
    QTRY_VERIFY(m_entry.isNull());
    QCOMPARE(s.RowCount, int16_t(4));
    QStringList names;
    // Reads one row past the four remaining funds, to see that the last row was cleared; it gives
    // "|" with nothing on either side.
    for (int n = 1; n <= 5; ++n)
        names << s.NameTable(0, n) + QLatin1Char('|') + s.NameTable(1, n);
    QCOMPARE(names, (QStringList{"Growth Fund| 1", "Zeta Trust| 2", "zzzzzzzzz| 3", QStringLiteral("\u00c9toile| 4"),
                                 "|"}));
    // Every record still belongs to the fund it was entered for.
    QCOMPARE(Records(), (QStringList{"1 B 1996-01-15 10 10 5 0 105", "1 C 1996-03-01 0 0 0 20 -20",
                                     "2 D 1996-04-01 10 2 0 0 0", "1 S 1996-06-30 12 -5 2 0 -58",
                                     "3 B 1997-01-04 1 4 0 0 4", "4 B 1997-01-05 1 5 0 0 5"}));
}

void TestRecordEntry::stepsNowhereInAFundWithoutRecords()
{
    // Having stood on row 1, the user creates a fund and has its first entry
    // refused: the new fund has no record to step to either way.
    choose("Growth Fund");
    AnswerNamInput(QStringLiteral("New Fund"));
    click("createfund");
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Save Record"));
    // Nothing has been typed, and the message is about the date although code and amounts are
    // missing too: the date is tested first.
    click("AddaRec");
    QCOMPARE(m_msgs->last().text, QStringLiteral("Record not saved. Must have a date."));
    QCOMPARE(w<QPushButton>("AddaRec")->text(), QStringLiteral("&Add Record"));
    click("NextRec");
    // Growth Fund's row 1 was current before, and stepping must not carry on from there. Each
    // direction beeps once and disables its button.
    QCOMPARE(m_beeps->count(), 1);
    QVERIFY(!w("NextRec")->isEnabled());
    click("PrevRec");
    QCOMPARE(m_beeps->count(), 2);
    QVERIFY(!w("PrevRec")->isEnabled());
    QCOMPARE(text("InTrans"), QString());
    // Nothing to correct, and the next deletion removes the fund.
    click("Correctrec");
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Record to Correct."));
    click("DelRec");
    QTRY_VERIFY(m_entry.isNull());
    // The created fund is gone again, and no record of the other funds was deleted in its place.
    QCOMPARE(State().RowCount, int16_t(3));
    QCOMPARE(State().RecCount, int16_t(5));
}

void TestRecordEntry::exitKeepsTheBook()
{
    choose("Growth Fund");
    const QStringList before = Records();
    click("ExBut");
    QTRY_VERIFY(m_entry.isNull());
    QVERIFY(m_menu->isVisible());
    QCOMPARE(Records(), before);
    // The working values exist while the window is open; leaving releases them and resets the
    // current record and the cursor.
    QVERIFY(!State().InVals.allocated());
    QVERIFY(!State().RecCurrent);
    QCOMPARE(State().RecCursor, int16_t(0));
    openEntry();
    QCOMPARE(text("Funds"), QStringLiteral("Click Dn/Arrow for Funds List"));
    // The window starts afresh: Growth Fund had been chosen before the exit, and no trace of that
    // may remain.
    QCOMPARE(State().RecFirst, int16_t(0));
}

// The confirmation passes through three texts: the message, a row of blanks, then the file name.
// The waiting comparisons run the event loop, so the window's timer can move it on.
void TestRecordEntry::flashEndsWithTheFileName()
{
    choose("Acme Corp");
    click("AddaRec");
    enter("F", D(2001, 1, 1), {{"InComm", "3"}});
    click("AddaRec");
    QCOMPARE(text("Done"), QStringLiteral(" Instruction completed"));
    QTRY_COMPARE(text("Done"), QString(21, QLatin1Char(' ')));
    QTRY_COMPARE(text("Done"), QStringLiteral("      book.kzs"));
}

void TestRecordEntry::nameDialog()
{
    QString label;
    AnswerNamInput(QStringLiteral("Header"), true, &label);
    // The result is optional: a value means OK was pressed, and an empty optional means the dialog
    // was cancelled.
    QCOMPARE(ShowNamInput(m_entry), std::optional<QString>(QStringLiteral("Header")));
    QCOMPARE(label, QStringLiteral(" Type in new Fund or Company Name"));
    AnswerNamInput(QString(), true);
    // The dialog itself accepts an empty text as an answer. Treating that as cancelled is up to
    // the caller, as createFundCancelled() shows.
    QCOMPARE(ShowNamInput(m_entry), std::optional<QString>(QString()));
    AnswerNamInput(QStringLiteral("typed"), false, &label);
    // The text typed before Cancel is dropped. The second argument replaces the default label.
    QVERIFY(!ShowNamInput(m_entry, QStringLiteral(" Enter Printout Header")));
    QCOMPARE(label, QStringLiteral(" Enter Printout Header"));
    // Escape answers as Cancel.
    QTimer::singleShot(0, [] {
        if (QWidget* dlg = QApplication::activeModalWidget())
            QTest::keyClick(Find<QLineEdit>(dlg, "InFName"), Qt::Key_Escape);
    });
    QVERIFY(!ShowNamInput(m_entry));
    // Enter moves to "&OK"; nothing is accepted until it is pressed.
    bool focusOnOk = false;
    QString title;
    // Capturing by reference works here because ShowNamInput() below runs the timer and returns
    // before these variables go out of scope.
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg)
            return;
        title = dlg->windowTitle();
        // The dialog must be the active window for focusWidget() to report where Enter moved the
        // focus.
        QApplication::setActiveWindow(dlg);
        auto* box = Find<QLineEdit>(dlg, "InFName");
        QTest::keyClicks(box, "abc");
        QTest::keyClick(box, Qt::Key_Return);
        // Still being visible shows that Enter moved to the button without pressing it; the space
        // bar then presses it.
        focusOnOk = QApplication::focusWidget() == Find<QWidget>(dlg, "Acept") && dlg->isVisible();
        QTest::keyClick(Find<QWidget>(dlg, "Acept"), Qt::Key_Space);
    });
    const std::optional<QString> typed = ShowNamInput(m_entry);
    QCOMPARE(title, QStringLiteral("Input"));
    QVERIFY(focusOnOk);
    QCOMPARE(typed, std::optional<QString>(QStringLiteral("abc")));
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included at the end, after the class.
QTEST_MAIN(TestRecordEntry)
#include "tst_recordentry.moc"
