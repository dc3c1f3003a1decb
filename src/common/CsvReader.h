#pragma once
// Reading comma-separated files that other programs write (banks, brokers,
// spreadsheets): the bytes' encoding, the field delimiter and the quote, the
// rows and their cells, and the numbers and dates in the forms those
// programs write them. The file may be anything, a binary or a huge one:
// every limit is fixed here, so reading costs bounded memory and time, and
// nothing in it is trusted. QtCore only.
#include <optional>
#include <vector>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include "common/Currency.h"

namespace Csv {

// A larger file is refused before it is read.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// Rows past this many are not read (Table::truncated says so).
constexpr int MaxRows = 100000;
// Cells past this many in a row are dropped.
constexpr int MaxColumns = 64;
// A cell keeps at most this many characters.
constexpr int MaxCellChars = 4096;

enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE };
// "UTF-8", "Latin-1", "UTF-16 LE", "UTF-16 BE".
QString EncodingName(Encoding e);

// UTF-16 when the bytes start with its byte-order mark; UTF-8 when they
// start with its mark or are all valid UTF-8; Latin-1 otherwise.
Encoding GuessEncoding(const QByteArray& bytes);
// The bytes as text, a byte-order mark left out. UTF-8 shows a byte that
// does not belong as U+FFFD; Latin-1 takes the bytes 80..9F as Windows
// writes them (the euro sign, curly quotes), since no text file means the
// control characters there.
QString Decode(const QByteArray& bytes, Encoding e);

// The rows of a file. Cells are kept packed in one text, so a file of
// many tiny cells costs a few bytes a cell.
class Table {
public:
    int rows() const { return int(m_rowFirst.size()); }
    int cols(int row) const;
    // The widest row's number of cells.
    int maxCols() const { return m_maxCols; }
    // The cell's text as written (quotes taken off, doubled quotes single);
    // empty beyond the row's cells.
    QStringView cell(int row, int col) const;
    QString text(int row, int col) const { return cell(row, col).toString(); }
    // The file line the row starts on (from 1).
    int line(int row) const;
    // Whether the file held more rows than MaxRows.
    bool truncated() const { return m_truncated; }
    // Whether every cell of the row is blank.
    bool blankRow(int row) const;

private:
    friend Table Parse(QStringView text, QChar delimiter, QChar quote);
    QString m_chars;
    std::vector<qint32> m_cellEnd;  // end of each cell in m_chars
    std::vector<qint32> m_rowFirst; // first cell of each row
    std::vector<qint32> m_lines;
    int m_maxCols = 0;
    bool m_truncated = false;
};

// The rows of `text`. A row ends at a line end (CR LF, LF or CR) outside
// quotes; an empty line is no row. A cell that starts with the quote
// (blanks before it allowed) runs to its closing quote, delimiters and line
// ends included, a doubled quote standing for one; what follows the closing
// quote up to the delimiter is kept too. A quote that never closes runs to
// the end of the text.
Table Parse(QStringView text, QChar delimiter, QChar quote);

struct Dialect {
    Encoding encoding = Encoding::Utf8;
    QChar delimiter = QLatin1Char(',');
    QChar quote = QLatin1Char('"');
    // The file's first line said which delimiter it uses ("sep=;", as a
    // spreadsheet writes it); that line is no row of the table.
    bool sepLine = false;
};

// Comma, semicolon or tab, and double or single quote, guessed from the
// first lines: the delimiter that splits the most lines into the same
// number of cells (two or more), and among equals the one whose cells read
// as numbers and dates most often.
Dialect GuessDialect(const QByteArray& bytes);
// The file's bytes as text in that dialect's encoding, without a "sep="
// line when the dialect has one.
QString DialectText(const QByteArray& bytes, const Dialect& d);

// ---------------------------------------------------------------- numbers

enum class DecimalMark { Point, Comma };

// An empty cell, or one that holds only a dash (as spreadsheets show zero):
// no amount given.
bool IsEmptyAmount(QStringView text);

// An amount as programs write them: "1234.5", "1,234.50", "-12", "(12.50)"
// and "12.50-" (negative), "$ 1,234.50", "1.234,50 EUR", "1 234,50"; blanks
// around and between the parts. Groups of thousands (",", "." opposite the
// decimal mark, a blank, a no-break space or an apostrophe) must be whole:
// "1,23" is no amount when the mark is a point. Rounded to four decimals,
// ties to even. Nothing when the text is no amount or too large for one.
std::optional<Currency> ReadAmount(QStringView text, DecimalMark mark);

// The decimal mark the numbers in `cells` are written with: a cell with
// both marks ends with its decimal mark; "12,50" or "0,5" has a decimal
// comma; "1,234,567" groups with commas. Nothing when no cell tells.
std::optional<DecimalMark> GuessDecimalMark(const QList<QStringView>& cells);

// ------------------------------------------------------------------ dates

enum class DateOrder { YearMonthDay, DayMonthYear, MonthDayYear };

// A date: a year of four digits first ("1996-01-15", "1996/1/15",
// "19960115") in any order; otherwise day, month and year ("15/01/1996",
// "15.1.96", "15-01-1996") or month, day and year, as `order` says, with
// "/", "-" or "." between. A two-digit year is 1950..2049. A time after the
// date ("T10:30:00Z", " 10:30 PM") is allowed and ignored. An invalid date
// when the text is none.
QDate ReadDate(QStringView text, DateOrder order);

struct DateOrderGuess {
    DateOrder order = DateOrder::DayMonthYear;
    // Every date read both ways (or the ways disagree): the user must say.
    bool ambiguous = false;
};
// The order of the dates in `cells`: year first when all are written so;
// day first when some can be read only day first ("25/12/1996"), month first
// when some only month first, ambiguous when none (or both) tell.
DateOrderGuess GuessDateOrder(const QList<QStringView>& cells);

} // namespace Csv
