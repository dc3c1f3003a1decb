// The statement file: 32 lines ended by CR LF, the two counts and then
// rows 1..31 of both lists, each a description and an amount.
#include "networth/NetWorth.h"

#include <charconv>
#include <cmath>
#include "common/DocumentFiles.h"
#include "common/NumberFormat.h"
#include "common/TextFile.h"
#include "networth/NetWorthParts.h"

namespace NetWorth {

namespace {

using namespace Parts;

// A statement file is a few kilobytes; a larger file is not one.
constexpr qint64 MaxRead = 4 * 1024 * 1024;

using Field = TextField;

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
    if (!r.next(f) || f.kind != Field::Kind::Bare || !ParseNumber(f.text, v))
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
    case Field::Kind::Nothing:
        out = Empty();
        break;
    case Field::Kind::Quoted:
        out = f.text;
        break;
    case Field::Kind::Bare:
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
    if (f.kind == Field::Kind::Nothing) {
        out = Empty();
        return true;
    }
    if (f.kind != Field::Kind::Bare || !ParseNumber(f.text, v))
        return false;
    out = v;
    return true;
}

// A field that holds nothing: an empty value or an empty quoted text.
bool IsEmptyField(const Field& f)
{
    return f.kind == Field::Kind::Nothing || (f.kind == Field::Kind::Quoted && f.text.isEmpty());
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
        out += FileField(s.AssetRows(Line::Description, k)) + ',' + FileField(s.AssetRows(Line::Amount, k)) + ','
            + FileField(s.LiabRows(Line::Description, k)) + ',' + FileField(s.LiabRows(Line::Amount, k)) + "\r\n";
    }
    return out;
}

SaveResult WriteStatementFile(const QString& path, QByteArray* written)
{
    QByteArray bytes;
    try {
        bytes = StatementFileBytes();
    } catch (const CalcError&) {
        return SaveResult::Failed(QStringLiteral("an amount is too large"));
    }
    if (written)
        *written = bytes;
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
    assets.allocate(Line::Amount, LastRow);
    liabs.allocate(Line::Amount, LastRow);
    for (int k = 1; k <= LastRow; ++k) {
        if (!ReadDescription(r, assets(Line::Description, k)) || !ReadAmount(r, assets(Line::Amount, k))
            || !ReadDescription(r, liabs(Line::Description, k)) || !ReadAmount(r, liabs(Line::Amount, k)))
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

bool ReadStatementFile(const QString& path, QByteArray* bytesRead)
{
    QByteArray bytes;
    if (!ReadSmallFile(path, MaxRead, bytes) || !ParseStatementFile(bytes))
        return false;
    if (bytesRead)
        *bytesRead = bytes;
    return true;
}

QString DescribeStatementBytes(const QByteArray& bytes)
{
    FieldReader r(DecodeText(bytes.left(256)));
    int16_t assets = 0, liabs = 0;
    if (!ReadCount(r, assets) || !ReadCount(r, liabs))
        return QString();
    const int lines = assets + liabs;
    return LineCountText(lines);
}

} // namespace NetWorth
