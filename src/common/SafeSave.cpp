#include "common/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString SystemReason(int err)
{
    return err != 0 ? QString::fromLocal8Bit(std::strerror(err)) : QString();
}

QString ReasonOf(const QSaveFile& f, int err)
{
    QString r = SystemReason(err);
    if (r.isEmpty())
        r = f.errorString();
    if (r.isEmpty())
        r = QStringLiteral("Unknown error");
    return r;
}

// A path that cannot name a new or existing file: nothing to write to.
bool IsBadName(const QString& path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    // A name longer than a folder entry can hold (255 bytes on the usual
    // file systems), with room for the temporary file's suffix.
    constexpr qsizetype MaxNameBytes = 255 - 8;
    if (info.fileName().isEmpty() || info.isDir() || info.fileName().toUtf8().size() > MaxNameBytes)
        return true;
    const QFileInfo folder(info.absolutePath());
    return !folder.exists() || !folder.isDir();
}

} // namespace

SaveResult SafeSave(const QString& path, const QByteArray& bytes)
{
    if (IsBadName(path))
        return {SaveResult::Outcome::BadName, QString()};

    // The temporary file is removed when `f` goes without a commit: on every
    // early return below, the old file is all that is left.
    QSaveFile f(path);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int err = errno;
        if (err == ENAMETOOLONG || err == ENOENT || err == ENOTDIR || err == EISDIR || err == EINVAL)
            return {SaveResult::Outcome::BadName, QString()};
        return SaveResult::Failed(ReasonOf(f, err));
    }
    errno = 0;
    // The writes are buffered: a failing disk shows only at flush(), and
    // commit() alone does not report it.
    const qint64 written = f.write(bytes);
    const bool flushed = written == bytes.size() && f.flush();
    if (!flushed || f.error() != QFileDevice::NoError) {
        const int err = errno;
        f.cancelWriting();
        return SaveResult::Failed(ReasonOf(f, err));
    }
    if (::fsync(f.handle()) != 0) {
        const int err = errno;
        f.cancelWriting();
        return SaveResult::Failed(ReasonOf(f, err));
    }
    errno = 0;
    if (!f.commit())
        return SaveResult::Failed(ReasonOf(f, errno));
    return {};
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QFileInfo(path).fileName() + QStringLiteral(" could not be written: ") + reason
        + QStringLiteral(". The file on disk is unchanged.");
}
