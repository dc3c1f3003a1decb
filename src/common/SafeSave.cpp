#include "common/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QString SystemReason(int err)
{
    return err != 0 ? QString::fromLocal8Bit(std::strerror(err)) : QStringLiteral("Unknown error");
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

// The file a save replaces: a link is followed, so that the link stays and
// the file it names gets the new bytes.
QByteArray TargetOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // A chain of links to an existing file ends at that file; a link to
        // nothing yet names the file to create.
        const QString target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        if (!target.isEmpty())
            return QFile::encodeName(target);
    }
    return QFile::encodeName(path);
}

// A new file beside `target`, only this process's: "<name>.<6 letters>".
int CreateBeside(const QByteArray& target, mode_t mode, QByteArray& temp)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = target + '.';
        for (int i = 0; i < 6; ++i)
            temp += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

SaveResult SafeSave(const QString& path, const QByteArray& bytes)
{
    if (IsBadName(path))
        return {SaveResult::Outcome::BadName, QString()};

    const QByteArray target = TargetOf(path);
    // The new file keeps the mode of the one it replaces; a new one gets the
    // usual mode for new files.
    struct stat old{};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    QByteArray temp;
    errno = 0;
    const int fd = CreateBeside(target, replacing ? 0600 : 0666, temp);
    if (fd < 0) {
        const int err = errno;
        if (err == ENAMETOOLONG || err == ENOENT || err == ENOTDIR || err == EISDIR || err == EINVAL)
            return {SaveResult::Outcome::BadName, QString()};
        return SaveResult::Failed(SystemReason(err));
    }
    // Every failure below removes the new file: the old one is all that is
    // left. The bytes are on the disk before the new file takes the old
    // one's name, so the name always holds a whole file, the old or the new.
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.constData());
        return SaveResult::Failed(SystemReason(err));
    };
    if (replacing && ::fchmod(fd, mode) != 0)
        return fail(errno);
    if (!WriteAll(fd, bytes))
        return fail(errno);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return SaveResult::Failed(SystemReason(err));
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return SaveResult::Failed(SystemReason(err));
    }
    return {};
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QFileInfo(path).fileName() + QStringLiteral(" could not be written: ") + reason
        + QStringLiteral(". The file on disk is unchanged.");
}
