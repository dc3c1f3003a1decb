// The statement file: what the writer puts out, what the reader accepts,
// and that a bad file never reaches the lists in memory.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "common/SharedState.h"
#include "networth/NetWorth.h"
#include "FileFailures.h"
#include "SpecialFiles.h"
#include "TestCore.h"

using NetWorth::List;

namespace {

// Checks the statement file against global state: tests fill the asset and liability lists reached
// through NetWorth::Rows, turn them into bytes or a file, read them back and compare. The expected
// layout is a line with the two counts, then 31 rows of four fields: asset description and amount,
// liability description and amount. ExampleStatement and ExampleFile are the same statement as
// list contents and as bytes, and Snapshot captures both lists so that a refused read can be shown
// to have changed nothing. Because the lists outlive a single test, init resets them before each
// test function and each data row.
const QByteArray kEmptyRow = ",,,\r\n";

// The statement of the file example, after a calculation.
void ExampleStatement()
{
    // The tables are indexed column first, then row: column 0 is the description, column 1 the
    // amount. Lines start at row 1.
    MixedTable2& a = NetWorth::Rows(List::Assets);
    MixedTable2& l = NetWorth::Rows(List::Liabilities);
    a(0, 1) = QStringLiteral("House");
    a(1, 1) = 150.0;
    a(0, 2) = QStringLiteral("Car");
    a(1, 2) = 120.5;
    // This row gets no amount here. RecalcStatement fills it from the lines above, 150 + 120.5 =
    // 270.5, which is the value ExampleFile expects.
    a(0, 3) = QStringLiteral("Sub Total");
    l(0, 1) = QStringLiteral("Mortgage");
    l(1, 1) = 80.0;
    l(0, 2) = QStringLiteral("Loan");
    l(1, 2) = 40.0;
    NetWorth::RecalcStatement();
}

QByteArray ExampleFile()
{
    QByteArray f = "3,2\r\n"
                   "\"House\",150,\"Mortgage\",80\r\n"
                   "\"Car\",120.5,\"Loan\",40\r\n"
                   "\"Sub Total\",270.5,,\r\n";
    // Three filled rows and 28 empty ones (4 to 31) make the 31 rows that the file has however
    // short the lists are.
    for (int i = 4; i <= 31; ++i)
        f += kEmptyRow;
    return f;
}

// Every stored value of both lists, rows 0..31, as text with its kind.
QStringList Snapshot()
{
    // The type name is part of each entry so that a cell never set differs from one holding an
    // empty string: the first gives an empty entry, the second "QString:". The two counts come
    // first, so a change to them alone also shows up in a comparison.
    QStringList out;
    const SharedState& s = State();
    out << QStringLiteral("%1,%2").arg(s.AssetCount).arg(s.LiabCount);
    for (List list : {List::Assets, List::Liabilities}) {
        const MixedTable2& rows = NetWorth::Rows(list);
        for (int r = 0; r <= NetWorth::LastRow; ++r)
            for (int c = 0; c <= 1; ++c) {
                const Mixed& v = rows(c, r);
                out << (v.isValid() ? QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString() : QString());
            }
    }
    return out;
}

} // namespace

// The private slots are the tests. A slot whose name ends in _data supplies the rows for the slot
// of the same name without that ending.
class TestNetWorthFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesTheExample();
    void roundTrip();
    void placeholdersAndLongDescriptions();
    void foreignQuoteWrittenReadable();
    void amountText_data();
    void amountText();
    void readerIsTolerant_data();
    void readerIsTolerant();
    void badFiles_data();
    void badFiles();
    void missingFileAndFailedWrite();
    void failedSaveKeepsTheEarlierFile();
    void largeAmountsKeepEveryDigit();
    void sampleStatement();
    void whatIsNotAFileFails_data();
    void whatIsNotAFileFails();

private:
    // One folder serves all the tests and is removed with the test object. Files stay in it from
    // test to test, so each test that saves uses a path of its own.
    QTemporaryDir m_dir;
};

void TestNetWorthFile::init()
{
    FreshState();
    NetWorth::ResetStatement();
}

// The bytes are checked twice, once as built in memory and once as found on disk, so a save that
// altered line ends or cut the data would fail even when the text itself is right.
void TestNetWorthFile::writesTheExample()
{
    ExampleStatement();
    QCOMPARE(NetWorth::StatementFileBytes(), ExampleFile());
    const QString path = m_dir.filePath(QStringLiteral("Example.kzw"));
    QVERIFY(NetWorth::WriteStatementFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), ExampleFile());
}

// Saves a statement edited after its calculation and expects each cell back with its type, then
// calculates to show that the reread lists still behave as lists.
void TestNetWorthFile::roundTrip()
{
    ExampleStatement();
    // Typed after the calculation: written as they stand, recounted on reading.
    NetWorth::Rows(List::Liabilities)(0, 3) = QStringLiteral("Card, Visa");
    NetWorth::Rows(List::Liabilities)(1, 3) = 0.75;
    // An empty string is a set value, unlike a cell never touched. It must be written as a pair of
    // quotes, not as nothing, or the snapshots would differ after reading.
    NetWorth::Rows(List::Assets)(0, 5) = QString(); // a description emptied by Backspace
    NetWorth::Rows(List::Assets)(1, 5) = 9.0;
    const QStringList before = Snapshot();
    const QString path = m_dir.filePath(QStringLiteral("Round.kzw"));
    QVERIFY(NetWorth::WriteStatementFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The comma inside the description must stay within the quotes, or the reader would take it as
    // a field separator.
    QVERIFY(bytes.contains("\r\n\"Sub Total\",270.5,\"Card, Visa\",0.75\r\n"));
    QVERIFY(bytes.contains("\r\n\"\",9,,\r\n"));
    // One line of counts and 31 rows give 32 line ends.
    QCOMPARE(bytes.count("\r\n"), 32);

    NetWorth::ResetStatement();
    // The counts are cleared along with the lists, so the match with the earlier snapshot can only
    // come from what was read.
    State().AssetCount = State().LiabCount = 0;
    QVERIFY(NetWorth::ReadStatementFile(path));
    QCOMPARE(Snapshot(), before);
    // Written again: the same bytes.
    QCOMPARE(NetWorth::StatementFileBytes(), bytes);
    // Calculated: the same lines, subtotals and totals as before saving.
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    // The liability typed late now counts: 80 + 40 + 0.75 = 120.75. The 9 in asset row 5 has no
    // description and stays out, so the assets remain three lines and 270.5.
    QCOMPARE(State().AssetCount, int16_t(3));
    QCOMPARE(State().LiabCount, int16_t(3));
    QCOMPARE(r.totals.assets, Currency::fromDouble(270.5));
    QCOMPARE(r.totals.liabilities, Currency::fromDouble(120.75));
    QCOMPARE(NetWorth::Text(NetWorth::Rows(List::Assets)(1, 3)), QStringLiteral("270.5"));
    QVERIFY(NetWorth::IsEmpty(NetWorth::Rows(List::Assets)(0, 5)));
}

void TestNetWorthFile::placeholdersAndLongDescriptions()
{
    NetWorth::Rows(List::Assets)(0, 1) = QStringLiteral("House");
    NetWorth::Rows(List::Assets)(1, 1) = 1.0;
    NetWorth::Rows(List::Liabilities)(0, 1) = QStringLiteral("Loan");
    QVERIFY(NetWorth::InsertBlankLine(List::Assets, QStringLiteral("1")));
    QVERIFY(NetWorth::InsertBlankLine(List::Liabilities, QStringLiteral("1")));
    const QString longText = QStringLiteral("Retirement savings plan at the credit union");
    NetWorth::Rows(List::Assets)(0, 3) = longText;
    NetWorth::RecalcStatement();
    // Splitting at the line feed leaves the carriage return at the end of each piece, hence the \r
    // in the expected lines.
    const QList<QByteArray> lines = NetWorth::StatementFileBytes().split('\n');
    QCOMPARE(lines[0], QByteArray("3,2\r"));
    QCOMPARE(lines[1], QByteArray("\"BlankLine\",,\"BlankLine\",0\r"));
    QCOMPARE(lines[2], QByteArray("\"House\",1,\"Loan\",\r"));
    QCOMPARE(lines[3], QByteArray("\"" + longText.toUtf8() + "\",,,\r"));
}

void TestNetWorthFile::foreignQuoteWrittenReadable()
{
    // A bare description from another program may hold a double quote; it
    // is written so that the file still reads back whole.
    QByteArray file = "1,0\r\n12\" pipes,5,,\r\n";
    for (int i = 2; i <= 31; ++i)
        file += kEmptyRow;
    QVERIFY(NetWorth::ParseStatementFile(file));
    QCOMPARE(NetWorth::Text(NetWorth::Rows(List::Assets)(0, 1)), QStringLiteral("12\" pipes"));
    // The writer turns the inner double quote into a single one, so the description changes once.
    // Reading that result and writing it again must then give the same bytes.
    const QByteArray written = NetWorth::StatementFileBytes();
    QVERIFY(written.startsWith("1,0\r\n\"12' pipes\",5,,\r\n"));
    QVERIFY(NetWorth::ParseStatementFile(written));
    QCOMPARE(NetWorth::StatementFileBytes(), written);
}

// Amounts are expected with as many digits as it takes to get the same double back, without
// grouping or an exponent. So 0.1 + 0.2 shows 17 digits, while 120.5 stays short.
void TestNetWorthFile::amountText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("whole") << 150.0 << QByteArray("150");
    QTest::newRow("one decimal") << 120.5 << QByteArray("120.5");
    QTest::newRow("negative") << -58.0 << QByteArray("-58");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("below one") << 0.25 << QByteArray("0.25");
    QTest::newRow("every digit of a large amount") << 12345678901234.56 << QByteArray("12345678901234.56");
    QTest::newRow("every digit the double holds") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("cents of a negative amount") << -1234567890123.45 << QByteArray("-1234567890123.45");
    QTest::newRow("large, no exponent") << 1e20 << QByteArray("100000000000000000000");
    QTest::newRow("small, no exponent") << 0.00001 << QByteArray("0.00001");
    QTest::newRow("grouped digits are not written") << 1234567.891 << QByteArray("1234567.891");
}

void TestNetWorthFile::amountText()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(NetWorth::AmountText(value), text);
}

void TestNetWorthFile::readerIsTolerant_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("asset1");
    QTest::addColumn<QString>("liability1");

    QByteArray rest;
    // Row 1 is spelled out in each case, so the filler covers rows 2 to 31.
    for (int i = 2; i <= 31; ++i)
        rest += kEmptyRow;
    QTest::newRow("as written") << "1,1\r\n\"House\",150,\"Loan\",40\r\n" + rest << "House=150" << "Loan=40";
    // replace() changes the array it is called on. The copy keeps the CRLF version in rest for the
    // cases that follow.
    QTest::newRow("line feeds only") << "1,1\n\"House\",150,\"Loan\",40\n" + QByteArray(rest).replace("\r\n", "\n")
                                     << "House=150" << "Loan=40";
    QTest::newRow("blanks before fields") << "  1, 1\r\n \"House\",  150 ,\t\"Loan\", 40\r\n" + rest << "House=150"
                                          << "Loan=40";
    // The reader goes by the number of fields, not by lines: 2 counts, 4 fields of row 1 and 30
    // times 4 empty ones make 126, which is 2 + 31 * 4.
    QTest::newRow("no line structure") << "1,1,\"House\",150,\"Loan\",40" + QByteArray(",,,,").repeated(30)
                                       << "House=150" << "Loan=40";
    QTest::newRow("the last line without its line end") << "1,1\r\n\"House\",150,\"Loan\",40\r\n" + rest.chopped(2)
                                                        << "House=150" << "Loan=40";
    // Rows beyond the 31st are accepted as long as they hold nothing, and a pair of quotes with
    // nothing between them counts as nothing.
    QTest::newRow("empty rows after the last row")
        << "1,1\r\n\"House\",150,\"Loan\",40\r\n" + rest + kEmptyRow + "\"\",,\"\",\r\n\r\n  \r\n" << "House=150"
        << "Loan=40";
    QTest::newRow("written with 15 digits") << "1,1\r\n\"House\",0.3,\"Loan\",12345678901234.6\r\n" + rest
                                          << "House=0.3" << "Loan=12345678901234.6";
    QTest::newRow("a bare word as description") << "1,1\r\nHouse,150,\"Loan\",40\r\n" + rest << "House=150"
                                                 << "Loan=40";
    // These bytes are not valid UTF-8 and must be taken as Latin-1. The next case has the same
    // word in UTF-8 and expects the same text.
    QTest::newRow("Latin-1 from another program") << "1,1\r\n\"Caf\xe9\",150,\"\xa3 Loan\",40\r\n" + rest
                                                  << QStringLiteral("Caf\u00e9=150") << QStringLiteral("\u00a3 Loan=40");
    QTest::newRow("UTF-8") << "1,1\r\n\"Caf\xc3\xa9\",150,\"Loan\",-40.5\r\n" + rest << QStringLiteral("Caf\u00e9=150")
                           << "Loan=-40.5";
}

void TestNetWorthFile::readerIsTolerant()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, asset1);
    QFETCH(QString, liability1);
    QVERIFY(NetWorth::ParseStatementFile(file));
    const MixedTable2& a = NetWorth::Rows(List::Assets);
    const MixedTable2& l = NetWorth::Rows(List::Liabilities);
    QCOMPARE(NetWorth::Text(a(0, 1)) + QLatin1Char('=') + NetWorth::Text(a(1, 1)), asset1);
    QCOMPARE(NetWorth::Text(l(0, 1)) + QLatin1Char('=') + NetWorth::Text(l(1, 1)), liability1);
    // The remaining rows must be unset, not merely blank, so an empty field may not be stored as
    // an empty string or a zero.
    for (int r = 2; r <= NetWorth::LastRow; ++r)
        for (int c = 0; c <= 1; ++c) {
            QVERIFY(!a(c, r).isValid());
            QVERIFY(!l(c, r).isValid());
        }
    QCOMPARE(State().AssetCount, int16_t(1));
}

void TestNetWorthFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray rows;
    for (int i = 1; i <= 31; ++i)
        rows += kEmptyRow;
    QTest::newRow("empty") << QByteArray();
    // Dropping one empty row leaves 30 rows and the line of counts.
    QTest::newRow("31 lines, one short") << "0,0\r\n" + rows.chopped(kEmptyRow.size());
    // Cutting three bytes removes the last comma as well as the line end, so row 31 has three
    // fields. Cutting only the line end leaves four, which readerIsTolerant expects to be
    // accepted.
    QTest::newRow("one field short") << "0,0\r\n" + rows.chopped(3);
    QTest::newRow("a count that is not a number") << "x,0\r\n" + rows;
    QTest::newRow("a quoted count") << "\"1\",0\r\n" + rows;
    QTest::newRow("an empty count") << ",0\r\n" + rows;
    QTest::newRow("a count beyond 30") << "31,0\r\n" + rows;
    QTest::newRow("a huge count") << "99999999,0\r\n" + rows;
    QTest::newRow("a negative count") << "-1,0\r\n" + rows;
    QTest::newRow("a broken count") << "2.5,0\r\n" + rows;
    // mid() drops the first empty row, so the row under test takes its place and the file still
    // has 31. The amount is then the only reason to refuse it.
    QTest::newRow("an amount that is a word") << "1,0\r\n\"House\",lots,,\r\n" + rows.mid(kEmptyRow.size());
    QTest::newRow("an amount in quotes") << "1,0\r\n\"House\",\"150\",,\r\n" + rows.mid(kEmptyRow.size());
    QTest::newRow("an amount beyond any number") << "1,0\r\n\"House\",1e999,,\r\n" + rows.mid(kEmptyRow.size());
    QTest::newRow("inf") << "1,0\r\n\"House\",inf,,\r\n" + rows.mid(kEmptyRow.size());
    // The first two fields are valid counts, so good counts alone must not be enough to accept a
    // file.
    QTest::newRow("a fund book") << QByteArray("3,2,\"All Records\",\"31\"\r\n\"Growth Fund\",\" 1\"\r\n");
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02,\xff\xfe", 7);
    // A list holds 30 lines: a 31st would be dropped without a word.
    QTest::newRow("a description in row 31") << "0,0\r\n" + rows.chopped(kEmptyRow.size()) + "\"Boat\",,,\r\n";
    QTest::newRow("an amount in row 31") << "0,0\r\n" + rows.chopped(kEmptyRow.size()) + ",,,7\r\n";
    QTest::newRow("a line after row 31") << "0,0\r\n" + rows + "\"Boat\",5000,,\r\n";
    QTest::newRow("anything after row 31") << "0,0\r\n" + rows + "garbage,\"more\r\n";
}

void TestNetWorthFile::badFiles()
{
    QFETCH(QByteArray, file);
    // The lists are filled first, so a reader that cleared or partly overwrote them before finding
    // the error would be caught by the snapshot.
    ExampleStatement();
    const QStringList before = Snapshot();
    QVERIFY(!NetWorth::ParseStatementFile(file));
    // Nothing of the file reached the lists.
    QCOMPARE(Snapshot(), before);
}

void TestNetWorthFile::missingFileAndFailedWrite()
{
    ExampleStatement();
    const QStringList before = Snapshot();
    QVERIFY(!NetWorth::ReadStatementFile(m_dir.filePath(QStringLiteral("nothing.kzw"))));
    QVERIFY(!NetWorth::ReadStatementFile(QString()));
    QVERIFY(!NetWorth::ReadStatementFile(m_dir.path())); // a folder
    QCOMPARE(Snapshot(), before);

    // A save that cannot be written leaves the earlier file whole.
    const QString path = m_dir.filePath(QStringLiteral("Keep.kzw"));
    QVERIFY(NetWorth::WriteStatementFile(path));
    QVERIFY(!NetWorth::WriteStatementFile(m_dir.filePath(QStringLiteral("no/such/folder/x.kzw"))));
    QVERIFY(!NetWorth::WriteStatementFile(QString()));
    QVERIFY(!NetWorth::WriteStatementFile(m_dir.path())); // a folder
}

void TestNetWorthFile::failedSaveKeepsTheEarlierFile()
{
    ExampleStatement();
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Keep.kzw");
    QVERIFY(NetWorth::WriteStatementFile(path));
    // The statement in memory must differ from the one on disk, or the final comparison could not
    // tell an untouched file from a rewritten one.
    NetWorth::Rows(List::Assets)(0, 1) = QStringLiteral("Changed");
    // Declared outside the block so that the result can be checked once the folder guard is gone.
    SaveResult written;
    {
        ReadOnlyFolder ro(folder);
        // Some processes, such as those run by root, can write despite the folder's permissions.
        // The save would then succeed, so the test is skipped.
        if (!ro.active())
            QSKIP("this process can write into a read-only folder");
        written = NetWorth::WriteStatementFile(path);
    }
    QCOMPARE(int(written.outcome), int(SaveResult::Outcome::WriteFailed));
    QCOMPARE(written.reason, QStringLiteral("Permission denied"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), ExampleFile());
}

// Only 15 significant digits would store the first amount as 12345678901234.6 and lose its cents.
// With all digits kept, adding 0.01 gives a total ending in .57.
void TestNetWorthFile::largeAmountsKeepEveryDigit()
{
    MixedTable2& a = NetWorth::Rows(List::Assets);
    a(0, 1) = QStringLiteral("Estate");
    a(1, 1) = 12345678901234.56;
    a(0, 2) = QStringLiteral("Cash");
    a(1, 2) = 0.01;
    NetWorth::RecalcStatement();
    const QString path = m_dir.filePath(QStringLiteral("Large.kzw"));
    QVERIFY(NetWorth::WriteStatementFile(path));
    NetWorth::ResetStatement();
    QVERIFY(NetWorth::ReadStatementFile(path));
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    QVERIFY(!r.wrongEntry);
    // The line and the total agree to the cent.
    const QVector<QStringList> texts = NetWorth::GridTexts(List::Assets, r.totals.assets);
    // The grid texts count from 0, so list row 1 is found at index 0.
    QCOMPARE(texts[0], (QStringList{"Estate", "12,345,678,901,234.56"}));
    QCOMPARE(texts[4], (QStringList{"Total Assets", "$12,345,678,901,234.57"}));
}

void TestNetWorthFile::sampleStatement()
{
    // The sample named in the help lies beside the program.
    const QString path = QDir::current().filePath(QStringLiteral("NetSampl.KZW"));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(NetWorth::ReadStatementFile(path));
    const int16_t assets = State().AssetCount, liabs = State().LiabCount;
    QVERIFY(assets > 0 && liabs > 0);
    // It is what the writer puts out for it, and it is already calculated.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(NetWorth::StatementFileBytes(), bytes);
    // Calculating a finished statement must change nothing: the counts and the bytes stay as they
    // were read.
    NetWorth::RecalcStatement();
    QCOMPARE(State().AssetCount, assets);
    QCOMPARE(State().LiabCount, liabs);
    QCOMPARE(NetWorth::StatementFileBytes(), bytes);
}

void TestNetWorthFile::whatIsNotAFileFails_data()
{
    // The test fetches a column named path, so this helper has to define it along with the rows.
    AddSpecialFileRows(m_dir.path());
}

void TestNetWorthFile::whatIsNotAFileFails()
{
    QFETCH(QString, path);
    ExampleStatement();
    const QStringList before = Snapshot();
    bool read = true;
    {
        // Opening a named pipe for reading normally blocks until something opens it for writing.
        // The watchdog keeps such a wait from hanging the test run and reports it through fired(),
        // which is why that check stands inside its scope.
        FifoWatchdog watchdog(path);
        read = NetWorth::ReadStatementFile(path);
        QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
    }
    QVERIFY(!read);
    QCOMPARE(Snapshot(), before);
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestNetWorthFile)
#include "tst_networthfile.moc"
