/*
 * Checks how three settings, the currency symbol, the font number and the user name, travel
 * between a one-line text file and the shared State(). The reading table sets State() up, writes
 * raw bytes to disk and compares what the reader leaves in State() and returns; the writing tests
 * go the other way and look at the bytes on disk. State() is reset before each run, but the
 * temporary folder belongs to the test object, so files left by one test are still there for the
 * next. The slots therefore depend on their order: the check of the folder's whole contents has to
 * run before Folder.plb is made there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "FileFailures.h"
#include "SpecialFiles.h"
#include "TestCore.h"

// Reading and writing "Personal.plb" on temporary files.
class TestPersonalSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reading_data();
    void reading();
    void writtenLine_data();
    void writtenLine();
    void writeThenRead();
    void writeReplacesEarlierFile();
    void writeThatCannotFinishKeepsTheEarlierFile();
    void failedWriteReportsFailure();
    void folderInPlaceOfFile();
    void whatIsNotAFileReadsAsNoFile_data();
    void whatIsNotAFileReadsAsNoFile();

private:
    QString writeFile(const QByteArray& bytes);
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and again before each data row, so values set in
// State() by one row can't reach the next.
void TestPersonalSettings::init()
{
    QVERIFY(m_dir.isValid());
    ResetState();
}

// Returns an empty path when the file can't be opened. Truncating matters because rows reuse the
// same file name, and closing flushes the bytes before the code under test opens the file.
QString TestPersonalSettings::writeFile(const QByteArray& bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("Personal.plb"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(bytes);
    f.close();
    return path;
}

void TestPersonalSettings::reading_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    // The values before reading: what a field not reached keeps.
    QTest::addColumn<int>("priorFont");
    QTest::addColumn<QString>("priorName");
    QTest::addColumn<QString>("sym");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("complete");

    // A null string compares equal to "", so these rows start with no name.
    const QString none;
    // With nothing to read, the symbol still becomes "$", while font and name stay as they were;
    // the next row shows the same with values worth keeping.
    QTest::newRow("no file at start-up") << false << QByteArray() << 0 << none << "$" << 0 << "" << false;
    QTest::newRow("no file keeps the values") << false << QByteArray() << 2 << "Old Name" << "$" << 2 << "Old Name"
                                             << false;
    QTest::newRow("example line") << true << QByteArray("\"$\",2,\"Mary Brown\"\r\n") << 0 << none << "$" << 2
                                  << "Mary Brown" << true;
    // An empty symbol field counts as "$", yet the line is still complete because all three fields
    // are present.
    QTest::newRow("empty first field") << true << QByteArray("\"\",1,\"Ann\"\r\n") << 0 << none << "$" << 1 << "Ann"
                                       << true;
    QTest::newRow("empty unquoted first field") << true << QByteArray(",3,\"Ann\"\r\n") << 0 << none << "$" << 3
                                                << "Ann" << true;
    QTest::newRow("commas inside the quoted name")
        << true << QByteArray("\"\xe2\x82\xac\",3,\"Brown, Mary, Jr.\"\r\n") << 0 << none << QString::fromUtf8("\u20ac")
        << 3 << "Brown, Mary, Jr." << true;
    QTest::newRow("extra fields after the name") << true << QByteArray("\"$\",1,\"Mary\",\"extra\",42,,\r\nmore\r\n")
                                                 << 0 << none << "$" << 1 << "Mary" << true;
    // Fields are stored as they are reached: "DM" and 3 are taken although the result is false,
    // and only the name keeps its earlier value.
    QTest::newRow("two fields keep the earlier name") << true << QByteArray("\"DM\",3\r\n") << 1 << "Old Name"
                                                      << "DM" << 3 << "Old Name" << false;
    QTest::newRow("one field keeps font and name") << true << QByteArray("\"Fr\"\r\n") << 2 << "Old Name" << "Fr"
                                                   << 2 << "Old Name" << false;
    QTest::newRow("empty file") << true << QByteArray() << 1 << "Old Name" << "$" << 1 << "Old Name" << false;
    // The prior font is 2 in this and the next three rows, so the expected 0 shows that a bad
    // number is replaced, not skipped.
    QTest::newRow("font number 7") << true << QByteArray("\"$\",7,\"Bo\"\r\n") << 2 << none << "$" << 0 << "Bo"
                                   << true;
    QTest::newRow("font number -1") << true << QByteArray("\"$\",-1,\"Bo\"\r\n") << 2 << none << "$" << 0 << "Bo"
                                    << true;
    QTest::newRow("font beyond 16 bits") << true << QByteArray("\"$\",99999999999,\"Bo\"\r\n") << 2 << none << "$"
                                         << 0 << "Bo" << true;
    QTest::newRow("font not a number") << true << QByteArray("\"$\",abc,\"Bo\"\r\n") << 2 << none << "$" << 0
                                       << "Bo" << true;
    QTest::newRow("leading blanks skipped") << true << QByteArray("   \"Fr\" ,\t 2 ,   \"Ann Lee\"\r\n") << 0 << none
                                            << "Fr" << 2 << "Ann Lee" << true;
    QTest::newRow("unquoted texts") << true << QByteArray("$,1,Mary Brown\r\n") << 0 << none << "$" << 1
                                    << "Mary Brown" << true;
    // Characters between a closing quote and the next comma are dropped: "$"junk gives $ and "Bo"x
    // gives Bo.
    QTest::newRow("text after a closing quote skipped") << true << QByteArray("\"$\"junk,1,\"Bo\"x,\"more\"\r\n")
                                                        << 0 << none << "$" << 1 << "Bo" << true;
    // A line end separates fields just as a comma does, so three short lines make one complete
    // set.
    QTest::newRow("fields on separate lines") << true << QByteArray("\"$\"\r\n1\r\n\"Bo\"\r\n") << 0 << none << "$"
                                              << 1 << "Bo" << true;
    QTest::newRow("line feed only") << true << QByteArray("\"$\",2,\"Bo\"\n") << 0 << none << "$" << 2 << "Bo"
                                    << true;
    QTest::newRow("no line end") << true << QByteArray("\"$\",2,\"Bo\"") << 0 << none << "$" << 2 << "Bo" << true;
    QTest::newRow("empty name") << true << QByteArray("\"$\",0,\"\"\r\n") << 0 << "Old Name" << "$" << 0 << ""
                                << true;
    QTest::newRow("unclosed quote ends at the line end") << true << QByteArray("\"$\",1,\"Mary\r\n") << 0 << none
                                                         << "$" << 1 << "Mary" << true;
    // Blanks go before the cut to two characters: " EUR " becomes EUR and then EU. Cutting first
    // would leave only the E.
    QTest::newRow("symbol kept to two characters") << true << QByteArray("\" EUR \",0,\"X\"\r\n") << 0 << none
                                                   << "EU" << 0 << "X" << true;
    // The byte a3 alone is not valid UTF-8, so it is read as a single-byte character, unlike the
    // three-byte euro sign above.
    QTest::newRow("single-byte pound sign") << true << QByteArray("\"\xa3\",0,\"X\"\r\n") << 0 << none
                                            << QString::fromUtf8("\u00a3") << 0 << "X" << true;
    // The literal is split after \xe9 because a hex escape takes in all hex digits that follow,
    // and the next letter is an e.
    QTest::newRow("single-byte name") << true << QByteArray("\"$\",1,\"Ren\xe9" "e Caf\xe9\"\r\n") << 0 << none << "$" << 1
                                      << QStringLiteral("Ren\u00e9e Caf\u00e9") << true;
    // The line is all the file holds; whatever follows it, however long, is
    // never looked at.
    QTest::newRow("a line followed by 100 KB") << true << QByteArray("\"Fr\",1,\"Bo\"\r\n") + QByteArray(100 * 1024, 'x')
                                               << 0 << none << "Fr" << 1 << "Bo" << true;
    // The length 5 is given because the bytes contain a zero, where a plain literal would end. Two
    // characters remain as the symbol, and no further field is found.
    QTest::newRow("binary rubbish") << true << QByteArray("\xff\xfe\x00\x01\x02", 5) << 3 << "Old Name"
                                    << QString::fromLatin1("\xff\xfe") << 3 << "Old Name" << false;
}

void TestPersonalSettings::reading()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, priorFont);
    QFETCH(QString, priorName);
    QFETCH(QString, sym);
    QFETCH(int, font);
    QFETCH(QString, name);
    QFETCH(bool, complete);

    State().PtrFont = int16_t(priorFont);
    State().UserName = priorName;
    // The missing file needs a name of its own, since Personal.plb may remain from an earlier row.
    const QString path = exists ? writeFile(content) : m_dir.filePath(QStringLiteral("missing.plb"));
    // Without this, a failed write would pass for the case of a missing file.
    QVERIFY(!path.isEmpty());
    QCOMPARE(ReadPersonalSettings(path), complete);
    QCOMPARE(State().CurrSym, sym);
    QCOMPARE(int(State().PtrFont), font);
    QCOMPARE(State().UserName, name);
}

// Texts are quoted, the number is bare and the line ends in CR LF. An empty symbol is written as
// "", which the reader turns back into "$".
void TestPersonalSettings::writtenLine_data()
{
    QTest::addColumn<QString>("sym");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("example") << "$" << 2 << "Mary Brown" << QByteArray("\"$\",2,\"Mary Brown\"\r\n");
    QTest::newRow("empty symbol and name") << "" << 0 << "" << QByteArray("\"\",0,\"\"\r\n");
    QTest::newRow("comma in name, euro") << QString::fromUtf8("\u20ac") << 3 << "Brown, Mary"
                                         << QByteArray("\"\xe2\x82\xac\",3,\"Brown, Mary\"\r\n");
}

void TestPersonalSettings::writtenLine()
{
    QFETCH(QString, sym);
    QFETCH(int, font);
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QCOMPARE(PersonalSettingsLine(sym, font, name), line);
}

void TestPersonalSettings::writeThenRead()
{
    State().CurrSym = QStringLiteral("Fr");
    State().PtrFont = 1;
    State().UserName = QStringLiteral("Brown, Mary");
    const QString path = m_dir.filePath(QStringLiteral("Personal.plb"));
    QVERIFY(WritePersonalSettings(path));
    // Clears the values just written, so the comparisons below can only succeed with what comes
    // from the file.
    ResetState();
    QVERIFY(ReadPersonalSettings(path));
    QCOMPARE(State().CurrSym, QStringLiteral("Fr"));
    QCOMPARE(int(State().PtrFont), 1);
    QCOMPARE(State().UserName, QStringLiteral("Brown, Mary"));
}

void TestPersonalSettings::writeReplacesEarlierFile()
{
    // The earlier line is longer than the new one, so any remainder of it would show in the
    // comparison of the whole file.
    const QString path = writeFile("\"$\",2,\"A much longer earlier name than the new one\"\r\n");
    State().CurrSym = QStringLiteral("$");
    State().PtrFont = 0;
    State().UserName = QStringLiteral("Bo");
    QVERIFY(WritePersonalSettings(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\"$\",0,\"Bo\"\r\n"));
}

void TestPersonalSettings::writeThatCannotFinishKeepsTheEarlierFile()
{
    const QByteArray earlier = "\"$\",2,\"Mary Brown\"\r\n";
    const QString path = writeFile(earlier);
    State().CurrSym = QStringLiteral("Fr");
    State().PtrFont = 1;
    State().UserName = QStringLiteral("Someone with a longer name");
    // Starts as true so that the false expected below must come from the call.
    bool written = true;
    {
        // The new line is 37 bytes long, far over the limit of 8. The inner block ends the limit
        // before the file is read back.
        FileSizeLimit limit(8);
        QVERIFY(limit.active());
        written = WritePersonalSettings(path);
    }
    QVERIFY(!written);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), earlier);
    // The settings file must be alone in its folder: a failed write may leave no partial or
    // temporary file beside it.
    QCOMPARE(FolderEntries(QFileInfo(path).absolutePath()), QStringList{QFileInfo(path).fileName()});
}

// Besides reporting failure, the attempt must leave the plain file in the way with its one byte
// unchanged.
void TestPersonalSettings::failedWriteReportsFailure()
{
    // The folder the file should go in is a plain file: nothing can be written.
    const QString blocker = writeFile("x");
    QVERIFY(!WritePersonalSettings(blocker + QStringLiteral("/Personal.plb")));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("x"));
}

void TestPersonalSettings::folderInPlaceOfFile()
{
    // A folder where the file should be reads as a missing file.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Folder.plb")));
    State().PtrFont = 2;
    QVERIFY(!ReadPersonalSettings(m_dir.filePath(QStringLiteral("Folder.plb"))));
    QCOMPARE(State().CurrSym, QStringLiteral("$"));
    QCOMPARE(int(State().PtrFont), 2);
}

void TestPersonalSettings::whatIsNotAFileReadsAsNoFile_data()
{
    // The rows come from a helper, which has to supply the "path" column fetched by the test.
    AddSpecialFileRows(m_dir.path());
}

void TestPersonalSettings::whatIsNotAFileReadsAsNoFile()
{
    // Read at start-up: a reader that waited here would keep the program
    // from ever showing its menu.
    QFETCH(QString, path);
    // Emptied so that the "$" expected below must be set by the read itself and can't be left from
    // the reset.
    State().CurrSym = QString();
    State().PtrFont = 2;
    State().UserName = QStringLiteral("Old Name");
    bool read = true;
    {
        // Opening a FIFO for reading normally blocks until a writer opens it. The watchdog lives
        // only around the read and is asked before it goes out of scope.
        FifoWatchdog watchdog(path);
        read = ReadPersonalSettings(path);
        QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
    }
    QVERIFY(!read);
    QCOMPARE(State().CurrSym, QStringLiteral("$"));
    QCOMPARE(int(State().PtrFont), 2);
    QCOMPARE(State().UserName, QStringLiteral("Old Name"));
}

// No widgets are used, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestPersonalSettings)
#include "tst_personalsettings.moc"
