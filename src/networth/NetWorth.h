#pragma once
// The net worth statement: two lists (assets, liabilities) of at most 30
// lines of a description and an amount, kept in AssetRows / LiabRows
// (columns 0..1 by rows 0..31; line k is row k). This is the logic behind
// the DispNet screen: tidying and totalling, the grid texts, typing into a
// cell, inserting a line (NetWorth.cpp), the statement file (NetWorthFile.cpp)
// and the printout (NetWorthReport.cpp). QtCore only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/SafeSave.h"
#include "common/SharedState.h"

class TextPrinter;

namespace NetWorth {

constexpr int MaxLines = 30; // lines 1..30
constexpr int LastRow = 31;  // rows 0..31 are allocated; rows 0 and 31 hold no line
constexpr int GridRows = 35; // rows of each grid after a calculation

enum class List { Assets, Liabilities };

// The columns of a list's rows (AssetRows / LiabRows): a line's description
// and its amount.
namespace Line {
enum : int { Description = 0, Amount = 1 };
}

MixedTable2& Rows(List list);
int16_t& Count(List list);

// Allocates both lists and PrintTitles / PrintHeads afresh (all empty).
void ResetStatement();
// Releases them and zeroes the counts.
void ReleaseStatement();

// An empty value: nothing stored, or an empty text.
bool IsEmpty(const Mixed& v);
// A value as the grid shows a description: a text unchanged, a number as
// plain decimal text (the style's decimal mark, no grouping), nothing as an
// empty text.
QString Text(const Mixed& v);
// A description that is "Sub Total" in any letter case (nothing else).
bool IsSubtotal(const Mixed& description);
// The highest line (1..30) with a description, 0 when there is none.
int LastDescribedLine(List list);

struct Totals {
    Currency assets;
    Currency liabilities;
    Currency netWorth;
};

struct RecalcResult {
    Totals totals;
    // An amount or a sum too large for an amount: the lists are tidied, but
    // the subtotals stay empty and the three totals are 0.
    bool wrongEntry = false;
};

// Tidies both lists (lines without a description removed, the rest moved up
// in order), works out the "Sub Total" lines, counts the lines into
// AssetCount / LiabCount and totals each list; the net worth is assets minus
// liabilities.
RecalcResult RecalcStatement();

// The texts of grid rows 1..GridRows-1 for a list after a calculation: its
// lines, then its total line two rows below the last line.
QVector<QStringList> GridTexts(List list, Currency total);
QString Heading(List list);
// The shown net worth: CurrSym + "####,,###.00".
QString NetWorthText(Currency netWorth);

// Typing into a cell of a list's grid: (row, col) the cell being edited,
// `buffer` the text typed into it so far, `key` the character code, `cellText`
// what the cell shows now.
enum class KeyAction {
    RowLimit, // "30 Row limit.": nothing typed, nothing stored
    MoveDown, // Enter: move one row down
    Refused,  // the key is discarded with a beep
    Ignored,  // the key is discarded silently
    Typed,    // the cell shows `cellText`; the line was changed
};
struct KeyResult {
    KeyAction action = KeyAction::Ignored;
    QString cellText;
};
KeyResult EditCell(List list, int row, int col, QString& buffer, int key, const QString& cellText);
// The Delete key: the description or the amount of the line becomes empty.
KeyResult ClearCell(List list, int row, int col, QString& buffer);

// Inserts the "BlankLine" placeholder at the line given by `answer` (the
// insert dialog's text). Nothing changes for an answer of 0 (or empty) or of
// 29 and more, or when the list is full. True when a line was inserted.
bool InsertBlankLine(List list, const QString& answer);

// The statement file: 32 lines ended by CR LF, the counts and then rows
// 1..31 of both lists.
QByteArray StatementFileBytes();
// Writes through a temporary file: a failed save leaves an earlier file
// whole, and the result says why it failed.
// `written`, when given, gets the bytes the save wrote (or tried to).
SaveResult WriteStatementFile(const QString& path, QByteArray* written = nullptr);
// Reads a statement file into both lists and the counts. On any failure
// (no such file, fewer fields than needed, a count that is not a whole
// number of 0..30, an amount that is not a number, anything in row 31 or
// after it) nothing in memory is touched and false is returned.
// `bytesRead`, when given, gets the file's bytes as read.
bool ReadStatementFile(const QString& path, QByteArray* bytesRead = nullptr);
// What a statement file holds, for a list of its copies: "5 lines" (the
// assets and liabilities its count line gives), or empty when it does not
// start as a statement.
QString DescribeStatementBytes(const QByteArray& bytes);
// The same from the file's bytes.
bool ParseStatementFile(const QByteArray& bytes);
// An amount as the file writes it: "." as the decimal point, no grouping,
// no exponent, no trailing zeros, as many digits as it takes to read back
// the same value (150, 120.5, -58, 0, 12345678901234.56).
QByteArray AmountText(double v);

// The printout: both lists side by side, their totals and the net worth.
// `header` is printed at its top (empty for none).
void WriteStatementReport(TextPrinter& printer, const QString& header, const Totals& totals);

QString HelpText();

} // namespace NetWorth
