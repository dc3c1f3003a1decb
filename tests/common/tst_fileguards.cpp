// The fund book and the statement across two running copies, other programs
// and time: locks, the changed-on-disk question, read-only files, backups and
// recent files, worked through the fund menu and the statement screen. The
// other running copy is this test program started again in a mode that only
// holds a lock and saves through the file layer.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "common/DocumentFiles.h"
#include "common/DocumentGuard.h"
#include "common/FileDialogs.h"
#include "common/PersonalSettings.h"
#include "common/SafeSave.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundMenu.h"
#include "networth/DispNet.h"
#include "SpecialFiles.h"
#include "TestSupport.h"

namespace {

// Several tests compare saved files with this text byte for byte, so it must stay exactly as the
// program writes a book: CRLF line ends, quoted names, dates between number signs. The opening 3,2
// gives three records and two funds, the counts the info line shows. The figures agree too: 10 x
// 10 + 5 = 105, 2.5 x 40 = 100 and 12 x -5 + 2 = -58.
const QByteArray TwoFundBook = "3,2,\"All Records\",\"31\"\r\n"
                               "\"Growth Fund\",\" 1\"\r\n"
                               "\"Acme Corp\",\" 2\"\r\n"
                               "1,10,10,5,0,105,\"B\",#1996-01-15#\r\n"
                               "2,2.5,40,0,0,100,\"B\",#1996-02-01#\r\n"
                               "1,12,-5,2,0,-58,\"S\",#1996-06-30#\r\n";

// The same book with one more record: what the other copy saves.
const QByteArray FourRecordBook = "4,2,\"All Records\",\"31\"\r\n"
                                  "\"Growth Fund\",\" 1\"\r\n"
                                  "\"Acme Corp\",\" 2\"\r\n"
                                  "1,10,10,5,0,105,\"B\",#1996-01-15#\r\n"
                                  "2,2.5,40,0,0,100,\"B\",#1996-02-01#\r\n"
                                  "1,12,-5,2,0,-58,\"S\",#1996-06-30#\r\n"
                                  "2,3,10,0,0,30,\"B\",#1996-07-01#\r\n";

// Builds a statement of 31 rows: the House row and then 30 empty ones, for i from 2 to 31. The
// amount goes in as given, without quotes, so Statement("100") has the row "House",100,, in it.
QByteArray Statement(const QByteArray& house)
{
    QByteArray b = "1,0\r\n\"House\"," + house + ",,\r\n";
    for (int i = 2; i <= 31; ++i)
        b += ",,,\r\n";
    return b;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing with a
// non-empty text therefore also proves that the file is there.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is truncated and rewritten in place, and closed before the function returns, so the
// next reader sees all the bytes. A failed check here marks the test as failed but leaves only
// this helper; the calling test runs on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The other running copy: this program started with "--copy <path>". It
// answers lines on its input: "lock" takes the file's lock, "save <n>" saves
// the four-record book through the file layer; it ends (lock and all) when
// its input closes.
int RunOtherCopy(const QString& path)
{
    // Declared outside the loop, so a lock taken by one command is still held while later ones are
    // answered. It goes when the function returns.
    FileLock lock;
    std::string line;
    while (std::getline(std::cin, line)) {
        // A line is matched whole, and one that is neither command gets no answer. The answers end
        // with std::endl because standard output is a pipe here: without the flush they would sit
        // in the buffer while the parent waits. "save" does not look at the lock, so it writes
        // even when another process holds the file.
        if (line == "lock")
            std::cout << (lock.take(path) ? "locked" : "refused") << std::endl;
        else if (line == "save")
            std::cout << (SafeSave(path, FourRecordBook).saved() ? "saved" : "failed") << std::endl;
    }
    return 0;
}

// Owns the child process from the parent's side. The destructor ends the child, so a test that
// returns early at a failed check leaves no process behind holding a lock.
class OtherCopy {
public:
    // Starts this same executable, where main() sends the two arguments to RunOtherCopy(). The
    // constructor only waits for the process to start; the lock is not taken until ask("lock") is
    // called.
    explicit OtherCopy(const QString& path)
    {
        m_proc.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--copy"), path});
        m_ok = m_proc.waitForStarted(10000);
    }
    ~OtherCopy() { end(); }
    // Sends one command and blocks until a whole line has come back, so when it returns the child
    // has already done the work. Output can arrive in pieces, hence the loop on canReadLine(). A
    // wait of ten seconds without output, or a child that has ended, gives an empty array, which
    // matches none of the expected answers.
    QByteArray ask(const QByteArray& command)
    {
        m_proc.write(command + '\n');
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(10000))
                return QByteArray();
        return m_proc.readLine().trimmed();
    }
    // Only useful while the child runs: QProcess gives 0 once it has ended.
    qint64 pid() const { return m_proc.processId(); }
    void end()
    {
        // After kill() the destructor still comes through here, and finds nothing left to do.
        if (m_proc.state() == QProcess::NotRunning)
            return;
        // Closing the pipe is the signal to stop: std::getline in the child fails, RunOtherCopy()
        // returns and its lock object is destroyed in the normal way.
        m_proc.closeWriteChannel();
        m_proc.waitForFinished(10000);
    }
    // Ends without releasing anything: as a crash leaves it.
    void kill()
    {
        // The process is stopped at once and no destructor runs in it, so the lock file stays on
        // disk. The wait after it makes sure the process is really gone before a test probes the
        // lock.
        m_proc.kill();
        m_proc.waitForFinished(10000);
    }
    bool started() const { return m_ok; }

private:
    QProcess m_proc;
    bool m_ok = false;
};

// Sets a file's modification time back to what it was, so that only its
// content tells it changed.
void SetTimes(const QString& path, const struct stat& st)
{
    // utimensat takes the access time first and the modification time second. Both are passed on
    // with their nanoseconds, since a time cut to whole seconds would itself count as a change.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

// init() and cleanup() run around each test and each data row, so every row starts with a fresh
// menu and message recorder. The temporary folder is shared by the whole run: files and backups of
// earlier tests are still in it, so a test needs a file name of its own or must rewrite what it
// uses.
class TestFileGuards : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openTakesTheLockAndLeavingReleasesIt();
    void liveLockOffersReadOnlyAnywayOrCancel_data();
    void liveLockOffersReadOnlyAnywayOrCancel();
    void readOnlyBookIsSavedUnderAnotherName();
    void staleLockIsTakenOver();
    void secondCopySavingIsAsked();
    void changedOnDiskIsAsked_data();
    void changedOnDiskIsAsked();
    void changedOnDiskAnswers_data();
    void changedOnDiskAnswers();
    void readOnlyFileOpensReadOnly();
    void backupsAreKeptAndRestored();
    void restoreWithoutVersionsSaysSo();
    void recentFilesOpenAndForget();
    void statementIsGuardedToo();
    void statementRestoresAnEarlierVersion();
    void newButtonsKeepTheScreensWhole();
    void specialFilesGiveTheLoadFailure_data();
    void specialFilesGiveTheLoadFailure();
    void folderSyncFailureIsReported();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Queues the paths that the coming file dialogs return, one for each dialog, in order. When
    // the queue is empty a dialog gets an empty string. Each call replaces what was left over and
    // sets the count to zero, so m_dialogCalls covers only the dialogs since the last call. The
    // hook takes no notice of whether the dialog is for opening or saving.
    void answerDialog(const QStringList& paths)
    {
        m_answers = paths;
        m_dialogCalls = 0;
        SetFileDialogHook([this](FilePurpose, const QString&) {
            ++m_dialogCalls;
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
    }
    // The click is handled before mouseClick returns. If the button opens a modal dialog, this
    // call comes back only when that dialog has closed, so answers and onDialog() must be set up
    // beforehand.
    void click(QWidget* w, const char* name)
    {
        QPushButton* b = Find<QPushButton>(w, QString::fromLatin1(name));
        QVERIFY2(b, name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString info() const { return Find<QLabel>(m_menu, QStringLiteral("InfoBox"))->text(); }
    // Runs `act` on the next modal dialog, once it shows.
    void onDialog(std::function<void(QWidget*)> act)
    {
        // A timer of zero fires as soon as an event loop runs, which after a click is the loop of
        // the dialog itself. If no modal window is active yet, the function sets itself up again.
        // `act` has to close the dialog, or the click that opened it never returns. It may hold
        // references to the test's locals, because the test is still inside click() at that time.
        QTimer::singleShot(0, this, [this, act] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) {
                onDialog(act);
                return;
            }
            act(d);
        });
    }
    // Uses up the dialog queue, so a test that saves afterwards must call answerDialog() again.
    void openBook(const QString& p)
    {
        answerDialog({p});
        click(m_menu, "Loadfile");
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    // Becomes null when the menu is deleted. The statement tests delete the menu themselves, and
    // cleanup() can then delete it again without effect.
    QPointer<FundMenu> m_menu;
    // Made in init() and deleted in cleanup(). Its count grows through the whole test unless
    // clear() is called, so later checks include the earlier messages.
    MessageRecorder* m_msgs = nullptr;
    QStringList m_answers;
    int m_dialogCalls = 0;
};

void TestFileGuards::initTestCase()
{
    // Test mode points the standard paths at a separate place, and the settings file goes into a
    // temporary folder, so a run leaves the user's own settings and lists alone.
    QStandardPaths::setTestModeEnabled(true);
    SetPersonalSettingsPathOverride(m_config.filePath(QStringLiteral("Personal.plb")));
}

void TestFileGuards::init()
{
    // State, file folder and recent list are reset before the menu is built, so it cannot show
    // anything of the previous test. The recent files are kept in a file on disk and would outlast
    // FreshState().
    FreshState();
    ForgetFileFolder();
    QFile::remove(RecentFilesPath());
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
}

void TestFileGuards::cleanup()
{
    // The hook captures this object, so it is taken away before anything else. The menu goes
    // before the recorder, which is thus still there for a message shown while the menu closes.
    SetFileDialogHook(nullptr);
    delete m_menu;
    delete m_msgs;
    m_msgs = nullptr;
}

void TestFileGuards::openTakesTheLockAndLeavingReleasesIt()
{
    const QString book = path(QStringLiteral("Locked.kzs"));
    WriteFile(book, TwoFundBook);
    openBook(book);
    QCOMPARE(m_msgs->count(), 0);
    // The lock is checked from two sides: the probe must name this very process as the holder, and
    // the lock file must exist under a name with a leading dot.
    const LockProbe held = ProbeLock(book);
    QCOMPARE(held.state, LockState::Ours);
    QCOMPARE(held.holder.pid, qint64(QCoreApplication::applicationPid()));
    QVERIFY(QFileInfo::exists(LockPathFor(book)));
    QVERIFY(QFileInfo(LockPathFor(book)).fileName().startsWith(QLatin1Char('.')));

    click(m_menu, "ExitButton");
    // Leaving must remove the lock file as well as free the lock. The book itself is only read on
    // the way, so its bytes are as before.
    QCOMPARE(ProbeLock(book).state, LockState::Free);
    QVERIFY(!QFileInfo::exists(LockPathFor(book)));
    QCOMPARE(ReadAll(book), TwoFundBook);
}

void TestFileGuards::liveLockOffersReadOnlyAnywayOrCancel_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedInfo");
    QTest::addColumn<bool>("lockIsOurs");
    // The answers are the button texts with their ampersands and must match the choices letter for
    // letter. Only "anyway" moves the lock to this process; after "cancel" nothing is loaded and
    // both counts stay at 0.
    QTest::newRow("read-only") << QStringLiteral("Open &Read-Only")
                               << QStringLiteral(" Shared.kzs    Funds = 2    Records = 3 (read-only) ") << false;
    QTest::newRow("anyway") << QStringLiteral("Open &Anyway")
                            << QStringLiteral(" Shared.kzs    Funds = 2    Records = 3 ") << true;
    QTest::newRow("cancel") << QStringLiteral("Cancel") << QStringLiteral(" Funds = 0    Records = 0 ") << false;
}

void TestFileGuards::liveLockOffersReadOnlyAnywayOrCancel()
{
    QFETCH(QString, answer);
    QFETCH(QString, expectedInfo);
    QFETCH(bool, lockIsOurs);
    const QString book = path(QStringLiteral("Shared.kzs"));
    WriteFile(book, TwoFundBook);
    OtherCopy other(book);
    QVERIFY(other.started());
    // The child must hold the lock before the book is opened here, or there would be no question
    // to answer.
    QCOMPARE(other.ask("lock"), QByteArray("locked"));

    // Queued before the open, because the message is answered while the click is still being
    // handled.
    m_msgs->answerChoice(answer);
    openBook(book);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("File in Use"));
    QVERIFY2(m_msgs->last().text.startsWith(QStringLiteral("Shared.kzs is open in another copy of the program: ")),
             qPrintable(m_msgs->last().text));
    QVERIFY(m_msgs->last().text.contains(QStringLiteral("(process %1)").arg(other.pid())));
    QCOMPARE(m_msgs->lastChoices(),
             (QStringList{QStringLiteral("Open &Read-Only"), QStringLiteral("Open &Anyway"), QStringLiteral("Cancel")}));
    QCOMPARE(info(), expectedInfo);
    const LockProbe probe = ProbeLock(book);
    // A plain "not ours" would also fit a free lock, so for the other two answers the holder must
    // still be the child.
    QCOMPARE(probe.state == LockState::Ours, lockIsOurs);
    if (!lockIsOurs)
        QCOMPARE(probe.holder.pid, other.pid());
    QCOMPARE(ReadAll(book), TwoFundBook);
}

void TestFileGuards::readOnlyBookIsSavedUnderAnotherName()
{
    const QString book = path(QStringLiteral("Shared.kzs"));
    WriteFile(book, TwoFundBook);
    OtherCopy other(book);
    QCOMPARE(other.ask("lock"), QByteArray("locked"));
    m_msgs->answerChoice(QStringLiteral("Open &Read-Only"));
    openBook(book);
    // Set by hand in place of an edit. The figures in memory stay those of TwoFundBook, which is
    // why the copy can be compared with it below.
    State().FileDirty = true;

    // The same name is refused and the dialog comes again; the other name is written.
    const QString copy = path(QStringLiteral("Mine.kzs"));
    answerDialog({book, copy});
    click(m_menu, "SaveFile");
    QCOMPARE(m_dialogCalls, 2);
    // The first message is the question at opening, so the refusal is the one at index 1.
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->seen().at(1).text,
             QStringLiteral("Shared.kzs is open read-only. Save the changes under another name; the file on disk is "
                            "unchanged."));
    QCOMPARE(m_msgs->seen().at(1).title, QStringLiteral("Read-Only File"));
    QCOMPARE(ReadAll(book), TwoFundBook);
    QCOMPARE(ReadAll(copy), TwoFundBook);
    QCOMPARE(State().FileDirty, false);
    QCOMPARE(info(), QStringLiteral(" Mine.kzs    Funds = 2    Records = 3 "));
    // Saving under the new name moves this process to that file: it holds the lock of the copy,
    // while the child still holds the original's.
    QCOMPARE(ProbeLock(copy).state, LockState::Ours);
    QCOMPARE(ProbeLock(book).holder.pid, other.pid());
}

void TestFileGuards::staleLockIsTakenOver()
{
    const QString book = path(QStringLiteral("Crashed.kzs"));
    WriteFile(book, TwoFundBook);
    {
        OtherCopy other(book);
        QCOMPARE(other.ask("lock"), QByteArray("locked"));
        other.kill();
    }
    // Left behind by a copy that is gone: nothing to ask.
    QVERIFY(QFileInfo::exists(LockPathFor(book)));
    // The lock file still names a process, but that process no longer runs. This is what separates
    // Stale from a lock held by a live copy.
    QCOMPARE(ProbeLock(book).state, LockState::Stale);
    openBook(book);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(ProbeLock(book).state, LockState::Ours);
    QCOMPARE(info(), QStringLiteral(" Crashed.kzs    Funds = 2    Records = 3 "));
}

void TestFileGuards::secondCopySavingIsAsked()
{
    // Two copies have the book open; the other one saves a new record first.
    const QString book = path(QStringLiteral("Family.kzs"));
    WriteFile(book, TwoFundBook);
    OtherCopy other(book);
    QCOMPARE(other.ask("lock"), QByteArray("locked"));
    m_msgs->answerChoice(QStringLiteral("Open &Anyway"));
    openBook(book);
    // The child writes although this process took the lock over, so only the check at saving can
    // notice it. The disk now has four records and memory three.
    QCOMPARE(other.ask("save"), QByteArray("saved"));

    State().FileDirty = true;
    m_msgs->answerChoice(QStringLiteral("Cancel"));
    answerDialog({book});
    click(m_menu, "SaveFile");
    // One message from opening and one from saving.
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed on Disk"));
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Family.kzs was changed on disk by another program or another copy of the program since "
                            "it was opened or saved here.\n\nSave your version under another name, overwrite the "
                            "other change, or cancel? Nothing has been written yet."));
    // The other copy's record is still on disk, and this copy's book still unsaved.
    QCOMPARE(ReadAll(book), FourRecordBook);
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(info(), QStringLiteral(" Family.kzs    Funds = 2    Records = 3 "));
}

void TestFileGuards::changedOnDiskIsAsked_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<bool>("keepTime");
    // Another size; the same size at another time; the same size and time
    // with other bytes.
    QByteArray sameSize = TwoFundBook;
    // Both names have nine characters, so the length of the file stays the same and only the bytes
    // differ.
    sameSize.replace("Acme Corp", "Acme Inc.");
    // Without keepTime the modification time is moved as well, so this row differs in size and
    // time. In the "time" row the bytes are the same as before and the time alone must raise the
    // question.
    QTest::newRow("size") << FourRecordBook << false;
    QTest::newRow("time") << TwoFundBook << false;
    QTest::newRow("content") << sameSize << true;
}

void TestFileGuards::changedOnDiskIsAsked()
{
    QFETCH(QByteArray, other);
    QFETCH(bool, keepTime);
    const QString book = path(QStringLiteral("Edited.kzs"));
    WriteFile(book, TwoFundBook);
    struct stat before{};
    // Taken before the open, so that the "content" row can put back exactly the time the program
    // saw.
    QCOMPARE(::stat(QFile::encodeName(book).constData(), &before), 0);
    openBook(book);

    // Another program rewrites the file.
    WriteFile(book, other);
    if (keepTime) {
        SetTimes(book, before);
    } else {
        struct stat st{};
        ::stat(QFile::encodeName(book).constData(), &st);
        // Moving the time back 100 seconds makes it differ for certain. The rewrite alone could
        // fall within the same clock step as the first write.
        st.st_mtim.tv_sec -= 100;
        SetTimes(book, st);
    }
    State().FileDirty = true;
    m_msgs->answerChoice(QStringLiteral("Cancel"));
    answerDialog({book});
    click(m_menu, "SaveFile");
    // Opening asked nothing, so the one message belongs to the save. In the "time" row this count
    // is the real proof, since the bytes on disk are equal either way.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed on Disk"));
    QCOMPARE(ReadAll(book), other);

    // Overwritten at the user's word; saved again with nothing changed on
    // disk since, nothing is asked.
    m_msgs->clear();
    m_msgs->answerChoice(QStringLiteral("&Overwrite"));
    answerDialog({book});
    click(m_menu, "SaveFile");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(ReadAll(book), TwoFundBook);
    m_msgs->clear();
    // The overwrite must have noted the new size, time and content. If the guard still held those
    // from opening, this save would take the program's own write for a foreign one.
    answerDialog({book});
    click(m_menu, "SaveFile");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().FileDirty, false);
}

void TestFileGuards::changedOnDiskAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<bool>("copyWritten");
    // The columns are the answer, what the opened file must hold afterwards, and whether the
    // second name was written. After "save as" the other program's four records stay in place.
    QTest::newRow("save as") << QStringLiteral("Save &As Another Name") << FourRecordBook << true;
    QTest::newRow("overwrite") << QStringLiteral("&Overwrite") << TwoFundBook << false;
    QTest::newRow("cancel") << QStringLiteral("Cancel") << FourRecordBook << false;
}

void TestFileGuards::changedOnDiskAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, copyWritten);
    const QString book = path(QStringLiteral("Edited.kzs"));
    const QString copy = path(QStringLiteral("Copy.kzs"));
    // The rows share one folder, so a copy written by the "save as" row would otherwise still be
    // there for the next ones.
    QFile::remove(copy);
    WriteFile(book, TwoFundBook);
    openBook(book);
    // The new text is longer, so the change shows in the size and the test does not depend on the
    // clock.
    WriteFile(book, FourRecordBook);
    State().FileDirty = true;
    m_msgs->answerChoice(answer);
    // Both names are queued in every row, but only "save as" brings a second dialog to use the
    // other one.
    answerDialog({book, copy});
    click(m_menu, "SaveFile");
    QCOMPARE(ReadAll(book), onDisk);
    QCOMPARE(QFileInfo::exists(copy), copyWritten);
    QCOMPARE(m_dialogCalls, copyWritten ? 2 : 1);
    if (copyWritten)
        QCOMPARE(ReadAll(copy), TwoFundBook);
    // Saved somewhere, or still changed.
    QCOMPARE(State().FileDirty, answer == QStringLiteral("Cancel"));
}

void TestFileGuards::readOnlyFileOpensReadOnly()
{
    const QString book = path(QStringLiteral("Frozen.kzs"));
    WriteFile(book, TwoFundBook);
    QVERIFY(QFile::setPermissions(book, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    openBook(book);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Read-Only File"));
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("Frozen.kzs is read-only. It is opened read-only: changes can be saved under another "
                            "name."));
    QCOMPARE(info(), QStringLiteral(" Frozen.kzs    Funds = 2    Records = 3 (read-only) "));
    // A book opened read-only takes no lock, so other copies are not kept from it.
    QCOMPARE(ProbeLock(book).state, LockState::Free);
    // A save to the same name is refused before anything is written.
    answerDialog({book});
    click(m_menu, "SaveFile");
    QCOMPARE(m_msgs->last().title, QStringLiteral("Read-Only File"));
    QCOMPARE(ReadAll(book), TwoFundBook);
    // Makes the file writable again, as the folder is shared with the tests that follow.
    QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner);
}

void TestFileGuards::backupsAreKeptAndRestored()
{
    const QString book = path(QStringLiteral("Kept.kzs"));
    WriteFile(book, TwoFundBook);
    openBook(book);
    // Twelve saves: each replaces the file and keeps what it replaced.
    QList<QByteArray> versions;
    for (int i = 0; i < 12; ++i) {
        // The content is read before the save replaces it and put in front, so the list runs
        // newest first like BackupsOf(). The prices go from 11 to 22: at the end the disk holds
        // 22, versions.at(0) has 21 and versions.at(1) has 20.
        versions.prepend(ReadAll(book));
        State().ValTable(Col::Rec::Price, 1) = Currency::fromInt(11 + i);
        State().FileDirty = true;
        answerDialog({book});
        click(m_menu, "SaveFile");
        QCOMPARE(m_msgs->count(), 0);
    }
    const QList<Backup> kept = BackupsOf(book);
    // Twelve saves must be more than BackupsKept, or the loop would not show that the oldest
    // copies are dropped.
    QCOMPARE(kept.size(), BackupsKept);
    for (int i = 0; i < BackupsKept; ++i)
        QCOMPARE(ReadAll(kept.at(i).path), versions.at(i));

    // The dialog lists them, newest first, with their record counts; the
    // second newest is restored.
    QStringList listed;
    onDialog([&](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("RestoreVersion"));
        auto* list = Find<QListWidget>(d, QStringLiteral("FileList"));
        for (int i = 0; i < list->count(); ++i)
            listed.append(list->item(i)->text());
        // Row 0 is the newest copy, so row 1 is versions.at(1), the one compared at the end.
        list->setCurrentRow(1);
        QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("RestoreChosen")), Qt::LeftButton);
    });
    // Read before the restore, to show that restoring changes only the book in memory.
    const QByteArray onDisk = ReadAll(book);
    click(m_menu, "RestoreVersion");
    QCOMPARE(listed.size(), BackupsKept);
    QVERIFY2(listed.at(0).endsWith(QStringLiteral("    3 records")), qPrintable(listed.at(0)));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("The earlier version is in memory now, marked changed. Kept.kzs on disk is unchanged "
                            "until you save."));
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Kept.kzs"));
    QCOMPARE(ReadAll(book), onDisk);
    // The book in memory is that version: saved elsewhere, it is the same bytes.
    const QString out = path(QStringLiteral("Restored.kzs"));
    answerDialog({out});
    click(m_menu, "SaveFile");
    QCOMPARE(ReadAll(out), versions.at(1));
}

void TestFileGuards::restoreWithoutVersionsSaysSo()
{
    click(m_menu, "RestoreVersion");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Restore an Earlier Version"));
    // With no file opened there is nothing to look up, and the message differs from the one for a
    // file that has no copies yet.
    QVERIFY(m_msgs->last().text.startsWith(QStringLiteral("The book in memory has not been opened")));
    const QString book = path(QStringLiteral("Fresh.kzs"));
    WriteFile(book, TwoFundBook);
    openBook(book);
    click(m_menu, "RestoreVersion");
    QCOMPARE(m_msgs->last().text,
             QStringLiteral("There are no earlier versions of Fresh.kzs: a copy is kept each time a save replaces "
                            "the file."));
    QCOMPARE(State().FileDirty, false);
}

void TestFileGuards::recentFilesOpenAndForget()
{
    const QString first = path(QStringLiteral("First.kzs"));
    const QString second = path(QStringLiteral("Second.kzs"));
    WriteFile(first, TwoFundBook);
    WriteFile(second, FourRecordBook);
    openBook(first);
    openBook(second);
    // The list is newest first, and statements are kept apart from fund books.
    QCOMPARE(RecentFiles(RecentKind::FundBook), (QStringList{second, first}));
    QVERIFY(RecentFiles(RecentKind::Statement).isEmpty());

    // The first one, chosen from the list, opens.
    QStringList listed;
    onDialog([&](QWidget* d) {
        auto* list = Find<QListWidget>(d, QStringLiteral("FileList"));
        for (int i = 0; i < list->count(); ++i)
            listed.append(list->item(i)->text());
        // Row 1 is the older entry. Return on the list must open it just as the button does.
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    click(m_menu, "OpenRecent");
    QCOMPARE(listed, (QStringList{second, first}));
    QCOMPARE(info(), QStringLiteral(" First.kzs    Funds = 2    Records = 3 "));
    // Opening from the list moves the entry to the front and does not add it twice.
    QCOMPARE(RecentFiles(RecentKind::FundBook), (QStringList{first, second}));

    // A file gone is shown as such, cannot be opened, and can be removed.
    QFile::remove(second);
    // Starts as true, so the check below also fails if the dialog code never ran.
    bool openEnabled = true;
    onDialog([&](QWidget* d) {
        auto* list = Find<QListWidget>(d, QStringLiteral("FileList"));
        listed.clear();
        for (int i = 0; i < list->count(); ++i)
            listed.append(list->item(i)->text());
        list->setCurrentRow(1);
        openEnabled = Find<QPushButton>(d, QStringLiteral("OpenRecent"))->isEnabled();
        QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("RemoveRecent")), Qt::LeftButton);
        // Escape closes the dialog without opening a file. The removal made before it must hold
        // all the same.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    click(m_menu, "OpenRecent");
    QCOMPARE(listed, (QStringList{first, second + QStringLiteral("   (not found)")}));
    QVERIFY(!openEnabled);
    QCOMPARE(RecentFiles(RecentKind::FundBook), QStringList{first});
    QCOMPARE(info(), QStringLiteral(" First.kzs    Funds = 2    Records = 3 "));
    QCOMPARE(m_msgs->count(), 0);
}

void TestFileGuards::statementIsGuardedToo()
{
    // The statement screen is tested without the menu beside it.
    delete m_menu;
    auto* w = new DispNet;
    w->show();
    const QString file = path(QStringLiteral("Family.kzw"));
    WriteFile(file, Statement("100"));
    w->openStatementFile(file);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(ProbeLock(file).state, LockState::Ours);
    QCOMPARE(RecentFiles(RecentKind::Statement), QStringList{file});

    // Another program changes it: the save asks first.
    WriteFile(file, Statement("250000"));
    w->recalcStatement();
    m_msgs->answerChoice(QStringLiteral("Cancel"));
    w->saveStatementFile(file);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed on Disk"));
    QCOMPARE(ReadAll(file), Statement("250000"));
    m_msgs->answerChoice(QStringLiteral("&Overwrite"));
    w->saveStatementFile(file);
    // Only the start is compared, since the recalculated statement need not match the short input
    // in its other fields.
    QVERIFY(ReadAll(file).startsWith("1,0\r\n\"House\",100,"));
    QCOMPARE(BackupsOf(file).size(), 1);
    // The kept copy is what the overwrite replaced, the other program's 250000, and not the 100
    // first opened. There is just one, so the cancelled save kept nothing.
    QCOMPARE(ReadAll(BackupsOf(file).at(0).path), Statement("250000"));

    // Leaving the statement releases the file.
    delete w;
    QCOMPARE(ProbeLock(file).state, LockState::Free);
}

void TestFileGuards::statementRestoresAnEarlierVersion()
{
    delete m_menu;
    auto* w = new DispNet;
    w->show();
    const QString file = path(QStringLiteral("Worth.kzw"));
    WriteFile(file, Statement("100"));
    w->openStatementFile(file);
    // Saved once: the first version is kept.
    w->saveStatementFile(file);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(BackupsOf(file).size(), 1);
    QStringList listed;
    onDialog([&](QWidget* d) {
        auto* list = Find<QListWidget>(d, QStringLiteral("FileList"));
        for (int i = 0; i < list->count(); ++i)
            listed.append(list->item(i)->text());
        // No row is chosen first, so Return acts on the row the dialog itself starts with.
        QTest::keyClick(list, Qt::Key_Return);
    });
    click(w, "RestoreVersion");
    QCOMPARE(listed.size(), 1);
    QVERIFY2(listed.at(0).endsWith(QStringLiteral("    1 line")), qPrintable(listed.at(0)));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Worth.kzw"));
    // Marked changed: leaving asks.
    m_msgs->answerNext(MsgAnswer::Yes);
    click(w, "Exit1");
    QCOMPARE(m_msgs->last().title, QStringLiteral("Changed File in Memory"));
    // Yes to this question keeps the user on the statement, so the window must still be there.
    QVERIFY(w->isVisible());
    delete w;
}

void TestFileGuards::newButtonsKeepTheScreensWhole()
{
    // The new buttons take room of their own: no control covers another, and
    // every one lies inside its window.
    auto check = [](QWidget* screen) {
        QList<QWidget*> shown;
        // Only direct children are taken, because geometry() is relative to the parent and could
        // not be compared across levels.
        for (QWidget* c : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(screen) && (qobject_cast<QPushButton*>(c) || qobject_cast<QLabel*>(c)))
                shown.append(c);
        for (QWidget* c : shown) {
            QVERIFY2(screen->rect().contains(c->geometry()), qPrintable(c->objectName()));
            // Each visible button is compared with every other button and label. Two labels may
            // overlap, as c has to be a button.
            for (QWidget* d : shown)
                if (c != d && qobject_cast<QPushButton*>(c))
                    QVERIFY2(!c->geometry().intersects(d->geometry()),
                             qPrintable(c->objectName() + QStringLiteral(" / ") + d->objectName()));
        }
    };
    check(m_menu);
    QCOMPARE(Find<QPushButton>(m_menu, QStringLiteral("OpenRecent"))->text(), QStringLiteral("Open R&ecent File"));
    QCOMPARE(Find<QPushButton>(m_menu, QStringLiteral("RestoreVersion"))->text(),
             QStringLiteral("Restore an Earlier &Version"));
    DispNet w;
    w.show();
    check(&w);
}

void TestFileGuards::specialFilesGiveTheLoadFailure_data()
{
    AddSpecialFileRows(m_dir.path());
}

void TestFileGuards::specialFilesGiveTheLoadFailure()
{
    QFETCH(QString, path);
    // Must exist before the open: reading from a FIFO without a writer blocks, and the test would
    // hang there.
    FifoWatchdog watchdog(path);
    openBook(path);
    QVERIFY2(!watchdog.fired(), "the open waited for a writer");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("File not found or wrong format. Check Filename and/or Directory"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Load File"));
    QCOMPARE(info(), QStringLiteral(" Funds = 0    Records = 0 "));
    // A failed load must leave no path behind, or a later save would be guarded against a file
    // that was never opened.
    QVERIFY(FundBookFile().path().isEmpty());
}

void TestFileGuards::folderSyncFailureIsReported()
{
    const QString book = path(QStringLiteral("Synced.kzs"));
    WriteFile(book, TwoFundBook);
    openBook(book);
    State().FileDirty = true;
    // Fails only the step that syncs the folder; 0 lets the other steps go through. By then the
    // new bytes are already in the file.
    SetSaveFaultHook([](SaveStep step) { return step == SaveStep::SyncFolder ? EIO : 0; });
    answerDialog({book});
    click(m_menu, "SaveFile");
    // Removed before the checks, because a failed check returns at once and would leave the fault
    // active for later tests.
    SetSaveFaultHook(nullptr);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QCOMPARE(m_msgs->last().text, QStringLiteral("Synced.kzs was written, but the folder could not be synced: ")
                                      + QString::fromLocal8Bit(strerror(EIO))
                                      + QStringLiteral(". The save may not survive a power cut."));
    // Not counted as saved; the next save writes without taking its own
    // bytes for another program's change.
    QCOMPARE(State().FileDirty, true);
    answerDialog({book});
    click(m_menu, "SaveFile");
    // The recorder was not cleared, so a count still at 1 means the second save brought no
    // message.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(State().FileDirty, false);
}

int main(int argc, char** argv)
{
    // Decided before the test arguments are read, so the child never runs the tests. It gets a
    // QCoreApplication, which needs no display.
    if (argc == 3 && QByteArray(argv[1]) == "--copy") {
        QCoreApplication app(argc, argv);
        return RunOtherCopy(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    // Created after the application and destroyed before it, as its widgets need a living
    // QApplication.
    TestFileGuards t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fileguards.moc"
