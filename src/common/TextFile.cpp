#include "common/TextFile.h"

#include <QFile>
#include <QStringDecoder>

bool ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& out)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > maxBytes)
        return false;
    // The size only sets the first allocation: a file that grows while it is
    // read, or a device that reports no size, is still held to the limit.
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    char buf[16 * 1024];
    for (;;) {
        const qint64 n = file.read(buf, sizeof buf);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (bytes.size() + n > maxBytes)
            return false;
        bytes.append(buf, qsizetype(n));
    }
    out = bytes;
    return true;
}

QString DecodeText(const QByteArray& bytes)
{
    // Stateless: a character cut off at the end is an error too, not dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}
