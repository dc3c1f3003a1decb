#pragma once
// The fund book held in the shared tables while the investment manager is
// open: up to 30 funds (NameTable rows 1..RowCount: name, " n") and their
// transaction records (ValTable rows 1..RecCount: fund, price, shares,
// commission, cash dividend, book value; RecTags: code, date), the fund book
// file (.kzs) and the two sorts. QtCore only.
#include <QByteArray>
#include <QDate>
#include <QString>
#include "common/Currency.h"
#include "common/SafeSave.h"

namespace Book {
constexpr int MaxFunds = 30;
constexpr int AllRecordsRow = 31;
constexpr int MaxFileRecords = 1002; // rows of ValTable and RecTags
constexpr int MaxEntryRecords = 1000;
inline const QString AllRecordsName = QStringLiteral("All Records");
} // namespace Book

// The number as decimal text with one leading blank (" 3").
QString NumberWithBlank(int x);

// Tables of the book created empty, row 31 set to "All Records", "31",
// ChartSource FundBook. The counters, FileTitle and FileDirty are kept.
void CreateBookTables();
// After a load failure: empty tables and an empty book without a name.
void ResetFundBook();
// Leaving the manager: counters, name and flag cleared, tables released.
void EraseFundBook();

// Reads the book in `path` into the tables and sets FileTitle to its bare
// name. False for any failure (the tables are then as they were; the caller
// runs ResetFundBook). The counts in the file are never trusted: a book that
// does not fit the tables, whose records name no fund, whose texts hold a
// stray quotation mark or whose dates do not read as dates is refused.
// `bytesRead`, when given, gets the file's bytes as read.
bool ReadFundBook(const QString& path, QByteArray* bytesRead = nullptr);
// The same from the file's bytes (UTF-8, or Latin-1 where they are not
// UTF-8); FileTitle is not changed.
bool ParseFundBook(const QByteArray& bytes);
// The book as the file holds it, lines ending CR LF. False (and `out`
// untouched) when a record's date does not read as a date.
bool FormatFundBook(QByteArray& out);
// Writes the book to `path` (replacing it only once the whole book is on
// the disk) and sets FileTitle to its bare name. On a failure the file that
// was there is unchanged and the result says why.
// `written`, when given, gets the bytes the save wrote (or tried to).
SaveResult WriteFundBook(const QString& path, QByteArray* written = nullptr);
// What a fund book file holds, for a list of its copies: "12 records" (from
// its header line), or empty when it does not start as a book.
QString DescribeFundBookBytes(const QByteArray& bytes);

// Display name of record row CurIdx's code into TransName ("Bought  ",
// "Sold    ", "Fee Cash", "Unit Fee", "Cash Div.", "Div. Shares"); a record
// that fits none leaves TransName as it was.
void SetTransName();

// The book summary line of the fund menu.
QString BookInfoText();

// The fund number of record row r (its ValTable column 0 as a whole number).
int RecordFund(int r);
// The fund number written in NameTable column 1 of row n.
int FundNumberOf(int n);
// A record's date as a date value: a stored date, or a text read in the
// user's short date order; an invalid date when it does not read.
QDate RecordDate(int r);

// Whether the entered values meet the code's rule (B, S, D, C, F, U).
bool MeetsCodeRule(const QString& code, Currency price, Currency shares, Currency comm, Currency div);
// Stores a record in row `row`: shares negated for S and U, the book value
// by code. Throws CalcError (nothing stored) when the book value overflows.
void StoreRecord(int row, int fund, const QString& code, const QDate& date, Currency price, Currency shares,
                 Currency comm, Currency div);

// Funds 1..RowCount in name order (character codes, capitals first); the
// records follow their fund's name. Funds of the same name keep their order.
// `markedRow` (0 = none) is a fund being deleted: it goes last whatever its name.
void SortFunds(int markedRow = 0);

struct RecordSortResult {
    bool ok = true;    // false: a date did not read; the rows are unchanged
    int markedRow = 0; // where the marked record now stands
};
// Records 1..RecCount in date order; records of the same date keep their
// order. `markedRow` (0 = none) is a record being deleted: it goes last
// whatever its date, which is not read.
RecordSortResult SortRecords(int markedRow = 0);
// Removes record row r, moving the later rows up (RecCount - 1).
void RemoveRecordRow(int r);
