#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "common/SharedState.h"
#include "funds/FileDialogs.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "TestSupport.h"

namespace {

const QByteArray TwoFundBook = "3,2,\"All Records\",\"31\"\r\n"
                               "\"Growth Fund\",\" 1\"\r\n"
                               "\"Acme Corp\",\" 2\"\r\n"
                               "1,10,10,5,0,105,\"B\",#1996-01-15#\r\n"
                               "2,2.5,40,0,0,100,\"B\",#1996-02-01#\r\n"
                               "1,12,-5,2,0,-58,\"S\",#1996-06-30#\r\n";

struct DialogCall {
    int mode;
    QString proposed;
};

} // namespace

class TestFundMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutAndEmptySummary();
    void helpMessage();
    void noRecordsInMemory_data();
    void noRecordsInMemory();
    void openReadsTheBook();
    void openFailureGivesTheEmptyBook();
    void openCancelledKeepsTheBookButForgetsPrices();
    void saveWithoutRecords();
    void saveWritesTheBook();
    void cancelledSaveKeepsTheChangedFlag();
    void failedSaveKeepsTheBookAndItsName();
    void leavingWithChangesAsks();
    void leavingWithoutChanges_data();
    void leavingWithoutChanges();
    void sortCommand();
    void fileDialogOffersTheBooks_data();
    void fileDialogOffersTheBooks();

private:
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
        SetFileDialogHook([this, path](int mode, const QString& proposed) {
            m_calls.append({mode, proposed});
            return path;
        });
    }
    void click(const char* name) { QTest::mouseClick(Find<QPushButton>(m_menu, QString::fromLatin1(name)), Qt::LeftButton); }
    QString info() const { return Find<QLabel>(m_menu, QStringLiteral("InfoBox"))->text(); }

    QTemporaryDir m_dir;
    QPointer<FundMenu> m_menu;
    MessageRecorder* m_msgs = nullptr;
    QList<DialogCall> m_calls;
};

void TestFundMenu::init()
{
    FreshState();
    m_calls.clear();
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
}

void TestFundMenu::cleanup()
{
    SetFileDialogHook(nullptr);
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
    for (const auto& b : buttons) {
        auto* w = Find<QPushButton>(m_menu, QString::fromLatin1(b.first));
        QVERIFY2(w, b.first);
        QCOMPARE(w->text(), QString::fromLatin1(b.second));
    }
    QCOMPARE(Find<QLabel>(m_menu, "Label1")->text(), QStringLiteral("   Information"));
    QCOMPARE(info(), QStringLiteral(" Funds = 0    Records = 0 "));
    // The book tables exist with the all-records row.
    QCOMPARE(State().NameTable(0, 31), QStringLiteral("All Records"));
    QCOMPARE(State().NameTable(1, 31), QStringLiteral("31"));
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
    QTest::addColumn<QString>("button");
    QTest::newRow("display") << "Display";
    QTest::newRow("current value") << "CompCurr";
}

void TestFundMenu::noRecordsInMemory()
{
    QFETCH(QString, button);
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records in Memory"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QVERIFY(m_menu->isVisible());
}

void TestFundMenu::openReadsTheBook()
{
    answerDialog(write(TwoFundBook, QStringLiteral("MYFILE.KZS")));
    State().FileDirty = 1;
    State().FundTotals(2, 1) = Currency::fromInt(20);
    click("Loadfile");
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].mode, 1);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(info(), QStringLiteral(" MYFILE.KZS    Funds = 2    Records = 3 "));
    QCOMPARE(State().NameTable(0, 2), QStringLiteral("Acme Corp"));
    // Opening asks nothing about changes and keeps the flag; prices are forgotten.
    QCOMPARE(State().FileDirty, int16_t(1));
    QCOMPARE(State().FundTotals(2, 1), Currency());
    QCOMPARE(State().ScreenMode, int16_t(0));
    QCOMPARE(State().FilePath, QString());
    QVERIFY(m_menu->isVisible());
    // Now there are records to display: the fund chooser opens (cancelled here).
    bool chooserShown = false;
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
    answerDialog(write(TwoFundBook, QStringLiteral("good.kzs")));
    click("Loadfile");
    QCOMPARE(info(), QStringLiteral(" good.kzs    Funds = 2    Records = 3 "));
    answerDialog(write("1003,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n", QStringLiteral("bad.kzs")));
    click("Loadfile");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("File not found or wrong format. Check Filename and/or Directory"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Load File"));
    QCOMPARE(info(), QStringLiteral(" Funds = 0    Records = 0 "));
    QCOMPARE(State().RecTags(0, 1).toString(), QString());
    QCOMPARE(State().NameTable(0, 1), QString());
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
    QCOMPARE(State().FundTotals(2, 1), Currency());
    QCOMPARE(State().ScreenMode, int16_t(0));
}

void TestFundMenu::saveWithoutRecords()
{
    answerDialog(m_dir.filePath(QStringLiteral("never.kzs")));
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
    State().FileDirty = 1;
    const QString out = m_dir.filePath(QStringLiteral("out.kzs"));
    answerDialog(out);
    click("SaveFile");
    QCOMPARE(m_calls.last().mode, 2);
    QCOMPARE(m_calls.last().proposed, QStringLiteral("in.kzs")); // the name of the book in memory
    QCOMPARE(m_msgs->count(), 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), TwoFundBook);
    QCOMPARE(State().FileDirty, int16_t(0));
    QCOMPARE(info(), QStringLiteral(" out.kzs    Funds = 2    Records = 3 "));
    QCOMPARE(State().FilePath, QString());
    // Nothing changed since: leaving asks nothing.
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 0);
}

void TestFundMenu::cancelledSaveKeepsTheChangedFlag()
{
    answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
    click("Loadfile");
    State().FileDirty = 1;
    answerDialog(QString());
    click("SaveFile");
    QCOMPARE(State().FileDirty, int16_t(1));
    QCOMPARE(State().ScreenMode, int16_t(0));
    // Nothing reached the disk, so leaving still warns.
    m_msgs->answerNext(MsgAnswer::Yes);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    QCOMPARE(State().RecCount, int16_t(3));
}

void TestFundMenu::failedSaveKeepsTheBookAndItsName()
{
    answerDialog(write(TwoFundBook, QStringLiteral("in.kzs")));
    click("Loadfile");
    State().FileDirty = 1;
    answerDialog(m_dir.filePath(QStringLiteral("no such folder/out.kzs")));
    click("SaveFile");
    QCOMPARE(m_msgs->count(), 1);
    // The dialog chose a file that does not exist yet, so the name is empty.
    QCOMPARE(m_msgs->last().text, QStringLiteral(" Bad filename, must be in the form MYFILE.KZS"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QCOMPARE(State().FileDirty, int16_t(1));
    QCOMPARE(info(), QStringLiteral(" in.kzs    Funds = 2    Records = 3 "));
}

void TestFundMenu::leavingWithChangesAsks()
{
    answerDialog(write(TwoFundBook, QStringLiteral("MYFILE.KZS")));
    click("Loadfile");
    State().FileDirty = 1;
    m_msgs->answerNext(MsgAnswer::Yes);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("MYFILE.KZS file in memory will be erased. Do you want to go back and Save Current File "
                            "to Disk?."));
    QVERIFY(m_msgs->last().yesNo);
    // Yes: back to the menu, the book untouched.
    QVERIFY(m_menu->isVisible());
    QCOMPARE(State().RecCount, int16_t(3));
    QCOMPARE(State().FileDirty, int16_t(1));

    m_msgs->answerNext(MsgAnswer::No);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 2);
    QTRY_VERIFY(m_menu.isNull());
    const SharedState& s = State();
    QCOMPARE(s.RecCount, int16_t(0));
    QCOMPARE(s.RowCount, int16_t(0));
    QCOMPARE(s.FileDirty, int16_t(0));
    QCOMPARE(s.FileTitle.toString(), QString());
    QVERIFY(!s.ValTable.allocated());
    QVERIFY(!s.NameTable.allocated());
    QVERIFY(!s.RecTags.allocated());
}

void TestFundMenu::leavingWithoutChanges_data()
{
    QTest::addColumn<bool>("loadBook");
    QTest::addColumn<int>("dirty");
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
        State().RowCount = 1;
        State().NameTable(0, 1) = QStringLiteral("Empty");
        State().NameTable(1, 1) = QStringLiteral(" 1");
        State().FileTitle = QStringLiteral("MYFILE.KZS");
    }
    State().FileDirty = int16_t(dirty);
    click("ExitButton");
    QCOMPARE(m_msgs->count(), 0);
    QTRY_VERIFY(m_menu.isNull());
    // Nothing of the book is left behind for the next visit.
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().FileTitle.toString(), QString());
    QCOMPARE(State().FileDirty, int16_t(0));
}

void TestFundMenu::sortCommand()
{
    answerDialog(write("3,3,\"All Records\",\"31\"\r\n"
                       "\"beta\",\" 1\"\r\n\"Alpha\",\" 2\"\r\n\"alpha\",\" 3\"\r\n"
                       "1,1,1,0,0,1,\"B\",#2000-03-01#\r\n"
                       "2,2,1,0,0,2,\"B\",#2000-01-01#\r\n"
                       "3,3,1,0,0,3,\"B\",#2000-02-01#\r\n",
                       QStringLiteral("s.kzs")));
    click("Loadfile");
    State().FundTotals(2, 1) = Currency::fromInt(20);
    click("SortRec");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().FileDirty, int16_t(1));
    QCOMPARE(State().FundTotals(2, 1), Currency());
    QCOMPARE(info(), QStringLiteral(" s.kzs    Funds = 3    Records = 3 "));
    QByteArray out;
    QVERIFY(FormatFundBook(out));
    QCOMPARE(out, QByteArray("3,3,\"All Records\",\"31\"\r\n"
                             "\"Alpha\",\" 1\"\r\n\"alpha\",\" 2\"\r\n\"beta\",\" 3\"\r\n"
                             "1,2,1,0,0,2,\"B\",#2000-01-01#\r\n"
                             "2,3,1,0,0,3,\"B\",#2000-02-01#\r\n"
                             "3,1,1,0,0,1,\"B\",#2000-03-01#\r\n"));
}

void TestFundMenu::fileDialogOffersTheBooks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("save");
    QTest::newRow("open fund book") << 1 << "Investment Manager Database (*.kzs)" << false;
    QTest::newRow("save fund book") << 2 << "Investment Manager Database (*.kzs)" << true;
    QTest::newRow("open net worth") << 3 << "Net Worth Database (*.kzw)" << false;
    QTest::newRow("save net worth") << 4 << "Net Worth Database (*.kzw)" << true;
}

void TestFundMenu::fileDialogOffersTheBooks()
{
    QFETCH(int, mode);
    QFETCH(QString, filter);
    QFETCH(bool, save);
    // The real dialog, without the test hook: look at it, then cancel it.
    State().ScreenMode = int16_t(mode);
    State().FileTitle = QStringLiteral("Mine.kzs");
    State().FilePath = QStringLiteral("old");
    QString seenFilter, seenName;
    int seenAccept = -1;
    bool seen = false;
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
    RunFileDialog(m_menu);
    QVERIFY(seen);
    QCOMPARE(seenFilter, filter);
    QCOMPARE(seenAccept, int(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen));
    QCOMPARE(seenName, QStringLiteral("Mine.kzs"));
    QCOMPARE(State().ScreenMode, int16_t(6));
    QCOMPARE(State().FilePath, QString());
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Mine.kzs"));
}

QTEST_MAIN(TestFundMenu)
#include "tst_fundmenu.moc"
