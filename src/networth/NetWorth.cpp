// The statement in memory: its two lists, tidying and totalling them, the
// grid texts, typing into a cell and inserting a line, and the help text.
#include "networth/NetWorth.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "networth/NetWorthParts.h"

namespace NetWorth {

namespace Parts {

// True for the floating, 32-bit and 64-bit integer types listed here; a number held as text is not
// one. AmountOf, Text and GridTexts branch on this, so a numeric type left out of the list would
// be treated as text by the first two and shown blank by the grid.
bool IsNumber(const Mixed& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Nothing stored counts as 0, so lines without an amount and cleared subtotal lines can be added
// like the others. The empty test comes before ReadNumber, which therefore only gets a text with
// something in it.
double AmountOf(const Mixed& v)
{
    if (IsNumber(v))
        return v.toDouble();
    if (IsEmpty(v))
        return 0;
    return ReadNumber(v.toString());
}

// An amount too large for Currency makes the conversion throw CalcError; the double itself is then
// formatted, so a cell can still show what was typed. RecalcStatement is where such an amount gets
// reported.
QString AmountShown(double v, const QString& pattern)
{
    try {
        return Format(Currency::fromDouble(v), pattern);
    } catch (const CalcError&) {
        return Format(v, pattern);
    }
}

} // namespace Parts

using namespace Parts;

// Returns the shared table itself, not a copy: writing through the reference changes the statement
// at once. Columns come first in the index, so a cell is rows(column, line).
MixedTable2& Rows(List list)
{
    return list == List::Assets ? State().AssetRows : State().LiabRows;
}

int16_t& Count(List list)
{
    return list == List::Assets ? State().AssetCount : State().LiabCount;
}

// Must run before lines are read or typed, since the other functions index these tables directly.
// The bounds are the highest indexes, giving columns 0..1 and rows 0..31. The two counts are not
// touched here.
void ResetStatement()
{
    SharedState& s = State();
    s.PrintTitles.allocate(3);
    s.PrintHeads.allocate(3);
    s.AssetRows.allocate(Line::Amount, LastRow);
    s.LiabRows.allocate(Line::Amount, LastRow);
}

// The counts go to 0 together with the tables so that neither claims lines that no longer exist.
// ResetStatement has to allocate the tables again before further use.
void ReleaseStatement()
{
    SharedState& s = State();
    s.LiabRows.release();
    s.AssetRows.release();
    s.PrintHeads.release();
    s.PrintTitles.release();
    s.AssetCount = 0;
    s.LiabCount = 0;
}

bool IsEmpty(const Mixed& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

QString Text(const Mixed& v)
{
    if (IsEmpty(v))
        return QString();
    if (IsNumber(v)) {
        // The file's digits, with the decimal mark of the style in use.
        QString t = QString::fromLatin1(AmountText(v.toDouble()));
        // AmountText writes no grouping, so the only period it can contain is the decimal point
        // and replacing every period is correct.
        t.replace(QLatin1Char('.'), DecimalMark(CurrentNumberStyle()));
        return t;
    }
    return v.toString();
}

bool IsSubtotal(const Mixed& description)
{
    return description.typeId() == QMetaType::QString
        && description.toString().compare(QLatin1String("Sub Total"), Qt::CaseInsensitive) == 0;
}

int LastDescribedLine(List list)
{
    const MixedTable2& rows = Rows(list);
    for (int i = MaxLines; i >= 1; --i)
        if (!IsEmpty(rows(Line::Description, i)))
            return i;
    return 0;
}

// Works on copies of both lists and writes them back at the end, on success and on a wrong entry
// alike. Lines are first packed, then totalled, then stored with their new counts.
RecalcResult RecalcStatement()
{
    RecalcResult res;
    const List lists[] = {List::Assets, List::Liabilities};
    MixedTable2 work[2];
    int counts[2] = {0, 0};
    // The lines with a description, moved up in their order; the amount of a
    // subtotal line is not typed but worked out below.
    for (int l = 0; l < 2; ++l) {
        const MixedTable2& rows = Rows(lists[l]);
        work[l].allocate(Line::Amount, LastRow);
        int n = 0;
        for (int i = 1; i <= MaxLines; ++i) {
            const Mixed& desc = rows(Line::Description, i);
            // The description alone decides whether a line survives: an amount beside an empty
            // description is dropped. A single space is not empty, so such a line is kept as a
            // blank row.
            if (IsEmpty(desc))
                continue;
            ++n;
            work[l](Line::Description, n) = desc;
            // Emptying the old subtotal keeps it out of the sums below; otherwise a second
            // calculation would add the previous result to both the total and the running sum.
            work[l](Line::Amount, n) = IsSubtotal(desc) ? Empty() : rows(Line::Amount, i);
        }
        counts[l] = n;
    }
    // Totals and subtotals, as amounts. A subtotal covers the lines since the
    // previous subtotal line and never enters the total itself.
    Currency totals[2];
    try {
        for (int l = 0; l < 2; ++l) {
            Currency total, running;
            // For amounts 100, 50, Sub Total, 30, Sub Total, the subtotal lines add 0 themselves
            // and receive 150 and 30, while the total is 180. Two subtotal lines in a row give 0
            // for the second, because running restarts after each.
            for (int j = 1; j <= counts[l]; ++j) {
                const Currency amount = Currency::fromDouble(AmountOf(work[l](Line::Amount, j)));
                total += amount;
                running += amount;
                if (IsSubtotal(work[l](Line::Description, j))) {
                    work[l](Line::Amount, j) = running.toDouble();
                    running = Currency();
                }
            }
            totals[l] = total;
        }
        res.totals.assets = totals[0];
        res.totals.liabilities = totals[1];
        // The subtraction stays inside the try, so a net worth out of range is handled like an
        // amount that is too large.
        res.totals.netWorth = totals[0] - totals[1];
    } catch (const CalcError&) {
        res.wrongEntry = true;
        res.totals = Totals();
        // Subtotals worked out before the exception are erased too, so no list keeps a partial set
        // beside totals of 0.
        for (int l = 0; l < 2; ++l)
            for (int j = 1; j <= counts[l]; ++j)
                if (IsSubtotal(work[l](Line::Description, j)))
                    work[l](Line::Amount, j) = Empty();
    }
    // Replaces each whole table, which also clears the rows below the last packed line. The count
    // never exceeds 30, so the cast to int16_t loses nothing.
    for (int l = 0; l < 2; ++l) {
        Rows(lists[l]) = work[l];
        Count(lists[l]) = int16_t(counts[l]);
    }
    return res;
}

QString Heading(List list)
{
    return list == List::Assets ? QCoreApplication::translate("DispNet", " Assets")
                                : QCoreApplication::translate("DispNet", " Liabilities");
}

QVector<QStringList> GridTexts(List list, Currency total)
{
    const MixedTable2& rows = Rows(list);
    const int count = Count(list);
    // Every row starts with two empty texts, so callers can read both columns of any row. Entry k
    // - 1 belongs to grid row k; grid row 0 has no entry.
    QVector<QStringList> texts(GridRows - 1, QStringList{QString(), QString()});
    for (int k = 1; k <= count && k <= MaxLines; ++k) {
        const Mixed& amount = rows(Line::Amount, k);
        // Zero amounts (the liability placeholder, an empty subtotal) stay
        // blank; a negative amount is shown, since it counts in the total.
        const bool shown = IsNumber(amount) && amount.toDouble() != 0;
        texts[k - 1] = QStringList{Text(rows(Line::Description, k)),
                                   shown ? AmountShown(amount.toDouble(), AmountPattern) : QString()};
    }
    // Leaves two blank rows after the last line: 5 lines put the total in grid row 8, entry 7. A
    // full list of 30 puts it in row 33, still within the 34 rows returned.
    const int totalRow = count + 3;
    if (totalRow <= GridRows - 1)
        texts[totalRow - 1] = QStringList{list == List::Assets
                                              ? QCoreApplication::translate("DispNet", "Total Assets")
                                              : QCoreApplication::translate("DispNet", "Total Liabilities"),
                                          State().CurrSym + Format(total, TotalPattern)};
    return texts;
}

QString NetWorthText(Currency netWorth)
{
    return State().CurrSym + Format(netWorth, AmountPattern);
}

// Each accepted key is stored in the list immediately, so no separate commit step exists. The
// buffer holds the raw text typed, while the result's cellText is what the cell should show; for
// amounts the two can differ because of formatting.
KeyResult EditCell(List list, int row, int col, QString& buffer, int key, const QString& cellText)
{
    KeyResult res;
    if (row > MaxLines) {
        res.action = KeyAction::RowLimit;
        return res;
    }
    if (row < 0 || col < 0 || col > 1)
        return res;
    MixedTable2& rows = Rows(list);
    if (key == 13) {
        res.action = KeyAction::MoveDown;
        return res;
    }
    if (key == 8) {
        if (col == 0) {
            // Backspace starts from the shown text, not from the buffer, so an existing
            // description can be shortened. With "abc" shown and an empty buffer, typing x gives
            // "x", but Backspace and then x gives "abx".
            buffer = cellText;
            if (!buffer.isEmpty())
                buffer.chop(1);
            rows(Line::Description, row) = buffer;
            res.cellText = buffer;
        } else {
            // In the amount column Backspace removes the whole amount, not its last digit, and the
            // next digit starts a new number.
            buffer.clear();
            rows(Line::Amount, row) = Empty();
            res.cellText = QString();
        }
        res.action = KeyAction::Typed;
        return res;
    }
    if (key < 32 || key == 127)
        return res; // other control keys type nothing
    const QChar c(key);
    if (col == 1) {
        // Digits and the decimal mark of the style in use (the period in
        // the English style, the comma in the others).
        const QChar mark = DecimalMark(CurrentNumberStyle());
        if (c != mark && (key < '0' || key > '9')) {
            res.action = KeyAction::Refused;
            return res;
        }
        // At most two decimals; once they are there a second mark is refused too.
        const QString next = buffer + c;
        // With a period as the mark, "12.3" plus 4 passes because its size 4 is below 2 + 3;
        // "12.34" plus 5 does not, as its size is 5. The key is then ignored without a beep, and
        // the buffer is unchanged because it is assigned only after this test.
        const qsizetype point = next.indexOf(mark);
        if (point >= 0 && buffer.size() >= point + 1 + 2)
            return res;
        buffer = next;
        const double value = ReadTypedNumber(buffer);
        rows(Line::Amount, row) = value;
        res.cellText = AmountShown(value, TypedPattern);
    } else {
        // A double quote ends a text in the statement file: a description
        // holding one could not be read back, so it cannot be typed.
        if (c == QLatin1Char('"')) {
            res.action = KeyAction::Refused;
            return res;
        }
        buffer += c;
        rows(Line::Description, row) = buffer;
        res.cellText = buffer;
    }
    res.action = KeyAction::Typed;
    return res;
}

// Empties the buffer along with the stored value, so the next key starts a new text instead of
// extending the deleted one. The result's cellText stays empty, which is what the cell must then
// show.
KeyResult ClearCell(List list, int row, int col, QString& buffer)
{
    KeyResult res;
    if (row > MaxLines) {
        res.action = KeyAction::RowLimit;
        return res;
    }
    if (row < 0 || col < 0 || col > 1)
        return res;
    Rows(list)(col, row) = Empty();
    buffer.clear();
    res.action = KeyAction::Typed;
    return res;
}

bool InsertBlankLine(List list, const QString& answer)
{
    const double v = ReadNumber(answer);
    // Written as !(v > 0) so that a value that is not a number is refused as well. The upper bound
    // also keeps v small before it is rounded to 16 bits.
    if (!(v > 0) || v >= 29)
        return false;
    const int a = RoundToInt16(v);
    // Tested again after rounding, since a value just above 0 or just under 29 passes the first
    // test but can round to 0 or 29.
    if (a <= 0 || a >= 29)
        return false;
    // Lines typed below the last counted line (not calculated yet) move
    // down with the others instead of being overwritten.
    const int last = std::max<int>(Count(list), LastDescribedLine(list));
    if (last >= MaxLines)
        return false;
    MixedTable2& rows = Rows(list);
    for (int i = last + 1; i > a; --i) {
        rows(Line::Description, i) = rows(Line::Description, i - 1);
        rows(Line::Amount, i) = rows(Line::Amount, i - 1);
    }
    rows(Line::Description, a) = QStringLiteral("BlankLine");
    // Either value counts as 0 in the totals and leaves the amount cell blank.
    rows(Line::Amount, a) = list == List::Assets ? Empty() : Mixed(0.0);
    Count(list) = int16_t(Count(list) + 1);
    return true;
}

QString HelpText()
{
    // Built on each call, so the sentence about the decimal separator follows the number style in
    // use, the same mark EditCell accepts.
    QStringList paragraphs = {
        QCoreApplication::translate("DispNet",
                                    " Open a statement file from disk, or start a new one. There is a sample statement "
                                    "in the package called NetSampl.KZW: open it and try out all the features."),
        QCoreApplication::translate("DispNet",
                                    " To start a new statement, click either sheet and choose a cell by clicking on it "
                                    "or by moving to it with the arrow keys, then type."),
        QCoreApplication::translate("DispNet",
                                    " Category names go in the first column, their values in the second column."),
        QCoreApplication::translate("DispNet", " Delete an entry with the Backspace key."),
        QCoreApplication::translate("DispNet",
                                    " Enter the exact words Sub Total in first column at the end of each group where "
                                    "you want it to appear."),
        QCoreApplication::translate("DispNet",
                                    " Empty rows are not allowed. To make a blank row, type a space in column one. "
                                    "To remove a row, delete all of its entries and Calculate."),
        DecimalMark(CurrentNumberStyle()) == QLatin1Char('.')
            ? QCoreApplication::translate("DispNet",
                                          " Column two accepts only figures, and the period as the decimal separator.")
            : QCoreApplication::translate("DispNet",
                                          " Column two accepts only figures, and the comma as the decimal separator."),
        QCoreApplication::translate(
            "DispNet",
            " To insert a row, click the row where it is required, then click the Insert blank "
            "line button under that sheet, type the row number shown in the dialog and click OK."),
        QCoreApplication::translate("DispNet",
                                    " You must Calculate after any changes, to reformat the spreadsheet and Totals."),
    };
    return paragraphs.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n\n\n\n\n") + HelpEnd(70);
}

} // namespace NetWorth
