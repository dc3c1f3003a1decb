// The one way files are saved: whole or not at all, with the reason.
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "common/DocumentFiles.h"
#include "common/SafeSave.h"
#include "FileFailures.h"

Q_DECLARE_METATYPE(SaveStep)
Q_DECLARE_METATYPE(SaveResult)

namespace {
const QByteArray OldBytes = "the file as it was\r\n";
// The length matters: 4000 bytes exceed the limit of 100 set in writeFailureKeepsTheOldFile(), so
// the save cannot finish there.
const QByteArray NewBytes = QByteArray(4000, 'n');
} // namespace

class TestSafeSave : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savesAndReplaces();
    void keepsTheFilesMode_data();
    void keepsTheFilesMode();
    void savesThroughALink();
    void breaksAHardLink();
    void refusesAFileItMayNotWrite_data();
    void refusesAFileItMayNotWrite();
    void refusesAnotherUsersFile();
    void badNames_data();
    void badNames();
    void savesTheLongestNames_data();
    void savesTheLongestNames();
    void writeFailureKeepsTheOldFile_data();
    void writeFailureKeepsTheOldFile();
    void failedStepKeepsTheOldFile_data();
    void failedStepKeepsTheOldFile();
    void folderSyncFailureIsReported();
    void removesTheTempsOfDeadSaves();
    void message();
    void failureMessages_data();
    void failureMessages();

private:
    QString existing()
    {
        const QString path = m_folder + QStringLiteral("/Old.kzs");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(OldBytes);
        return path;
    }
    QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        // An empty file gives an empty array, so one that cannot be opened returns a marker that
        // is not mistaken for it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

void TestSafeSave::init()
{
    // A fresh folder per test, so that a left-over file shows.
    static int n = 0;
    // The counter is static because it must go on counting across tests and data rows, each of
    // which runs init() first.
    m_folder = m_dir.filePath(QStringLiteral("case%1").arg(++n));
    QVERIFY(QDir().mkpath(m_folder));
}

void TestSafeSave::cleanup()
{
    SetSaveFaultHook({});
}

void TestSafeSave::savesAndReplaces()
{
    const QString path = existing();
    const SaveResult r = SafeSave(path, NewBytes);
    QVERIFY(r.saved());
    QCOMPARE(r.reason, QString());
    QCOMPARE(bytesOf(path), NewBytes);
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Old.kzs")});
    // A new file.
    QVERIFY(SafeSave(m_folder + QStringLiteral("/New.kzs"), OldBytes).saved());
    QCOMPARE(bytesOf(m_folder + QStringLiteral("/New.kzs")), OldBytes);
}

void TestSafeSave::keepsTheFilesMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("readable by all") << 0644;
    QTest::newRow("shared with the group") << 0660;
}

// A file the user made private stays private, a shared one shared; a new
// file gets the usual mode for new files.
void TestSafeSave::keepsTheFilesMode()
{
    QFETCH(int, mode);
    const QString path = existing();
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    QVERIFY(SafeSave(path, NewBytes).saved());
    struct stat st{};
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);

    const mode_t mask = ::umask(022);
    const QString fresh = m_folder + QStringLiteral("/Fresh.kzs");
    const bool saved = bool(SafeSave(fresh, OldBytes));
    ::umask(mask);
    QVERIFY(saved);
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0644);
}

// Saving a file opened through a link changes the file the link points to;
// the link stays a link.
void TestSafeSave::savesThroughALink()
{
    const QString target = existing();
    const QString link = m_folder + QStringLiteral("/Link.kzs");
    QVERIFY(QFile::link(target, link));
    QVERIFY(SafeSave(link, NewBytes).saved());
    // Replacing the file under the link's own name would turn the link into a plain file and leave
    // the target with its old bytes, so both are checked.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(bytesOf(target), NewBytes);
    QCOMPARE(FolderEntries(m_folder), (QStringList{QStringLiteral("Link.kzs"), QStringLiteral("Old.kzs")}));
}

// The save replaces the name it was given with a new file: another name of
// the old file (a hard link) keeps the earlier bytes. That is the price of a
// save that is whole or nothing; a link made with "ln -s" is followed.
void TestSafeSave::breaksAHardLink()
{
    const QString path = existing();
    const QString other = m_folder + QStringLiteral("/Other.kzs");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(SafeSave(path, NewBytes).saved());
    QCOMPARE(bytesOf(path), NewBytes);
    QCOMPARE(bytesOf(other), OldBytes);
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(other).constData(), &st), 0);
    QCOMPARE(int(st.st_nlink), 1);
}

void TestSafeSave::refusesAFileItMayNotWrite_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("read-only for all") << 0444 << false;
    QTest::newRow("the owner may not write") << 0464 << false;
    QTest::newRow("read-only, through a link") << 0444 << true;
}

// A file the user marked read-only is not written over, even in a folder
// the user may write to (and even by root): the file, its mode and the
// folder stay as they were, and the reason names the file.
void TestSafeSave::refusesAFileItMayNotWrite()
{
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    const QString path = existing();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    QString saved = path;
    QStringList entries{QStringLiteral("Old.kzs")};
    if (throughLink) {
        saved = m_folder + QStringLiteral("/Link.kzs");
        QVERIFY(QFile::link(path, saved));
        entries.prepend(QStringLiteral("Link.kzs"));
    }
    const SaveResult r = SafeSave(saved, NewBytes);
    QCOMPARE(int(r.outcome), int(SaveResult::Outcome::NotWritable));
    QCOMPARE(r.reason, QFileInfo(saved).fileName() + QStringLiteral(" is read-only"));
    QVERIFY(!r.saved());
    QCOMPARE(bytesOf(path), OldBytes);
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
    QCOMPARE(FolderEntries(m_folder), entries);
}

// Root could replace any user's file; the program does not.
void TestSafeSave::refusesAnotherUsersFile()
{
    if (::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QString path = existing();
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    const SaveResult r = SafeSave(path, NewBytes);
    QCOMPARE(int(r.outcome), int(SaveResult::Outcome::NotWritable));
    QCOMPARE(r.reason, QStringLiteral("Old.kzs belongs to another user"));
    QCOMPARE(bytesOf(path), OldBytes);
    struct stat st{};
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(int(st.st_uid), 65534);
    QCOMPARE(int(st.st_gid), 65534);
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Old.kzs")});
}

void TestSafeSave::badNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("no such folder") << QStringLiteral("no such folder/x.kzs");
    QTest::newRow("a folder") << QStringLiteral(".");
    QTest::newRow("a file as folder") << QStringLiteral("Old.kzs/x.kzs");
    // With its ending this name has 304 characters, over the 255 that common file systems allow.
    QTest::newRow("name too long") << QString(300, QLatin1Char('x')) + QStringLiteral(".kzs");
}

void TestSafeSave::badNames()
{
    QFETCH(QString, name);
    // Old.kzs has to be there: one row uses it as if it were a folder, and the checks below expect
    // it untouched.
    existing();
    // An empty name is passed on as an empty path; with the folder put in front it would name the
    // folder itself.
    const QString path = name.isEmpty() ? QString() : m_folder + QLatin1Char('/') + name;
    const SaveResult r = SafeSave(path, NewBytes);
    QCOMPARE(int(r.outcome), int(SaveResult::Outcome::BadName));
    QCOMPARE(bytesOf(m_folder + QStringLiteral("/Old.kzs")), OldBytes);
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Old.kzs")});
}

void TestSafeSave::savesTheLongestNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('b')) + QStringLiteral(".kzs") << true;
    // 125 two-byte letters: 250 bytes, 130 characters.
    QTest::newRow("255 bytes of UTF-8") << QString(125, QChar(0xE9)) + QStringLiteral("x.kzs") << true;
    QTest::newRow("256 bytes") << QString(252, QLatin1Char('b')) + QStringLiteral(".kzs") << false;
}

// Any name a folder entry can hold is saved, and saved over; the temporary
// file's name does not grow with it.
void TestSafeSave::savesTheLongestNames()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QCOMPARE(QFile::encodeName(name).size(), fits ? 255 : 256);
    const QString path = m_folder + QLatin1Char('/') + name;
    if (!fits) {
        QCOMPARE(int(SafeSave(path, OldBytes).outcome), int(SaveResult::Outcome::BadName));
        QCOMPARE(FolderEntries(m_folder), QStringList());
        return;
    }
    QVERIFY(SafeSave(path, OldBytes).saved());
    QCOMPARE(bytesOf(path), OldBytes);
    QVERIFY(SafeSave(path, NewBytes).saved());
    QCOMPARE(bytesOf(path), NewBytes);
    QCOMPARE(FolderEntries(m_folder), QStringList{name});
}

void TestSafeSave::writeFailureKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full (file-size limit)") << true << QStringLiteral("File too large");
    QTest::newRow("read-only folder") << false << QStringLiteral("Permission denied");
}

void TestSafeSave::writeFailureKeepsTheOldFile()
{
    QFETCH(bool, sizeLimit);
    QFETCH(QString, reason);
    const QString path = existing();
    // Declared outside the branches so that the checks run after the size limit or the read-only
    // guard has gone out of scope.
    SaveResult r;
    if (sizeLimit) {
        FileSizeLimit limit(100);
        QVERIFY(limit.active());
        r = SafeSave(path, NewBytes);
    } else {
        ReadOnlyFolder ro(m_folder);
        // A process running as root is not held back by folder permissions, so the failure cannot
        // be brought about and the row is skipped.
        if (!ro.active())
            QSKIP("this process can still write into a read-only folder");
        r = SafeSave(path, NewBytes);
    }
    QCOMPARE(int(r.outcome), int(SaveResult::Outcome::WriteFailed));
    QCOMPARE(r.reason, reason);
    QCOMPARE(bytesOf(path), OldBytes);
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Old.kzs")});
}

void TestSafeSave::failedStepKeepsTheOldFile_data()
{
    QTest::addColumn<SaveStep>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("replacing");
    QTest::newRow("create") << SaveStep::Create << EMFILE << QStringLiteral("Too many open files") << true;
    QTest::newRow("write") << SaveStep::Write << ENOSPC << QStringLiteral("No space left on device") << true;
    QTest::newRow("sync") << SaveStep::SyncFile << EIO << QStringLiteral("Input/output error") << true;
    QTest::newRow("close") << SaveStep::Close << EDQUOT << QStringLiteral("Disk quota exceeded") << true;
    QTest::newRow("rename") << SaveStep::Rename << EBUSY << QStringLiteral("Device or resource busy") << true;
    QTest::newRow("write, new file") << SaveStep::Write << ENOSPC << QStringLiteral("No space left on device")
                                     << false;
    QTest::newRow("rename, new file") << SaveStep::Rename << EXDEV << QStringLiteral("Invalid cross-device link")
                                      << false;
}

// A save that fails at any step before its rename leaves the file as it was
// to the byte, and nothing else behind.
void TestSafeSave::failedStepKeepsTheOldFile()
{
    QFETCH(SaveStep, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(bool, replacing);
    const QString path = replacing ? existing() : m_folder + QStringLiteral("/New.kzs");
    QList<SaveStep> asked;
    SetSaveFaultHook([&](SaveStep s) {
        asked.append(s);
        return s == step ? error : 0;
    });
    const SaveResult r = SafeSave(path, NewBytes);
    SetSaveFaultHook({});
    QCOMPARE(asked.last(), step);
    QCOMPARE(int(r.outcome), int(SaveResult::Outcome::WriteFailed));
    QCOMPARE(r.reason, reason);
    if (replacing) {
        QCOMPARE(bytesOf(path), OldBytes);
        QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Old.kzs")});
    } else {
        QCOMPARE(FolderEntries(m_folder), QStringList());
    }
}

// After the rename the folder is synced, so the new name survives a power
// cut; when that fails the file already holds the new bytes, and the save
// says so instead of "unchanged".
void TestSafeSave::folderSyncFailureIsReported()
{
    const QString path = existing();
    QList<SaveStep> asked;
    QByteArray onDiskAtSync;
    SetSaveFaultHook([&](SaveStep s) {
        asked.append(s);
        if (s != SaveStep::SyncFolder)
            return 0;
        onDiskAtSync = bytesOf(path);
        return EIO;
    });
    const SaveResult r = SafeSave(path, NewBytes);
    SetSaveFaultHook({});
    QCOMPARE(asked, (QList<SaveStep>{SaveStep::Create, SaveStep::Write, SaveStep::SyncFile, SaveStep::Close,
                                     SaveStep::Rename, SaveStep::SyncFolder}));
    QCOMPARE(onDiskAtSync, NewBytes);
    QCOMPARE(int(r.outcome), int(SaveResult::Outcome::NotSynced));
    QVERIFY(!r.saved());
    QCOMPARE(r.reason, QStringLiteral("Input/output error"));
    QCOMPARE(bytesOf(path), NewBytes);
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Old.kzs")});
    QCOMPARE(SaveFailedText(path, r),
             QStringLiteral("Old.kzs was written, but the folder could not be synced: Input/output error. "
                            "The save may not survive a power cut."));
}

// A save killed before its rename leaves its temporary file; the next save
// in that folder removes it when the process that made it is gone, and
// leaves those of running processes, of other computers and other files.
void TestSafeSave::removesTheTempsOfDeadSaves()
{
    const qint64 dead = DeadPid();
    QVERIFY(dead > 0);
    const QString deadTemp = SaveTempPrefix(dead) + QStringLiteral("a1b2c3");
    const QString ownTemp = SaveTempPrefix(::getpid()) + QStringLiteral("d4e5f6");
    const QString parentTemp = SaveTempPrefix(::getppid()) + QStringLiteral("g7h8i9");
    // The same computer before it last started: its processes are all gone,
    // whichever process has the number now.
    QStringList parts = SaveTempPrefix(::getppid()).split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 6); // "", "pelbrook-save", host, boot, pid, ""
    parts[3] = parts[3] == QStringLiteral("00000000") ? QStringLiteral("00000001") : QStringLiteral("00000000");
    const QString earlierStart = parts.join(QLatin1Char('.')) + QStringLiteral("j1k2l3");
    parts = SaveTempPrefix(dead).split(QLatin1Char('.'));
    parts[2] = parts[2] == QStringLiteral("00000000") ? QStringLiteral("00000001") : QStringLiteral("00000000");
    const QString otherHost = parts.join(QLatin1Char('.')) + QStringLiteral("m4n5o6");
    const QString notATemp = QStringLiteral(".pelbrook-save.notes");
    const QString path = existing();
    for (const QString& name : {deadTemp, ownTemp, parentTemp, earlierStart, otherHost, notATemp}) {
        QFile f(m_folder + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half a save");
    }
    QVERIFY(SafeSave(path, NewBytes).saved());
    QStringList kept{ownTemp, parentTemp, otherHost, notATemp, QStringLiteral("Old.kzs")};
    kept.sort();
    QCOMPARE(FolderEntries(m_folder), kept);
    QCOMPARE(bytesOf(path), NewBytes);
}

void TestSafeSave::message()
{
    // The message names the file without its folder and puts the period after the reason itself,
    // so the reason is passed without one.
    QCOMPARE(WriteFailedText(QStringLiteral("/home/mary/books/MYFILE.KZS"), QStringLiteral("No space left on device")),
             QStringLiteral("MYFILE.KZS could not be written: No space left on device. The file on disk is unchanged."));
}

void TestSafeSave::failureMessages_data()
{
    QTest::addColumn<SaveResult>("result");
    QTest::addColumn<QString>("text");
    const QString unchanged = QStringLiteral(". The file on disk is unchanged.");
    QTest::newRow("saved") << SaveResult{} << QString();
    QTest::newRow("bad name") << SaveResult{SaveResult::Outcome::BadName, QString()} << QString();
    QTest::newRow("write failed") << SaveResult::Failed(QStringLiteral("No space left on device"))
                                  << QStringLiteral("Book.kzs could not be written: No space left on device") + unchanged;
    QTest::newRow("not writable") << SaveResult{SaveResult::Outcome::NotWritable, QStringLiteral("Book.kzs is read-only")}
                                  << QStringLiteral("Book.kzs could not be written: Book.kzs is read-only") + unchanged;
}

void TestSafeSave::failureMessages()
{
    QFETCH(SaveResult, result);
    QFETCH(QString, text);
    QCOMPARE(SaveFailedText(QStringLiteral("/home/mary/Book.kzs"), result), text);
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"
