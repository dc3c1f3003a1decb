// The one way files are saved: whole or not at all, with the reason.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "common/SafeSave.h"
#include "FileFailures.h"

namespace {
const QByteArray OldBytes = "the file as it was\r\n";
// The length matters: 4000 bytes exceed the limit of 100 set in writeFailureKeepsTheOldFile(), so
// the save cannot finish there.
const QByteArray NewBytes = QByteArray(4000, 'n');
} // namespace

// The tests share one course: existing() puts an old file into a fresh folder, SafeSave() runs,
// then the file's bytes and often the folder's entries are compared. The list of entries would
// show a temporary file left behind.
class TestSafeSave : public QObject {
    Q_OBJECT
private slots:
    void init();
    void savesAndReplaces();
    void keepsTheFilesMode();
    void savesThroughALink();
    void replacesAReadOnlyFile();
    void badNames_data();
    void badNames();
    void writeFailureKeepsTheOldFile_data();
    void writeFailureKeepsTheOldFile();
    void message();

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

// A file the user made private stays private; a new file gets the usual
// mode for new files.
void TestSafeSave::keepsTheFilesMode()
{
    const QString path = existing();
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chmod(name.constData(), 0600), 0);
    QVERIFY(SafeSave(path, NewBytes).saved());
    struct stat st{};
    QCOMPARE(::stat(name.constData(), &st), 0);
    // The mode also carries the file type; 07777 leaves just the permission bits to compare.
    QCOMPARE(int(st.st_mode & 07777), 0600);

    // With the mask at 022, the usual 0666 for a new file becomes 0644. The old mask is put back
    // before QVERIFY, which leaves the function on failure and would otherwise pass the changed
    // mask on to later tests.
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

// A file marked read-only in a folder the user may write to is replaced, as
// the save always did.
void TestSafeSave::replacesAReadOnlyFile()
{
    const QString path = existing();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    QVERIFY(SafeSave(path, NewBytes).saved());
    QCOMPARE(bytesOf(path), NewBytes);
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

void TestSafeSave::message()
{
    // The message names the file without its folder and puts the period after the reason itself,
    // so the reason is passed without one.
    QCOMPARE(WriteFailedText(QStringLiteral("/home/mary/books/MYFILE.KZS"), QStringLiteral("No space left on device")),
             QStringLiteral("MYFILE.KZS could not be written: No space left on device. The file on disk is unchanged."));
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"
