/*
 * Drives the fund menu as a user would, clicking its buttons by object name, and then checks the
 * information line, the messages, the shared State() and the files on disk. Each test, and each
 * data row of a test, starts from fresh state with a new menu and a new message recorder, and
 * cleanup takes them down again. File dialogs are answered by a hook and messages by the recorder,
 * so both answers must be set before the click that needs them. A few tests take the hook or the
 * recorder away to look at the real dialog or message box. Many tests also write State() directly
 * to reach a situation without going through the editing windows.
 */
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "common/SharedState.h"
#include "common/FileDialogs.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "FileFailures.h"
#include "TestSupport.h"

// Lets a FilePurpose travel through a test data column and QFETCH. The macro has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(FilePurpose)

namespace {

// The header gives 3 records and 2 funds, which is what the information line must show after
// loading. In each record the sixth value is the second times the third plus the fourth: 12 * -5 +
// 2 = -58 in the last one. Saving is compared with these bytes exactly, so spaces such as the one
// in " 1" and the CRLF line ends matter.
const QByteArray TwoFundBook = "3,2,\"All Records\",\"31\"\r\n"
                               "\"Growth Fund\",\" 1\"\r\n"
                               "\"Acme Corp\",\" 2\"\r\n"
                               "1,10,10,5,0,105,\"B\",#1996-01-15#\r\n"
                               "2,2.5,40,0,0,100,\"B\",#1996-02-01#\r\n"
                               "1,12,-5,2,0,-58,\"S\",#1996-06-30#\r\n";

// One entry for each time the hook is asked for a file, so an empty list proves that a command
// stopped before its dialog.
struct DialogCall {
    FilePurpose mode;
    QString proposed;
};

} // namespace

// QTest runs each private slot as a test, apart from init and cleanup, which run around every test
// and data row, and the slots ending in _data, which supply the rows for the test of the same
// name.
class TestFundMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutAndEmptySummary();
    void helpMessage();
    void noRecordsInMemory_data();
    void noRecordsInMemory();
    void fundWithoutRecordsIsNotDisplayed();
    void openReadsTheBook();
    void openFailureGivesTheEmptyBook();
    void openCancelledKeepsTheBookButForgetsPrices();
    void saveWithoutRecords();
    void saveWritesTheBook();
    void cancelledSaveKeepsTheChangedFlag();
    void failedSaveKeepsTheBookAndItsName();
    void saveThatCannotBeWrittenKeepsTheFile_data();
    void saveThatCannotBeWrittenKeepsTheFile();
    void openAsksFirstWhenChanged_data();
    void openAsksFirstWhenChanged();
    void changedBookQuestionKeepsTheBook_data();
    void changedBookQuestionKeepsTheBook();
    void dialogStartsInTheFolderOfTheLastFile();
    void leavingWithChangesAsks_data();
    void leavingWithChangesAsks();
    void leavingWithoutChanges_data();
    void leavingWithoutChanges();
    void sortCommand();
    void fileDialogOffersTheBooks_data();
    void fileDialogOffersTheBooks();

private:
    // Puts a file into the temporary folder and returns its full path. Leaving the function closes
    // the file, so its bytes are on disk before the menu opens it.
    QString write(const QByteArray& bytes, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // The dialog answers `path` (empty = Cancel) and records how it was asked.
    void answerDialog(const QString& path)
    {
        // The path is captured by value, so the answer stays the same for later dialogs until
        // answerDialog is called again. The hook also holds this object, which is why cleanup
        // removes it.
        SetFileDialogHook([this, path](FilePurpose mode, const QString& proposed) {
            m_calls.append({mode, proposed});
            return path;
        });
    }
    // The click is handled before this returns. If the command opens a modal window, the call
    // comes back only once that window has closed, so whatever answers it must be arranged
    // beforehand.
    void click(const char* name) { QTest::mouseClick(Find<QPushButton>(m_menu, QString::fromLatin1(name)), Qt::LeftButton); }
    QString info() const { return Find<QLabel>(m_menu, QStringLiteral("InfoBox"))->text(); }

    QTemporaryDir m_dir;
    // Leaving the menu destroys it, and the guarded pointer then turns null. Tests use that to see
    // that the menu has gone, and cleanup can delete it whether or not it still exists.
    QPointer<FundMenu> m_menu;
    // Owned by the test object and replaced for every test. While it is deleted, messages appear
    // as real boxes.
    MessageRecorder* m_msgs = nullptr;
    QList<DialogCall> m_calls;
};

void TestFundMenu::init()
{
    // State is reset before the menu is built, so the menu starts without the book of the test
    // before.
    FreshState();
    // The folder of the last file outlives a single menu. Without this, the check that the first
    // dialog starts in the Documents folder would depend on which tests ran earlier.
    ForgetFileFolder();
    m_calls.clear();
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
}

void TestFundMenu::cleanup()
{
    SetFileDialogHook(nullptr);
    // Does nothing when the test has already left through the Exit button. The recorder is deleted
    // after the menu, so it is still in place while the menu is taken down.
    delete m_menu;
    delete m_msgs;
    m_msgs = nullptr;
}

void TestFundMenu::layoutAndEmptySummary()
{
    QCOMPARE(m_menu->windowTitle(), QStringLiteral("Fund Management Menu"));
    const QList<QPair<const char*, const char*>> buttons = {
        {"Loadfile", "&Open a File from Disk"}, {"SaveFile", "&Save Current File to Disk"},
        {"Editrec", "&Add and Edit Records"},   {"SortRec", "So&rt Records"},
        {"Display", "&Display Data"},           {"Help7", "&Help"},
        {"CompCurr", "&Compute Current Value"}, {"ExitButton", "E&xit to Main Menu"}};
    // The texts are compared with their ampersands, so a changed keyboard shortcut fails here as
    // well as a changed caption.
    for (const auto& b : buttons) {
        auto* w = Find<QPushButton>(m_menu, QString::fromLatin1(b.first));
        QVERIFY2(w, b.first);
        QCOMPARE(w->text(), QString::fromLatin1(b.second));
    }
    QCOMPARE(Find<QLabel>(m_menu, "Label1")->text(), QStringLiteral("   Information"));
    QCOMPARE(info(), QStringLiteral(" Funds = 0    Records = 0 "));
    // The book tables exist with the all-records row.
    QCOMPARE(State().NameTable(0, 31), QStringLiteral("All Records"));
    // Row 0 of the table holds a fund's name and row 1 its number as text. Column 31 is kept for
    // all records together, so real funds are numbered from 1 below it.
    QCOMPARE(State().NameTable(1, 31), QStringLiteral("31"));
    // Index 1002 must be valid for records and 31 for funds, even while the book is empty.
    QVERIFY(State().ValTable.inBounds(5, 1002));
    QVERIFY(State().FundTotals.inBounds(6, 31));
}

void TestFundMenu::helpMessage()
{
    click("Help7");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("To use all commands you must have a file in memory.\n\n"
                            "Go to Add and Edit Records to start new file or Open a File from Disk.\n\n"
                            "There is a sample file in the package called Dtasampl.KZS. Load it and try all the "
                            "various features."));
}

void TestFundMenu::noRecordsInMemory_data()
{
    // The flag chooses between a menu that never had a book and one whose counts were set back to
    // zero after loading.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("allDeleted");
    QTest::newRow("display, no book") << "Display" << false;
    QTest::newRow("current value, no book") << "CompCurr" << false;
    QTest::newRow("display, every record deleted") << "Display" << true;
    QTest::newRow("current value, every record and fund deleted") << "CompCurr" << true;
}

void TestFundMenu::noRecordsInMemory()
{
    QFETCH(QString, button);
    QFETCH(bool, allDeleted);
    if (allDeleted) {
        // Row 1 still holds the code of the last record deleted.
        answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
        click("Loadfile");
        // Lowering the count leaves the old contents in the tables. The menu therefore has to go
        // by the count, and a test of row 1 for an empty code would wrongly find a record.
        State().RecCount = 0;
        if (button == QLatin1String("CompCurr"))
            State().RowCount = 0;
        QCOMPARE(State().RecTags(0, 1).toString(), QStringLiteral("B"));
    }
    bool chooserShown = false;
    // The chooser should not appear. If it does, it is rejected at once, because a modal window
    // left open would hold up the click below forever.
    WhenShown(QStringLiteral("FunChose"), [&](QWidget* w) {
        chooserShown = true;
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records in Memory"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(m_menu->isVisible());
    // The callback refers to a local variable, so the waiting has to end before this function
    // does.
    StopWaiting();
    QVERIFY(!chooserShown);
    QVERIFY(!TopLevel(QStringLiteral("Table1")));
    QVERIFY(!TopLevel(QStringLiteral("CurrValue")));
}

void TestFundMenu::fundWithoutRecordsIsNotDisplayed()
{
    answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
    click("Loadfile");
    // Adds a third fund straight to the shared tables and leaves the records alone, so the book
    // has records but none of them belongs to fund 3.
    State().RowCount = 3;
    State().NameTable(0, 3) = QStringLiteral("New Fund");
    State().NameTable(1, 3) = QStringLiteral(" 3");
    WhenShown(QStringLiteral("FunChose"), [](QWidget* w) {
        auto* list = Find<QListWidget>(w, QStringLiteral("Fund"));
        // List rows count from 0 and funds from 1, so row 2 is fund 3, the one just added.
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Return);
    });
    click("Display");
    StopWaiting();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("New Fund has no records to display."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(m_menu->isVisible());
    QVERIFY(!TopLevel(QStringLiteral("Table1")));
    // The refused choice must not stay behind as the selected fund.
    QCOMPARE(State().SelFund, int16_t(0));
}

void TestFundMenu::openReadsTheBook()
{
    answerDialog(write(TwoFundBook, QStringLiteral("MYFILE.KZS")));
    // The flag is set while there are no records. That is not enough to bring up the question
    // about changes, which needs records in memory as well.
    State().FileDirty = true;
    // A price for fund 1, the second index being the fund number. It should be gone after the
    // open.
    State().FundTotals(2, 1) = Currency::fromInt(20);
    click("Loadfile");
    QCOMPARE(m_calls.size(), 1);
    QVERIFY(m_calls[0].mode == FilePurpose::OpenFundBook);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(info(), QStringLiteral(" MYFILE.KZS    Funds = 2    Records = 3 "));
    QCOMPARE(State().NameTable(0, 2), QStringLiteral("Acme Corp"));
    // Opening asks nothing about changes and keeps the flag; prices are forgotten.
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(State().FundTotals(2, 1), Currency());
    QVERIFY(m_menu->isVisible());
    // Now there are records to display: the fund chooser opens (cancelled here).
    bool chooserShown = false;
    // This time the chooser has to appear. Rejecting it lets the click return and leaves the menu
    // visible.
    WhenShown(QStringLiteral("FunChose"), [&](QWidget* w) {
        chooserShown = true;
        qobject_cast<QDialog*>(w)->reject();
    });
    click("Display");
    StopWaiting();
    QVERIFY(chooserShown);
    QCOMPARE(m_msgs->count(), 0);
    QVERIFY(m_menu->isVisible());
}

void TestFundMenu::openFailureGivesTheEmptyBook()
{
    // A good book is loaded first, so that the failed open has something to clear. A failure does
    // not bring the earlier book back.
    answerDialog(write(TwoFundBook, QStringLiteral("good.kzs")));
    click("Loadfile");
    QCOMPARE(info(), QStringLiteral(" good.kzs    Funds = 2    Records = 3 "));
    // The header promises 1003 records, one more than the highest record index of 1002 checked in
    // layoutAndEmptySummary, and no record lines follow it.
    answerDialog(write("1003,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n", QStringLiteral("bad.kzs")));
    click("Loadfile");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("File not found or wrong format. Check Filename and/or Directory"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Load File"));
    QCOMPARE(info(), QStringLiteral(" Funds = 0    Records = 0 "));
    QCOMPARE(State().RecTags(0, 1).toString(), QString());
    QCOMPARE(State().NameTable(0, 1), QString());
    // The emptied book is still usable: its tables exist, with the all-records entry in place.
    QCOMPARE(State().NameTable(0, 31), QStringLiteral("All Records"));
    QVERIFY(m_menu->isVisible());
}

void TestFundMenu::openCancelledKeepsTheBookButForgetsPrices()
{
    answerDialog(write(TwoFundBook, QStringLiteral("good.kzs")));
    click("Loadfile");
    State().FundTotals(2, 1) = Currency::fromInt(20);
    answerDialog(QString());
    click("Loadfile");
    QCOMPARE(m_calls.last().proposed, QStringLiteral("good.kzs"));
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(info(), QStringLiteral(" good.kzs    Funds = 2    Records = 3 "));
    // The price goes although the dialog was cancelled, so prices are dropped whatever the dialog
    // answers. Going back at the question about changes is different and keeps them, as
    // openAsksFirstWhenChanged shows.
    QCOMPARE(State().FundTotals(2, 1), Currency());
}

void TestFundMenu::saveWithoutRecords()
{
    // A usable path is offered on purpose. If the command did reach the dialog, the recorded call
    // and the new file would both give it away.
    answerDialog(m_dir.filePath(QStringLiteral("never.kzs")));
    // A fund alone does not make a book worth saving; the command goes by the number of records.
    State().RowCount = 1;
    State().NameTable(0, 1) = QStringLiteral("Fund without records");
    State().NameTable(1, 1) = QStringLiteral(" 1");
    click("SaveFile");
    QCOMPARE(m_calls.size(), 0);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records to Save"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.kzs"))));
}

void TestFundMenu::saveWritesTheBook()
{
    answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
    click("Loadfile");
    State().FileDirty = true;
    // Saving under a second name shows that the dialog proposes the old name and that the book
    // takes the new one once it is written.
    const QString out = m_dir.filePath(QStringLiteral("out.kzs"));
    answerDialog(out);
    click("SaveFile");
    QVERIFY(m_calls.last().mode == FilePurpose::SaveFundBook);
    QCOMPARE(m_calls.last().proposed, QStringLiteral("in.kzs")); // the name of the book in memory
    QCOMPARE(m_msgs->count(), 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Loading and saving must give back the same bytes, including number formats such as 2.5 and
    // -58, the dates and the padded fund numbers.
    QCOMPARE(f.readAll(), TwoFundBook);
    QCOMPARE(State().FileDirty, false);
    QCOMPARE(info(), QStringLiteral(" out.kzs    Funds = 2    Records = 3 "));
    // Nothing changed since: leaving asks nothing.
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 0);
}

void TestFundMenu::cancelledSaveKeepsTheChangedFlag()
{
    answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
    click("Loadfile");
    State().FileDirty = true;
    // From here on the dialog answers Cancel, so the save ends without a file.
    answerDialog(QString());
    click("SaveFile");
    QCOMPARE(State().FileDirty, true);
    // Nothing reached the disk, so leaving still warns.
    m_msgs->answerNext(MsgAnswer::Yes);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    // Yes means going back to save, so the three records are still in memory.
    QCOMPARE(State().RecCount, int16_t(3));
}

void TestFundMenu::failedSaveKeepsTheBookAndItsName()
{
    answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
    click("Loadfile");
    State().FileDirty = true;
    // The folder does not exist, so the file cannot be created there.
    answerDialog(m_dir.filePath(QStringLiteral("no such folder/out.kzs")));
    click("SaveFile");
    QCOMPARE(m_msgs->count(), 1);
    // The dialog chose a file that does not exist yet, so the name is empty.
    QCOMPARE(m_msgs->last().text, QStringLiteral(" Bad filename, must be in the form MYFILE.KZS"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QCOMPARE(State().FileDirty, true);
    // The book takes a new name only after a successful save; until then it keeps the one it was
    // loaded under.
    QCOMPARE(info(), QStringLiteral(" in.kzs    Funds = 2    Records = 3 "));
}

void TestFundMenu::saveThatCannotBeWrittenKeepsTheFile_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::addColumn<QString>("reason");
    // The reasons are the operating system's own error texts, which the message quotes. The flag
    // chooses how the write is made to fail.
    QTest::newRow("disk full") << true << QStringLiteral("File too large");
    QTest::newRow("read-only folder") << false << QStringLiteral("Permission denied");
}

void TestFundMenu::saveThatCannotBeWrittenKeepsTheFile()
{
    QFETCH(bool, sizeLimit);
    QFETCH(QString, reason);
    const QString folder = m_dir.filePath(QStringLiteral("books"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MYFILE.KZS");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(TwoFundBook);
    }
    answerDialog(path);
    click("Loadfile");
    // A fourth record, saved over the file it came from.
    SharedState& s = State();
    // The fourth record exists in memory only. Memory and disk now differ, so an overwritten or
    // shortened file would show up in the comparison below.
    s.RecCount = 4;
    StoreRecord(4, 2, QStringLiteral("C"), QDate(1997, 1, 1), Currency(), Currency(), Currency(),
                Currency::fromInt(12));
    s.FileDirty = true;
    if (sizeLimit) {
        // The header and the two fund lines take 24 + 20 + 18 = 62 bytes, so a limit of 64, taken
        // as bytes, is passed within the first record. The limit is a local object and ends with
        // this block, before the checks that follow.
        FileSizeLimit limit(64);
        QVERIFY(limit.active());
        click("SaveFile");
    } else {
        ReadOnlyFolder ro(folder);
        // Some accounts, such as root, may write despite the folder's permissions. The failure
        // cannot be produced for them, so the row is skipped.
        if (!ro.active())
            QSKIP("this process can write into a read-only folder");
        click("SaveFile");
    }
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("MYFILE.KZS could not be written: ") + reason + QStringLiteral(". The file on disk is unchanged."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    // The file is as it was, with nothing left beside it but the lock of
    // the open book.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), TwoFundBook);
    QCOMPARE(FolderEntries(folder), (QStringList{QStringLiteral(".MYFILE.KZS.lock"), QStringLiteral("MYFILE.KZS")}));
    // The book is still changed: leaving asks, and Yes keeps it.
    QCOMPARE(s.FileDirty, true);
    QCOMPARE(info(), QStringLiteral(" MYFILE.KZS    Funds = 2    Records = 4 "));
    m_msgs->answerNext(MsgAnswer::Yes);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    // The pointer is tested first because a menu that had left would be null, and the test should
    // then fail and not crash.
    QVERIFY(m_menu && m_menu->isVisible());
    QCOMPARE(s.RecCount, int16_t(4));
}

void TestFundMenu::openAsksFirstWhenChanged_data()
{
    // The answer is carried as an int because MsgAnswer is not declared as a metatype here. The
    // test converts it back.
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes: go back") << int(MsgAnswer::Yes);
    QTest::newRow("No: open") << int(MsgAnswer::No);
}

void TestFundMenu::openAsksFirstWhenChanged()
{
    QFETCH(int, answer);
    answerDialog(write(TwoFundBook, QStringLiteral("MINE.KZS")));
    click("Loadfile");
    State().FileDirty = true;
    State().FundTotals(2, 1) = Currency::fromInt(20);
    answerDialog(write("1,1,\"All Records\",\"31\"\r\n\"Other\",\" 1\"\r\n1,1,1,0,0,1,\"B\",#2000-01-01#\r\n",
                       QStringLiteral("OTHER.KZS")));
    // Forgets the dialog that loaded MINE.KZS, so the counts below concern only the second open.
    m_calls.clear();
    m_msgs->answerNext(MsgAnswer(answer));
    click("Loadfile");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("MINE.KZS file in memory will be erased. Do you want to go back and Save Current File to Disk?."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    QVERIFY(m_menu->isVisible());
    // The question comes before anything else happens. Yes returns with even the price still
    // there, while No goes on to the dialog and loads the other book.
    if (MsgAnswer(answer) == MsgAnswer::Yes) {
        // Nothing changes: no dialog, the same book, its prices, its flag.
        QCOMPARE(m_calls.size(), 0);
        QCOMPARE(info(), QStringLiteral(" MINE.KZS    Funds = 2    Records = 3 "));
        QCOMPARE(State().FundTotals(2, 1), Currency::fromInt(20));
        QCOMPARE(State().FileDirty, true);
    } else {
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(info(), QStringLiteral(" OTHER.KZS    Funds = 1    Records = 1 "));
    }
}

void TestFundMenu::changedBookQuestionKeepsTheBook_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("erased");
    // Two commands with four ways to answer give eight rows. Only a deliberate No may erase the
    // book; Escape, the close button and Enter all count as going back.
    for (const char* command : {"ExitButton", "Loadfile"}) {
        const QString c = QString::fromLatin1(command);
        QTest::addRow("%s, Escape", command) << c << "Escape" << false;
        QTest::addRow("%s, close button", command) << c << "close" << false;
        QTest::addRow("%s, Enter", command) << c << "Enter" << false;
        QTest::addRow("%s, No", command) << c << "No" << true;
    }
}

void TestFundMenu::changedBookQuestionKeepsTheBook()
{
    QFETCH(QString, command);
    QFETCH(QString, how);
    QFETCH(bool, erased);
    answerDialog(write(TwoFundBook, QStringLiteral("MINE.KZS")));
    click("Loadfile");
    State().FileDirty = true;
    answerDialog(QString()); // an open that gets as far as the dialog is cancelled there
    m_calls.clear();
    // The real message box, answered as a user does.
    delete m_msgs;
    m_msgs = nullptr;
    // The click is passed in as a function because it does not return until the box has been
    // answered.
    const AnsweredBox box = AnswerMessageBox(how, [&] {
        QTest::mouseClick(Find<QPushButton>(m_menu, command), Qt::LeftButton);
    });
    // Recording starts again before the first check, since a failed check leaves the function at
    // once.
    m_msgs = new MessageRecorder;
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("Changed File in Memory"));
    QVERIFY(box.text.startsWith(QStringLiteral("MINE.KZS file in memory will be erased.")));
    QVERIFY(box.yesIsDefault);
    if (!erased) {
        QVERIFY(m_menu && m_menu->isVisible());
        QCOMPARE(m_calls.size(), 0);
        QCOMPARE(State().RecCount, int16_t(3));
        QCOMPARE(State().FileDirty, true);
    } else if (command == QLatin1String("ExitButton")) {
        // The menu is destroyed later from the event loop, so the check is repeated for a while
        // and not made just once.
        QTRY_VERIFY(m_menu.isNull());
        QCOMPARE(State().RecCount, int16_t(0));
    } else {
        // No lets the open go on as far as the file dialog, which is then cancelled. That one call
        // proves the question was passed.
        QCOMPARE(m_calls.size(), 1);
    }
}

void TestFundMenu::dialogStartsInTheFolderOfTheLastFile()
{
    // What the real dialog shows: its folder, the proposed name, the side bar.
    struct Seen {
        // Tells a dialog that never appeared from one that appeared with empty values.
        bool shown = false;
        QString folder, name;
        QList<QUrl> side;
    };
    auto look = [this](FilePurpose mode) {
        Seen seen;
        // The timer fires once the dialog runs its own event loop, so this code sees it open. The
        // reference to the local result stays valid because RunFileDialog returns only after the
        // dialog has been rejected.
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            seen.shown = true;
            seen.folder = dlg->directory().absolutePath();
            // This is the object name of the name field inside Qt's own file dialog. The
            // platform's native dialog has no such child widget.
            if (auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                seen.name = e->text();
            seen.side = dlg->sidebarUrls();
            dlg->reject();
        });
        // Removing the hook brings up the real dialog. It stays removed afterwards, so
        // answerDialog has to be called again before the next scripted open.
        SetFileDialogHook(nullptr);
        RunFileDialog(m_menu, mode);
        return seen;
    };
    const QUrl samples = QUrl::fromLocalFile(QCoreApplication::applicationDirPath());

    // Nothing opened yet: the user's Documents folder, never the program's.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    Seen first = look(FilePurpose::OpenFundBook);
    QVERIFY(first.shown);
    // On a system without a Documents folder the dialog is expected to start in the home folder.
    QCOMPARE(first.folder, QFileInfo(docs).isDir() ? QDir(docs).absolutePath() : QDir::homePath());
    // The program's folder is still offered in the side bar, although the dialog does not start
    // there.
    QVERIFY(first.side.contains(samples));

    // A book opened from a folder of its own: Save proposes it there.
    const QString folder = m_dir.filePath(QStringLiteral("my books"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/MINE.KZS");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TwoFundBook);
    }
    answerDialog(path);
    click("Loadfile");
    QCOMPARE(info(), QStringLiteral(" MINE.KZS    Funds = 2    Records = 3 "));
    // Opening the book set the folder, even though the path came from the hook and no real dialog
    // was used.
    Seen save = look(FilePurpose::SaveFundBook);
    QVERIFY(save.shown);
    QCOMPARE(save.folder, QDir(folder).absolutePath());
    QCOMPARE(save.name, QStringLiteral("MINE.KZS"));
    QVERIFY(save.side.contains(samples));
    // The statement dialogs start there too.
    QCOMPARE(look(FilePurpose::OpenNetWorth).folder, QDir(folder).absolutePath());
}

void TestFundMenu::leavingWithChangesAsks_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<int>("records");
    QTest::newRow("three records") << TwoFundBook << 3;
    // One record is a book too: it is not erased without the question.
    QTest::newRow("one record") << QByteArray("1,1,\"All Records\",\"31\"\r\n\"Other\",\" 1\"\r\n"
                                              "1,1,1,0,0,1,\"B\",#2000-01-01#\r\n")
                                << 1;
}

void TestFundMenu::leavingWithChangesAsks()
{
    QFETCH(QByteArray, book);
    QFETCH(int, records);
    answerDialog(write(book, QStringLiteral("MYFILE.KZS")));
    click("Loadfile");
    State().FileDirty = true;
    m_msgs->answerNext(MsgAnswer::Yes);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("MYFILE.KZS file in memory will be erased. Do you want to go back and Save Current File "
                            "to Disk?."));
    QVERIFY(m_msgs->last().yesNo);
    // Yes: back to the menu, the book untouched.
    QVERIFY(m_menu->isVisible());
    QCOMPARE(State().RecCount, int16_t(records));
    QCOMPARE(State().FileDirty, true);

    // The first answer changed nothing, so the second click must ask again. No then erases the
    // book and closes the menu.
    m_msgs->answerNext(MsgAnswer::No);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 2);
    QTRY_VERIFY(m_menu.isNull());
    const SharedState& s = State();
    QCOMPARE(s.RecCount, int16_t(0));
    QCOMPARE(s.RowCount, int16_t(0));
    QCOMPARE(s.FileDirty, false);
    QCOMPARE(s.FileTitle.toString(), QString());
    // Leaving releases the tables as well as setting the counts to zero, so code that runs after
    // the menu cannot rely on them being allocated.
    QVERIFY(!s.ValTable.allocated());
    QVERIFY(!s.NameTable.allocated());
    QVERIFY(!s.RecTags.allocated());
}

void TestFundMenu::leavingWithoutChanges_data()
{
    QTest::addColumn<bool>("loadBook");
    QTest::addColumn<int>("dirty");
    // The two rows fail different halves of the condition: the first has records but no changes,
    // the second is marked as changed but has no records. Neither may bring up the question.
    QTest::newRow("book saved") << true << 0;
    QTest::newRow("funds but no records") << false << 1;
}

void TestFundMenu::leavingWithoutChanges()
{
    QFETCH(bool, loadBook);
    QFETCH(int, dirty);
    if (loadBook) {
        answerDialog(write(TwoFundBook, QStringLiteral("MYFILE.KZS")));
        click("Loadfile");
    } else {
        // Without records there is no book file to load, so the fund and the title are set by hand
        // to show that they are cleared too.
        State().RowCount = 1;
        State().NameTable(0, 1) = QStringLiteral("Empty");
        State().NameTable(1, 1) = QStringLiteral(" 1");
        State().FileTitle = QStringLiteral("MYFILE.KZS");
    }
    State().FileDirty = dirty != 0;
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 0);
    QTRY_VERIFY(m_menu.isNull());
    // Nothing of the book is left behind for the next visit.
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().FileTitle.toString(), QString());
    QCOMPARE(State().FileDirty, false);
}

void TestFundMenu::sortCommand()
{
    // Names are compared without regard to case, so beta moves from fund 1 to 3, Alpha from 2 to 1
    // and alpha from 3 to 2. The records must follow their funds: the one dated 2000-01-01
    // belonged to fund 2 and comes out first, under fund 1. Its second value stays 2, which shows
    // which record it was.
    answerDialog(write("3,3,\"All Records\",\"31\"\r\n"
                       "\"beta\",\" 1\"\r\n\"Alpha\",\" 2\"\r\n\"alpha\",\" 3\"\r\n"
                       "1,1,1,0,0,1,\"B\",#2000-03-01#\r\n"
                       "2,2,1,0,0,2,\"B\",#2000-01-01#\r\n"
                       "3,3,1,0,0,3,\"B\",#2000-02-01#\r\n",
                       QStringLiteral("s.kzs")));
    click("Loadfile");
    // Prices are stored by fund number, and after the sort number 1 stands for another fund, so
    // the price must not survive.
    State().FundTotals(2, 1) = Currency::fromInt(20);
    click("SortRec");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(State().FundTotals(2, 1), Currency());
    QCOMPARE(info(), QStringLiteral(" s.kzs    Funds = 3    Records = 3 "));
    QByteArray out;
    // Formats the book in memory, so the result of the sort can be compared without saving a file.
    QVERIFY(FormatFundBook(out));
    QCOMPARE(out, QByteArray("3,3,\"All Records\",\"31\"\r\n"
                             "\"Alpha\",\" 1\"\r\n\"alpha\",\" 2\"\r\n\"beta\",\" 3\"\r\n"
                             "1,2,1,0,0,2,\"B\",#2000-01-01#\r\n"
                             "2,3,1,0,0,3,\"B\",#2000-02-01#\r\n"
                             "3,1,1,0,0,1,\"B\",#2000-03-01#\r\n"));
}

void TestFundMenu::fileDialogOffersTheBooks_data()
{
    QTest::addColumn<FilePurpose>("mode");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("save");
    // Opening and saving share a filter for each kind of book, so the accept mode is what tells
    // the two apart.
    QTest::newRow("open fund book") << FilePurpose::OpenFundBook << "Investment Manager Database (*.kzs)" << false;
    QTest::newRow("save fund book") << FilePurpose::SaveFundBook << "Investment Manager Database (*.kzs)" << true;
    QTest::newRow("open net worth") << FilePurpose::OpenNetWorth << "Net Worth Database (*.kzw)" << false;
    QTest::newRow("save net worth") << FilePurpose::SaveNetWorth << "Net Worth Database (*.kzw)" << true;
}

void TestFundMenu::fileDialogOffersTheBooks()
{
    QFETCH(FilePurpose, mode);
    QFETCH(QString, filter);
    QFETCH(bool, save);
    // The real dialog, without the test hook: look at it, then cancel it.
    State().FileTitle = QStringLiteral("Mine.kzs");
    QString seenFilter, seenName;
    // Neither accept mode has the value -1, so a mode that was never read cannot match by chance.
    int seenAccept = -1;
    bool seen = false;
    // Runs inside the dialog's event loop, while RunFileDialog below is still waiting. Without the
    // reject here that call would not return.
    QTimer::singleShot(0, this, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        seen = true;
        seenFilter = dlg->selectedNameFilter();
        seenAccept = dlg->acceptMode();
        seenName = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ? dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()
            : QString();
        dlg->reject();
    });
    const std::optional<QString> chosen = RunFileDialog(m_menu, mode);
    QVERIFY(seen);
    QCOMPARE(seenFilter, filter);
    QCOMPARE(seenAccept, int(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen));
    QCOMPARE(seenName, QStringLiteral("Mine.kzs"));
    // Cancel gives back no value at all, and the title of the book in memory stays as it was.
    QVERIFY(!chosen);
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Mine.kzs"));
}

// Supplies a main function that creates the application object the widgets need and runs the
// tests. The moc output is included after it because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestFundMenu)
#include "tst_fundmenu.moc"
