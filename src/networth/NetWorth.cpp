#include "networth/NetWorth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <QFile>
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/TextFile.h"
#include "common/TextPrinter.h"

namespace NetWorth {

namespace {

const QString kAmountPattern = QStringLiteral("####,,###.00");
const QString kTypedPattern = QStringLiteral("###,,###.00");
const QString kTotalPattern = QStringLiteral("####,,##0.00");

// A statement file is a few kilobytes; a larger file is not one.
constexpr qint64 MaxRead = 4 * 1024 * 1024;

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

// The amount of a line as a number: an empty amount counts 0.
double AmountOf(const Mixed& v)
{
    if (IsNumber(v))
        return v.toDouble();
    if (IsEmpty(v))
        return 0;
    return ReadNumber(v.toString());
}

Mixed Empty()
{
    return Mixed();
}

// A line's amount in a pattern: as the amount it counts as in the totals,
// so the line and the total agree to the last cent; an amount too large for
// that is shown from the number itself.
QString AmountShown(double v, const QString& pattern)
{
    try {
        return Format(Currency::fromDouble(v), pattern);
    } catch (const CalcError&) {
        return Format(v, pattern);
    }
}

void At(TextPrinter& p, int column, const QString& text)
{
    p.printAt(column, text);
}

// ---- reading the file ----------------------------------------------------

struct Field {
    enum Kind { Nothing, Quoted, Bare } kind = Nothing;
    QString text;
};

// The fields of the file one by one: a comma or a line end ends a field,
// blanks before a field are skipped, a quoted field runs to its closing
// quote. The line structure itself is not required.
class FieldReader {
public:
    explicit FieldReader(QString text) : m_text(std::move(text)) {}

    bool next(Field& f)
    {
        const qsizetype n = m_text.size();
        while (m_pos < n && isBlank(m_text[m_pos]))
            ++m_pos;
        f = Field();
        if (m_pos >= n) {
            // "a," at the end of the data: the field after the comma is empty.
            if (!m_afterComma)
                return false;
            m_afterComma = false;
            return true;
        }
        if (m_text[m_pos] == QLatin1Char('"')) {
            f.kind = Field::Quoted;
            ++m_pos;
            const qsizetype start = m_pos;
            while (m_pos < n && m_text[m_pos] != QLatin1Char('"') && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            f.text = m_text.mid(start, m_pos - start);
            if (m_pos < n && m_text[m_pos] == QLatin1Char('"'))
                ++m_pos;
            while (m_pos < n && !isDelimiter(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < n && !isDelimiter(m_text[m_pos]))
                ++m_pos;
            QString t = m_text.mid(start, m_pos - start);
            while (!t.isEmpty() && isBlank(t.back()))
                t.chop(1);
            if (!t.isEmpty()) {
                f.kind = Field::Bare;
                f.text = t;
            }
        }
        skipDelimiter();
        return true;
    }

private:
    static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
    static bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
    static bool isDelimiter(QChar c) { return c == QLatin1Char(',') || isLineEnd(c); }

    void skipDelimiter()
    {
        const qsizetype n = m_text.size();
        m_afterComma = false;
        if (m_pos >= n)
            return;
        if (m_text[m_pos] == QLatin1Char(',')) {
            ++m_pos;
            m_afterComma = true;
        } else if (m_text[m_pos] == QLatin1Char('\r')) {
            ++m_pos;
            if (m_pos < n && m_text[m_pos] == QLatin1Char('\n'))
                ++m_pos;
        } else if (m_text[m_pos] == QLatin1Char('\n')) {
            ++m_pos;
        }
    }

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};

// A number in the file's syntax: optional sign, digits with at most one
// period (at least one digit), an optional exponent. Finite values only.
bool ParseNumber(const QString& t, double& out)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    int digits = 0;
    bool point = false;
    while (i < n) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            ++i;
        int expDigits = 0;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool ReadCount(FieldReader& r, int16_t& count)
{
    Field f;
    double v = 0;
    if (!r.next(f) || f.kind != Field::Bare || !ParseNumber(f.text, v))
        return false;
    if (v < 0 || v > MaxLines || v != std::floor(v))
        return false;
    count = int16_t(v);
    return true;
}

// A description: a quoted text, a bare number, or a bare word (kept as text).
bool ReadDescription(FieldReader& r, Mixed& out)
{
    Field f;
    if (!r.next(f))
        return false;
    double v = 0;
    switch (f.kind) {
    case Field::Nothing:
        out = Empty();
        break;
    case Field::Quoted:
        out = f.text;
        break;
    case Field::Bare:
        if (ParseNumber(f.text, v))
            out = v;
        else
            out = f.text;
        break;
    }
    return true;
}

// An amount: a bare number or nothing.
bool ReadAmount(FieldReader& r, Mixed& out)
{
    Field f;
    if (!r.next(f))
        return false;
    double v = 0;
    if (f.kind == Field::Nothing) {
        out = Empty();
        return true;
    }
    if (f.kind != Field::Bare || !ParseNumber(f.text, v))
        return false;
    out = v;
    return true;
}

// A field that holds nothing: an empty value or an empty quoted text.
bool IsEmptyField(const Field& f)
{
    return f.kind == Field::Nothing || (f.kind == Field::Quoted && f.text.isEmpty());
}

QByteArray FileField(const Mixed& v)
{
    if (!v.isValid() || v.isNull())
        return QByteArray();
    if (IsNumber(v))
        return AmountText(v.toDouble());
    // A text ends at a double quote or a line end when it is read back; a
    // description brought in by a file from elsewhere may hold one, and is
    // written readable: an apostrophe for the quote, a blank for a line end.
    QString t = v.toString();
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return '"' + t.toUtf8() + '"';
}

} // namespace

MixedTable2& Rows(List list)
{
    return list == List::Assets ? State().AssetRows : State().LiabRows;
}

int16_t& Count(List list)
{
    return list == List::Assets ? State().AssetCount : State().LiabCount;
}

void ResetStatement()
{
    SharedState& s = State();
    s.PrintTitles.allocate(3);
    s.PrintHeads.allocate(3);
    s.AssetRows.allocate(1, LastRow);
    s.LiabRows.allocate(1, LastRow);
}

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
    if (IsNumber(v))
        return QString::fromLatin1(AmountText(v.toDouble()));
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
        if (!IsEmpty(rows(0, i)))
            return i;
    return 0;
}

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
        work[l].allocate(1, LastRow);
        int n = 0;
        for (int i = 1; i <= MaxLines; ++i) {
            const Mixed& desc = rows(0, i);
            if (IsEmpty(desc))
                continue;
            ++n;
            work[l](0, n) = desc;
            work[l](1, n) = IsSubtotal(desc) ? Empty() : rows(1, i);
        }
        counts[l] = n;
    }
    // Totals and subtotals, as amounts. A subtotal covers the lines since the
    // previous subtotal line and never enters the total itself.
    Currency totals[2];
    try {
        for (int l = 0; l < 2; ++l) {
            Currency total, running;
            for (int j = 1; j <= counts[l]; ++j) {
                const Currency amount = Currency::fromDouble(AmountOf(work[l](1, j)));
                total += amount;
                running += amount;
                if (IsSubtotal(work[l](0, j))) {
                    work[l](1, j) = running.toDouble();
                    running = Currency();
                }
            }
            totals[l] = total;
        }
        res.totals.assets = totals[0];
        res.totals.liabilities = totals[1];
        res.totals.netWorth = totals[0] - totals[1];
    } catch (const CalcError&) {
        res.wrongEntry = true;
        res.totals = Totals();
        for (int l = 0; l < 2; ++l)
            for (int j = 1; j <= counts[l]; ++j)
                if (IsSubtotal(work[l](0, j)))
                    work[l](1, j) = Empty();
    }
    for (int l = 0; l < 2; ++l) {
        Rows(lists[l]) = work[l];
        Count(lists[l]) = int16_t(counts[l]);
    }
    return res;
}

QString Heading(List list)
{
    return list == List::Assets ? QStringLiteral(" Assets") : QStringLiteral(" Liabilities");
}

QVector<QStringList> GridTexts(List list, Currency total)
{
    const MixedTable2& rows = Rows(list);
    const int count = Count(list);
    QVector<QStringList> texts(GridRows - 1, QStringList{QString(), QString()});
    for (int k = 1; k <= count && k <= MaxLines; ++k) {
        const Mixed& amount = rows(1, k);
        // Zero amounts (the liability placeholder, an empty subtotal) stay
        // blank; a negative amount is shown, since it counts in the total.
        const bool shown = IsNumber(amount) && amount.toDouble() != 0;
        texts[k - 1] = QStringList{Text(rows(0, k)), shown ? AmountShown(amount.toDouble(), kAmountPattern) : QString()};
    }
    const int totalRow = count + 3;
    if (totalRow <= GridRows - 1)
        texts[totalRow - 1] = QStringList{
            list == List::Assets ? QStringLiteral("Total Assets") : QStringLiteral("Total Liabilities"),
            State().CurrSym + Format(total, kTotalPattern)};
    return texts;
}

QString NetWorthText(Currency netWorth)
{
    return State().CurrSym + Format(netWorth, kAmountPattern);
}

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
            buffer = cellText;
            if (!buffer.isEmpty())
                buffer.chop(1);
            rows(0, row) = buffer;
            res.cellText = buffer;
        } else {
            buffer.clear();
            rows(1, row) = Empty();
            res.cellText = QString();
        }
        res.action = KeyAction::Typed;
        return res;
    }
    if (key < 32 || key == 127)
        return res; // other control keys type nothing
    const QChar c(key);
    if (col == 1) {
        if (key != '.' && (key < '0' || key > '9')) {
            res.action = KeyAction::Refused;
            return res;
        }
        // At most two decimals; once they are there a second period is refused too.
        const QString next = buffer + c;
        const qsizetype point = next.indexOf(QLatin1Char('.'));
        if (point >= 0 && buffer.size() >= point + 1 + 2)
            return res;
        buffer = next;
        const double value = ReadNumber(buffer);
        rows(1, row) = value;
        res.cellText = AmountShown(value, kTypedPattern);
    } else {
        // A double quote ends a text in the statement file: a description
        // holding one could not be read back, so it cannot be typed.
        if (c == QLatin1Char('"')) {
            res.action = KeyAction::Refused;
            return res;
        }
        buffer += c;
        rows(0, row) = buffer;
        res.cellText = buffer;
    }
    res.action = KeyAction::Typed;
    return res;
}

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
    if (!(v > 0) || v >= 29)
        return false;
    const int a = RoundToInt16(v);
    if (a <= 0 || a >= 29)
        return false;
    // Lines typed below the last counted line (not calculated yet) move
    // down with the others instead of being overwritten.
    const int last = std::max<int>(Count(list), LastDescribedLine(list));
    if (last >= MaxLines)
        return false;
    MixedTable2& rows = Rows(list);
    for (int i = last + 1; i > a; --i) {
        rows(0, i) = rows(0, i - 1);
        rows(1, i) = rows(1, i - 1);
    }
    rows(0, a) = QStringLiteral("BlankLine");
    rows(1, a) = list == List::Assets ? Empty() : Mixed(0.0);
    Count(list) = int16_t(Count(list) + 1);
    return true;
}

QByteArray AmountText(double v)
{
    if (!std::isfinite(v) || v == 0)
        return QByteArrayLiteral("0");
    // The shortest decimal that reads back as the same double, never with an
    // exponent: 12345678901234.56 keeps its last digit.
    char buf[400];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc())
        return QByteArrayLiteral("0");
    return QByteArray(buf, qsizetype(r.ptr - buf));
}

QByteArray StatementFileBytes()
{
    const SharedState& s = State();
    QByteArray out;
    out += QByteArray::number(s.AssetCount) + ',' + QByteArray::number(s.LiabCount) + "\r\n";
    for (int k = 1; k <= LastRow; ++k) {
        out += FileField(s.AssetRows(0, k)) + ',' + FileField(s.AssetRows(1, k)) + ','
             + FileField(s.LiabRows(0, k)) + ',' + FileField(s.LiabRows(1, k)) + "\r\n";
    }
    return out;
}

SaveResult WriteStatementFile(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = StatementFileBytes();
    } catch (const CalcError&) {
        return SaveResult::Failed(QStringLiteral("an amount is too large"));
    }
    return SafeSave(path, bytes);
}

bool ParseStatementFile(const QByteArray& bytes)
{
    if (bytes.size() > MaxRead)
        return false;
    FieldReader r(DecodeText(bytes));
    int16_t assetCount = 0, liabCount = 0;
    if (!ReadCount(r, assetCount) || !ReadCount(r, liabCount))
        return false;
    MixedTable2 assets, liabs;
    assets.allocate(1, LastRow);
    liabs.allocate(1, LastRow);
    for (int k = 1; k <= LastRow; ++k) {
        if (!ReadDescription(r, assets(0, k)) || !ReadAmount(r, assets(1, k))
            || !ReadDescription(r, liabs(0, k)) || !ReadAmount(r, liabs(1, k)))
            return false;
    }
    // A list holds 30 lines: a file with anything in row 31 or after it is
    // not a statement this program wrote, and reading it would drop lines.
    for (int c = 0; c <= 1; ++c)
        if (!IsEmpty(assets(c, LastRow)) || !IsEmpty(liabs(c, LastRow)))
            return false;
    Field f;
    while (r.next(f))
        if (!IsEmptyField(f))
            return false;
    SharedState& s = State();
    s.AssetRows = assets;
    s.LiabRows = liabs;
    s.AssetCount = assetCount;
    s.LiabCount = liabCount;
    return true;
}

bool ReadStatementFile(const QString& path)
{
    QByteArray bytes;
    if (!ReadSmallFile(path, MaxRead, bytes))
        return false;
    return ParseStatementFile(bytes);
}

void WriteStatementReport(TextPrinter& p, const QString& header, const Totals& totals)
{
    const SharedState& s = State();
    SetupPrinter(p);
    const int m = std::min<int>(MaxLines, std::max(s.AssetCount, s.LiabCount));
    p.endLine();
    At(p, 2, header);
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 32, QStringLiteral("NET WORTH STATEMENT"));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("ASSETS"));
    At(p, 42, QStringLiteral("LIABILITIES"));
    p.endLine();
    At(p, 2, QStringLiteral("______"));
    At(p, 42, QStringLiteral("___________"));
    p.endLine();
    p.endLine();
    // A half of a line is printed only where its list has that line; an
    // empty amount prints nothing.
    auto half = [&p](const MixedTable2& rows, int k, int descColumn, int amountColumn) {
        At(p, descColumn, Text(rows(0, k)).left(25));
        const Mixed& amount = rows(1, k);
        if (!IsEmpty(amount))
            At(p, amountColumn, RightJustify(AmountShown(AmountOf(amount), kAmountPattern), 12));
    };
    for (int k = 1; k <= m; ++k) {
        if (k <= s.AssetCount)
            half(s.AssetRows, k, 2, 28);
        if (k <= s.LiabCount)
            half(s.LiabRows, k, 42, 68);
        p.endLine();
    }
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Total Assets"));
    At(p, 27, RightJustify(s.CurrSym + Format(totals.assets, kAmountPattern), 13));
    At(p, 42, QStringLiteral("Total Liabilities"));
    At(p, 67, RightJustify(s.CurrSym + Format(totals.liabilities, kAmountPattern), 13));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 30, QStringLiteral("Net Worth = ") + RightJustify(s.CurrSym + Format(totals.netWorth, kAmountPattern), 14));
    p.endLine();
    EndPrintout(p);
}

QString HelpText()
{
    QStringList paragraphs = {
        QStringLiteral(" Open a statement file from disk, or start a new one. There is a sample statement "
                       "in the package called NetSampl.KZW: open it and try out all the features."),
        QStringLiteral(" To start a new statement, click either sheet and choose a cell by clicking on it "
                       "or by moving to it with the arrow keys, then type."),
        QStringLiteral(" Category names go in the first column, their values in the second column."),
        QStringLiteral(" Delete an entry with the Backspace key."),
        QStringLiteral(" Enter the exact words Sub Total in first column at the end of each group where "
                       "you want it to appear."),
        QStringLiteral(" Empty rows are not allowed. To make a blank row, type a space in column one. "
                       "To remove a row, delete all of its entries and Calculate."),
        QStringLiteral(" Column two accepts only figures, and the period as the decimal separator."),
        QStringLiteral(" To insert a row, click the row where it is required, then click the Insert blank "
                       "line button under that sheet, type the row number shown in the dialog and click OK."),
        QStringLiteral(" You must Calculate after any changes, to reformat the spreadsheet and Totals."),
    };
    return paragraphs.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n\n\n\n\n") + HelpEnd(70);
}

} // namespace NetWorth
