#pragma once
// Fund records and current prices from CSV files of other programs, and
// the book's records as a CSV file: which column holds what (guessed from
// the header words, correctable), how each line becomes a record as record
// entry would store it, the preview of what an import adds and skips and
// why, the import itself within the book's limits, and the export that the
// import reads back unchanged. QtCore only.
#include <array>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/CsvReader.h"
#include "common/Currency.h"

namespace Import {

// What a column may hold.
enum Field : int { Date = 0, Fund, Type, Shares, Price, Commission, Amount, FieldCount };
// "Date", "Fund", ...
QString FieldName(Field f);

// What is read from the file: records (every field) or current prices
// (fund and price).
enum class Kind { Records, Prices };
// The fields a kind reads, in the order the dialog shows them.
QVector<Field> FieldsOf(Kind k);

// The transaction codes in the order the words are kept and shown.
inline constexpr std::array<char, 6> Codes = {'B', 'S', 'D', 'C', 'F', 'U'};

// The words of a type column that stand for each code, compared without
// regard to letter case, blanks or a final full stop.
struct TypeWords {
    std::array<QStringList, 6> words;
};
// bought/buy/purchase, sold/sell, reinvested dividend/dividend shares,
// dividend/cash dividend, fee/charge, unit fee/management fee, the names the
// record lists show ("Div. Shares") and the code letters themselves.
TypeWords DefaultTypeWords();
// The code ("B") a type cell stands for, or an empty text.
QString CodeForWord(const TypeWords& w, QStringView word);
// A word as it is compared: lower case, blanks simplified, no final "." or ":".
QString NormalWord(QStringView word);
// The words of one code as the dialog shows them ("buy, purchase") and back.
QString WordsText(const QStringList& words);
QStringList WordsFromText(const QString& text);
// The first word given for two codes, as "<word>" in a message; empty when
// every word stands for one code.
QString WordOfTwoCodes(const TypeWords& w);

struct Settings {
    Csv::Dialect dialect;
    Csv::DecimalMark decimal = Csv::DecimalMark::Point;
    Csv::DateOrder dateOrder = Csv::DateOrder::YearMonthDay;
    // The guess could not tell day first from month first: the user is asked.
    bool dateOrderAmbiguous = false;
    // The row of the table holding the column names, or -1 for none; rows
    // above it are not read.
    int headerRow = -1;
    // The column of each field, or -1.
    std::array<int, FieldCount> column{-1, -1, -1, -1, -1, -1, -1};
    TypeWords words = DefaultTypeWords();
};

// The file's rows in the settings' dialect.
Csv::Table ReadTable(const QByteArray& bytes, const Csv::Dialect& d);
// Everything guessed for a file: the dialect, then GuessLayout.
Settings GuessSettings(const QByteArray& bytes, Kind kind);
// From the rows (after the dialect was chosen or changed): the header row,
// the columns, the decimal mark and the date order.
void GuessLayout(const Csv::Table& t, Kind kind, Settings& s);
// From the header row given: the columns, the decimal mark and the date
// order (the dialog's header row changed).
void GuessColumns(const Csv::Table& t, Kind kind, Settings& s);
// The name of column c: the header row's text, else "Column <c + 1>".
QString ColumnName(const Csv::Table& t, const Settings& s, int c);
// The first data row.
int FirstDataRow(const Settings& s);

// ----------------------------------------------------------------- records

// A line of the file that became a record.
struct NewRecord {
    int line = 0;
    QString fund;
    QString code;
    QDate date;
    // As typed into record entry: the shares positive, the unused amounts 0.
    Currency price, shares, commission, dividend;
};

struct Skipped {
    int line = 0;
    QString reason;
};

struct FundAdds {
    QString name;
    int records = 0;
    bool created = false;
};

struct Preview {
    QVector<NewRecord> records;
    // Each fund the records go to, in the order of its first record.
    QVector<FundAdds> funds;
    QStringList created;
    // Every line not read as a record, in file order.
    QVector<Skipped> skipped;
    int bookFunds = 0;
    int bookRecords = 0;
    // Not empty when the import would pass the book's limits: the message
    // giving the numbers. Nothing is then imported.
    QString refusal;
    // The file held more rows than are read.
    bool truncated = false;

    int fundsAfter() const { return bookFunds + int(created.size()); }
    int recordsAfter() const { return bookRecords + int(records.size()); }
};

// What importing the file's rows into the book in memory would do. A line
// is skipped when its date or a number it needs does not read, its type is
// unknown, its fund has no name, its values break the record rules of its
// code, it sells more shares than its fund holds on its date (the book's
// records and the file's counted in date order, what comes in on a day
// before what goes out), or it is the same record as one already in the
// book (each record of the book answers for one line).
Preview MakePreview(const Csv::Table& t, const Settings& s);

// The lines the preview dialog shows.
QStringList PreviewLines(const Preview& p);

// Adds the previewed records to the book: new funds after the others, the
// records after the others in file order, stored as record entry stores
// them; the book is then marked changed. False (nothing added) when the
// preview was refused or the book no longer holds what it was made against.
bool ApplyImport(const Preview& p);

// "Added 15 records to 4 funds (4 new)."
QString ImportDoneText(const Preview& p);

// ----------------------------------------------------------------- prices

struct PriceLine {
    int line = 0;
    int fund = 0; // 1..RowCount
    QString name;
    Currency price;
};

struct PricePreview {
    QVector<PriceLine> prices;
    // Names of no fund in the book, with their lines: listed, never guessed.
    QVector<Skipped> unmatched;
    QVector<Skipped> skipped;
    // Funds of the book the file gives no price for.
    QStringList withoutPrice;
};

// The current price of each fund named in the file (the name as the book
// holds it; a later line for a fund replaces an earlier one).
PricePreview MakePricePreview(const Csv::Table& t, const Settings& s);
QStringList PricePreviewLines(const PricePreview& p);
// The prices into FundTotals column 2.
void ApplyPrices(const PricePreview& p);

// ----------------------------------------------------------------- export

// The book's records as CSV: a header line "Date,Fund,Type,Shares,Price,
// Commission,Cash Dividend,Book Value", then one line per record in book
// order: the date year first, the fund's name in quotes, the name the lists
// show for the code, the amounts as stored (shares negative when they went
// out) with a point for decimals. UTF-8, lines ending CR LF. Imported into
// an empty book, with the guesses unchanged, it gives the same records.
QByteArray RecordsCsv();

} // namespace Import
