/*
 * Checks how a fund book is read, written, summed up, coded and sorted. A test builds a small book
 * in the shared state with AddFund and AddRecord or parses one from bytes, calls the function
 * under test, and compares the outcome through FundNames and Records or byte by byte with the
 * expected file. Two rules run through the file tests: what is written reads back unchanged, and a
 * read or write that fails leaves the book in memory and the file on disk as they were. The tables
 * count from 1, and init recreates them before each test.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/FundBook.h"
#include "SpecialFiles.h"
#include "TestCore.h"

namespace {

// The header gives the number of records, then of funds, then the name and number of row 31. One
// line per fund follows, then one per record: fund, price, shares, commission, cash dividend, book
// value, code and date. Note that records come first in the header but last in the file.
const QByteArray TwoFundBook = "3,2,\"All Records\",\"31\"\r\n"
                               "\"Growth Fund\",\" 1\"\r\n"
                               "\"Acme Corp\",\" 2\"\r\n"
                               "1,10,10,5,0,105,\"B\",#1996-01-15#\r\n"
                               "2,2.5,40,0,0,100,\"B\",#1996-02-01#\r\n"
                               "1,12,-5,2,0,-58,\"S\",#1996-06-30#\r\n";

Currency C(double v)
{
    return Currency::fromDouble(v);
}

// Appends a fund in the next row; the first gets row 1. The number is kept as text with a leading
// blank, " 1", in the form the file uses.
void AddFund(const QString& name)
{
    SharedState& s = State();
    s.RowCount = int16_t(s.RowCount + 1);
    s.NameTable(0, s.RowCount) = name;
    s.NameTable(1, s.RowCount) = NumberWithBlank(s.RowCount);
}

// Writes the stored form straight into the tables, without StoreRecord's signs or any check. A
// sale must therefore be passed with negative shares and a negative book value. The date may be a
// QDate or a text, so tests can also plant one that does not read.
void AddRecord(int fund, const QString& code, const QVariant& date, double price, double shares, double comm,
               double div, double book)
{
    SharedState& s = State();
    const int r = ++s.RecCount;
    // The order is that of the columns of ValTable, 0 to 5, and of the amounts in a record line of
    // the file.
    const double v[6] = {double(fund), price, shares, comm, div, book};
    for (int c = 0; c < 6; ++c)
        s.ValTable(c, r) = C(v[c]);
    s.RecTags(0, r) = code;
    s.RecTags(1, r) = date;
}

// Gives each fund as "name|number", so one comparison covers both the order of the names and the
// numbering.
QStringList FundNames()
{
    QStringList l;
    for (int n = 1; n <= State().RowCount; ++n)
        l << State().NameTable(0, n) + QLatin1Char('|') + State().NameTable(1, n);
    return l;
}

// Each record as "fund code yyyy-MM-dd book".
QStringList Records()
{
    QStringList l;
    for (int r = 1; r <= State().RecCount; ++r)
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(RecordFund(r))
                 .arg(State().RecTags(0, r).toString())
                 .arg(RecordDate(r).toString(QStringLiteral("yyyy-MM-dd")))
                 .arg(PlainText(State().ValTable(5, r)));
    return l;
}

} // namespace


// QTemporaryDir removes its folder when the test object goes, not between tests. Files written by
// one test are therefore still there for the next.
class TestFundBook : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesTheFileSyntax();
    void roundTripIsByteForByte();
    void readsSyntaxVariations();
    void readsAmountsExactly_data();
    void readsAmountsExactly();
    void badFilesFail_data();
    void badFilesFail();
    void oneDigitMonthsAndDays();
    void latin1NamesSurviveOpenAndSave();
    void parsesFromMemory();
    void writesEveryYearAsTheLocaleReadsIt();
    void resetGivesTheEmptyBook();
    void writeFailureKeepsTheOldFile();
    void summaryLine();
    void transNames_data();
    void transNames();
    void codeRules_data();
    void codeRules();
    void storedFields_data();
    void storedFields();
    void sortFundsByCharacterCode();
    void sortFundsPutsTheMarkedFundLast();
    void sortRecordsByDateKeepingOrderOfEqualDates();
    void sortRecordsPutsTheMarkedRecordLast();
    void sortRecordsRefusesUnreadableDates();
    void sampleBookReadsBackExactly();
    void whatIsNotAFileFails_data();
    void whatIsNotAFileFails();

private:
    QTemporaryDir m_dir;
    // Puts the bytes into the test folder and returns the path. The file is closed when f goes out
    // of scope, so the bytes are on disk before the caller reads them. Without a name, the
    // previous "book.kzs" is replaced.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("book.kzs"))
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
};

void TestFundBook::init()
{
    FreshState();
    CreateBookTables();
}

void TestFundBook::writesTheFileSyntax()
{
    AddFund(QStringLiteral("Growth Fund"));
    AddFund(QStringLiteral("Acme Corp"));
    AddRecord(1, "B", QDate(1996, 1, 15), 10, 10, 5, 0, 105);
    AddRecord(2, "B", QDate(1996, 2, 1), 2.5, 40, 0, 0, 100);
    AddRecord(1, "S", QDate(1996, 6, 30), 12, -5, 2, 0, -58);
    QByteArray out;
    // The dates were given as QDate values. They must come out between # signs as year, month and
    // day, whatever the short date looks like.
    QVERIFY(FormatFundBook(out));
    QCOMPARE(out, TwoFundBook);
}

void TestFundBook::roundTripIsByteForByte()
{
    // A name with a comma, amounts with four decimals and below one, and a
    // date held as text all come back as they went.
    AddFund(QStringLiteral("Smith, Jones & Co"));
    AddRecord(1, "B", QDate(2001, 12, 31), 1234.5678, 0.5, 0, 0, 617.2839);
    // This date is held as text in the short form. It is saved like the others, so the file shows
    // no trace of how a date was held in memory.
    AddRecord(1, "C", ShortDate(QDate(2002, 3, 4)), 0, 0, 0, 0.25, -0.25);
    const QString path = m_dir.filePath(QStringLiteral("trip.kzs"));
    QVERIFY(WriteFundBook(path));
    // The title becomes the file name without its folder.
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("trip.kzs"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    QCOMPARE(first, QByteArray("2,1,\"All Records\",\"31\"\r\n"
                               "\"Smith, Jones & Co\",\" 1\"\r\n"
                               "1,1234.5678,0.5,0,0,617.2839,\"B\",#2001-12-31#\r\n"
                               "1,0,0,0,0.25,-0.25,\"C\",#2002-03-04#\r\n"));

    // Empties the book first, so that what is compared below can have come from the file alone.
    ResetFundBook();
    QVERIFY(ReadFundBook(path));
    QCOMPARE(FundNames(), QStringList{"Smith, Jones & Co| 1"});
    QCOMPARE(State().NameTable(0, 31), QStringLiteral("All Records"));
    QCOMPARE(State().NameTable(1, 31), QStringLiteral("31"));
    QCOMPARE(State().ValTable(1, 1), C(1234.5678));
    QByteArray second;
    QVERIFY(FormatFundBook(second));
    QCOMPARE(second, first);
}

void TestFundBook::readsSyntaxVariations()
{
    // Line ends of either kind or none, blanks before fields, texts without
    // quotes, a leading "+" and ".5", dates as text, and trailing lines.
    const QByteArray text = "  3 , 2,All Records,\"31\"\n"
                            "\"Growth Fund\", \" 1\"\n"
                            " \"Acme Corp\",\" 2\",1,10,10,5,0,105,B,#1996-01-15#\r\n"
                            "2,+2.5,40,0,0,100,\"B\",\"02/01/1996\"\n"
                            "1,12,-5,2,.5,-58,\"S\",#1996-06-30#\n"
                            "anything after the last record\n";
    QVERIFY(ReadFundBook(write(text, QStringLiteral("Vary.KZS"))));
    const SharedState& s = State();
    QCOMPARE(s.RecCount, int16_t(3));
    QCOMPARE(s.RowCount, int16_t(2));
    QCOMPARE(s.FileTitle.toString(), QStringLiteral("Vary.KZS"));
    QCOMPARE(FundNames(), (QStringList{"Growth Fund| 1", "Acme Corp| 2"}));
    QCOMPARE(s.NameTable(0, 31), QStringLiteral("All Records"));
    QCOMPARE(s.RecTags(0, 1).toString(), QStringLiteral("B"));
    QCOMPARE(s.RecTags(1, 1).toDate(), QDate(1996, 1, 15));
    QCOMPARE(s.ValTable(1, 2), C(2.5));
    // The line wrote this cash dividend as ".5". Its missing leading zero must not turn it into
    // another amount or fail the read.
    QCOMPARE(s.ValTable(4, 3), C(0.5));
    // A date in another form is kept as the text it is.
    QCOMPARE(s.RecTags(1, 2).typeId(), int(QMetaType::QString));
    QCOMPARE(s.RecTags(1, 2).toString(), QStringLiteral("02/01/1996"));
}

// The raw value counts ten-thousandths, so 105 is 1050000. The last column is the shortest form
// that is written back: no trailing zeros, but a zero before the point.
void TestFundBook::readsAmountsExactly_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("whole") << QByteArray("105") << qint64(1050000) << QByteArray("105");
    QTest::newRow("negative") << QByteArray("-575") << qint64(-5750000) << QByteArray("-575");
    QTest::newRow("four decimals") << QByteArray("1234.5678") << qint64(12345678) << QByteArray("1234.5678");
    QTest::newRow("no leading zero") << QByteArray("-.25") << qint64(-2500) << QByteArray("-0.25");
    QTest::newRow("leading zero") << QByteArray("0.25") << qint64(2500) << QByteArray("0.25");
    QTest::newRow("a zero inside the decimals") << QByteArray("3.0405") << qint64(30405) << QByteArray("3.0405");
    QTest::newRow("trailing zeros") << QByteArray("7.5000") << qint64(75000) << QByteArray("7.5");
    QTest::newRow("negative zero") << QByteArray("-0") << qint64(0) << QByteArray("0");
    // The field is 10000.5 ten-thousandths, exactly halfway, and goes to the even neighbour 10000.
    // The next row, 10001.5, goes up to 10002 by the same rule.
    QTest::newRow("tie to even, down") << QByteArray("1.00005") << qint64(10000) << QByteArray("1");
    QTest::newRow("tie to even, up") << QByteArray("1.00015") << qint64(10002) << QByteArray("1.0002");
    // A trace above halfway is no tie, so it rounds up to 10001. This needs the digits beyond the
    // fifth decimal to be looked at.
    QTest::newRow("above tie") << QByteArray("1.000050001") << qint64(10001) << QByteArray("1.0001");
    // This raw value takes 63 bits, more than the 53 a double holds exactly. A reader that went
    // through a double would not get the last digits right.
    QTest::newRow("largest") << QByteArray("922337203685477.5807") << qint64(9223372036854775807LL)
                             << QByteArray("922337203685477.5807");
    QTest::newRow("smallest") << QByteArray("-922337203685477.5807") << qint64(-9223372036854775807LL)
                              << QByteArray("-922337203685477.5807");
}

void TestFundBook::readsAmountsExactly()
{
    QFETCH(QByteArray, field);
    QFETCH(qint64, raw);
    QFETCH(QByteArray, written);
    const QByteArray head = "1,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n";
    // The field is set in as the price, column 1, of an otherwise plain record, so a failure
    // points at the amount.
    QVERIFY(ReadFundBook(write(head + "1," + field + ",1,0,0,0,\"B\",#2000-01-01#\r\n")));
    QCOMPARE(State().ValTable(1, 1).raw(), raw);
    QByteArray out;
    QVERIFY(FormatFundBook(out));
    QCOMPARE(out, head + "1," + written + ",1,0,0,0,\"B\",#2000-01-01#\r\n");
}

// Each row breaks one thing in an otherwise plausible file. The head promises one record and one
// fund, so rows built on it fail because of the record that follows.
void TestFundBook::badFilesFail_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray head = "1,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n";
    const QByteArray rec = "1,10,1,0,0,10,\"B\",#2000-01-01#\r\n";
    QByteArray many = "1003,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n";
    for (int i = 0; i < 1003; ++i)
        many += rec;
    // All the promised records are there, so it is the number itself that is refused.
    QTest::newRow("1003 records") << many;
    QTest::newRow("more records promised than follow") << QByteArray("3,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n") + rec + rec;
    QTest::newRow("more funds promised than follow") << QByteArray("0,3,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n");
    // Row 31 of the name table is taken by "All Records", so a book cannot have 31 funds of its
    // own.
    QTest::newRow("31 funds") << QByteArray("0,31,\"All Records\",\"31\"\r\n");
    QTest::newRow("huge count") << QByteArray("99999999999999999999,1,\"All Records\",\"31\"\r\n");
    QTest::newRow("negative count") << QByteArray("-1,0,\"All Records\",\"31\"\r\n");
    QTest::newRow("fractional count") << QByteArray("1.5,1,\"All Records\",\"31\"\r\n") + "\"F\",\" 1\"\r\n" + rec;
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage, more garbage\n\n");
    QTest::newRow("header cut short") << QByteArray("1,1,\"All Rec");
    QTest::newRow("text where an amount belongs") << head + "1,ten,1,0,0,10,\"B\",#2000-01-01#\r\n";
    QTest::newRow("quoted amount") << head + "1,\"10\",1,0,0,10,\"B\",#2000-01-01#\r\n";
    QTest::newRow("record cut short") << head + "1,10,1,0";
    QTest::newRow("no date") << head + "1,10,1,0,0,10,\"B\"\r\n";
    QTest::newRow("not a calendar date") << head + "1,10,1,0,0,10,\"B\",#2000-02-30#\r\n";
    QTest::newRow("record of a fund that does not exist") << head + "2,10,1,0,0,10,\"B\",#2000-01-01#\r\n";
    QTest::newRow("fund number zero") << head + "0,10,1,0,0,10,\"B\",#2000-01-01#\r\n";
    QTest::newRow("fund number not whole") << head + "1.5,10,1,0,0,10,\"B\",#2000-01-01#\r\n";
    // The number on a fund line has to match its position. Records refer to funds by number, so a
    // fund numbered 7 in first place would leave them pointing elsewhere.
    QTest::newRow("fund line with the wrong number") << QByteArray("1,1,\"All Records\",\"31\"\r\n\"F\",\" 7\"\r\n") + rec;
    QTest::newRow("amount too large") << head + "1,99999999999999999999,1,0,0,10,\"B\",#2000-01-01#\r\n";
    // A fund name cut at a stray quotation mark would lose the rest of it.
    QTest::newRow("quotation mark inside a quoted name")
        << QByteArray("1,1,\"All Records\",\"31\"\r\n\"12\" Pipes\",\" 1\"\r\n") + rec;
    QTest::newRow("quotation mark inside a name without quotes")
        << QByteArray("1,1,\"All Records\",\"31\"\r\n12\" Pipes,\" 1\"\r\n") + rec;
    QTest::newRow("text after the closing quote") << QByteArray("1,1,\"All Records\"x,\"31\"\r\n\"F\",\" 1\"\r\n") + rec;
    // A date that does not read could be neither sorted nor saved.
    QTest::newRow("a text date that is not a date") << head + "1,10,1,0,0,10,\"B\",\"soon\"\r\n";
    QTest::newRow("a text date out of the calendar") << head + "1,10,1,0,0,10,\"B\",\"02/30/2000\"\r\n";
    QTest::newRow("a file date in quotes") << head + "1,10,1,0,0,10,\"B\",\"#2000-01-01#\"\r\n";
    QTest::newRow("a file date of another order") << head + "1,10,1,0,0,10,\"B\",#01-15-2000#\r\n";
    QTest::newRow("a file date without the day") << head + "1,10,1,0,0,10,\"B\",#2000-01#\r\n";
    QTest::newRow("month 13") << head + "1,10,1,0,0,10,\"B\",#2000-13-1#\r\n";
}

void TestFundBook::badFilesFail()
{
    QFETCH(QByteArray, text);
    // A book already in memory stays as it was when a read fails.
    AddFund(QStringLiteral("Kept"));
    AddRecord(1, "B", QDate(1999, 9, 9), 1, 1, 0, 0, 1);
    // The book set up above must survive in full. A reader that filled the tables while still
    // parsing would leave a mix of both books when it met the bad field.
    QVERIFY(!ReadFundBook(write(text)));
    QCOMPARE(FundNames(), QStringList{"Kept| 1"});
    QCOMPARE(Records(), QStringList{"1 B 1999-09-09 1"});
    QCOMPARE(State().FileTitle.toString(), QString());
}

void TestFundBook::oneDigitMonthsAndDays()
{
    const QByteArray text = "3,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n"
                            "1,10,1,0,0,10,\"B\",#1996-1-5#\r\n"
                            "1,10,1,0,0,10,\"B\",#1996-12-5#\r\n"
                            "1,10,1,0,0,10,\"B\",#1996-2-29#\r\n";
    QVERIFY(ReadFundBook(write(text)));
    QCOMPARE(RecordDate(1), QDate(1996, 1, 5));
    QCOMPARE(RecordDate(2), QDate(1996, 12, 5));
    // 1996 was a leap year, so the 29th of February is a true date, unlike the 30th of February
    // that badFilesFail_data has refused.
    QCOMPARE(RecordDate(3), QDate(1996, 2, 29));
    // Written back with two digits, as always.
    QByteArray out;
    QVERIFY(FormatFundBook(out));
    QCOMPARE(out, QByteArray("3,1,\"All Records\",\"31\"\r\n\"F\",\" 1\"\r\n"
                             "1,10,1,0,0,10,\"B\",#1996-01-05#\r\n"
                             "1,10,1,0,0,10,\"B\",#1996-12-05#\r\n"
                             "1,10,1,0,0,10,\"B\",#1996-02-29#\r\n"));
}

void TestFundBook::latin1NamesSurviveOpenAndSave()
{
    // Single-byte names, as older files and other programs write them.
    const QByteArray latin1 = "1,2,\"All Records\",\"31\"\r\n"
                              "\"Soci\xe9t\xe9 G\xe9n\xe9rale\",\" 1\"\r\n"
                              "\"\xa3 Sterling Fund\",\" 2\"\r\n"
                              "2,10,1,0,0,10,\"B\",#1996-01-15#\r\n";
    const QString path = write(latin1, QStringLiteral("Old.kzs"));
    QVERIFY(ReadFundBook(path));
    // The byte e9 followed by a plain letter is not valid UTF-8, so the names have to be read as
    // Latin-1. The second read, after saving, must find UTF-8 and give the same names; taking that
    // for Latin-1 would turn each accented letter into two characters.
    const QStringList names{QStringLiteral("Soci\u00e9t\u00e9 G\u00e9n\u00e9rale| 1"), QStringLiteral("\u00a3 Sterling Fund| 2")};
    QCOMPARE(FundNames(), names);
    QVERIFY(WriteFundBook(path));
    ResetFundBook();
    QVERIFY(ReadFundBook(path));
    QCOMPARE(FundNames(), names);
    // Saved as UTF-8.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\"Soci\xc3\xa9t\xc3\xa9 G\xc3\xa9n\xc3\xa9rale\",\" 1\""));
}

void TestFundBook::parsesFromMemory()
{
    State().FileTitle = QStringLiteral("Before.kzs");
    QVERIFY(ParseFundBook(TwoFundBook));
    QCOMPARE(FundNames(), (QStringList{"Growth Fund| 1", "Acme Corp| 2"}));
    QCOMPARE(Records(), (QStringList{"1 B 1996-01-15 105", "2 B 1996-02-01 100", "1 S 1996-06-30 -58"}));
    // Parsing from memory knows no file name, so the title stays as it was; ReadFundBook is what
    // sets it.
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Before.kzs"));
    // Cutting 20 bytes leaves the last record ending in "-5", with part of its book value, its
    // code and its date gone.
    QVERIFY(!ParseFundBook(TwoFundBook.left(TwoFundBook.size() - 20)));
    // A file far beyond any book is refused before it is read.
    QByteArray huge = TwoFundBook;
    // Text after the last record is otherwise ignored, as readsSyntaxVariations shows. The 4 MB of
    // blanks therefore fail for their size alone.
    huge += QByteArray(4 * 1024 * 1024, ' ');
    QVERIFY(!ParseFundBook(huge));
    QVERIFY(!ReadFundBook(write(huge)));
}

void TestFundBook::writesEveryYearAsTheLocaleReadsIt()
{
    // Dates of every width of year, held as dates and as text, are written
    // as the short date reads them back.
    AddFund(QStringLiteral("F"));
    AddRecord(1, "B", QDate(1, 1, 1), 1, 1, 0, 0, 1);
    AddRecord(1, "B", QDate(999, 12, 31), 1, 1, 0, 0, 1);
    AddRecord(1, "B", QDate(9999, 12, 31), 1, 1, 0, 0, 1);
    AddRecord(1, "B", ShortDate(QDate(2078, 12, 10)), 1, 1, 0, 0, 1);
    QByteArray out;
    QVERIFY(FormatFundBook(out));
    const QList<QByteArray> lines = out.split('\n');
    QCOMPARE(lines[2], QByteArray("1,1,1,0,0,1,\"B\",#0001-01-01#\r"));
    QCOMPARE(lines[3], QByteArray("1,1,1,0,0,1,\"B\",#0999-12-31#\r"));
    QCOMPARE(lines[4], QByteArray("1,1,1,0,0,1,\"B\",#9999-12-31#\r"));
    QCOMPARE(lines[5], QByteArray("1,1,1,0,0,1,\"B\",#2078-12-10#\r"));
    for (int r = 1; r <= State().RecCount; ++r)
        QCOMPARE(RecordDate(r), ReadShortDate(ShortDate(RecordDate(r))));
    ResetFundBook();
    QVERIFY(ParseFundBook(out));
    QCOMPARE(RecordDate(2), QDate(999, 12, 31));
}

void TestFundBook::resetGivesTheEmptyBook()
{
    QVERIFY(ReadFundBook(write(TwoFundBook)));
    State().FileDirty = true;
    // Even a read that cannot open its file comes before the reset here, so the checks below see
    // the work of ResetFundBook and not of a failed read.
    QVERIFY(!ReadFundBook(m_dir.filePath(QStringLiteral("missing.kzs"))));
    ResetFundBook();
    const SharedState& s = State();
    QCOMPARE(s.RecCount, int16_t(0));
    QCOMPARE(s.RowCount, int16_t(0));
    QCOMPARE(s.FileTitle.toString(), QString());
    // The reset empties the tables and the title but leaves the dirty flag alone; a caller that
    // wants it cleared has to do so itself.
    QCOMPARE(s.FileDirty, true);
    QCOMPARE(s.NameTable(0, 1), QString());
    QCOMPARE(s.RecTags(0, 1).toString(), QString());
    QCOMPARE(s.NameTable(0, 31), QStringLiteral("All Records"));
    QCOMPARE(s.NameTable(1, 31), QStringLiteral("31"));
    QCOMPARE(BookInfoText(), QStringLiteral(" Funds = 0    Records = 0 "));
}

void TestFundBook::writeFailureKeepsTheOldFile()
{
    const QString path = write(TwoFundBook, QStringLiteral("old.kzs"));
    State().FileTitle = QStringLiteral("before.kzs");
    AddFund(QStringLiteral("F"));
    AddRecord(1, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 1);
    AddRecord(1, "B", QStringLiteral("not a date"), 1, 1, 0, 0, 1);
    // The second record's date does not read, so the book cannot be formatted. A writer that
    // emptied the file before finding this out would lose the old book, which the last lines
    // compare byte by byte.
    QVERIFY(!WriteFundBook(path));
    QVERIFY(!WriteFundBook(m_dir.filePath(QStringLiteral("no such folder/x.kzs"))));
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("before.kzs"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), TwoFundBook);
}

void TestFundBook::summaryLine()
{
    AddFund("A");
    AddFund("B");
    AddFund("C");
    for (int i = 0; i < 12; ++i)
        AddRecord(1, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 1);
    // Without a title the line starts with the funds. With one, the title comes first and the
    // spacing after it is part of the text.
    QCOMPARE(BookInfoText(), QStringLiteral(" Funds = 3    Records = 12 "));
    State().FileTitle = QStringLiteral("MYFILE.KZS");
    QCOMPARE(BookInfoText(), QStringLiteral(" MYFILE.KZS    Funds = 3    Records = 12 "));
}

// The name depends on the amounts as well as the code: a cash fee has price 0, and dividend shares
// have book value 0. The blanks after "Bought" and "Sold" belong to the expected names.
void TestFundBook::transNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("book");
    QTest::addColumn<QString>("name");
    QTest::newRow("B") << "B" << 10.0 << 105.0 << "Bought  ";
    QTest::newRow("S") << "S" << 12.0 << -58.0 << "Sold    ";
    QTest::newRow("F") << "F" << 0.0 << 100.0 << "Fee Cash";
    QTest::newRow("U") << "U" << 10.0 << 0.0 << "Unit Fee";
    QTest::newRow("C") << "C" << 0.0 << -100.0 << "Cash Div.";
    QTest::newRow("D") << "D" << 10.0 << 0.0 << "Div. Shares";
    QTest::newRow("F with a price fits none") << "F" << 5.0 << 100.0 << "unchanged";
    QTest::newRow("D with a book value fits none") << "D" << 10.0 << 3.0 << "unchanged";
    QTest::newRow("unknown code") << "X" << 10.0 << 0.0 << "unchanged";
}

void TestFundBook::transNames()
{
    QFETCH(QString, code);
    QFETCH(double, price);
    QFETCH(double, book);
    QFETCH(QString, name);
    AddFund("A");
    AddRecord(1, code, QDate(2000, 1, 1), price, 1, 0, 0, book);
    // SetTransName works on the record CurIdx points to. The text planted here shows whether it
    // wrote a name, since a record that fits no rule must leave TransName alone.
    State().TransName = QStringLiteral("unchanged");
    State().CurIdx = 1;
    SetTransName();
    QCOMPARE(State().TransName, name);
}

// The rows show which amounts a code needs and which must be zero. B, for instance, needs a price
// and shares, may have a commission of 0 and takes no cash dividend, while C takes a cash dividend
// and nothing else.
void TestFundBook::codeRules_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<double>>("values"); // price, shares, commission, cash dividend
    QTest::addColumn<bool>("accepted");
    using L = QList<double>;
    QTest::newRow("B, commission 0") << "B" << L{10, 100, 0, 0} << true;
    QTest::newRow("B, no price") << "B" << L{0, 100, 50, 0} << false;
    QTest::newRow("B, no shares") << "B" << L{10, 0, 50, 0} << false;
    QTest::newRow("B, with a dividend") << "B" << L{10, 100, 50, 1} << false;
    QTest::newRow("S") << "S" << L{12, 50, 25, 0} << true;
    QTest::newRow("D") << "D" << L{10, 10, 0, 0} << true;
    QTest::newRow("D, with commission") << "D" << L{10, 10, 1, 0} << false;
    QTest::newRow("U") << "U" << L{10, 5, 0, 0} << true;
    QTest::newRow("U, no price") << "U" << L{0, 5, 0, 0} << false;
    QTest::newRow("C") << "C" << L{0, 0, 0, 100} << true;
    QTest::newRow("C, with a price") << "C" << L{1, 0, 0, 100} << false;
    QTest::newRow("C, no dividend") << "C" << L{0, 0, 0, 0} << false;
    QTest::newRow("F") << "F" << L{0, 0, 100, 0} << true;
    QTest::newRow("F, commission 0") << "F" << L{0, 0, 0, 0} << false;
    QTest::newRow("F, with shares") << "F" << L{0, 1, 100, 0} << false;
    QTest::newRow("no code") << "" << L{10, 100, 0, 0} << false;
    QTest::newRow("other code") << "X" << L{10, 100, 0, 0} << false;
}

void TestFundBook::codeRules()
{
    QFETCH(QString, code);
    QFETCH(QList<double>, values);
    QFETCH(bool, accepted);
    QCOMPARE(MeetsCodeRule(code, C(values[0]), C(values[1]), C(values[2]), C(values[3])), accepted);
}

void TestFundBook::storedFields_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<double>>("entered"); // price, shares, commission, cash dividend
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("book");
    using L = QList<double>;
    // The cost of a purchase includes the commission: 10 x 100 + 50 = 1050.
    QTest::newRow("bought") << "B" << L{10, 100, 50, 0} << 100.0 << 1050.0;
    // A sale is entered with positive shares and stored with negative ones. The commission lowers
    // the proceeds: 12 x 50 - 25 = 575, stored as -575.
    QTest::newRow("sold") << "S" << L{12, 50, 25, 0} << -50.0 << -575.0;
    QTest::newRow("cash dividend") << "C" << L{0, 0, 0, 100} << 0.0 << -100.0;
    QTest::newRow("fee") << "F" << L{0, 0, 100, 0} << 0.0 << 100.0;
    QTest::newRow("dividend shares") << "D" << L{10, 10, 0, 0} << 10.0 << 0.0;
    // A unit fee takes shares away without changing the book value, so the shares turn negative
    // and the book value is 0.
    QTest::newRow("unit fee") << "U" << L{10, 5, 0, 0} << -5.0 << 0.0;
    // The product is 0.11108889 and is rounded to the four decimals an amount holds.
    QTest::newRow("product rounded") << "B" << L{0.3333, 0.3333, 0, 0} << 0.3333 << 0.1111;
}

void TestFundBook::storedFields()
{
    QFETCH(QString, code);
    QFETCH(QList<double>, entered);
    QFETCH(double, shares);
    QFETCH(double, book);
    // The first argument is the record's row and the second its fund. Neither fund 2 nor the rows
    // before 4 need to exist: the call writes the row it is told to.
    StoreRecord(4, 2, code, QDate(2003, 4, 5), C(entered[0]), C(entered[1]), C(entered[2]), C(entered[3]));
    const SharedState& s = State();
    QCOMPARE(s.ValTable(0, 4), C(2));
    QCOMPARE(s.ValTable(1, 4), C(entered[0]));
    QCOMPARE(s.ValTable(2, 4), C(shares));
    QCOMPARE(s.ValTable(3, 4), C(entered[2]));
    QCOMPARE(s.ValTable(4, 4), C(entered[3]));
    QCOMPARE(s.ValTable(5, 4), C(book));
    QCOMPARE(s.RecTags(0, 4).toString(), code);
    QCOMPARE(s.RecTags(1, 4).toDate(), QDate(2003, 4, 5));
}

void TestFundBook::sortFundsByCharacterCode()
{
    AddFund("beta");
    AddFund("Alpha");
    AddFund("alpha");
    AddRecord(1, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 1);
    AddRecord(2, "B", QDate(2000, 1, 2), 2, 1, 0, 0, 2);
    AddRecord(3, "B", QDate(2000, 1, 3), 3, 1, 0, 0, 3);
    SortFunds();
    // Capitals have lower character codes than small letters, so "Alpha" comes before "alpha".
    // Renumbering follows the new order.
    QCOMPARE(FundNames(), (QStringList{"Alpha| 1", "alpha| 2", "beta| 3"}));
    // Each record still belongs to the fund it was entered for.
    QCOMPARE(Records(), (QStringList{"3 B 2000-01-01 1", "1 B 2000-01-02 2", "2 B 2000-01-03 3"}));
}

void TestFundBook::sortFundsPutsTheMarkedFundLast()
{
    // Names that sort after the marker itself do not push it from the end.
    AddFund("zzzzzzzzzz");
    AddFund("Doomed");
    AddFund(QStringLiteral("\u00c9toile"));
    AddFund("Acme");
    AddRecord(1, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 1);
    AddRecord(3, "B", QDate(2000, 1, 2), 1, 1, 0, 0, 2);
    AddRecord(4, "B", QDate(2000, 1, 3), 1, 1, 0, 0, 3);
    State().NameTable(0, 2) = QStringLiteral("zzzzzzzzz");
    // Fund 2 carries the nine-letter marker name. By character code the ten z's and the accented
    // capital both come after it, so the sort has to place the marked fund last by its number and
    // not by its name.
    SortFunds(2);
    QCOMPARE(FundNames(),
             (QStringList{"Acme| 1", "zzzzzzzzzz| 2", QStringLiteral("\u00c9toile| 3"), "zzzzzzzzz| 4"}));
    QCOMPARE(Records(), (QStringList{"2 B 2000-01-01 1", "3 B 2000-01-02 2", "1 B 2000-01-03 3"}));
}

void TestFundBook::sortRecordsByDateKeepingOrderOfEqualDates()
{
    AddFund("A");
    AddFund("B");
    AddRecord(1, "B", QDate(2000, 3, 1), 1, 1, 0, 0, 1);
    AddRecord(2, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 2);
    AddRecord(1, "S", QDate(2000, 3, 1), 1, -1, 0, 0, 3);
    AddRecord(2, "C", ShortDate(QDate(1999, 5, 5)), 0, 0, 0, 1, -4);
    AddRecord(1, "B", QDate(2000, 3, 1), 1, 1, 0, 0, 5);
    QVERIFY(SortRecords().ok);
    // Three records share the 1st of March and keep the order 1, 3, 5 of their book values, which
    // takes a stable sort.
    QCOMPARE(Records(), (QStringList{"2 C 1999-05-05 -4", "2 B 2000-01-01 2", "1 B 2000-03-01 1",
                                     "1 S 2000-03-01 3", "1 B 2000-03-01 5"}));
    // A date that was held as text is a date value after the sort.
    QCOMPARE(State().RecTags(1, 1).typeId(), int(QMetaType::QDate));
}

void TestFundBook::sortRecordsPutsTheMarkedRecordLast()
{
    AddFund("A");
    AddRecord(1, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 1);
    AddRecord(1, "B", QDate(2090, 1, 1), 1, 1, 0, 0, 2); // later than the marker date
    AddRecord(1, "B", QDate(1990, 1, 1), 1, 1, 0, 0, 3);
    State().RecTags(1, 1) = QStringLiteral("12/10/2078");
    // The marked record carries a date that still lies before 2090, so sorting by date alone would
    // put it in the middle. The result tells where it went, which a caller needs to find it again.
    const RecordSortResult res = SortRecords(1);
    QVERIFY(res.ok);
    QCOMPARE(res.markedRow, 3);
    QCOMPARE(PlainText(State().ValTable(5, 3)), QStringLiteral("1"));
    QCOMPARE(PlainText(State().ValTable(5, 1)), QStringLiteral("3"));
    QCOMPARE(PlainText(State().ValTable(5, 2)), QStringLiteral("2"));
}

void TestFundBook::sortRecordsRefusesUnreadableDates()
{
    AddFund("A");
    AddRecord(1, "B", QDate(2000, 3, 1), 1, 1, 0, 0, 1);
    AddRecord(1, "B", QStringLiteral("soon"), 1, 1, 0, 0, 2);
    AddRecord(1, "B", QDate(2000, 1, 1), 1, 1, 0, 0, 3);
    const QStringList before = Records();
    // One date that does not read stops the whole sort, and the records keep their order. A partly
    // sorted table would be worse than an unsorted one.
    QVERIFY(!SortRecords().ok);
    QCOMPARE(Records(), before);
    // Removing the row closes the gap: the third record moves up to row 2 and the count falls to
    // two.
    RemoveRecordRow(2);
    QCOMPARE(Records(), (QStringList{"1 B 2000-03-01 1", "1 B 2000-01-01 3"}));
}

void TestFundBook::sampleBookReadsBackExactly()
{
    // Finds the sample relative to the source or build folder, so the test does not depend on the
    // folder it is started from.
    const QString path = QFINDTESTDATA("../../data/Dtasampl.KZS");
    QVERIFY(!path.isEmpty());
    QVERIFY(ReadFundBook(path));
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Dtasampl.KZS"));
    QVERIFY(State().RowCount >= 3);
    QVERIFY(State().RecCount >= 10);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray again;
    QVERIFY(FormatFundBook(again));
    // The sample has to be in exactly the form FormatFundBook writes. An edit by hand that adds a
    // blank or changes a line end makes this fail, even if the file still reads.
    QCOMPARE(again, f.readAll());
}

void TestFundBook::whatIsNotAFileFails_data()
{
    AddSpecialFileRows(m_dir.path());
}

void TestFundBook::whatIsNotAFileFails()
{
    QFETCH(QString, path);
    AddFund(QStringLiteral("Kept"));
    AddRecord(1, "B", QDate(1999, 9, 9), 1, 1, 0, 0, 1);
    bool read = true;
    {
        // Opening a named pipe for reading can block until someone writes to it. The watchdog
        // keeps the test from hanging and notes that it had to step in. The inner block ends its
        // watch before the book is checked.
        FifoWatchdog watchdog(path);
        read = ReadFundBook(path);
        QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
    }
    QVERIFY(!read);
    QCOMPARE(FundNames(), QStringList{"Kept| 1"});
    QCOMPARE(Records(), QStringList{"1 B 1999-09-09 1"});
    QCOMPARE(State().FileTitle.toString(), QString());
}

// Nothing here needs a window, so this macro sets up a core application and the test also runs
// without a display.
QTEST_GUILESS_MAIN(TestFundBook)
#include "tst_fundbook.moc"
