/*
 * Feeds small CSV files, written as byte strings, through the import of fund records and prices,
 * and checks the shared book tables afterwards. A records import runs in a fixed order: settings
 * are guessed from the bytes, the table is read in the guessed dialect, a preview is built against
 * the current book, and only applying that preview changes the book. The tests compare the
 * records, the skipped lines with their reasons, and the texts shown to the user. Export is tested
 * on its own and by round trips that empty the book and read the exported file back. Tables and
 * counters are global, so they are rebuilt before every test.
 */
#include <QFile>
#include <QTest>
#include "common/CsvReader.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FundBook.h"
#include "funds/RecordImport.h"
#include "TestCore.h"

using namespace Import;

namespace {

// Funds are numbered from 1, so the counter is raised before the row is written. The second column
// holds the number as text with a leading blank, " 2" for fund 2.
void AddFund(const QString& name)
{
    SharedState& s = State();
    s.RowCount = int16_t(s.RowCount + 1);
    s.NameTable(0, s.RowCount) = name;
    s.NameTable(1, s.RowCount) = NumberWithBlank(s.RowCount);
}

// A record as record entry stores it (the shares typed positive).
void AddRecord(int fund, const char* code, const QDate& date, double price, double shares, double comm = 0,
               double div = 0)
{
    SharedState& s = State();
    const int r = s.RecCount + 1;
    // StoreRecord sets the sign of the shares and works out the book value: a sale of 5 at 12 with
    // commission 2 is kept as -5 shares and -58. RecCount is raised only after the record is in
    // place.
    StoreRecord(r, fund, QString::fromLatin1(code), date, Currency::fromDouble(price), Currency::fromDouble(shares),
                Currency::fromDouble(comm), Currency::fromDouble(div));
    s.RecCount = int16_t(r);
}

// Each record as "fund|code|date|price|shares|commission|dividend|book value".
QStringList Records()
{
    const SharedState& s = State();
    QStringList l;
    for (int r = 1; r <= s.RecCount; ++r) {
        // The fund appears by name and not by number, so the lists stay comparable when an import
        // numbers the funds differently.
        QStringList f{s.NameTable(0, RecordFund(r)), s.RecTags(0, r).toString(),
                      RecordDate(r).toString(QStringLiteral("yyyy-MM-dd"))};
        // Value columns 1 to 5 are already in the order of the text, so 10 shares bought at 10
        // with commission 5 end in "10|10|5|0|105".
        for (int c = 1; c <= 5; ++c)
            f << PlainText(s.ValTable(c, r));
        l << f.join(QLatin1Char('|'));
    }
    return l;
}

// What one run of ImportBytes leaves behind. applied stays false when the import was refused or
// had nothing to add.
struct Imported {
    Settings settings;
    Preview preview;
    bool applied = false;
};

// The file read with everything guessed, previewed and imported.
Imported ImportBytes(const QByteArray& bytes)
{
    Imported i;
    i.settings = GuessSettings(bytes, Kind::Records);
    // The dialect splits the bytes into cells; the remaining settings say what the cells mean.
    i.preview = MakePreview(ReadTable(bytes, i.settings.dialect), i.settings);
    i.applied = ApplyImport(i.preview);
    return i;
}

QStringList Reasons(const Preview& p)
{
    QStringList l;
    for (const Skipped& k : p.skipped)
        l << QStringLiteral("%1: %2").arg(k.line).arg(k.reason);
    return l;
}

QByteArray Utf16le(const QString& text)
{
    // The byte order mark FF FE comes first; it announces the low byte before the high one.
    QByteArray b("\xFF\xFE", 2);
    for (QChar c : text) {
        // "D", U+0044, becomes the bytes 44 00.
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

// The shares held, book cost and gross book value of every fund.
QStringList Sums()
{
    SharedState& s = State();
    // The arguments are the last column and row to be used, not counts.
    s.FundTotals.allocate(Col::Value::BoughtCost, Book::AllRecordsRow);
    // SumRecords reports funds without a price, so every fund gets the same price of 20. That
    // overwrites prices already set, so a test that cares about prices must not call Sums first.
    for (int n = 1; n <= s.RowCount; ++n)
        s.FundTotals(Col::Value::Price, n) = Currency::fromInt(20);
    if (CurrentValue::SumRecords() != 0)
        return {QStringLiteral("a fund without a price")};
    QStringList l;
    // The name leads each line, which lets fullBookRoundTrip sort the lists and compare them
    // although the fund numbers have changed.
    for (int n = 1; n <= s.RowCount; ++n)
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(s.NameTable(0, n), PlainText(s.FundTotals(Col::Value::Shares, n)),
                      PlainText(s.FundTotals(Col::Value::BookCost, n)),
                      PlainText(s.FundTotals(Col::Value::BoughtCost, n)));
    return l;
}

} // namespace

// QTest pairs each slot with its _data twin and calls init before every row, so the rows of a
// table cannot influence one another.
class TestCsvImport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dialects_data();
    void dialects();
    void columnsFromHeaderWords_data();
    void columnsFromHeaderWords();
    void skippedLines_data();
    void skippedLines();
    void salesCountTheSharesHeldOnTheirDate();
    void duplicatesOfTheBookAreSkipped();
    void importingTwiceAddsNothing();
    void previewShowsWhatWillHappen();
    void limitsRefuseTheWholeImport_data();
    void limitsRefuseTheWholeImport();
    void typeWordsCanBeChanged();
    void ambiguousDatesAreLeftToTheUser();
    void exportWritesTheRecords();
    void sampleBookRoundTrip();
    void fullBookRoundTrip();
    void pricesByName();
};

void TestCsvImport::init()
{
    FreshState();
    // The tables must exist before AddFund or an import writes to them.
    CreateBookTables();
}

// Small files in the forms other programs write, and the records each gives
// in an empty book.
void TestCsvImport::dialects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records");
    // Book values follow price * shares + commission: 10 * 10 + 5 = 105 for the purchase and 12 *
    // -5 + 2 = -58 for the sale. A cash dividend counts as minus its amount.
    QTest::newRow("this program's export")
        << QByteArray("Date,Fund,Type,Shares,Price,Commission,Cash Dividend,Book Value\r\n"
                      "1996-01-15,\"Growth Fund\",\"Bought\",10,10,5,0,105\r\n"
                      "1996-06-30,\"Growth Fund\",\"Sold\",-5,12,2,0,-58\r\n"
                      "1996-07-01,\"Growth Fund\",\"Cash Div.\",0,0,0,7.5,-7.5\r\n")
        << QStringList{"Growth Fund|B|1996-01-15|10|10|5|0|105", "Growth Fund|S|1996-06-30|12|-5|2|0|-58",
                       "Growth Fund|C|1996-07-01|0|0|0|7.5|-7.5"};
    // The signs of the broker's amounts do not carry over: the sale brings in 40 * 12.50 - 5 = 495
    // and is stored as -495, and the fee of -2.50 is stored as 2.5. The dividend has only an
    // Amount, which becomes its cash.
    QTest::newRow("US broker, month first, signed amounts")
        << QByteArray("Trade Date,Action,Symbol,Quantity,Price,Fees,Amount\n"
                      "01/15/1996,Buy,ACME,100,$10.00,$5.00,\"-$1,005.00\"\n"
                      "02/20/1996,Sell,ACME,-40,12.50,5.00,495.00\n"
                      "03/31/1996,Dividend,ACME,,,,12.00\n"
                      "04/30/1996,Fee,ACME,,,-2.50,-2.50\n")
        << QStringList{"ACME|B|1996-01-15|10|100|5|0|1005", "ACME|S|1996-02-20|12.5|-40|5|0|-495",
                       "ACME|C|1996-03-31|0|0|0|12|-12", "ACME|F|1996-04-30|0|0|2.5|0|2.5"};
    // Here the dot groups thousands, so 1.000 units are one thousand and the book value is 1000 *
    // 10.5 + 5 = 10505. Shares received as a dividend have a book value of 0.
    QTest::newRow("European, semicolons, decimal commas, day first")
        << QByteArray("Date;Fund;Type;Units;Price;Commission\n"
                      "15.01.1996;Rhein Fonds;Purchase;1.000;10,50;5,00\n"
                      "03.02.1996;Rhein Fonds;Dividend Shares;12,5;11,25;\n")
        << QStringList{"Rhein Fonds|B|1996-01-15|10.5|1000|5|0|10505",
                       "Rhein Fonds|D|1996-02-03|11.25|12.5|0|0|0"};
    // The literal is split after the mark because "D" and "a" are hex digits and would otherwise
    // be drawn into the \xBF escape. The unit fee is written as 3 and stored as -3 shares.
    QTest::newRow("UK, tabs, UTF-8 with a mark, thousands")
        << QByteArray("\xEF\xBB\xBF" "Date\tSecurity\tTransaction\tShares\tPrice\tCharge\n"
                      "25/01/1996\tCaf\xC3\xA9 Growth\tBought\t1,000\t1.25\t12.00\n"
                      "26/01/1996\tCaf\xC3\xA9 Growth\tManagement Fee\t3\t1.30\t\n")
        << QStringList{QString::fromUtf8("Café Growth|B|1996-01-25|1.25|1000|12|0|1262"),
                       QString::fromUtf8("Café Growth|U|1996-01-26|1.3|-3|0|0|0")};
    // E9 followed by a blank is not valid UTF-8, so the bytes can only be read as a single-byte
    // encoding.
    QTest::newRow("Latin-1 names")
        << QByteArray("Date,Name,Type,Qty,Price\n1996-01-15,Caf\xE9 Fund,buy,10,5\n")
        << QStringList{QString::fromUtf8("Café Fund|B|1996-01-15|5|10|0|0|50")};
    // The sign chooses the code and is kept in the book value: -30 * 11 = -330.
    QTest::newRow("no type column: a negative quantity is a sale")
        << QByteArray("Date,Fund,Shares,Price\n1996-01-15,Acme,100,10\n1996-02-15,Acme,-30,11\n")
        << QStringList{"Acme|B|1996-01-15|10|100|0|0|1000", "Acme|S|1996-02-15|11|-30|0|0|-330"};
    // With no words to go by, the columns are recognised from their contents. The sale is written
    // as a positive 30, so its code alone makes it negative: -30 * 11 + 5 = -325.
    QTest::newRow("no header row")
        << QByteArray("1996-01-15,Acme,B,100,10,5\n1996-02-15,Acme,S,30,11,5\n")
        << QStringList{"Acme|B|1996-01-15|10|100|5|0|1005", "Acme|S|1996-02-15|11|-30|5|0|-325"};
    // The comma inside the quoted fund name must not split the cell.
    QTest::newRow("single quotes")
        << QByteArray("'Date','Fund','Action','Quantity','Price'\n'1996-01-15','Acme, Inc.','Buy','5','2.5'\n")
        << QStringList{"Acme, Inc.|B|1996-01-15|2.5|5|0|0|12.5"};
    // The title lines and the blank line must be passed over to find the header in the fourth
    // line.
    QTest::newRow("lines above the header")
        << QByteArray("Account statement\nPrinted 1996-12-31\n\nDate,Fund,Type,Shares,Price\n"
                      "1996-03-01,Acme,Reinvested Dividend,2,9.5\n")
        << QStringList{"Acme|D|1996-03-01|9.5|2|0|0|0"};
    QTest::newRow("spreadsheet's Unicode text: UTF-16, tabs")
        << Utf16le(QStringLiteral("Date\tFund\tType\tShares\tPrice\r\n1996-01-15\tAcme\tBought\t4\t2\r\n"))
        << QStringList{"Acme|B|1996-01-15|2|4|0|0|8"};
    // The first line only names the separator and is neither header nor record. The amount
    // 1.234,56 is read with a decimal comma.
    QTest::newRow("sep line")
        << QByteArray("sep=;\nDate;Fund;Type;Amount\n1996-01-31;Acme;Cash Dividend;\"1.234,56\"\n")
        << QStringList{"Acme|C|1996-01-31|0|0|0|1234.56|-1234.56"};
    // 01/02 could be read either way, but 20 cannot be a month. The second line therefore settles
    // the order for the first, which becomes 2 January.
    QTest::newRow("one date above 12 tells month first")
        << QByteArray("Date,Fund,Type,Shares,Price\n01/02/1996,Acme,Buy,1,1\n01/20/1996,Acme,Buy,1,1\n")
        << QStringList{"Acme|B|1996-01-02|1|1|0|0|1", "Acme|B|1996-01-20|1|1|0|0|1"};
    // A fee is taken from the Fee column when that is filled, as 25 is, and otherwise from Amount,
    // where -15 becomes a fee of 15.
    QTest::newRow("fees and charges, cash in the amount")
        << QByteArray("Date,Fund,Type,Fee,Amount\n1996-01-31,Acme,Charge,,-15\n1996-02-29,Acme,Fee Cash,25,\n")
        << QStringList{"Acme|F|1996-01-31|0|0|15|0|15", "Acme|F|1996-02-29|0|0|25|0|25"};
    QTest::newRow("words in other letter cases, two funds")
        << QByteArray("DATE,FUND,TYPE,SHARES,PRICE\n1996-01-15,Alpha,BOUGHT,1,2\n1996-01-16,Beta,purchase,3,4\n")
        << QStringList{"Alpha|B|1996-01-15|2|1|0|0|2", "Beta|B|1996-01-16|4|3|0|0|12"};
}

void TestCsvImport::dialects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    const Imported i = ImportBytes(bytes);
    // Compared before the records, so that a failure shows which line was skipped and why.
    QCOMPARE(Reasons(i.preview), QStringList());
    QVERIFY(i.applied);
    QCOMPARE(Records(), records);
    QCOMPARE(State().FileDirty, true);
}

void TestCsvImport::columnsFromHeaderWords_data()
{
    QTest::addColumn<QByteArray>("header");
    // The numbers are column positions counted from 0, and -1 means the file has no such column.
    QTest::addColumn<QString>("columns"); // date fund type shares price commission amount
    QTest::newRow("plain") << QByteArray("Date,Fund,Type,Shares,Price,Commission,Amount") << "0 1 2 3 4 5 6";
    // The units and signs in brackets, as in "Price ($)", do not keep a heading from being
    // recognised.
    QTest::newRow("broker") << QByteArray("Symbol,Trade Date,Action,Qty,Price ($),Fees & Comm,Amount ($)")
                            << "1 0 2 3 4 5 6";
    // Both Symbol and Name could be the fund; Name wins although Symbol stands further left.
    QTest::newRow("name before symbol") << QByteArray("Date,Symbol,Name,Units,Unit Price") << "0 2 -1 3 4 -1 -1";
    // The date of the trade wins over the settlement date in front of it.
    QTest::newRow("trade date before settlement")
        << QByteArray("Settlement Date,Trade Date,Security,Transaction,Quantity,Price") << "1 2 3 4 5 -1 -1";
    // Both of the last two headings could serve as the amount. Taking Book Value would turn the
    // program's own export into wrong dividends.
    QTest::newRow("cash dividend before book value")
        << QByteArray("Date,Fund,Type,Shares,Price,Commission,Cash Dividend,Book Value") << "0 1 2 3 4 5 6";
    QTest::newRow("total and value") << QByteArray("Date,Investment,Activity,Shares,NAV,Charges,Total")
                                     << "0 1 2 3 4 5 6";
}

void TestCsvImport::columnsFromHeaderWords()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, columns);
    // The sample line has its date in the first cell even where the header puts the date second,
    // as in the broker row. The heading words must therefore outweigh the contents.
    const Settings s = GuessSettings(header + "\n1996-01-15,A,B,1,2,3,4,5\n", Kind::Records);
    QCOMPARE(s.headerRow, 0);
    QStringList got;
    for (int c : s.column)
        got << QString::number(c);
    QCOMPARE(got.join(QLatin1Char(' ')), columns);
}

void TestCsvImport::skippedLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");
    // An empty cell and a cell that cannot be read get different reasons; the next row has month
    // 13.
    QTest::newRow("no date") << QByteArray(",Acme,Buy,1,1,0,0") << "no date";
    QTest::newRow("unreadable date") << QByteArray("1996-13-01,Acme,Buy,1,1,0,0") << "unreadable date \"1996-13-01\"";
    // A name of blanks counts as no name.
    QTest::newRow("no fund") << QByteArray("1996-01-15, ,Buy,1,1,0,0") << "no fund name";
    QTest::newRow("no type") << QByteArray("1996-01-15,Acme,,1,1,0,0") << "no transaction type";
    QTest::newRow("unknown type") << QByteArray("1996-01-15,Acme,Interest,0,0,0,3") << "unknown transaction type \"Interest\"";
    QTest::newRow("unreadable shares") << QByteArray("1996-01-15,Acme,Buy,1x,1,0,0") << "unreadable number \"1x\" in Shares";
    QTest::newRow("unreadable price") << QByteArray("1996-01-15,Acme,Buy,1,12..5,0,0") << "unreadable number \"12..5\" in Price";
    QTest::newRow("purchase without a price") << QByteArray("1996-01-15,Acme,Buy,5,,0,0")
                                              << "a purchase needs a price and shares above 0";
    // Only a sale or a unit fee may carry a sign; a purchase of -5 is refused and not turned into
    // a sale, since the type is stated.
    QTest::newRow("purchase of negative shares") << QByteArray("1996-01-15,Acme,Buy,-5,2,0,0")
                                                 << "a purchase needs a price and shares above 0";
    QTest::newRow("dividend of nothing") << QByteArray("1996-01-15,Acme,Dividend,0,0,0,0")
                                         << "a cash dividend needs an amount above 0";
    QTest::newRow("fee of nothing") << QByteArray("1996-01-15,Acme,Fee,,,,") << "a fee needs an amount above 0";
    QTest::newRow("unit fee without shares") << QByteArray("1996-01-15,Acme,Unit Fee,0,2,0,0")
                                             << "a unit fee needs a price and shares above 0";
    // The book is empty in this test, so any sale exceeds what is held.
    QTest::newRow("sale of more than held") << QByteArray("1996-01-15,Acme,Sell,5,2,0,0")
                                            << "sells 5 shares, but no shares are held on that date";
    // Amounts are kept in ten-thousandths, where 64 bits end near 9.2e14. The product here is
    // 8.1e23, so the line has to be skipped before a wrapped value is stored.
    QTest::newRow("amounts too large") << QByteArray("1996-01-15,Acme,Buy,900000000000,900000000000,0,0")
                                       << "amounts too large for a record";
    // An amount the code does not use is not read: a junk cash amount on a
    // purchase does not skip it.
    QTest::newRow("unused junk is not read") << QByteArray("1996-01-15,Acme,Buy,1,1,0,junk") << "";
}

void TestCsvImport::skippedLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    const QByteArray bytes = "Date,Fund,Type,Shares,Price,Commission,Amount\n" + line + "\n";
    const Imported i = ImportBytes(bytes);
    QCOMPARE(Reasons(i.preview), reason.isEmpty() ? QStringList() : QStringList{"2: " + reason});
    QCOMPARE(State().RecCount, int16_t(reason.isEmpty() ? 1 : 0));
    // A skipped line must not leave its fund behind: Acme is created only if its record is
    // imported.
    QCOMPARE(State().RowCount, int16_t(reason.isEmpty() ? 1 : 0));
}

void TestCsvImport::salesCountTheSharesHeldOnTheirDate()
{
    AddFund(QStringLiteral("Acme"));
    AddRecord(1, "B", QDate(1996, 1, 10), 10, 100);
    // Newest first, as many brokers write: the sale of 50 on 20 January
    // counts the 50 bought that day; the sale of 200 passes what is held.
    const QByteArray bytes = "Date,Fund,Type,Shares,Price\n"
                             "1996-03-01,Acme,Sell,200,12\n"
                             "1996-02-01,Acme,Sell,60,12\n"
                             "1996-01-20,Acme,Sell,50,11\n"
                             "1996-01-20,Acme,Buy,50,11\n"
                             "1996-01-05,Beta,Sell,1,1\n";
    // Counted by date, Acme holds 100 on 10 January, 100 + 50 - 50 = 100 after 20 January and 40
    // after 1 February, so the sale of 200 fails. A skipped sale is not deducted.
    const Imported i = ImportBytes(bytes);
    QCOMPARE(Reasons(i.preview), (QStringList{"2: sells 200 shares, but only 40 are held on that date",
                                              "6: sells 1 shares, but no shares are held on that date"}));
    QVERIFY(i.applied);
    // The shares are counted in date order, but the records are added in the order of the file,
    // after the book's own.
    QCOMPARE(Records(), (QStringList{"Acme|B|1996-01-10|10|100|0|0|1000", "Acme|S|1996-02-01|12|-60|0|0|-720",
                                     "Acme|S|1996-01-20|11|-50|0|0|-550", "Acme|B|1996-01-20|11|50|0|0|550"}));
    // Beta had only the refused sale, so no fund was created for it.
    QCOMPARE(State().RowCount, int16_t(1));
}

void TestCsvImport::duplicatesOfTheBookAreSkipped()
{
    AddFund(QStringLiteral("Acme"));
    AddRecord(1, "B", QDate(1996, 1, 10), 10, 100, 5);
    AddRecord(1, "C", QDate(1996, 3, 31), 0, 0, 0, 12);
    // The purchase twice in the file: one is the book's, the other a second
    // purchase. A record that differs in one amount is no duplicate.
    const QByteArray bytes = "Date,Fund,Type,Shares,Price,Commission,Amount\n"
                             "1996-01-10,Acme,Buy,100,10,5,\n"
                             "1996-01-10,Acme,Buy,100,10,5,\n"
                             "1996-03-31,Acme,Dividend,,,,12\n"
                             "1996-03-31,Acme,Dividend,,,,12.01\n";
    const Imported i = ImportBytes(bytes);
    QCOMPARE(Reasons(i.preview), (QStringList{"2: the same record is already in the book",
                                              "4: the same record is already in the book"}));
    QCOMPARE(Records().mid(2), (QStringList{"Acme|B|1996-01-10|10|100|5|0|1005", "Acme|C|1996-03-31|0|0|0|12.01|-12.01"}));
}

void TestCsvImport::importingTwiceAddsNothing()
{
    // The sale of 150 is possible only if both identical purchases of 100 count, so equal lines
    // within a file must not be merged.
    const QByteArray bytes = "Date,Fund,Type,Shares,Price\n1996-01-10,Acme,Buy,100,10\n1996-01-10,Acme,Buy,100,10\n"
                             "1996-02-10,Acme,Sell,150,10\n";
    QVERIFY(ImportBytes(bytes).applied);
    QCOMPARE(State().RecCount, int16_t(3));
    // Cleared so that the second run can show that it leaves the flag alone.
    State().FileDirty = false;
    const Imported again = ImportBytes(bytes);
    QCOMPARE(again.preview.records.size(), 0);
    // Each of the two equal purchases finds its own partner in the book, and so does the sale.
    QCOMPARE(again.preview.skipped.size(), 3);
    // An import with nothing to add reports false.
    QVERIFY(!again.applied);
    QCOMPARE(State().RecCount, int16_t(3));
    QCOMPARE(State().FileDirty, false);
}

void TestCsvImport::previewShowsWhatWillHappen()
{
    AddFund(QStringLiteral("Acme"));
    AddRecord(1, "B", QDate(1996, 1, 10), 10, 100);
    const QByteArray bytes = "Date,Fund,Type,Shares,Price,Amount\n"
                             "1996-02-01,Acme,Buy,10,10,\n"
                             "1996-02-02,Beta,Buy,1,1,\n"
                             "1996-02-03,Beta,Interest,,,4\n"
                             "1996-02-04,Acme,Sell,5,11,\n"
                             "\n"
                             "1996-02-05,Gamma,Sell,5,11,\n";
    // The steps are taken one by one here because ImportBytes would apply the preview at once.
    const Settings s = GuessSettings(bytes, Kind::Records);
    const Preview p = MakePreview(ReadTable(bytes, s.dialect), s);
    // The totals include the book: 1 record held and 3 added make 4. The counts per fund cover
    // only added records, so Acme shows 2 and not 3. Gamma is not among the funds to create, since
    // its only line is skipped.
    QCOMPARE(PreviewLines(p), (QStringList{"Records to add: 3",
                                           "The book after the import: 2 funds, 4 records",
                                           "",
                                           "Records per fund:",
                                           "   Acme: 2 records",
                                           "   Beta: 1 record (new fund)",
                                           "",
                                           "Funds to create: 1",
                                           "   Beta",
                                           "",
                                           "Lines skipped: 2",
                                           "   Line 4: unknown transaction type \"Interest\"",
                                           "   Line 7: sells 5 shares, but no shares are held on that date"}));
    // Nothing changes until the import.
    QCOMPARE(State().RecCount, int16_t(1));
    QCOMPARE(State().RowCount, int16_t(1));
    // The preview built earlier is applied as it is, so what the user saw is what gets imported.
    QVERIFY(ApplyImport(p));
    QCOMPARE(ImportDoneText(p), QString("Added 3 records to 2 funds (1 new)."));
    QCOMPARE(State().NameTable(0, 2), QString("Beta"));
    QCOMPARE(State().NameTable(1, 2), QString(" 2"));
}

void TestCsvImport::limitsRefuseTheWholeImport_data()
{
    QTest::addColumn<int>("bookFunds");
    QTest::addColumn<int>("bookRecords");
    QTest::addColumn<int>("newFunds");
    QTest::addColumn<int>("newRecords");
    QTest::addColumn<QString>("refusal");
    // 28 + 2 is exactly 30 and passes; the next row reaches 31 and is refused. The record rows do
    // the same with 990 + 10 and 990 + 11.
    QTest::newRow("funds up to the limit") << 28 << 0 << 2 << 2 << "";
    QTest::newRow("one fund too many") << 28 << 0 << 3 << 3
                                       << "Funds are limited to 30: the book has 28 and the file would add 3 more (31).\n"
                                          "Nothing has been imported.";
    QTest::newRow("records up to the limit") << 1 << 990 << 0 << 10 << "";
    QTest::newRow("one record too many") << 1 << 990 << 0 << 11
                                         << "Files are limited to 1000 records: the book has 990 and the file would "
                                            "add 11 more (1001).\nNothing has been imported.";
    // Both limits are reported together, so the user need not mend one only to meet the other.
    QTest::newRow("both") << 30 << 1000 << 1 << 1
                          << "Funds are limited to 30: the book has 30 and the file would add 1 more (31).\n"
                             "Files are limited to 1000 records: the book has 1000 and the file would add 1 more "
                             "(1001).\nNothing has been imported.";
}

void TestCsvImport::limitsRefuseTheWholeImport()
{
    QFETCH(int, bookFunds);
    QFETCH(int, bookRecords);
    QFETCH(int, newFunds);
    QFETCH(int, newRecords);
    QFETCH(QString, refusal);
    for (int n = 1; n <= bookFunds; ++n)
        AddFund(QStringLiteral("Fund %1").arg(n));
    // One day apart, even 1000 records end in September 1992. None can be taken for a duplicate of
    // the file's lines, which are dated 2000.
    for (int r = 0; r < bookRecords; ++r)
        AddRecord(1, "B", QDate(1990, 1, 1).addDays(r), 1, 1);
    QByteArray bytes = "Date,Fund,Type,Shares,Price\n";
    // The first newFunds lines name a new fund each and the rest go to Fund 1, so newRecords must
    // not be smaller than newFunds. The price r + 1 keeps the lines different from one another.
    for (int r = 0; r < newRecords; ++r)
        bytes += QStringLiteral("2000-01-01,%1,Buy,1,%2\n")
                     .arg(r < newFunds ? QStringLiteral("New %1").arg(r) : QStringLiteral("Fund 1"))
                     .arg(r + 1)
                     .toUtf8();
    const QStringList before = Records();
    const Imported i = ImportBytes(bytes);
    QCOMPARE(i.preview.refusal, refusal);
    QCOMPARE(i.applied, refusal.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(State().RecCount, int16_t(bookRecords + newRecords));
        QCOMPARE(State().RowCount, int16_t(bookFunds + newFunds));
    } else {
        // A refusal is all or nothing: the records that would still have fitted are not added
        // either.
        QCOMPARE(Records(), before);
        QCOMPARE(State().RowCount, int16_t(bookFunds));
        QCOMPARE(State().FileDirty, false);
        // The preview opens with the refusal, so it is seen before any list.
        QCOMPARE(PreviewLines(i.preview).first(), refusal.section(QLatin1Char('\n'), 0, 0));
    }
}

void TestCsvImport::typeWordsCanBeChanged()
{
    const QByteArray bytes = "Date,Fund,Type,Shares,Price\n1996-01-15,Acme,Kauf,1,2\n1996-01-16,Acme,Buy,1,2\n";
    Settings s = GuessSettings(bytes, Kind::Records);
    // The typed list is split at commas, trimmed, and freed of empty and repeated entries. Repeats
    // are compared with their letter case, so "Kauf" and "kauf" both stay.
    s.words.words[0] = WordsFromText(QStringLiteral(" Kauf ,, kauf, Kauf"));
    QCOMPARE(s.words.words[0], (QStringList{"Kauf", "kauf"}));
    const Preview p = MakePreview(ReadTable(bytes, s.dialect), s);
    // The new list replaces the default words for purchases, so "Buy" is no longer known.
    QCOMPARE(Reasons(p), QStringList{"3: unknown transaction type \"Buy\""});
    QCOMPARE(p.records.size(), 1);
    TypeWords twice = DefaultTypeWords();
    // Added to the words of one code while another code already claims it. WordOfTwoCodes gives
    // back the clashing word as typed, dot included, and an empty string when there is no clash.
    twice.words[4] << QStringLiteral("Sale.");
    QCOMPARE(WordOfTwoCodes(twice), QString("Sale."));
    QCOMPARE(WordOfTwoCodes(DefaultTypeWords()), QString());
}

void TestCsvImport::ambiguousDatesAreLeftToTheUser()
{
    const QByteArray bytes = "Date,Fund,Type,Shares,Price\n03/04/1996,Acme,Buy,1,1\n05/06/1996,Acme,Buy,1,1\n";
    Settings s = GuessSettings(bytes, Kind::Records);
    // No part of either date is above 12, so the file cannot settle the order itself.
    QVERIFY(s.dateOrderAmbiguous);
    // Stands for the user's choice: 03/04 becomes 4 March, where day first would make it 3 April.
    // The choice must be set before the preview, which is where dates are read.
    s.dateOrder = Csv::DateOrder::MonthDayYear;
    QVERIFY(ApplyImport(MakePreview(ReadTable(bytes, s.dialect), s)));
    QCOMPARE(Records(), (QStringList{"Acme|B|1996-03-04|1|1|0|0|1", "Acme|B|1996-05-06|1|1|0|0|1"}));
}

void TestCsvImport::exportWritesTheRecords()
{
    // Quotes and a comma in the name make the export quote the cell and double the inner quotes.
    AddFund(QStringLiteral("The \"Big\" Fund, Inc."));
    AddRecord(1, "B", QDate(1996, 1, 15), 10, 10, 5);
    AddRecord(1, "S", QDate(1996, 6, 30), 12, 5, 2);
    AddRecord(1, "D", QDate(1996, 7, 1), 11, 0.5);
    AddRecord(1, "C", QDate(1996, 7, 2), 0, 0, 0, 7.25);
    AddRecord(1, "F", QDate(1996, 7, 3), 0, 0, 1.5);
    AddRecord(1, "U", QDate(1996, 7, 4), 11, 0.125);
    // Sales and unit fees are exported with negative shares although they were entered as
    // positive, and lines end in CR LF. The first row of dialects_data reads this same form back.
    QCOMPARE(RecordsCsv(), QByteArray("Date,Fund,Type,Shares,Price,Commission,Cash Dividend,Book Value\r\n"
                                      "1996-01-15,\"The \"\"Big\"\" Fund, Inc.\",\"Bought\",10,10,5,0,105\r\n"
                                      "1996-06-30,\"The \"\"Big\"\" Fund, Inc.\",\"Sold\",-5,12,2,0,-58\r\n"
                                      "1996-07-01,\"The \"\"Big\"\" Fund, Inc.\",\"Div. Shares\",0.5,11,0,0,0\r\n"
                                      "1996-07-02,\"The \"\"Big\"\" Fund, Inc.\",\"Cash Div.\",0,0,0,7.25,-7.25\r\n"
                                      "1996-07-03,\"The \"\"Big\"\" Fund, Inc.\",\"Fee Cash\",0,0,1.5,0,1.5\r\n"
                                      "1996-07-04,\"The \"\"Big\"\" Fund, Inc.\",\"Unit Fee\",-0.125,11,0,0,0\r\n"));
}

void TestCsvImport::sampleBookRoundTrip()
{
    QFile f(QFINDTESTDATA("../../data/Dtasampl.KZS"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(ParseFundBook(f.readAll()));
    QCOMPARE(State().RecCount, int16_t(15));
    QByteArray book;
    // The whole book in its file form is the reference. It is taken before Sums, which changes the
    // prices in the shared totals.
    QVERIFY(FormatFundBook(book));
    const QStringList sums = Sums();
    const QByteArray csv = RecordsCsv();
    // The book is emptied, so what is compared below can only come from the CSV.
    ResetFundBook();
    const Imported i = ImportBytes(csv);
    QCOMPARE(Reasons(i.preview), QStringList());
    QVERIFY(i.applied);
    QByteArray again;
    QVERIFY(FormatFundBook(again));
    // Compared as bytes, which is stricter than comparing sums.
    QCOMPARE(again, book);
    QCOMPARE(Sums(), sums);
}

// 30 funds and 1000 records of every code, dated apart and written in no
// order: the export read back is the same book.
void TestCsvImport::fullBookRoundTrip()
{
    // The comma forces quoting, and the euro sign has no place in Latin-1, so the names survive
    // only if the export is read back as UTF-8.
    for (int n = 1; n <= Book::MaxFunds; ++n)
        AddFund(QStringLiteral("Fund %1, %2").arg(n).arg(QString::fromUtf8("é€")));
    struct Planned {
        int fund;
        const char* code;
        QDate date;
        double price, shares, comm, div;
    };
    QVector<Planned> plan;
    // Whole ten-thousandths of a share, so the comparison with a sale is exact. Funds count from 1
    // and entry 0 stays unused.
    QVector<int64_t> held(Book::MaxFunds + 1, 0);
    // A fixed seed gives the same book in every run, so a failure can be repeated.
    uint32_t seed = 99;
    auto next = [&seed](uint32_t m) {
        // Unsigned arithmetic wraps by definition. The low 8 bits are dropped because they repeat
        // after short cycles in a generator of this kind. The result lies in 0 to m - 1, so m must
        // not be 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % m;
    };
    const char* codes[] = {"B", "S", "D", "C", "F", "U"};
    for (int r = 0; r < Book::MaxEntryRecords; ++r) {
        const int fund = 1 + int(next(Book::MaxFunds));
        // Every record has a date of its own, so no two can be equal.
        const QDate date = QDate(1990, 1, 1).addDays(r);
        const double price = 1 + next(100000) / 1000.0;
        // Between 1 and 5.9999 shares.
        const int64_t shares = 10000 + next(50000); // in 1/10000
        const char* code = codes[next(6)];
        const bool out = code[0] == 'S' || code[0] == 'U';
        // A sale or unit fee of more than is held would be skipped by the import, so it becomes a
        // purchase: with 20000 held and 30000 wanted, the record adds 30000 instead. The holdings
        // below are updated with the code after this change.
        if (out && held[fund] < shares)
            code = "B";
        if (code[0] == 'B' || code[0] == 'D')
            held[fund] += shares;
        else if (code[0] == 'S' || code[0] == 'U')
            held[fund] -= shares;
        const bool trade = code[0] != 'C' && code[0] != 'F';
        const bool commission = code[0] == 'B' || code[0] == 'S' || code[0] == 'F';
        // The extra 1 keeps a fee above 0, and the price used as the cash dividend is at least 1.
        // An amount of 0 would make the import skip the record.
        plan.append({fund, code, date, trade ? price : 0, trade ? shares / 10000.0 : 0,
                     commission ? next(1000) / 100.0 + (code[0] == 'F' ? 1 : 0) : 0, code[0] == 'C' ? price : 0});
    }
    // Written in no date order.
    for (int k = 0; k < plan.size(); ++k)
        std::swap(plan[k], plan[int(next(uint32_t(plan.size())))]);
    // The plan was checked in date order, so these records stay valid however they are shuffled,
    // as the import also counts holdings by date.
    for (const Planned& p : plan)
        AddRecord(p.fund, p.code, p.date, p.price, p.shares, p.comm, p.div);
    QCOMPARE(State().RecCount, int16_t(Book::MaxEntryRecords));
    // Confirms that the draw produced every code; otherwise the round trip would prove less than
    // it claims.
    const QStringList records = Records();
    for (const char* code : codes)
        QVERIFY2(!records.filter(QStringLiteral("|%1|").arg(QLatin1String(code))).isEmpty(), code);
    QStringList sums = Sums();
    const QByteArray csv = RecordsCsv();
    ResetFundBook();
    const Imported i = ImportBytes(csv);
    QCOMPARE(Reasons(i.preview), QStringList());
    // The file fills an empty book exactly to both limits, which must not be refused.
    QCOMPARE(i.preview.refusal, QString());
    QVERIFY(i.applied);
    // The funds are numbered in the order of their first records in the
    // file; each record keeps its fund, and each fund its sums.
    QCOMPARE(State().RowCount, int16_t(Book::MaxFunds));
    // Not sorted: the import has to keep the order of the file as well.
    QCOMPARE(Records(), records);
    QStringList after = Sums();
    // The sums are listed by fund number, which the import assigns anew, so both lists are sorted
    // by their leading names.
    sums.sort();
    after.sort();
    QCOMPARE(after, sums);
}

void TestCsvImport::pricesByName()
{
    AddFund(QStringLiteral("Alpha"));
    AddFund(QStringLiteral("Beta Fund"));
    AddFund(QStringLiteral("Gamma"));
    AddFund(QStringLiteral("Delta"));
    // Delta does not occur in the file, so its price must still be 3 at the end.
    State().FundTotals(Col::Value::Price, 4) = Currency::fromInt(3);
    // Names match as the book holds them (blanks aside); one in other
    // letters is listed, not guessed.
    const QByteArray bytes = "Symbol;Close\n"
                             "Alpha;20\n"
                             " Beta   Fund ;\"1.234,5\"\n"
                             "alpha;7\n"
                             "Omega;5\n"
                             "Gamma;abc\n"
                             "Beta Fund;0\n"
                             "Alpha;21,125\n";
    Settings s = GuessSettings(bytes, Kind::Prices);
    QCOMPARE(s.column[Fund], 0);
    QCOMPARE(s.column[Price], 1);
    // With the comma as decimal mark, 21,125 is 21.125; read as a thousands mark it would be
    // 21125.
    QCOMPARE(s.decimal, Csv::DecimalMark::Comma);
    const PricePreview p = MakePricePreview(ReadTable(bytes, s.dialect), s);
    // Gamma is listed twice, once for its unreadable price and once among the funds that get none.
    QCOMPARE(PricePreviewLines(p), (QStringList{"Prices to set: 2",
                                                "   Alpha: 21.1250",
                                                "   Beta Fund: 1,234.50",
                                                "",
                                                "Names that match no fund: 2",
                                                "   Line 4: \"alpha\"",
                                                "   Line 5: \"Omega\"",
                                                "",
                                                "Lines skipped: 2",
                                                "   Line 6: unreadable number \"abc\" in Price",
                                                "   Line 7: a price must be above 0",
                                                "",
                                                "Funds the file gives no price for: 2",
                                                "   Gamma",
                                                "   Delta"}));
    ApplyPrices(p);
    // Raw values count ten-thousandths: 21.125 is 211250 and 1,234.50 is 12345000.
    QCOMPARE(State().FundTotals(Col::Value::Price, 1), Currency::fromRaw(211250));
    QCOMPARE(State().FundTotals(Col::Value::Price, 2), Currency::fromRaw(12345000));
    // Gamma had no price and a failed line must not give it one; it stays at zero.
    QCOMPARE(State().FundTotals(Col::Value::Price, 3), Currency());
    QCOMPARE(State().FundTotals(Col::Value::Price, 4), Currency::fromInt(3));
}

// No windows or fonts are used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
