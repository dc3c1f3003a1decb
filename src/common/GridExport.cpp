/*
 * Turns a grid's cells into text and hands that text to the clipboard or to a CSV file. An event
 * filter on the grid turns menu requests and Ctrl+C into calls of CopyGridTable and ExportGridCsv.
 * Whole-table output of both kinds starts from GridExportRows, so both leave out the same empty
 * rows; only a copy of selected cells reads the grid directly. For CSV each text then passes
 * through CsvField and PlainNumber, and the number style must be the same there as for the
 * delimiter.
 */
#include "common/GridExport.h"

#include <algorithm>
#include <set>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTableView>
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SafeSave.h"
#include "common/SharedState.h"

namespace {

// The hook lives in a function-local static, so it exists from the first call on, whichever caller
// comes first. While it is empty, ChooseCsvPath shows the real dialog.
std::function<QString(const QString&)>& CsvHook()
{
    static std::function<QString(const QString&)> hook;
    return hook;
}

// A heading has its inner runs of blanks and line breaks reduced to one blank, while a data cell
// loses only its outer blanks: "Total   paid" stays as it is in a data cell and becomes "Total
// paid" in a heading.
QString CellText(const Grid& grid, int row, int col, bool heading)
{
    const QString t = grid.text(row, col);
    return heading ? t.simplified() : t.trimmed();
}

// Expects texts already trimmed by CellText, so a cell of blanks counts as empty. A row without
// columns counts as empty too.
bool RowIsEmpty(const QStringList& row)
{
    return std::all_of(row.begin(), row.end(), [](const QString& t) { return t.isEmpty(); });
}

// Only numbers go out unquoted, which works because PlainNumber yields just digits, a minus and
// the decimal mark, and CsvDelimiter never equals that mark. A heading such as 2020 is quoted as
// text. With a quote inside, 5" pipe becomes "5"" pipe".
QString CsvField(const QString& text, bool heading, const QString& currSym, NumberStyle style)
{
    if (text.isEmpty())
        return text;
    if (!heading) {
        const QString number = PlainNumber(text, currSym, style);
        if (!number.isEmpty())
            return number;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Without a window the caption is empty, so the translated fallback "Table" names the file.
QString ProposedCsvName(const QWidget* window)
{
    return FileNameFromCaption(window ? window->windowTitle() : QString(),
                               QCoreApplication::translate("GridExport", "Table"))
        + QStringLiteral(".csv");
}

QString ChooseCsvPath(QWidget* parent, const QString& proposed)
{
    // A set hook replaces the dialog altogether, and its answer is returned unchecked; an empty
    // one means Cancel, as it does below.
    if (CsvHook())
        return CsvHook()(proposed);
    QFileDialog dlg(parent, QCoreApplication::translate("GridExport", "Export CSV"));
    dlg.setObjectName(QStringLiteral("CsvFile"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(QCoreApplication::translate("GridExport", "CSV files (*.csv)"));
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, or none at all; the home folder
    // then takes its place.
    if (docs.isEmpty() || !QDir(docs).exists())
        docs = QDir::homePath();
    dlg.setDirectory(docs);
    dlg.selectFile(proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

// The context menu and Ctrl+C of one grid.
class GridExportFilter : public QObject {
public:
    // The grid is the filter's parent and deletes it, so m_grid stays valid for as long as the
    // filter receives events.
    explicit GridExportFilter(Grid* grid) : QObject(grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::ContextMenu) {
            auto* c = static_cast<QContextMenuEvent*>(e);
            // A request from the keyboard carries no useful mouse position, so the place is worked
            // out from the current cell.
            showMenu(c->reason() == QContextMenuEvent::Keyboard ? byCurrentCell() : c->globalPos());
            return true;
        }
        if (obj == m_grid && e->type() == QEvent::KeyPress) {
            // The keyboard's way to the menu: the Menu key, or Shift+F10
            // (which the window system does not turn into a menu request).
            auto* k = static_cast<QKeyEvent*>(e);
            // The keypad flag says only where a key sits; it is masked out so that the exact
            // comparisons below still hold.
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if ((k->key() == Qt::Key_Menu && mods == Qt::NoModifier)
                || (k->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
                // A held key opens the menu once. Its repeats are still swallowed by the return
                // below, so the grid does not see them.
                if (!k->isAutoRepeat())
                    showMenu(byCurrentCell());
                return true;
            }
        }
        if (obj == m_grid && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->matches(QKeySequence::Copy)) {
                // The override is taken so that no shortcut of the window
                // takes Ctrl+C from the grid.
                if (e->type() == QEvent::KeyPress)
                    CopyGridTable(*m_grid, false);
                e->accept();
                return true;
            }
        }
        return false;
    }

private:
    // Where a menu asked for from the keyboard opens: at the current cell
    // where it is in view, else at the top of the rows.
    QPoint byCurrentCell() const
    {
        QWidget* vp = m_grid->viewport();
        QRect cell = m_grid->visualRect(m_grid->currentIndex());
        // A cell partly scrolled out is cut to its visible part, so the menu opens over something
        // on screen. With no current cell, or one wholly out of view, the rectangle is invalid and
        // the fallback point is used.
        cell = cell.intersected(vp->rect());
        const QPoint at = cell.isValid() ? cell.center() : QPoint(vp->width() / 4, 0);
        return vp->mapToGlobal(at);
    }

    void showMenu(const QPoint& globalPos)
    {
        // One menu at a time: a request arriving while it is open (the
        // window system's for the Menu key beside the key itself) is dropped.
        if (m_menuOpen)
            return;
        // The menu runs its own event loop, so events reach this filter while exec waits. The flag
        // stays set until the function returns, which covers the chosen action as well, including
        // the file dialog of an export.
        const QScopedValueRollback<bool> open(m_menuOpen, true);
        QMenu menu(m_grid);
        menu.setObjectName(QStringLiteral("GridMenu"));
        QAction* copy = menu.addAction(QCoreApplication::translate("GridExport", "Copy Table"));
        copy->setObjectName(QStringLiteral("CopyTable"));
        QAction* csv = menu.addAction(QCoreApplication::translate("GridExport", "Export CSV..."));
        csv->setObjectName(QStringLiteral("ExportCsv"));
        // A menu closed without a choice gives null, which matches neither action.
        QAction* chosen = menu.exec(globalPos);
        if (chosen == copy)
            CopyGridTable(*m_grid, true);
        else if (chosen == csv)
            ExportGridCsv(*m_grid);
    }

    Grid* m_grid;
    bool m_menuOpen = false;
};

} // namespace

// Every character outside the short list becomes "_", dots included: "Loan: A/B" gives "Loan_
// A_B". The fallback is for blank captions only, since "***" still gives "___", and it is returned
// without this replacement.
QString FileNameFromCaption(const QString& caption, const QString& fallback)
{
    QString base;
    for (const QChar c : caption.simplified())
        base += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(')
                 || c == QLatin1Char(')'))
            ? c
            : QLatin1Char('_');
    base = base.trimmed();
    return base.isEmpty() ? fallback : base;
}

// Row 0 is kept even when all its cells are empty, because GridCsv takes the first returned row
// for the heading. A grid without rows gives an empty list.
QVector<QStringList> GridExportRows(const Grid& grid)
{
    QVector<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.cols(); ++c)
            row << CellText(grid, r, c, r == 0);
        if (r == 0 || !RowIsEmpty(row))
            rows.append(row);
    }
    return rows;
}

QString PlainNumber(const QString& shown, const QString& currSym)
{
    return PlainNumber(shown, currSym, CurrentNumberStyle());
}

// The pattern takes the text apart and the result is put together from the parts. With "$", a
// comma for groups and a point for decimals, "-$12,345.6%" gives lead "-", whole "12,345" and
// decimals "6", hence "-12345.6". The percent sign is dropped without dividing by 100. "1,23" is
// refused, as a group needs three digits.
QString PlainNumber(const QString& shown, const QString& currSym, NumberStyle style)
{
    // Escaping matters because "$" and "." have meanings of their own in a pattern. Without a
    // symbol the pattern gets "(?!)", which never matches, so the optional symbol is simply
    // absent.
    const QString sym = currSym.trimmed().isEmpty() ? QString() : QRegularExpression::escape(currSym.trimmed());
    const QString group = QRegularExpression::escape(QString(GroupMark(style)));
    const QString decimal = QRegularExpression::escape(QString(DecimalMark(style)));
    // sign, symbol, sign (a negative amount shows its minus after the
    // symbol), whole part with or without groups of three, decimals, percent
    const QRegularExpression re(
        QStringLiteral("^(-?)\\s*(?:%1)?\\s*(-?)(\\d{1,3}(?:%2\\d{3})+|\\d*)(?:%3(\\d*))?\\s*%?$")
            .arg(sym.isEmpty() ? QStringLiteral("(?!)") : sym, group, decimal));
    const QRegularExpressionMatch m = re.match(shown.trimmed());
    if (!m.hasMatch())
        return QString();
    const QString lead = m.captured(1), inner = m.captured(2);
    QString whole = m.captured(3);
    const QString decimals = m.captured(4);
    // Every part of the pattern is optional, so an empty text, "-", "$" or "%" matches as well;
    // without a digit it is no number.
    if (whole.isEmpty() && decimals.isEmpty())
        return QString();
    // A minus may stand before or after the symbol but not in both places: "-$-5" is refused.
    if (!lead.isEmpty() && !inner.isEmpty())
        return QString();
    whole.remove(GroupMark(style));
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    QString out = (lead.isEmpty() && inner.isEmpty() ? QString() : QStringLiteral("-")) + whole;
    // Decimals keep the digits shown, so "2.50" stays "2.50", while a bare mark at the end is
    // dropped and "5." gives "5".
    if (!decimals.isEmpty())
        out += DecimalMark(style) + decimals;
    return out;
}

// The delimiter has to differ from the decimal mark because CsvField leaves numbers unquoted: with
// a comma for both, 1,5 would read as two fields.
QChar CsvDelimiter(NumberStyle style)
{
    return DecimalMark(style) == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray GridCsv(const Grid& grid, const QString& currSym)
{
    return GridCsv(grid, currSym, CurrentNumberStyle());
}

// One style serves both the delimiter and the fields. The last line is ended like the others, and
// a grid without rows gives no bytes.
QByteArray GridCsv(const Grid& grid, const QString& currSym, NumberStyle style)
{
    QByteArray out;
    const QChar delimiter = CsvDelimiter(style);
    const QVector<QStringList> rows = GridExportRows(grid);
    for (int r = 0; r < rows.size(); ++r) {
        QStringList fields;
        for (const QString& t : rows[r])
            fields << CsvField(t, r == 0, currSym, style);
        out += fields.join(delimiter).toUtf8();
        out += "\r\n";
    }
    return out;
}

QString GridCopyText(const Grid& grid, bool wholeTable)
{
    // The one current cell a screen sets (Calculate makes the first data
    // cell current on some screens) is no selection of the user's.
    if (!wholeTable && !grid.selectedByUser()) {
        // Only a lone 1 by 1 range is replaced by the whole table; a larger selection is respected
        // even when the user did not make it. A single cell the user clicked is copied with its
        // column's heading.
        const QList<QTableWidgetSelectionRange> ranges = grid.selectedRanges();
        if (ranges.size() == 1 && ranges[0].rowCount() == 1 && ranges[0].columnCount() == 1)
            wholeTable = true;
    }
    // Sets put rows and columns in grid order and keep each once, even if ranges overlap.
    std::set<int> rows, cols;
    if (!wholeTable) {
        for (const QTableWidgetSelectionRange& range : grid.selectedRanges()) {
            // Row 0 is skipped because the heading line is written in any case; a selection of
            // heading cells alone gives just that line.
            for (int r = range.topRow(); r <= range.bottomRow(); ++r)
                if (r > 0)
                    rows.insert(r);
            for (int c = range.leftColumn(); c <= range.rightColumn(); ++c)
                cols.insert(c);
        }
    }
    if (wholeTable || cols.empty()) {
        QStringList lines;
        for (const QStringList& row : GridExportRows(grid))
            lines << row.join(QLatin1Char('\t'));
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    QStringList lines;
    QStringList heading;
    for (int c : cols)
        heading << CellText(grid, 0, c, true);
    lines << heading.join(QLatin1Char('\t'));
    // Unlike the whole-table path, selected rows that are empty are kept, so the copied block has
    // the shape of the selection.
    for (int r : rows) {
        QStringList line;
        for (int c : cols)
            line << CellText(grid, r, c, false);
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CopyGridTable(const Grid& grid, bool wholeTable)
{
    QApplication::clipboard()->setText(GridCopyText(grid, wholeTable));
}

// The error text is touched only on failure. A refused name may come without a reason, and a
// general sentence then fills in so that the user is told something.
bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error)
{
    const SaveResult r = SafeSave(path, data);
    if (!r && error)
        *error = r.outcome == SaveResult::Outcome::BadName && r.reason.isEmpty()
            ? QCoreApplication::translate("GridExport", "No file can be made at that name.")
            : r.reason;
    return r.saved();
}

bool ExportGridCsv(Grid& grid)
{
    QWidget* window = grid.window();
    const QString path = ChooseCsvPath(window, ProposedCsvName(window));
    // Cancel ends quietly; the result is false both here and after a failed write, but only the
    // latter shows a message.
    if (path.isEmpty())
        return false;
    QString why;
    if (!WriteFileSafely(path, GridCsv(grid, State().CurrSym), &why)) {
        // Both texts go into one arg call, so a "%2" inside the path is not mistaken for the place
        // of the reason.
        ShowMessage(window,
                    QCoreApplication::translate("GridExport", "The table could not be saved as\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(path), why),
                    QCoreApplication::translate("GridExport", "Saving Error"), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    return true;
}

void AttachGridExport(Grid* grid)
{
    // A block of cells can be selected (with the mouse or Shift and the
    // arrow keys) for Ctrl+C.
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    auto* filter = new GridExportFilter(grid);
    grid->installEventFilter(filter);
    // Mouse requests arrive at the viewports rather than at the grid itself, and the heading view
    // has a viewport of its own; the filter on the grid is the one that sees keys.
    grid->viewport()->installEventFilter(filter);
    if (QTableView* head = grid->headingView())
        head->viewport()->installEventFilter(filter);
}

// Passing an empty function brings the dialog back.
void SetCsvFileDialogHook(std::function<QString(const QString&)> hook)
{
    CsvHook() = std::move(hook);
}
