#include "common/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include "common/DocumentFiles.h"

namespace {

const QString TempStart = QStringLiteral(".pelbrook-save.");

std::function<int(SaveStep)>& FaultHook()
{
    static std::function<int(SaveStep)> hook;
    return hook;
}

// The error a test makes `step` fail with, or 0.
int Fault(SaveStep step)
{
    const std::function<int(SaveStep)>& hook = FaultHook();
    return hook ? hook(step) : 0;
}

QString SystemReason(int err)
{
    return err != 0 ? QString::fromLocal8Bit(std::strerror(err))
                    : QCoreApplication::translate("SafeSave", "Unknown error");
}

QString Tag(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(8));
}

// This computer, and its current start: a temporary file of an earlier start
// is stale whatever process now has its number.
const QString& HostTag()
{
    static const QString tag = Tag(QSysInfo::machineHostName().toUtf8());
    return tag;
}

const QString& BootTag()
{
    static const QString tag = [] {
        QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return Tag(f.open(QIODevice::ReadOnly) ? f.read(64).trimmed() : QByteArray());
    }();
    return tag;
}

bool IsHex8(QStringView s)
{
    if (s.size() != 8)
        return false;
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// The longest name a folder entry may have there (255 bytes on the usual
// file systems).
long NameMax(const QString& folder)
{
    const long n = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return n > 0 ? n : 255;
}

// A path that cannot name a new or existing file: nothing to write to.
bool IsBadName(const QString& path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    if (info.fileName().isEmpty() || info.isDir())
        return true;
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return true;
    return QFile::encodeName(info.fileName()).size() > NameMax(folder.absoluteFilePath());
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

QByteArray FolderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.left(slash);
}

// A new file in `folder`, only this process's, under a temporary file's
// name (SaveTempPrefix and 6 letters).
int CreateIn(const QByteArray& folder, mode_t mode, QByteArray& temp)
{
    if (const int err = Fault(SaveStep::Create)) {
        errno = err;
        return -1;
    }
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray start = folder + '/' + QFile::encodeName(SaveTempPrefix(::getpid()));
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = start;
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
    if (const int err = Fault(SaveStep::Write)) {
        errno = err;
        return false;
    }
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

// Makes the folder's new entry durable: until then a power cut may leave
// the old name, or none. 0 or the error.
int SyncFolder(const QByteArray& folder)
{
    if (const int err = Fault(SaveStep::SyncFolder))
        return err;
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    // Some file systems cannot sync a folder at all; there is nothing more
    // a program can do there.
    if (err == EINVAL || err == ENOTSUP)
        err = 0;
    ::close(fd);
    return err;
}

} // namespace

void SetSaveFaultHook(std::function<int(SaveStep)> hook)
{
    FaultHook() = std::move(hook);
}

QString SaveTempPrefix(qint64 pid)
{
    return TempStart + HostTag() + QLatin1Char('.') + BootTag() + QLatin1Char('.') + QString::number(pid)
        + QLatin1Char('.');
}

std::optional<SaveTempOwner> SaveTempOwnerOf(const QString& name)
{
    if (!name.startsWith(TempStart))
        return std::nullopt;
    const QStringList parts = name.mid(TempStart.size()).split(QLatin1Char('.'));
    if (parts.size() != 4 || !IsHex8(parts[0]) || !IsHex8(parts[1]) || parts[3].size() != 6)
        return std::nullopt;
    bool ok = false;
    const qint64 pid = parts[2].toLongLong(&ok);
    if (!ok || pid <= 0 || parts[2].startsWith(QLatin1Char('+')))
        return std::nullopt;
    SaveTempOwner owner;
    owner.thisHost = parts[0] == HostTag();
    owner.thisBoot = owner.thisHost && parts[1] == BootTag();
    owner.pid = pid;
    return owner;
}

QString WhySaveRefuses(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return QString();
    const QString name = QFileInfo(path).fileName();
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("SafeSave", "%1 belongs to another user").arg(name);
    if (!(st.st_mode & S_IWUSR))
        return QCoreApplication::translate("SafeSave", "%1 is read-only").arg(name);
    return QString();
}

SaveResult SafeSave(const QString& path, const QByteArray& bytes)
{
    if (IsBadName(path))
        return {SaveResult::Outcome::BadName, QString()};
    if (const QString why = WhySaveRefuses(path); !why.isEmpty())
        return {SaveResult::Outcome::NotWritable, why};

    const QByteArray target = TargetOf(path);
    const QByteArray folder = FolderOf(target);
    // A save killed before its rename left its temporary file: the next
    // save there clears it away.
    RemoveStaleSaveTemps(QFile::decodeName(folder));

    // The new file keeps the mode of the one it replaces; a new one gets the
    // usual mode for new files.
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    QByteArray temp;
    errno = 0;
    const int fd = CreateIn(folder, replacing ? 0600 : 0666, temp);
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
    if (const int err = Fault(SaveStep::SyncFile))
        return fail(err);
    if (::fsync(fd) != 0)
        return fail(errno);
    {
        int err = ::close(fd) == 0 ? 0 : errno;
        if (!err)
            err = Fault(SaveStep::Close);
        if (err) {
            ::unlink(temp.constData());
            return SaveResult::Failed(SystemReason(err));
        }
    }
    {
        int err = Fault(SaveStep::Rename);
        if (!err && ::rename(temp.constData(), target.constData()) != 0)
            err = errno;
        if (err) {
            ::unlink(temp.constData());
            return SaveResult::Failed(SystemReason(err));
        }
    }
    // The file now holds the new bytes whatever follows.
    if (const int err = SyncFolder(folder))
        return {SaveResult::Outcome::NotSynced, SystemReason(err)};
    return {};
}

QString WriteFailedText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("SafeSave", "%1 could not be written: %2. The file on disk is unchanged.")
        .arg(QFileInfo(path).fileName(), reason);
}

QString SaveFailedText(const QString& path, const SaveResult& result)
{
    switch (result.outcome) {
    case SaveResult::Outcome::Saved:
    case SaveResult::Outcome::BadName:
        return QString();
    case SaveResult::Outcome::WriteFailed:
    case SaveResult::Outcome::NotWritable:
        return WriteFailedText(path, result.reason);
    case SaveResult::Outcome::NotSynced:
        return QCoreApplication::translate("SafeSave",
                                           "%1 was written, but the folder could not be synced: %2. The "
                                           "save may not survive a power cut.")
            .arg(QFileInfo(path).fileName(), result.reason);
    }
    return QString();
}
