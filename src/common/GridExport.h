#pragma once
// Results leave a grid as text: the clipboard (tab-separated, for pasting
// into a spreadsheet or a letter) and CSV files. Every grid offers both in
// its context menu ("Copy Table", "Export CSV...", from the mouse or the
// keyboard), and Ctrl+C copies the selected cells, or the whole table when
// the user has selected nothing.
#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/NumberFormat.h"

class Grid;
class QWidget;

// The rows a grid exports: the heading row first, then every body row that
// holds at least one text (the empty rows that space a table out are left
// out). Texts are trimmed; runs of blanks inside a heading (which lay it out
// in two lines on the screen) become one blank.
QVector<QStringList> GridExportRows(const Grid& grid);

// A shown amount, rate or count as a plain number, as a spreadsheet set to
// the same style reads it: no currency symbol, no thousands marks, no
// percent sign, the style's decimal mark and a leading zero (".00" is
// "0.00", "$-1,234.50" is "-1234.50"; "$-1.234,50" is "-1234,50" in the
// "1.234,56" style). Empty when the text is not a number shown in one of the
// program's patterns in that style. Without a style: the one in use.
QString PlainNumber(const QString& shown, const QString& currSym);
QString PlainNumber(const QString& shown, const QString& currSym, NumberStyle style);

// The CSV delimiter of a style: a semicolon where the decimal mark is a
// comma, a comma otherwise.
QChar CsvDelimiter(NumberStyle style);

// The whole table as CSV (RFC 4180): the rows of GridExportRows, numbers as
// PlainNumber gives them, every other non-empty text in double quotes (a
// quote inside doubled), fields separated by the style's CsvDelimiter, lines
// ended by CR LF, UTF-8 without a byte order mark. Without a style: the one
// in use.
QByteArray GridCsv(const Grid& grid, const QString& currSym);
QByteArray GridCsv(const Grid& grid, const QString& currSym, NumberStyle style);

// Tab-separated text with the heading row: of the selected cells (the
// columns of the selection, the rows of the selection), or of the whole
// table when nothing is selected, or only the one cell a screen made
// current (not the user). Lines end with LF.
QString GridCopyText(const Grid& grid, bool wholeTable);

// Puts the table text on the clipboard.
void CopyGridTable(const Grid& grid, bool wholeTable);

// Asks for a file name (proposing the window's caption) and writes the CSV
// there. A failed write leaves any earlier file whole and tells why.
// Returns true when a file was written.
bool ExportGridCsv(Grid& grid);

// Gives the grid its context menu (the right button, the Menu key or
// Shift+F10) and Ctrl+C.
void AttachGridExport(Grid* grid);

// Writes `data` to `path` with SafeSave: a temporary file that replaces the old one
// only once everything has reached the disk. On failure the old file stays
// as it was and `error` (when given) holds the system's reason.
bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error = nullptr);

// A file name made of a caption: characters file systems refuse become "_";
// `fallback` when nothing is left.
QString FileNameFromCaption(const QString& caption, const QString& fallback);

// Tests answer the CSV file chooser: the hook gets the proposed file name
// and returns the chosen path, or an empty text for Cancel.
void SetCsvFileDialogHook(std::function<QString(const QString& proposed)> hook);
