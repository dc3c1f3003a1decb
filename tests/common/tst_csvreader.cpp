/*
 * Table-driven checks of the code that turns the bytes of a delimited text file into rows, amounts
 * and dates. GuessDialect finds the encoding, delimiter and quote, Decode or DialectText gives the
 * text, and Parse cuts it into a Table. ReadAmount and ReadDate then read single cells, with the
 * decimal mark or date order that GuessDecimalMark and GuessDateOrder work out from a list of
 * cells. Slots ending in `_data` fill the rows that the slot of the same base name fetches. The
 * tests share no state, and the last one runs guess, decode and parse together on oversized and
 * random input.
 */
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include "common/CsvReader.h"
#include "TestCore.h"

using namespace Csv;

// Test columns pass their values through Qt's metatype system, which has to know these enums. The
// macro must stand outside any namespace, so the types are named in full.
Q_DECLARE_METATYPE(Csv::DecimalMark)
Q_DECLARE_METATYPE(Csv::DateOrder)
Q_DECLARE_METATYPE(Csv::Encoding)

namespace {

// Every row's cells joined by "|", rows by "/".
QString Rows(const Table& t)
{
    // Nothing is escaped, so the parsed test cells must hold neither "|" nor "/". An empty last
    // cell shows as a trailing bar: "a,,c," gives "a||c|".
    QStringList rows;
    for (int r = 0; r < t.rows(); ++r) {
        QStringList cells;
        // The column count is asked per row, because rows may differ in length.
        for (int c = 0; c < t.cols(r); ++c)
            cells << t.text(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('/'));
}

// The amount as its count of 1/10000, so "12.5" gives "125000". A refused text gives "none", which
// keeps it apart from a true zero.
QString Amount(QStringView text, DecimalMark mark)
{
    const std::optional<Currency> v = ReadAmount(text, mark);
    return v ? QString::number(v->raw()) : QStringLiteral("none");
}

} // namespace

class TestCsvReader : public QObject {
    Q_OBJECT
private slots:
    void encodings_data();
    void encodings();
    void latin1TakesTheWindowsCharacters();
    void parsesCells_data();
    void parsesCells();
    void rowsKeepTheirLines();
    void dialects_data();
    void dialects();
    void amounts_data();
    void amounts();
    void decimalMarkGuess_data();
    void decimalMarkGuess();
    void dates_data();
    void dates();
    void dateOrderGuess_data();
    void dateOrderGuess();
    void hugeAndBinaryFilesStayBounded();
};

void TestCsvReader::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Fund,Price\n") << Encoding::Utf8 << "Fund,Price\n";
    QTest::newRow("utf-8") << QByteArray("Caf\xC3\xA9 Fund") << Encoding::Utf8 << QString::fromUtf8("Café Fund");
    // The literal is split after the mark because a hex escape takes every hex digit that follows,
    // and the "Da" of "Date" would be swallowed.
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF" "Date,Fund") << Encoding::Utf8 << "Date,Fund";
    QTest::newRow("latin-1") << QByteArray("Caf\xE9 Fund") << Encoding::Latin1 << QString::fromUtf8("Café Fund");
    // A UTF-8 character cut off at the end is no UTF-8 file.
    QTest::newRow("cut utf-8") << QByteArray("Caf\xC3") << Encoding::Latin1 << QString::fromUtf8("CafÃ");
    // These texts hold zero bytes, so the length is given: two bytes of mark and three characters
    // of two bytes make 8.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" "A\0,\0B\0", 8) << Encoding::Utf16LE << "A,B";
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0A\0,\0B", 8) << Encoding::Utf16BE << "A,B";
}

void TestCsvReader::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, text);
    QCOMPARE(GuessEncoding(bytes), encoding);
    // The expected texts hold no byte order mark, so Decode has to drop it. Left in, it would
    // become part of the first header cell.
    QCOMPARE(Decode(bytes, encoding), text);
    QCOMPARE(GuessDialect(bytes).encoding, encoding);
}

void TestCsvReader::latin1TakesTheWindowsCharacters()
{
    // Windows-1252 has the euro sign at 0x80 and curly quotes at 0x93 and 0x94, where Latin-1 has
    // control characters.
    QCOMPARE(Decode(QByteArray("\x80 12,50 \x93x\x94"), Encoding::Latin1), QString::fromUtf8("€ 12,50 “x”"));
    // The bytes Windows leaves unused stay what Latin-1 says.
    QCOMPARE(Decode(QByteArray("\x81"), Encoding::Latin1), QString(QChar(0x81)));
}

void TestCsvReader::parsesCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("rows");
    QTest::newRow("plain") << "a,b,c\n1,2,3\n" << "," << "\"" << "a|b|c/1|2|3";
    QTest::newRow("no final line end") << "a,b\r\n1,2" << "," << "\"" << "a|b/1|2";
    // The delimiter before the line end opens one more cell, so this row has four cells, the
    // second and fourth empty.
    QTest::newRow("empty cells") << "a,,c,\n" << "," << "\"" << "a||c|";
    // LF, CR LF and a lone CR each end a line here, and none of the empty lines between "a" and
    // "b" makes a row.
    QTest::newRow("empty lines are no rows") << "a\n\n\r\n\rb\n" << "," << "\"" << "a/b";
    QTest::newRow("quoted delimiter") << "\"Acme, Inc.\",5\n" << "," << "\"" << "Acme, Inc.|5";
    QTest::newRow("doubled quote") << "\"The \"\"Big\"\" Fund\",1" << "," << "\"" << "The \"Big\" Fund|1";
    QTest::newRow("line end inside quotes") << "\"two\r\nlines\",x\ny" << "," << "\"" << "two\r\nlines|x/y";
    // Blanks between the delimiter and the quote are dropped and the quote still opens a quoted
    // cell. Otherwise the comma inside would split it.
    QTest::newRow("blanks before a quote") << "a, \"b,c\"" << "," << "\"" << "a|b,c";
    // Text after the closing quote is added to the cell up to the next delimiter, so nothing of
    // the input is lost.
    QTest::newRow("text after the closing quote") << "\"ab\"cd,e" << "," << "\"" << "abcd|e";
    // With no closing quote the cell runs to the end of the text, taking delimiters and line ends
    // with it.
    QTest::newRow("quote never closed") << "a,\"b,c\nd" << "," << "\"" << "a|b,c\nd";
    // A quote opens a quoted cell only at its start. Further in it is an ordinary character.
    QTest::newRow("quote inside a cell") << "O\"Hare,2" << "," << "\"" << "O\"Hare|2";
    QTest::newRow("semicolons") << "Fund;Price\nAcme;12,50" << ";" << "\"" << "Fund|Price/Acme|12,50";
    QTest::newRow("tabs") << "Fund\tPrice\n\"A\tB\"\t1" << "\t" << "\"" << "Fund|Price/A\tB|1";
    QTest::newRow("single quotes") << "'Acme, Inc.',5\n'It''s',6" << "," << "'" << "Acme, Inc.|5/It's|6";
}

void TestCsvReader::parsesCells()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QString, quote);
    QFETCH(QString, rows);
    // Only the first character of each column is used, so neither may be empty in a data row.
    QCOMPARE(Rows(Parse(text, delimiter.at(0), quote.at(0))), rows);
}

void TestCsvReader::rowsKeepTheirLines()
{
    const Table t = Parse(u"head\n\n\"a\nb\",1\nc\r\nd", QLatin1Char(','), QLatin1Char('"'));
    QCOMPARE(t.rows(), 4);
    QCOMPARE(t.line(0), 1);
    QCOMPARE(t.line(1), 3); // the empty line 2 is no row
    QCOMPARE(t.line(2), 5); // the quoted line end counts
    QCOMPARE(t.line(3), 6);
    QCOMPARE(t.maxCols(), 2);
    QVERIFY(!t.truncated());
}

void TestCsvReader::dialects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("quote");
    QTest::newRow("comma") << QByteArray("Date,Fund,Price\n1996-01-15,Acme,12.5\n") << "," << "\"";
    QTest::newRow("semicolon with decimal commas")
        << QByteArray("Date;Fund;Price\n15.01.1996;Acme;12,50\n16.01.1996;Acme;13,75\n") << ";" << "\"";
    // Each line has three commas but only two semicolons, so the most frequent character is the
    // wrong choice here. Cutting at the commas would give cells such as "5;2".
    QTest::newRow("semicolon without a header") << QByteArray("1,5;2,5;3,5\n4,5;5,5;6,5\n") << ";" << "\"";
    QTest::newRow("tab") << QByteArray("Date\tFund\tPrice\n1996-01-15\tAcme, Inc.\t12.5\n") << "\t" << "\"";
    // The semicolon is missing from the header, while the comma stands twice in each line.
    QTest::newRow("comma with a semicolon in a text")
        << QByteArray("Date,Fund,Note\n1996-01-15,Acme,a;b\n1996-01-16,Acme,c;d\n") << "," << "\"";
    // The second line has three commas, but only the one outside the quotes separates cells, as in
    // the header.
    QTest::newRow("quoted commas") << QByteArray("\"Fund\",\"Price\"\n\"Acme, Inc.\",\"1,234.50\"\n") << "," << "\"";
    QTest::newRow("single quotes") << QByteArray("'Fund','Price'\n'Acme, Inc.','12.5'\n") << "," << "'";
    // Below the first line, comma and semicolon occur once per line each, so counting cannot
    // decide. The sep line does.
    QTest::newRow("spreadsheet's sep line") << QByteArray("sep=;\nFund,Name;Price\nA,B;1\n") << ";" << "\"";
}

void TestCsvReader::dialects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, delimiter);
    QFETCH(QString, quote);
    const Dialect d = GuessDialect(bytes);
    QCOMPARE(QString(d.delimiter), delimiter);
    QCOMPARE(QString(d.quote), quote);
    if (bytes.startsWith("sep=")) {
        // DialectText has to leave the sep line out, or it would come back as the first row of
        // data.
        QVERIFY(d.sepLine);
        QCOMPARE(Rows(Parse(DialectText(bytes, d), d.delimiter, d.quote)), QString("Fund,Name|Price/A,B|1"));
    }
}

void TestCsvReader::amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DecimalMark>("mark");
    QTest::addColumn<QString>("raw"); // in 1/10000, or "none"
    const DecimalMark P = DecimalMark::Point, C = DecimalMark::Comma;
    QTest::newRow("whole") << "105" << P << "1050000";
    QTest::newRow("point") << "12.5" << P << "125000";
    QTest::newRow("no whole part") << ".5" << P << "5000";
    QTest::newRow("final point") << "12." << P << "120000";
    QTest::newRow("comma") << "12,5" << C << "125000";
    QTest::newRow("groups of commas") << "1,234,567.25" << P << "12345672500";
    QTest::newRow("groups of points") << "1.234.567,25" << C << "12345672500";
    QTest::newRow("groups of blanks") << "1 234,50" << C << "12345000";
    QTest::newRow("no-break blank") << QString::fromUtf8("1\u00a0234,50") << C << "12345000";
    QTest::newRow("apostrophes") << "1'234.50" << P << "12345000";
    QTest::newRow("minus") << "-575" << P << "-5750000";
    QTest::newRow("plus") << "+5" << P << "50000";
    // U+2212 is the typographic minus, a different character from the ASCII hyphen.
    QTest::newRow("minus sign") << QString::fromUtf8("\u22123.5") << P << "-35000";
    QTest::newRow("brackets") << "(12.50)" << P << "-125000";
    QTest::newRow("minus after") << "12.50-" << P << "-125000";
    QTest::newRow("dollar") << "$1,234.50" << P << "12345000";
    QTest::newRow("minus before the dollar") << "-$12" << P << "-120000";
    QTest::newRow("minus after the dollar") << "$-12" << P << "-120000";
    QTest::newRow("euro after") << QString::fromUtf8("12,50 €") << C << "125000";
    QTest::newRow("code after") << "1.234,50 EUR" << C << "12345000";
    QTest::newRow("code before") << "USD 10" << P << "100000";
    QTest::newRow("blanks around") << "  7 " << P << "70000";
    QTest::newRow("four decimals") << "1234.5678" << P << "12345678";
    QTest::newRow("fifth decimal rounds up") << "0.00006" << P << "1";
    // Halves of a unit go to the even neighbour: 0.00005 is 0.5 units and gives 0, 0.00015 is 1.5
    // units and gives 2. Any digit beyond the half, as in 0.000050001, rounds up.
    QTest::newRow("tie to even, down") << "0.00005" << P << "0";
    QTest::newRow("tie to even, up") << "0.00015" << P << "2";
    QTest::newRow("just above the tie") << "0.000050001" << P << "1";
    // This is the largest signed 64-bit count. One more 1/10000 has to give "none" and not wrap
    // round to a negative amount.
    QTest::newRow("largest") << "922337203685477.5807" << P << "9223372036854775807";
    QTest::newRow("too large") << "922337203685477.5808" << P << "none";
    QTest::newRow("far too large") << "99999999999999999999" << P << "none";
    // With a point as the mark, a comma can only group, and a group needs three digits. The text
    // is refused, not read as 123.
    QTest::newRow("comma when the mark is a point") << "1,23" << P << "none";
    QTest::newRow("point when the mark is a comma") << "1.23" << C << "none";
    // The first group may have at most three digits, and the later ones exactly three.
    QTest::newRow("first group too long") << "1234,567.5" << P << "none";
    QTest::newRow("group too short") << "1,23,456" << P << "none";
    QTest::newRow("groups after the mark") << "1.234,5" << P << "none";
    QTest::newRow("two marks") << "1.2.3" << P << "none";
    // One number must use the same group separator throughout.
    QTest::newRow("two kinds of groups") << "1,234 567" << P << "none";
    QTest::newRow("two signs") << "--5" << P << "none";
    QTest::newRow("sign and brackets") << "(-5)" << P << "none";
    QTest::newRow("letters") << "12abc" << P << "none";
    // An exponent is refused whole. Reading only the part before it would give 1.5 for 1500.
    QTest::newRow("exponent") << "1.5E+03" << P << "none";
    QTest::newRow("a word") << "n/a" << P << "none";
    QTest::newRow("only a sign") << "-" << P << "none";
    QTest::newRow("only a mark") << "." << P << "none";
    QTest::newRow("empty") << "" << P << "none";
    // Unicode classes these as decimal digits too, so a test with QChar::isDigit would let them
    // through. Only 0 to 9 count.
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << P << "none";
}

void TestCsvReader::amounts()
{
    QFETCH(QString, text);
    QFETCH(DecimalMark, mark);
    QFETCH(QString, raw);
    QCOMPARE(Amount(text, mark), raw);
}

void TestCsvReader::decimalMarkGuess_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("mark"); // point, comma or none
    QTest::newRow("points") << QStringList{"12.5", "3"} << "point";
    QTest::newRow("commas") << QStringList{"12,50", "3"} << "comma";
    QTest::newRow("both, comma last") << QStringList{"1.234,50"} << "comma";
    QTest::newRow("both, point last") << QStringList{"1,234.50"} << "point";
    // A separator that occurs twice can only group, so the decimal mark must be the other one.
    QTest::newRow("comma groups") << QStringList{"1,234,567"} << "point";
    QTest::newRow("point groups") << QStringList{"1.234.567"} << "comma";
    // One separator with exactly three digits after it may be a group or a fraction: "1.234" is
    // 1234 or a little over 1. Such cells give no vote.
    QTest::newRow("three decimals tell nothing") << QStringList{"1.234", "5,678"} << "none";
    // No grouped number starts with a lone zero, so this comma must be the decimal mark.
    QTest::newRow("zero point three decimals") << QStringList{"0,125"} << "comma";
    QTest::newRow("whole numbers") << QStringList{"12", "300"} << "none";
    // Counted, the name would vote for the point and leave a tie of one to one.
    QTest::newRow("words are not counted") << QStringList{"Acme 1.5 Fund", "2,5"} << "comma";
    // The signs and codes have to be looked past for these cells to count at all. The vote is then
    // one point against two commas.
    QTest::newRow("currency") << QStringList{"$1,234.50", QString::fromUtf8("€ 2,50"), "EUR 3,75"} << "comma";
    QTest::newRow("majority") << QStringList{"1.5", "2.5", "3,5"} << "point";
}

void TestCsvReader::decimalMarkGuess()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, mark);
    // The views do not own their text. They point into `cells`, which must outlive the guess.
    QList<QStringView> views;
    for (const QString& c : cells)
        views << c;
    const std::optional<DecimalMark> m = GuessDecimalMark(views);
    QCOMPARE(!m ? QString("none") : *m == DecimalMark::Point ? QString("point") : QString("comma"), mark);
}

void TestCsvReader::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<QDate>("date");
    const DateOrder Y = DateOrder::YearMonthDay, D = DateOrder::DayMonthYear, M = DateOrder::MonthDayYear;
    QTest::newRow("iso") << "1996-01-15" << Y << QDate(1996, 1, 15);
    // A year in front settles the order by itself, so the order passed in does not matter for ISO
    // dates.
    QTest::newRow("iso in any order") << "1996-01-15" << D << QDate(1996, 1, 15);
    QTest::newRow("iso with slashes") << "1996/1/5" << M << QDate(1996, 1, 5);
    QTest::newRow("iso with a time") << "1996-01-15T10:30:00Z" << Y << QDate(1996, 1, 15);
    QTest::newRow("iso with a blank and time") << "1996-01-15 10:30" << Y << QDate(1996, 1, 15);
    QTest::newRow("compact") << "19960115" << D << QDate(1996, 1, 15);
    QTest::newRow("day first") << "15/01/1996" << D << QDate(1996, 1, 15);
    QTest::newRow("day first dots") << "5.1.1996" << D << QDate(1996, 1, 5);
    QTest::newRow("day first dashes") << "05-01-1996" << D << QDate(1996, 1, 5);
    QTest::newRow("month first") << "01/15/1996" << M << QDate(1996, 1, 15);
    QTest::newRow("month first with time") << "1/15/1996 3:45 PM" << M << QDate(1996, 1, 15);
    QTest::newRow("two-digit year 96") << "15/01/96" << D << QDate(1996, 1, 15);
    // Two-digit years up to 49 fall in the 2000s and those from 50 in the 1900s.
    QTest::newRow("two-digit year 49") << "15/01/49" << D << QDate(2049, 1, 15);
    QTest::newRow("two-digit year 50") << "15/01/50" << D << QDate(1950, 1, 15);
    QTest::newRow("leap day") << "29/02/1996" << D << QDate(1996, 2, 29);
    QTest::newRow("no leap day") << "29/02/1997" << D << QDate();
    // Read day first, the month would be 13. The date is refused, and day and month are not
    // swapped to make it fit.
    QTest::newRow("month 13") << "01/13/1996" << D << QDate();
    QTest::newRow("day first in month order") << "15/01/1996" << M << QDate();
    QTest::newRow("mixed separators") << "15/01-1996" << D << QDate();
    QTest::newRow("three-digit year") << "15/01/996" << D << QDate();
    // Year order needs a four-digit year. The text is not tried in another order instead.
    QTest::newRow("short year in year order") << "15/01/96" << Y << QDate();
    QTest::newRow("year zero") << "0000-01-01" << Y << QDate();
    // Only a time may follow the date. Other text makes the whole cell no date.
    QTest::newRow("words after") << "1996-01-15 later" << Y << QDate();
    QTest::newRow("month name") << "15 Jan 1996" << D << QDate();
    QTest::newRow("empty") << "" << D << QDate();
}

void TestCsvReader::dates()
{
    QFETCH(QString, text);
    QFETCH(DateOrder, order);
    QFETCH(QDate, date);
    // A refused text gives a null QDate, which compares equal to the QDate() in the data rows.
    QCOMPARE(ReadDate(text, order), date);
}

void TestCsvReader::dateOrderGuess_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<bool>("ambiguous");
    const DateOrder Y = DateOrder::YearMonthDay, D = DateOrder::DayMonthYear, M = DateOrder::MonthDayYear;
    QTest::newRow("year first") << QStringList{"1996-01-15", "1996-02-03"} << Y << false;
    // 25 cannot be a month, so the second date settles the order for the first, which fits both
    // ways.
    QTest::newRow("a day above 12 first") << QStringList{"03/04/1996", "25/04/1996"} << D << false;
    QTest::newRow("a day above 12 second") << QStringList{"03/04/1996", "04/25/1996"} << M << false;
    QTest::newRow("every date both ways") << QStringList{"03/04/1996", "05/06/1996"} << D << true;
    // The first date can only be day first and the second only month first. The guess falls back
    // to day first and says so through the flag.
    QTest::newRow("the dates disagree") << QStringList{"25/04/1996", "04/25/1996"} << D << true;
    // With no date there is nothing to read two ways, so the fallback order is not flagged as
    // ambiguous.
    QTest::newRow("no date at all") << QStringList{"soon", ""} << D << false;
}

void TestCsvReader::dateOrderGuess()
{
    QFETCH(QStringList, cells);
    QFETCH(DateOrder, order);
    QFETCH(bool, ambiguous);
    QList<QStringView> views;
    for (const QString& c : cells)
        views << c;
    const DateOrderGuess g = GuessDateOrder(views);
    QCOMPARE(g.order, order);
    QCOMPARE(g.ambiguous, ambiguous);
}

// A file of many rows, one of thousands of cells, one long cell and one of
// random bytes are read within the limits, and quickly.
void TestCsvReader::hugeAndBinaryFilesStayBounded()
{
    QElapsedTimer clock;
    clock.start();
    QString manyRows;
    for (int i = 0; i < MaxRows + 10; ++i)
        manyRows += QStringLiteral("a\n");
    const Table rows = Parse(manyRows, QLatin1Char(','), QLatin1Char('"'));
    QCOMPARE(rows.rows(), MaxRows);
    QVERIFY(rows.truncated());

    // 100000 commas would make 100001 empty cells. The row is kept but ends at MaxColumns.
    const Table wide = Parse(QString(100000, QLatin1Char(',')), QLatin1Char(','), QLatin1Char('"'));
    QCOMPARE(wide.rows(), 1);
    QCOMPARE(wide.cols(0), MaxColumns);

    // Only the long cell is cut. The rest of it is skipped up to the comma, so "y" still lands in
    // the second column.
    const Table longCell = Parse(QString(1000000, QLatin1Char('x')) + QStringLiteral(",y"), QLatin1Char(','),
                                 QLatin1Char('"'));
    QCOMPARE(longCell.cell(0, 0).size(), MaxCellChars);
    QCOMPARE(longCell.text(0, 1), QString("y"));

    QByteArray noise(4 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator gen(7);
    for (char& b : noise)
        b = char(gen.bounded(256));
    // Whatever dialect is guessed for noise is accepted. Only the limits on rows, columns and cell
    // length are checked.
    const Dialect d = GuessDialect(noise);
    const Table t = Parse(DialectText(noise, d), d.delimiter, d.quote);
    QVERIFY(t.rows() <= MaxRows);
    for (int r = 0; r < t.rows(); ++r) {
        QVERIFY(t.cols(r) <= MaxColumns);
        for (int c = 0; c < t.cols(r); ++c)
            QVERIFY(t.cell(r, c).size() <= MaxCellChars);
    }
    // The five seconds cover the whole slot, including building the input and walking over the
    // cells.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

// Runs without a display. As the class is defined in a .cpp file, its moc output has to be
// included below.
QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
