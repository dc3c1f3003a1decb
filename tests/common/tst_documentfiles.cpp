// The guards around a user's open file: the lock two running copies share,
// the stamp that tells a file changed on disk, the backup copies, the
// recent-files list and the clearing of left-over saves.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "common/DocumentFiles.h"
#include "common/PersonalSettings.h"
#include "common/SafeSave.h"
#include "FileFailures.h"

namespace {

// The marker for a file that cannot be opened keeps it apart from an empty one, so a compare with
// empty bytes still fails.
QByteArray BytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed check in here marks the test as failed but returns only from this helper. The calling
// test goes on.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A lock file as another holder would write it.
QByteArray LockText(const QString& host, qint64 pid, const QString& boot = QString())
{
    // One "key=value" per line under a fixed first line. The boot line is written only when a
    // value is given, so a lock without one can be tested too.
    QByteArray b = "pelbrook-lock 1\nuser=mary\nhost=" + host.toUtf8() + "\npid=" + QByteArray::number(pid) + '\n';
    if (!boot.isEmpty())
        b += "boot=" + boot.toUtf8() + '\n';
    // The time is fixed because anotherComputersLockIsLive expects exactly this moment back from
    // ProbeLock.
    return b + "time=2027-01-04T20:46:00Z\n";
}

// Taken from the code under test, so that a written lock names this computer in the same form that
// ProbeLock compares with.
QString ThisHost()
{
    return ThisProcess().host;
}

// A child process that takes the lock on `path` and stays until killed; its
// pid, or 0 when it could not take the lock.
pid_t HoldLockInChild(const QString& path)
{
    // The child reports over this pipe with one byte. The parent waits for it, so the lock is
    // already on disk when this function returns. If the child dies first, the read ends without a
    // byte, because the parent has closed its own write end.
    int ready[2];
    if (::pipe(ready) != 0)
        return 0;
    // A real second process is needed: a lock that carries this process's own number would be
    // probed as Ours.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // The child never leaves the loop below and ends by SIGKILL, so this object's destructor
        // does not run and the lock file stays behind. The Stale checks depend on that.
        FileLock lock;
        const char taken = lock.take(path) ? '1' : '0';
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // program.
        if (::write(ready[1], &taken, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char taken = '0';
    // fork gives -1 on failure, and then there is nobody to read from.
    const bool told = child > 0 && ::read(ready[0], &taken, 1) == 1;
    ::close(ready[0]);
    if (!told || taken != '1') {
        // The test for a positive number matters: kill with -1 would signal every process this
        // user may signal.
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        return 0;
    }
    return child;
}

// The wait is as important as the kill. A killed child keeps its process number until its parent
// has waited for it, so its lock could still look like that of a running process. `child` must be
// a real process number, not 0 or -1.
void EndChild(pid_t child)
{
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// The first entry is the access time, which UTIME_OMIT leaves as it is, and the second the
// modified time, set to the nanosecond.
void SetModifiedTime(const QString& path, const timespec& when)
{
    const timespec times[2] = {{0, UTIME_OMIT}, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

timespec ModifiedTime(const QString& path)
{
    // Zeroed first, because the result of stat is not checked: a missing file gives time 0 and not
    // random bytes.
    struct stat st{};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

// The folder beside the document in which its copies are expected.
const QString Backups = QStringLiteral(".pelbrook-backups");

} // namespace

// Each test works on real files in a folder of its own. init() makes that folder before each data
// row as well, so rows of one test do not see each other's files.
class TestDocumentFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void lockNames_data();
    void lockNames();
    void takesAndReleasesAFreeLock();
    void anotherRunningCopysLock();
    void unreadableLocksAreStale_data();
    void unreadableLocksAreStale();
    void anotherComputersLockIsLive();
    void releaseLeavesAnotherHoldersLock();
    void noLockInAFolderThatCannotBeWritten();
    void describesTheHolder();

    void checkOnDisk_data();
    void checkOnDisk();

    void whyNotWritable_data();
    void whyNotWritable();

    void backupsRotateAtTen();
    void backupsOfThatFileOnly();
    void backupOfAMissingFile();
    void backupsOfALongName();
    void backupsGoToTheDataFolderWhenTheFolderIsReadOnly();

    void recentFilesSurviveARestart();
    void recentFilesNewestFirstAndCapped();
    void forgetRecentFile();
    void readRecentFiles_data();
    void readRecentFiles();
    void recentFilesAfterGarbage();

    void removesStaleSaveTemps();

private:
    // The full path of a name in the current test's folder. It changes with each init(), so it
    // must not be kept from one test to the next.
    QString file(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Holds all files of the run and deletes them when the test object goes.
    QTemporaryDir m_dir;
    QString m_folder;
    // Where XDG_DATA_HOME points during the run. Backups go below it when the document's folder
    // cannot be written.
    QString m_data;
};

void TestDocumentFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The backups' second folder and the recent-files list stay inside the
    // test's folder, never in the real home. The data folder may be written
    // by the user a read-only folder's test acts as.
    m_data = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(m_data));
    // mkpath obeys the umask, so the open mode has to be set in a step of its own.
    QCOMPARE(::chmod(QFile::encodeName(m_data).constData(), 0777), 0);
    // QStandardPaths takes the data folder from this variable, so it must be set before the first
    // backup is made.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data));
    // In test mode QStandardPaths uses fixed folders of its own and would ignore the variable set
    // above.
    QStandardPaths::setTestModeEnabled(false);
    // Proves that the redirection works before a test writes anything.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(m_data));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("settings"))));
    // The recent-files list moves along with this path: it is kept as Recent.plb in the same
    // folder.
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("settings/Personal.plb")));
}

void TestDocumentFiles::init()
{
    // A fresh folder per test, so that a left-over file shows.
    static int n = 0;
    m_folder = m_dir.filePath(QStringLiteral("case%1").arg(++n));
    QVERIFY(QDir().mkpath(m_folder));
    // The list lies outside the test's own folder, so the fresh folder alone would not clear it.
    QFile::remove(RecentFilesPath());
}

void TestDocumentFiles::cleanupTestCase()
{
    SetPersonalSettingsPathOverride(QString());
}

// ------------------------------------------------------------------ lock

void TestDocumentFiles::lockNames_data()
{
    QTest::addColumn<QString>("name");
    // Empty where the name has to be shortened. The test then checks the form of the lock's name
    // and not its exact text.
    QTest::addColumn<QString>("lock");
    QTest::newRow("short") << QStringLiteral("Book.kzs") << QStringLiteral(".Book.kzs.lock");
    // A dot, 249 bytes and ".lock" make 255, the most a folder entry may have. With 250 bytes it
    // would be 256.
    QTest::newRow("fits just") << QString(249, QLatin1Char('b')) << QLatin1Char('.') + QString(249, QLatin1Char('b')) + QStringLiteral(".lock");
    // Shortened: the first bytes, "~" and a hash of the whole name.
    QTest::newRow("one byte too long") << QString(250, QLatin1Char('b')) << QString();
    QTest::newRow("longest") << QString(251, QLatin1Char('b')) + QStringLiteral(".kzs") << QString();
    // Each of the 125 accented letters takes two bytes, so this name is 255 bytes long with only
    // 130 characters. Limits must be counted in bytes.
    QTest::newRow("longest, UTF-8") << QString(125, QChar(0xE9)) + QStringLiteral("x.kzs") << QString();
}

// The lock sits beside the file and its name always fits a folder entry;
// two long names with the same start get two locks.
void TestDocumentFiles::lockNames()
{
    QFETCH(QString, name);
    QFETCH(QString, lock);
    const QString path = LockPathFor(file(name));
    QCOMPARE(QFileInfo(path).absolutePath(), m_folder);
    const QString lockName = QFileInfo(path).fileName();
    if (!lock.isEmpty()) {
        QCOMPARE(lockName, lock);
        return;
    }
    const QByteArray bytes = QFile::encodeName(lockName);
    QVERIFY(bytes.size() <= 255);
    // The lower bound shows that no more is cut than needed. A few bytes of play are left, since
    // the cut may not split a character.
    QVERIFY(bytes.size() >= 250);
    QVERIFY(lockName.startsWith(QLatin1Char('.') + name.left(100)));
    QVERIFY(lockName.endsWith(QStringLiteral(".lock")));
    // Half a character at the cut would decode to a replacement character and come back as other
    // bytes.
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes); // cut between characters
    QString other = name;
    // The change is near the end, where shortening cuts. The two names share their long start, so
    // the hash has to tell them apart.
    other[other.size() - 5] = QLatin1Char('z');
    QVERIFY(LockPathFor(file(other)) != path);
    // The lock can be made there.
    Write(file(name), "x");
    FileLock l;
    QVERIFY(l.take(file(name)));
    QVERIFY(QFileInfo::exists(path));
}

void TestDocumentFiles::takesAndReleasesAFreeLock()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "book");
    // As ints, both states are printed when the compare fails.
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Free));
    {
        FileLock lock;
        QVERIFY(lock.take(book));
        QVERIFY(lock.held());
        // path() gives the document's path, not that of the lock file.
        QCOMPARE(lock.path(), book);
        const QString lockPath = file(QStringLiteral(".Book.kzs.lock"));
        const QList<QByteArray> lines = BytesOf(lockPath).split('\n');
        QCOMPARE(lines.value(0), QByteArray("pelbrook-lock 1"));
        QVERIFY(lines.contains("pid=" + QByteArray::number(::getpid())));
        QVERIFY(lines.contains("host=" + ThisHost().toUtf8()));
        QVERIFY(lines.contains("user=" + ThisProcess().user.toUtf8()));
        const LockProbe p = ProbeLock(book);
        QCOMPARE(int(p.state), int(LockState::Ours));
        QCOMPARE(p.holder.pid, qint64(::getpid()));
        QCOMPARE(p.holder.host, ThisHost());
        QVERIFY(qAbs(p.holder.since.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        // Taken again by the same copy: still its own.
        QVERIFY(lock.take(book));
        // No temporary file is left beside it.
        QCOMPARE(FolderEntries(m_folder), (QStringList{QStringLiteral(".Book.kzs.lock"), QStringLiteral("Book.kzs")}));
    }
    // Released when the lock goes.
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Book.kzs")});
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Free));
}

// Another running copy holds the file: it is Live until the user opens it
// anyway; once that copy is gone its lock is Stale and taken over.
void TestDocumentFiles::anotherRunningCopysLock()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "book");
    pid_t child = HoldLockInChild(book);
    QVERIFY(child > 0);
    LockProbe p = ProbeLock(book);
    QCOMPARE(int(p.state), int(LockState::Live));
    QCOMPARE(p.holder.pid, qint64(child));
    QCOMPARE(p.holder.host, ThisHost());
    // Kept to show that a refused take leaves the other holder's file unchanged, byte for byte.
    const QByteArray childsLock = BytesOf(LockPathFor(book));
    FileLock lock;
    QVERIFY(!lock.take(book));
    QVERIFY(!lock.held());
    QCOMPARE(BytesOf(LockPathFor(book)), childsLock);
    EndChild(child);

    // The lock file is still there and still names the child. Only its state differs, because no
    // process with that number runs any more.
    p = ProbeLock(book);
    QCOMPARE(int(p.state), int(LockState::Stale));
    QCOMPARE(p.holder.pid, qint64(child));
    QVERIFY(lock.take(book));
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Ours));
    // The file has to be free again, or the next child could not take the lock.
    lock.release();

    // Opened anyway while the other copy runs.
    child = HoldLockInChild(book);
    QVERIFY(child > 0);
    // The second argument takes the lock even from a holder that is still running.
    QVERIFY(lock.take(book, true));
    p = ProbeLock(book);
    // The probe above ran while the child was alive. The child is ended before the compares,
    // because a failed compare returns at once and would leave it running.
    EndChild(child);
    QCOMPARE(int(p.state), int(LockState::Ours));
    QCOMPARE(p.holder.pid, qint64(::getpid()));
}

void TestDocumentFiles::unreadableLocksAreStale_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    // Names the parent process, which runs and is not this one. Undamaged, this lock would count
    // as held by another copy, so Stale in the rows below comes from the damage.
    const QByteArray whole = LockText(ThisHost(), ::getppid());
    QTest::newRow("empty") << QByteArray() << 0644;
    // The text starts with a zero byte, so its length of 12 has to be given.
    QTest::newRow("not a lock") << QByteArray("\x00\xff\xfe garbage\n", 12) << 0644;
    // Takes away ":00Z" and the line end. User, host and process are still complete, so the
    // missing end alone must make the lock invalid.
    QTest::newRow("cut short") << whole.left(whole.size() - 5) << 0644;
    QTest::newRow("no process") << QByteArray("pelbrook-lock 1\nuser=mary\nhost=" + ThisHost().toUtf8() + "\n") << 0644;
    // The number must be refused as a whole and not read as 12.
    QTest::newRow("process not a number") << LockText(ThisHost(), 0).replace("pid=0", "pid=12ab") << 0644;
    // Starts with a complete lock, so it is the size that has to rule it out.
    QTest::newRow("oversized") << whole + QByteArray(5000, 'x') + '\n' << 0644;
    QTest::newRow("a process that is gone") << LockText(ThisHost(), DeadPid()) << 0644;
    // A running process now has the number, but the computer has been
    // restarted since the lock was written.
    QTest::newRow("before the computer started") << LockText(ThisHost(), ::getppid(), QStringLiteral("0-earlier-start"))
                                                 << 0644;
    // The content is valid but mode 0000 keeps it from being read.
    QTest::newRow("unreadable") << whole << 0000;
}

void TestDocumentFiles::unreadableLocksAreStale()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    // Root is not bound by the mode and would find a valid lock of a running process.
    if (mode == 0 && ::geteuid() == 0)
        QSKIP("root reads any file");
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "book");
    const QString lockPath = LockPathFor(book);
    Write(lockPath, content);
    QCOMPARE(::chmod(QFile::encodeName(lockPath).constData(), mode_t(mode)), 0);
    // A lock that cannot be understood must not keep the user out of the file, so it counts as
    // Stale and not as Live.
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Stale));
    FileLock lock;
    // Works for the unreadable row too: replacing a file needs write access to its folder, not to
    // the file itself.
    QVERIFY(lock.take(book));
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Ours));
    QCOMPARE(FolderEntries(m_folder), (QStringList{QStringLiteral(".Book.kzs.lock"), QStringLiteral("Book.kzs")}));
}

// A process on another computer cannot be asked whether it still runs.
void TestDocumentFiles::anotherComputersLockIsLive()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "book");
    // The number belongs to no process on this computer. If it were looked up here regardless of
    // the host, the lock would wrongly seem Stale.
    const QByteArray theirs = LockText(QStringLiteral("elsewhere.example"), DeadPid());
    Write(LockPathFor(book), theirs);
    const LockProbe p = ProbeLock(book);
    QCOMPARE(int(p.state), int(LockState::Live));
    QCOMPARE(p.holder.user, QStringLiteral("mary"));
    QCOMPARE(p.holder.host, QStringLiteral("elsewhere.example"));
    // The "Z" in the file means UTC, and the time has to come back as such.
    QCOMPARE(p.holder.since, QDateTime(QDate(2027, 1, 4), QTime(20, 46), Qt::UTC));
    FileLock lock;
    QVERIFY(!lock.take(book));
    QCOMPARE(BytesOf(LockPathFor(book)), theirs);
    QVERIFY(lock.take(book, true));
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Ours));
}

// A copy that opened the file anyway wrote its own lock: closing ours leaves it.
void TestDocumentFiles::releaseLeavesAnotherHoldersLock()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "book");
    FileLock lock;
    QVERIFY(lock.take(book));
    const QByteArray theirs = LockText(QStringLiteral("elsewhere.example"), 77);
    // Plays the other copy: it overwrites the file while `lock` still believes that it holds it.
    Write(LockPathFor(book), theirs);
    // release() has to go by what the file says now. Deleting it unread would take away the other
    // holder's lock.
    lock.release();
    QVERIFY(!lock.held());
    QCOMPARE(BytesOf(LockPathFor(book)), theirs);
    // Nor does taking it again count it as still ours.
    QVERIFY(lock.take(book, true));
    Write(LockPathFor(book), theirs);
    // The object held the lock a moment ago, but the file now names a holder on another computer.
    // take() must look again, refuse and give up its own claim.
    QVERIFY(!lock.take(book));
    QVERIFY(!lock.held());
    QCOMPARE(BytesOf(LockPathFor(book)), theirs);
}

void TestDocumentFiles::noLockInAFolderThatCannotBeWritten()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "book");
    // The folder stays read-only while `ro` lives. active() tells whether that has any effect on
    // this process.
    ReadOnlyFolder ro(m_folder);
    if (!ro.active())
        QSKIP("this process can still write into a read-only folder");
    // Unwritable is a state of its own: no lock is there, yet none can be made, so Free would
    // promise too much.
    QCOMPARE(int(ProbeLock(book).state), int(LockState::Unwritable));
    FileLock lock;
    QVERIFY(!lock.take(book));
    QVERIFY(!lock.held());
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Book.kzs")});
}

void TestDocumentFiles::describesTheHolder()
{
    // The time zone belongs to the whole process, so the old value is kept and put back.
    const QByteArray tz = qgetenv("TZ");
    // In this notation the sign is reversed: "-1" means one hour ahead of UTC.
    qputenv("TZ", "CET-1"); // an hour east of UTC all year
    ::tzset();
    // 20:46:30 UTC is 21:46 in the zone set above. The text shows local time without seconds.
    LockHolder h{QStringLiteral("mary"), QStringLiteral("desk"), 1234,
                 QDateTime(QDate(2027, 1, 4), QTime(20, 46, 30), Qt::UTC)};
    const QString full = DescribeHolder(h);
    // With nothing known, the process number and the time are left out and not shown as zero.
    h = LockHolder{};
    const QString unknown = DescribeHolder(h);
    // Unset and empty are different settings, and a null array means unset. Zone and texts are
    // dealt with before the compares, which return on failure and would leave the wrong zone to
    // later tests.
    if (tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    ::tzset();
    QCOMPARE(full, QStringLiteral("mary on desk (process 1234) since 2027-01-04 21:46"));
    QCOMPARE(unknown, QStringLiteral("an unknown user on an unknown computer"));
}

// ------------------------------------------------------------ on-disk stamp

enum class Change { None, Size, Time, BytesWithSameSizeAndTime, Removed, NoStampNoFile, NoStampAFile };

void TestDocumentFiles::checkOnDisk_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("seen");
    QTest::newRow("as read") << int(Change::None) << int(DiskChange::Same);
    QTest::newRow("another size") << int(Change::Size) << int(DiskChange::Changed);
    QTest::newRow("same size, another time") << int(Change::Time) << int(DiskChange::Changed);
    // Size and modified time both match the stamp here, so these two alone would report Same.
    QTest::newRow("rewritten, size and time put back") << int(Change::BytesWithSameSizeAndTime) << int(DiskChange::Changed);
    QTest::newRow("removed") << int(Change::Removed) << int(DiskChange::Gone);
    // A document that had no file and still has none is unchanged, not Gone.
    QTest::newRow("never stamped, no file") << int(Change::NoStampNoFile) << int(DiskChange::Same);
    QTest::newRow("never stamped, a file now") << int(Change::NoStampAFile) << int(DiskChange::Changed);
}

void TestDocumentFiles::checkOnDisk()
{
    QFETCH(int, change);
    QFETCH(int, seen);
    const QString book = file(QStringLiteral("Book.kzs"));
    const QByteArray read = "the book as read";
    DiskStamp stamp;
    if (Change(change) == Change::NoStampNoFile || Change(change) == Change::NoStampAFile) {
        // Stamped before anything is written, so the stamp is invalid. In one of the two rows
        // another program's file then appears.
        stamp = StampFile(book, read); // no file yet
        QVERIFY(!stamp.valid);
        if (Change(change) == Change::NoStampAFile)
            Write(book, read);
        QCOMPARE(int(CheckOnDisk(book, stamp)), seen);
        return;
    }
    Write(book, read);
    // An earlier time than now, so that a rewrite gets another one.
    SetModifiedTime(book, {1700000000, 123456789});
    stamp = StampFile(book, read);
    QVERIFY(stamp.valid);
    QCOMPARE(stamp.size, read.size());
    // Seconds and nanoseconds are joined in one count: 1700000000 times 10^9 plus 123456789.
    QCOMPARE(stamp.mtimeNs, qint64(1700000000123456789));
    switch (Change(change)) {
    case Change::Size:
        Write(book, read + "!");
        // The time is put back so that only the size, one byte more, gives the change away.
        SetModifiedTime(book, {1700000000, 123456789});
        break;
    case Change::Time:
        // One nanosecond later than the stamp. A compare in whole seconds would miss it.
        SetModifiedTime(book, {1700000000, 123456790});
        break;
    case Change::BytesWithSameSizeAndTime:
        // Sixteen bytes like the first text, but with other letters.
        Write(book, "THE BOOK AS READ");
        SetModifiedTime(book, {1700000000, 123456789});
        // Makes sure that the file system kept the full time. Rounded, the time itself would
        // differ and the row would prove nothing about the bytes.
        QCOMPARE(ModifiedTime(book).tv_nsec, 123456789L);
        break;
    case Change::Removed:
        QVERIFY(QFile::remove(book));
        break;
    default:
        break;
    }
    QCOMPARE(int(CheckOnDisk(book, stamp)), seen);
}

// -------------------------------------------------------------- writable

enum class Block { None, ReadOnlyFile, AnotherUser, ReadOnlyFolder, NoFileYet };

void TestDocumentFiles::whyNotWritable_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("why");
    QTest::newRow("writable") << int(Block::None) << QString();
    QTest::newRow("read-only file") << int(Block::ReadOnlyFile) << QStringLiteral("Book.kzs is read-only");
    QTest::newRow("another user's file") << int(Block::AnotherUser) << QStringLiteral("Book.kzs belongs to another user");
    // "%1" is filled in with the folder's name, which is new for each row and not known here.
    QTest::newRow("read-only folder") << int(Block::ReadOnlyFolder) << QStringLiteral("%1 cannot be written");
    // A missing file in a writable folder is no obstacle, since a save can create it.
    QTest::newRow("no file yet") << int(Block::NoFileYet) << QString();
}

void TestDocumentFiles::whyNotWritable()
{
    QFETCH(int, block);
    QFETCH(QString, why);
    const QString book = file(QStringLiteral("Book.kzs"));
    if (Block(block) != Block::NoFileYet)
        Write(book, "book");
    const QByteArray name = QFile::encodeName(book);
    switch (Block(block)) {
    case Block::ReadOnlyFile:
        QCOMPARE(::chmod(name.constData(), 0444), 0);
        break;
    case Block::AnotherUser:
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        break;
    // The check is made inside this block because the folder is read-only only as long as `ro`
    // lives.
    case Block::ReadOnlyFolder: {
        ReadOnlyFolder ro(m_folder);
        if (!ro.active())
            QSKIP("this process can still write into a read-only folder");
        const QString said = WhyNotWritable(book);
        QCOMPARE(said, why.arg(QFileInfo(m_folder).fileName()));
        return;
    }
    default:
        break;
    }
    QCOMPARE(WhyNotWritable(book), why);
}

// ---------------------------------------------------------------- backups

// Each save keeps the file as it was; the eleventh and later push out the
// oldest, and the list is newest first, each copy the very bytes it kept.
void TestDocumentFiles::backupsRotateAtTen()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    // Two more saves than copies kept, so versions 1 and 2 have to be pushed out and 3 to 12 stay.
    for (int version = 1; version <= 12; ++version) {
        Write(book, "version " + QByteArray::number(version));
        QVERIFY(KeepBackup(book));
    }
    QCOMPARE(BackupFolderFor(book), file(Backups));
    const QList<Backup> backups = BackupsOf(book);
    QCOMPARE(backups.size(), BackupsKept);
    QCOMPARE(BackupsKept, 10);
    // The stamp stands between base name and suffix, so a copy keeps the document's file type.
    // Several copies can be made within one millisecond, hence the optional number at the end.
    const QRegularExpression form(QStringLiteral("^Book\\.\\d{8}-\\d{6}-\\d{3}(-\\d+)?\\.kzs$"));
    for (int i = 0; i < backups.size(); ++i) {
        // Newest first: index 0 holds version 12 and index 9 version 3.
        QCOMPARE(BytesOf(backups[i].path), "version " + QByteArray::number(12 - i));
        QCOMPARE(QFileInfo(backups[i].path).absolutePath(), file(Backups));
        QVERIFY2(form.match(QFileInfo(backups[i].path).fileName()).hasMatch(), qPrintable(backups[i].path));
        QVERIFY(qAbs(backups[i].when.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QCOMPARE(backups[i].when.timeSpec(), Qt::UTC);
        // Equal times are allowed, because two copies may be made in the same instant.
        if (i > 0)
            QVERIFY(backups[i].when <= backups[i - 1].when);
    }
    // The two oldest are gone from the folder, not only from the list.
    QCOMPARE(FolderEntries(file(Backups)).size(), BackupsKept);
    // The copies are the user's alone.
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(file(Backups)).constData(), &st), 0);
    // No access for group and others, whatever the umask is.
    QCOMPARE(int(st.st_mode & 0777), 0700);
}

// Names that share a start or a suffix are other files: their copies are
// not listed, nor removed by the rotation.
void TestDocumentFiles::backupsOfThatFileOnly()
{
    // "Book.old.kzs" starts with "Book." and ends in ".kzs" just like a copy of Book.kzs. "Book"
    // and "Book." have no suffix to tell them by.
    const QStringList names{QStringLiteral("Book.kzs"), QStringLiteral("Book2.kzs"), QStringLiteral("Book.kzw"),
                            QStringLiteral("Book.old.kzs"), QStringLiteral("Book"), QStringLiteral("Book.")};
    for (const QString& n : names) {
        // Each file holds its own name, so a copy listed under the wrong document shows by its
        // content.
        Write(file(n), n.toUtf8());
        QVERIFY(KeepBackup(file(n)));
    }
    // With the one above, Book.kzs gets 12 copies and its rotation removes two. The five other
    // documents must still have their single copy.
    for (int i = 0; i < 11; ++i)
        QVERIFY(KeepBackup(file(QStringLiteral("Book.kzs"))));
    for (const QString& n : names) {
        const QList<Backup> backups = BackupsOf(file(n));
        QCOMPARE(backups.size(), n == QStringLiteral("Book.kzs") ? BackupsKept : 1);
        for (const Backup& b : backups)
            QCOMPARE(BytesOf(b.path), n.toUtf8());
    }
}

void TestDocumentFiles::backupOfAMissingFile()
{
    // Having nothing to keep counts as success, so that a first save is not stopped.
    QVERIFY(KeepBackup(file(QStringLiteral("Book.kzs"))));
    QVERIFY(BackupsOf(file(QStringLiteral("Book.kzs"))).isEmpty());
    // Not even an empty backup folder may be made.
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A name as long as a folder entry allows still gets copies, found again,
// and not mixed with those of another long name with the same start.
void TestDocumentFiles::backupsOfALongName()
{
    const QString one = QString(125, QChar(0xE9)) + QStringLiteral("x.kzs");
    QString two = one;
    // The names share their first 120 characters. Copy names that were merely cut off would mix
    // the two documents.
    two[120] = QLatin1Char('y');
    QCOMPARE(QFile::encodeName(one).size(), 255);
    Write(file(one), "one");
    Write(file(two), "two");
    QVERIFY(KeepBackup(file(one)));
    QVERIFY(KeepBackup(file(one)));
    QVERIFY(KeepBackup(file(two)));
    const QList<Backup> ones = BackupsOf(file(one));
    QCOMPARE(ones.size(), 2);
    for (const Backup& b : ones) {
        QCOMPARE(BytesOf(b.path), QByteArray("one"));
        // The document's name already fills the 255 bytes, so the stamp fits only if the copy's
        // name is shortened.
        QVERIFY(QFile::encodeName(QFileInfo(b.path).fileName()).size() <= 255);
        QVERIFY(QFileInfo(b.path).fileName().endsWith(QStringLiteral(".kzs")));
    }
    QCOMPARE(BackupsOf(file(two)).size(), 1);
    QCOMPARE(BytesOf(BackupsOf(file(two)).front().path), QByteArray("two"));
}

// A folder the user may only read (a book on a shared drive, say): the
// copies go to the user's data folder and are found there.
void TestDocumentFiles::backupsGoToTheDataFolderWhenTheFolderIsReadOnly()
{
    const QString book = file(QStringLiteral("Book.kzs"));
    Write(book, "the book");
    // The results are collected while the folder is read-only and checked after the block, when it
    // can be written again.
    QString folder;
    QList<Backup> backups;
    bool kept = false;
    {
        ReadOnlyFolder ro(m_folder);
        if (!ro.active())
            QSKIP("this process can still write into a read-only folder");
        // The answer depends on whether the folder can be written at this moment, so it has to be
        // asked inside the block.
        folder = BackupFolderFor(book);
        kept = KeepBackup(book);
        backups = BackupsOf(book);
    }
    QVERIFY(kept);
    QVERIFY2(folder.startsWith(m_data + QLatin1Char('/')), qPrintable(folder));
    QVERIFY(folder.contains(QStringLiteral("/backups/")));
    QCOMPARE(backups.size(), 1);
    QCOMPARE(QFileInfo(backups.front().path).absolutePath(), folder);
    QCOMPARE(BytesOf(backups.front().path), QByteArray("the book"));
    QCOMPARE(FolderEntries(m_folder), QStringList{QStringLiteral("Book.kzs")});
    QVERIFY(!QFileInfo::exists(file(Backups)));
    // Found again once the folder can be written, with those made there.
    QVERIFY(KeepBackup(book));
    // One copy lies in the data folder and one beside the document. BackupsOf has to look in both
    // places.
    QCOMPARE(BackupsOf(book).size(), 2);
    // The earlier copy stays in the data folder and is not moved over.
    QCOMPARE(FolderEntries(file(Backups)).size(), 1);
}

// ----------------------------------------------------------- recent files

void TestDocumentFiles::recentFilesSurviveARestart()
{
    NoteRecentFile(RecentKind::FundBook, file(QStringLiteral("A.kzs")));
    NoteRecentFile(RecentKind::Statement, file(QStringLiteral("Worth.kzw")));
    NoteRecentFile(RecentKind::FundBook, file(QStringLiteral("B.kzs")));
    QCOMPARE(RecentFilesPath(), m_dir.filePath(QStringLiteral("settings/Recent.plb")));
    // Book entries come first and then statements, each newest first, although the statement was
    // noted between the two books.
    QCOMPARE(BytesOf(RecentFilesPath()), ("kzs|" + file(QStringLiteral("B.kzs")).toUtf8() + "\n"
                                          "kzs|" + file(QStringLiteral("A.kzs")).toUtf8() + "\n"
                                          "kzw|" + file(QStringLiteral("Worth.kzw")).toUtf8() + "\n"));
    // A new run reads the same lists from the file.
    SetPersonalSettingsPathOverride(QString());
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("settings/Personal.plb")));
    QCOMPARE(RecentFiles(RecentKind::FundBook),
             (QStringList{file(QStringLiteral("B.kzs")), file(QStringLiteral("A.kzs"))}));
    QCOMPARE(RecentFiles(RecentKind::Statement), QStringList{file(QStringLiteral("Worth.kzw"))});
}

void TestDocumentFiles::recentFilesNewestFirstAndCapped()
{
    // Two more than the list keeps, so B1 and B2 drop out and B10 to B3 remain.
    for (int i = 1; i <= 10; ++i)
        NoteRecentFile(RecentKind::FundBook, file(QStringLiteral("B%1.kzs").arg(i)));
    NoteRecentFile(RecentKind::Statement, file(QStringLiteral("W.kzw")));
    QStringList books;
    for (int i = 10; i >= 3; --i)
        books << file(QStringLiteral("B%1.kzs").arg(i));
    QCOMPARE(RecentFiles(RecentKind::FundBook), books);
    // Opened again under another spelling of the same path: it moves first.
    QDir::setCurrent(m_folder);
    // A relative path is taken from the current folder and cleaned as text: "sub" does not exist,
    // yet the path still matches the stored B5.kzs.
    NoteRecentFile(RecentKind::FundBook, QStringLiteral("sub/../B5.kzs"));
    NoteRecentFile(RecentKind::FundBook, m_folder + QStringLiteral("//./B7.kzs"));
    QDir::setCurrent(m_dir.path());
    // Repeats the two moves on the expected list: B5 goes first and then B7, which gives B7, B5,
    // B10, B9, B8, B6, B4, B3.
    books.removeOne(file(QStringLiteral("B5.kzs")));
    books.removeOne(file(QStringLiteral("B7.kzs")));
    books.prepend(file(QStringLiteral("B5.kzs")));
    books.prepend(file(QStringLiteral("B7.kzs")));
    QCOMPARE(RecentFiles(RecentKind::FundBook), books);
    // The statements' list is its own.
    QCOMPARE(RecentFiles(RecentKind::Statement), QStringList{file(QStringLiteral("W.kzw"))});
    // The same path noted under the other kind must neither move nor remove the book entry.
    NoteRecentFile(RecentKind::Statement, file(QStringLiteral("B7.kzs")));
    QCOMPARE(RecentFiles(RecentKind::FundBook), books);
    QCOMPARE(RecentFiles(RecentKind::Statement),
             (QStringList{file(QStringLiteral("B7.kzs")), file(QStringLiteral("W.kzw"))}));
    // A path a line cannot hold is not noted.
    NoteRecentFile(RecentKind::Statement, file(QStringLiteral("two\nlines.kzw")));
    QCOMPARE(RecentFiles(RecentKind::Statement).size(), 2);
}

void TestDocumentFiles::forgetRecentFile()
{
    NoteRecentFile(RecentKind::FundBook, file(QStringLiteral("A.kzs")));
    NoteRecentFile(RecentKind::FundBook, file(QStringLiteral("B.kzs")));
    NoteRecentFile(RecentKind::Statement, file(QStringLiteral("A.kzs")));
    // The path is cleaned before it is looked up, so another spelling still finds the entry. The
    // statement with the same path stays.
    ForgetRecentFile(RecentKind::FundBook, m_folder + QStringLiteral("/./A.kzs"));
    QCOMPARE(RecentFiles(RecentKind::FundBook), QStringList{file(QStringLiteral("B.kzs"))});
    QCOMPARE(RecentFiles(RecentKind::Statement), QStringList{file(QStringLiteral("A.kzs"))});
    // Forgetting a path that is not in the list changes nothing.
    ForgetRecentFile(RecentKind::FundBook, file(QStringLiteral("never noted.kzs")));
    QCOMPARE(RecentFiles(RecentKind::FundBook), QStringList{file(QStringLiteral("B.kzs"))});
}

void TestDocumentFiles::readRecentFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries"); // "kzs <path>"
    QTest::newRow("both kinds") << QByteArray("kzs|/b/One.kzs\nkzw|/b/W.kzw\nkzs|/b/Two.kzs\n")
                                << QStringList{"kzs /b/One.kzs", "kzw /b/W.kzw", "kzs /b/Two.kzs"};
    QTest::newRow("CR LF, no last line end") << QByteArray("kzs|/b/One.kzs\r\nkzs|/b/Two.kzs")
                                             << QStringList{"kzs /b/One.kzs", "kzs /b/Two.kzs"};
    // Only the first bar separates kind and path. Later ones belong to the file name.
    QTest::newRow("UTF-8 and a bar in the name") << QByteArray("\xEF\xBB\xBFkzs|/b/F\xC3\xA9|e.kzs\n")
                                                 << QStringList{QStringLiteral("kzs /b/F\u00E9|e.kzs")};
    // The kind must match exactly, also in case, a bar must follow it, and the path must be
    // absolute.
    QTest::newRow("garbage lines skipped")
        << QByteArray("hello\n\nkzs|\nkzs|relative.kzs\nKZS|/b/Upper.kzs\nkzx|/b/X.kzs\nkzs /b/NoBar.kzs\n"
                      "kzs|/b/Good.kzs\n")
        << QStringList{"kzs /b/Good.kzs"};
    // The whole line is dropped. With replacement characters in it, the path would name no file
    // that exists.
    QTest::newRow("not UTF-8") << QByteArray("kzs|/b/\xE9t\xE9.kzs\nkzs|/b/Ok.kzs\n") << QStringList{"kzs /b/Ok.kzs"};
    // The zero byte is added by itself, because a plain literal would end there.
    QTest::newRow("control characters") << QByteArray("kzs|/b/N") + '\0' + "ul.kzs\nkzs|/b/T\tab.kzs\nkzs|/b/Ok.kzs\n"
                                        << QStringList{"kzs /b/Ok.kzs"};
    // Paths are cleaned before they are compared, so "/b/x/../One.kzs" repeats the first entry.
    // The same path under the other kind is an entry of its own.
    QTest::newRow("repeated, cleaned") << QByteArray("kzs|/b/One.kzs\nkzs|/b/x/../One.kzs\nkzw|/b/One.kzs\n"
                                                     "kzs|/b//Two.kzs\n")
                                       << QStringList{"kzs /b/One.kzs", "kzw /b/One.kzs", "kzs /b/Two.kzs"};
    QByteArray many;
    QStringList first8;
    for (int i = 1; i <= 12; ++i) {
        many += "kzs|/b/" + QByteArray::number(i) + ".kzs\n";
        // The file is newest first, so the first entries are kept and the rest dropped. The
        // statement after the twelve books is still read, as each kind has its own limit.
        if (i <= RecentKept)
            first8 << QStringLiteral("kzs /b/%1.kzs").arg(i);
    }
    QTest::newRow("more than kept") << many + "kzw|/b/W.kzw\n" << first8 + QStringList{"kzw /b/W.kzw"};
    // Only the first 64 KB are read; the line the limit cuts is not taken.
    QByteArray big = "kzs|/b/First.kzs\n" + QByteArray(64 * 1024 - 17 - 10, '#') + "\nkzs|/b/Cut.kzs\nkzs|/b/After.kzs\n";
    // The first line has 17 bytes, and filler and line end reach 65527, so 9 bytes are left before
    // the limit: "kzs|/b/Cu". That looks like a valid entry, so a last line cut by the limit must
    // be dropped.
    QTest::newRow("longer than 64 KB") << big << QStringList{"kzs /b/First.kzs"};
}

void TestDocumentFiles::readRecentFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QStringList read;
    // Kind and path are joined to one text, so a single compare checks kinds, paths and order.
    for (const RecentEntry& e : ParseRecentFiles(bytes))
        read << (e.kind == RecentKind::FundBook ? QStringLiteral("kzs ") : QStringLiteral("kzw ")) + e.path;
    QCOMPARE(read, entries);
    // The same through the file.
    Write(RecentFilesPath(), bytes);
    QStringList books;
    // RecentFiles gives one kind at a time, so the expected entries are filtered to the books and
    // lose their four-character prefix.
    for (const QString& e : entries)
        if (e.startsWith(QStringLiteral("kzs ")))
            books << e.mid(4);
    QCOMPARE(RecentFiles(RecentKind::FundBook), books);
}

// Any bytes in the file: the lists hold only usable paths, and the next
// note writes a clean file.
void TestDocumentFiles::recentFilesAfterGarbage()
{
    // A fixed seed keeps the garbage the same on each run.
    QRandomGenerator random(20270104);
    QByteArray garbage;
    for (int i = 0; i < 100000; ++i) {
        const quint32 r = random.bounded(64);
        // Of 64 draws, 4 start a line with a valid kind and the root slash, 4 add a line end, and
        // the other 56 one random byte. Without the valid starts hardly any line would get as far
        // as the path checks.
        garbage += r < 4 ? QByteArray("\nkzs|/") : r < 8 ? QByteArray("\n") : QByteArray(1, char(random.bounded(256)));
    }
    Write(RecentFilesPath(), garbage);
    const QStringList books = RecentFiles(RecentKind::FundBook);
    QVERIFY(books.size() <= RecentKept);
    for (const QString& p : books)
        QVERIFY(p.startsWith(QLatin1Char('/')));
    NoteRecentFile(RecentKind::FundBook, file(QStringLiteral("A.kzs")));
    QCOMPARE(RecentFiles(RecentKind::FundBook).front(), file(QStringLiteral("A.kzs")));
    // The new path was not in the list, so the list grows by one unless it was already full. The
    // cast is there because qMin needs both values to have the same type.
    QCOMPARE(RecentFiles(RecentKind::FundBook).size(), qMin(books.size() + 1, qsizetype(RecentKept)));
}

// ------------------------------------------------------- left-over saves

void TestDocumentFiles::removesStaleSaveTemps()
{
    const qint64 dead = DeadPid();
    QVERIFY(dead > 0);
    // The name of a temporary save carries the number of the process that wrote it, which is how a
    // left-over is told from a save in progress.
    const QString stale = SaveTempPrefix(dead) + QStringLiteral("abcdef");
    // The parent process is running, so this file may belong to a save that is still being written
    // and has to stay.
    const QString live = SaveTempPrefix(::getppid()) + QStringLiteral("abcdef");
    Write(file(stale), "half");
    Write(file(live), "half");
    // A folder named like one is left alone.
    const QString folder = SaveTempPrefix(dead) + QStringLiteral("folder");
    QVERIFY(QDir(m_folder).mkdir(folder));
    RemoveStaleSaveTemps(m_folder);
    // FolderEntries does not list folders, so the folder left in place is checked by itself below.
    QCOMPARE(FolderEntries(m_folder), QStringList{live});
    QVERIFY(QFileInfo(file(folder)).isDir());
}

QTEST_GUILESS_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
