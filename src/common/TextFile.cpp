#include "common/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QScopeGuard>
#include <QStringDecoder>

bool ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& out, OverLimit over)
{
    if (path.isEmpty() || maxBytes < 0)
        return false;
    // Without O_NONBLOCK, opening a FIFO waits until something opens it for
    // writing, possibly for ever; with it the open returns at once, and the
    // kind of file is known before anything is read. On a regular file the
    // flag changes nothing: its reads never wait.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (st.st_size > maxBytes && over == OverLimit::Fails)
        return false;
    // The size only sets the first allocation: a file that grows while it is
    // read is still held to the limit.
    QByteArray bytes;
    bytes.reserve(qsizetype(qMin<qint64>(st.st_size, maxBytes)));
    char buf[16 * 1024];
    for (;;) {
        const qint64 room = maxBytes - bytes.size();
        // One byte more than the room tells a file over the limit from one
        // that ends exactly at it.
        const size_t want = room < qint64(sizeof buf) ? size_t(room) + 1 : sizeof buf;
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        if (n > room) {
            if (over == OverLimit::Fails)
                return false;
            bytes.append(buf, qsizetype(room));
            break;
        }
        bytes.append(buf, qsizetype(n));
    }
    out = bytes;
    return true;
}

QString DecodeText(const QByteArray& bytes)
{
    // Stateless: a character cut off at the end is an error too, not dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs as its result becomes a QString, so hasError() has to be asked after this
    // line. One bad byte switches the whole file to Latin-1, not just that character.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool IsDelimiter(QChar c)
{
    return c == QLatin1Char(',') || IsLineEnd(c);
}

} // namespace

FieldReader::FieldReader(QString text, Rules rules) : m_text(std::move(text)), m_rules(rules) {}

bool FieldReader::next(TextField& f)
{
    return m_rules == Rules::Strict ? nextStrict(f) : nextLenient(f);
}

bool FieldReader::nextStrict(TextField& f)
{
    const qsizetype n = m_text.size();
    // Line ends go the same way as blanks here, so empty lines yield no field, while two commas in
    // a row still yield an empty one.
    while (m_pos < n && (IsBlank(m_text.at(m_pos)) || IsLineEnd(m_text.at(m_pos))))
        ++m_pos;
    if (m_pos >= n)
        return false;
    f = TextField();
    if (m_text.at(m_pos) == QLatin1Char('"')) {
        // The search runs across line ends, so a quoted text may span lines; without a closing
        // quote the rest of the data cannot be trusted as fields.
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        if (close < 0)
            return false;
        f.kind = TextField::Kind::Quoted;
        f.text = m_text.mid(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        while (m_pos < n && IsBlank(m_text.at(m_pos)))
            ++m_pos;
        if (m_pos < n && !IsDelimiter(m_text.at(m_pos)))
            return false;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && !IsDelimiter(m_text.at(m_pos))) {
            if (m_text.at(m_pos) == QLatin1Char('"'))
                return false;
            ++m_pos;
        }
        f.text = m_text.mid(start, m_pos - start).trimmed();
        // Empty only when the field began at a comma; the kind then stays Nothing.
        if (!f.text.isEmpty())
            f.kind = TextField::Kind::Bare;
    }
    if (m_pos < n && m_text.at(m_pos) == QLatin1Char(','))
        ++m_pos;
    // A line end is taken by the blank skipping of the next field.
    return true;
}

bool FieldReader::nextLenient(TextField& f)
{
    const qsizetype n = m_text.size();
    while (m_pos < n && IsBlank(m_text.at(m_pos)))
        ++m_pos;
    f = TextField();
    if (m_pos >= n) {
        // "a," at the end of the data: the field after the comma is empty.
        if (!m_afterComma)
            return false;
        // Cleared so that the empty field after a last comma is delivered once and the next call
        // reports the end.
        m_afterComma = false;
        return true;
    }
    if (m_text.at(m_pos) == QLatin1Char('"')) {
        f.kind = TextField::Kind::Quoted;
        ++m_pos;
        const qsizetype start = m_pos;
        // Stopping at the line end confines a missing closing quote to its own line.
        while (m_pos < n && m_text.at(m_pos) != QLatin1Char('"') && !IsLineEnd(m_text.at(m_pos)))
            ++m_pos;
        f.text = m_text.mid(start, m_pos - start);
        if (m_pos < n && m_text.at(m_pos) == QLatin1Char('"'))
            ++m_pos;
        // Drops what follows the closing quote: "a"x,b gives a, then b.
        while (m_pos < n && !IsDelimiter(m_text.at(m_pos)))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && !IsDelimiter(m_text.at(m_pos)))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && IsBlank(m_text.at(end - 1)))
            --end;
        if (end > start) {
            f.kind = TextField::Kind::Bare;
            f.text = m_text.mid(start, end - start);
        }
    }
    skipDelimiter();
    return true;
}

// Steps over exactly one delimiter, taking CR LF as a single one; counted as two, it would add an
// empty field after every line. The text a,CR LF,b without the second comma gives a, an empty
// field and b.
void FieldReader::skipDelimiter()
{
    const qsizetype n = m_text.size();
    m_afterComma = false;
    if (m_pos >= n)
        return;
    if (m_text.at(m_pos) == QLatin1Char(',')) {
        ++m_pos;
        m_afterComma = true;
    } else if (m_text.at(m_pos) == QLatin1Char('\r')) {
        ++m_pos;
        if (m_pos < n && m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (m_text.at(m_pos) == QLatin1Char('\n')) {
        ++m_pos;
    }
}
