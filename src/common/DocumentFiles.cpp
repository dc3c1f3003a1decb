#include "common/DocumentFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QSysInfo>
#include "common/PersonalSettings.h"
#include "common/SafeSave.h"

namespace {

// A folder entry holds at most this many bytes on the usual file systems.
constexpr qsizetype NameMaxBytes = 255;

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// 16 hex digits that stand for `text` in a shortened name.
QString ShortHash(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(Encoded(text), QCryptographicHash::Sha256).toHex().left(16));
}

// The first at most `bytes` bytes of `text`, cut between two characters.
QString FirstBytes(const QString& text, qsizetype bytes)
{
    QByteArray b = Encoded(text);
    if (b.size() <= bytes)
        return text;
    qsizetype n = std::max<qsizetype>(bytes, 0);
    // A UTF-8 continuation byte is 10xxxxxx: the cut goes before its lead.
    while (n > 0 && (uchar(b[n]) & 0xC0) == 0x80)
        --n;
    return QFile::decodeName(b.left(n));
}

// `name` kept as "<first bytes>~<hash of name>" in `bytes` bytes at most.
QString Shortened(const QString& name, qsizetype bytes)
{
    return FirstBytes(name, bytes - 17) + QLatin1Char('~') + ShortHash(name);
}

// The file a name stands for: a link followed to the file itself; a file
// not there yet by its absolute, cleaned path.
QString FileItself(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.exists() ? info.canonicalFilePath() : QString();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

QString FolderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

// Whether this process may create files in `folder` (for root: whether the
// file system may be written at all).
bool FolderWritable(const QString& folder)
{
    return ::faccessat(AT_FDCWD, Encoded(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// At most `max` bytes of a file; nothing when it cannot be opened or read
// (a link is not followed when `noFollow`).
std::optional<QByteArray> ReadAtMost(const QString& path, qint64 max, bool noFollow = false)
{
    const int fd = ::open(Encoded(path).constData(), O_RDONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    char buffer[4096];
    while (bytes.size() < max) {
        const ssize_t n = ::read(fd, buffer, size_t(std::min<qint64>(qint64(sizeof buffer), max - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// A new file in `folder` under a save's temporary name, so that a process
// killed before it is renamed or removed leaves nothing the next save will
// not clear away. The descriptor, or -1 with errno.
int CreateTemp(const QString& folder, QByteArray& temp)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QByteArray start = Encoded(folder) + '/' + Encoded(SaveTempPrefix(::getpid()));
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = start;
        for (int i = 0; i < 6; ++i)
            temp += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteWhole(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// ------------------------------------------------------------------ lock

const char* const LockFirstLine = "pelbrook-lock 1";
constexpr qint64 LockMaxBytes = 4096;

// This computer's current start: a lock of an earlier start is stale
// whatever process now has its number.
const QString& BootId()
{
    static const QString id = [] {
        const std::optional<QByteArray> b = ReadAtMost(QStringLiteral("/proc/sys/kernel/random/boot_id"), 64);
        return b ? QString::fromLatin1(b->trimmed()) : QString();
    }();
    return id;
}

struct LockContent {
    LockHolder holder;
    QString boot;
};

QByteArray LockBytes(const LockHolder& h)
{
    QByteArray b = LockFirstLine;
    b += "\nuser=" + h.user.toUtf8();
    b += "\nhost=" + h.host.toUtf8();
    b += "\npid=" + QByteArray::number(h.pid);
    if (!BootId().isEmpty())
        b += "\nboot=" + BootId().toUtf8();
    b += "\ntime=" + h.since.toUTC().toString(Qt::ISODate).toUtf8();
    b += '\n';
    return b;
}

// The lock's content, or nothing when it is not one (garbled, cut short).
std::optional<LockContent> ParseLock(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.front() != LockFirstLine)
        return std::nullopt;
    LockContent c;
    bool havePid = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "user") {
            c.holder.user = value;
        } else if (key == "host") {
            c.holder.host = value;
        } else if (key == "pid") {
            bool ok = false;
            c.holder.pid = value.toLongLong(&ok);
            havePid = ok && c.holder.pid > 0 && c.holder.pid <= INT_MAX;
        } else if (key == "boot") {
            c.boot = value;
        } else if (key == "time") {
            c.holder.since = QDateTime::fromString(value, Qt::ISODate).toUTC();
        }
    }
    // The last line ends with a line end: a lock cut short is not one.
    if (!bytes.endsWith('\n') || !havePid || c.holder.user.isEmpty() || c.holder.host.isEmpty())
        return std::nullopt;
    return c;
}

bool SameProcess(const LockContent& c, const LockHolder& me)
{
    return c.holder.user == me.user && c.holder.host == me.host && c.holder.pid == me.pid
        && (c.boot.isEmpty() || BootId().isEmpty() || c.boot == BootId());
}

// The state of the lock file `lockPath` as it is, the folder aside: Free
// when there is none.
LockProbe ReadLockState(const QString& lockPath)
{
    LockProbe p;
    struct stat st {};
    if (::lstat(Encoded(lockPath).constData(), &st) != 0 && errno == ENOENT)
        return p;
    const std::optional<QByteArray> bytes = ReadAtMost(lockPath, LockMaxBytes + 1, true);
    const std::optional<LockContent> c = bytes && bytes->size() <= LockMaxBytes ? ParseLock(*bytes) : std::nullopt;
    if (!c) {
        p.state = LockState::Stale;
        return p;
    }
    p.holder = c->holder;
    const LockHolder me = ThisProcess();
    if (SameProcess(*c, me))
        p.state = LockState::Ours;
    else if (c->holder.host != me.host)
        p.state = LockState::Live; // no way to ask another computer
    else if (!c->boot.isEmpty() && !BootId().isEmpty() && c->boot != BootId())
        p.state = LockState::Stale;
    else
        p.state = ProcessAlive(c->holder.pid) ? LockState::Live : LockState::Stale;
    return p;
}

bool NamesThisProcess(const QString& lockPath)
{
    const std::optional<QByteArray> bytes = ReadAtMost(lockPath, LockMaxBytes + 1, true);
    const std::optional<LockContent> c = bytes ? ParseLock(*bytes) : std::nullopt;
    return c && SameProcess(*c, ThisProcess());
}

// Puts the finished lock `temp` in place as `lockPath` when no lock is
// there: 0, EEXIST when there is one, or another error.
int PlaceNew(const QByteArray& temp, const QString& lockPath, const QByteArray& content)
{
    const QByteArray lock = Encoded(lockPath);
    if (::link(temp.constData(), lock.constData()) == 0)
        return 0;
    const int err = errno;
    if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP && err != ENOSYS)
        return err;
    // A file system without hard links: the lock is created in place, and a
    // reader may for a moment see it half written (which reads as stale).
    const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const bool whole = WriteWhole(fd, content);
    ::close(fd);
    if (!whole) {
        ::unlink(lock.constData());
        return EIO;
    }
    return 0;
}

// ---------------------------------------------------------------- backups

const char* const BackupFolderName = ".pelbrook-backups";
const char* const StampFormatDate = "yyyyMMdd";
const char* const StampFormatTime = "HHmmss-zzz";
constexpr qsizetype StampLength = 19;  // yyyyMMdd-HHmmss-zzz
constexpr int MaxCopiesPerStamp = 999; // "-2" .. "-999"

// A copy's name is <head>.<stamp>[-n]<tail>: for "Book.kzs" head "Book" and
// tail ".kzs".
struct CopyName {
    QString head;
    QString tail;
};

CopyName CopyNameOf(const QString& fileName)
{
    CopyName n;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        n.head = fileName.left(dot);
        n.tail = fileName.mid(dot);
    } else {
        n.head = fileName;
    }
    // Room for ".", the stamp and "-999".
    constexpr qsizetype Fixed = 1 + StampLength + 4;
    const qsizetype tailBytes = Encoded(n.tail).size();
    if (Encoded(n.head).size() + tailBytes + Fixed > NameMaxBytes) {
        // A suffix too long to keep goes into the hash with the rest.
        if (tailBytes > 32)
            n.tail.clear();
        n.head = Shortened(fileName, NameMaxBytes - Fixed - Encoded(n.tail).size());
    }
    return n;
}

struct FoundCopy {
    Backup backup;
    int number = 1; // the n of "-n", 1 for the first copy of its time
};

// Whether `entry` is a copy named after `n`, and when it was made.
std::optional<FoundCopy> ReadCopyName(const QString& entry, const CopyName& n)
{
    const qsizetype start = n.head.size() + 1;
    if (!entry.startsWith(n.head) || entry.size() < start + StampLength + n.tail.size()
        || entry[n.head.size()] != QLatin1Char('.') || !entry.endsWith(n.tail))
        return std::nullopt;
    const QString stamp = entry.mid(start, StampLength);
    const QString rest = entry.mid(start + StampLength, entry.size() - start - StampLength - n.tail.size());
    FoundCopy c;
    if (!rest.isEmpty()) {
        if (rest.size() < 2 || rest[0] != QLatin1Char('-') || rest[1] == QLatin1Char('0'))
            return std::nullopt;
        for (qsizetype i = 1; i < rest.size(); ++i)
            if (!rest[i].isDigit() || rest[i].unicode() > 127)
                return std::nullopt;
        c.number = rest.mid(1).toInt();
        if (c.number < 2 || c.number > MaxCopiesPerStamp)
            return std::nullopt;
    }
    if (stamp[8] != QLatin1Char('-'))
        return std::nullopt;
    const QDate d = QDate::fromString(stamp.left(8), QLatin1String(StampFormatDate));
    const QTime t = QTime::fromString(stamp.mid(9), QLatin1String(StampFormatTime));
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    c.backup.when = QDateTime(d, t, Qt::UTC);
    return c;
}

QString PrimaryBackupFolder(const QString& file)
{
    return FolderOf(file) + QLatin1Char('/') + QLatin1String(BackupFolderName);
}

// The folder in the user's data folder for the files of `file`'s folder;
// empty when there is no data folder.
QString FallbackBackupFolder(const QString& file)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return QString();
    return data + QStringLiteral("/backups/") + ShortHash(FolderOf(file));
}

// A folder only this user may read (the copies are the user's books).
bool MakePrivateFolder(const QString& folder)
{
    QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    return ::mkdir(Encoded(folder).constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(folder).isDir());
}

QList<FoundCopy> CopiesIn(const QString& folder, const CopyName& n)
{
    QList<FoundCopy> found;
    if (folder.isEmpty())
        return found;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (std::optional<FoundCopy> c = ReadCopyName(entry, n)) {
            c->backup.path = dir.filePath(entry);
            found.append(*c);
        }
    }
    return found;
}

QList<FoundCopy> AllCopies(const QString& file)
{
    const CopyName n = CopyNameOf(QFileInfo(file).fileName());
    QList<FoundCopy> all = CopiesIn(PrimaryBackupFolder(file), n);
    const QString fallback = FallbackBackupFolder(file);
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir())
        all += CopiesIn(fallback, n);
    std::sort(all.begin(), all.end(), [](const FoundCopy& a, const FoundCopy& b) {
        if (a.backup.when != b.backup.when)
            return a.backup.when > b.backup.when;
        if (a.number != b.number)
            return a.number > b.number;
        return a.backup.path > b.backup.path;
    });
    return all;
}

// Writes `bytes` as a new copy in `folder`; true when it was written.
bool WriteCopy(const QString& folder, const CopyName& n, const QByteArray& bytes)
{
    if (folder.isEmpty() || !MakePrivateFolder(folder))
        return false;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QLatin1String(StampFormatDate) + QLatin1Char('-')
                                                                   + QLatin1String(StampFormatTime));
    for (int number = 1; number <= MaxCopiesPerStamp; ++number) {
        const QString name = n.head + QLatin1Char('.') + stamp
            + (number > 1 ? QLatin1Char('-') + QString::number(number) : QString()) + n.tail;
        const QString path = folder + QLatin1Char('/') + name;
        struct stat st {};
        if (::lstat(Encoded(path).constData(), &st) == 0 || errno != ENOENT)
            continue;
        const SaveResult r = SafeSave(path, bytes);
        // A copy whose folder could not be synced is still a copy.
        return r.saved() || r.outcome == SaveResult::Outcome::NotSynced;
    }
    return false;
}

// ----------------------------------------------------------- recent files

constexpr qsizetype RecentMaxBytes = 64 * 1024;

const char* KindTag(RecentKind kind)
{
    return kind == RecentKind::FundBook ? "kzs|" : "kzw|";
}

// A path that a line of the list can hold.
bool Storable(const QString& path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return false;
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate())
            return false;
    return true;
}

QString CleanAbsolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QList<RecentEntry> ReadRecent()
{
    const std::optional<QByteArray> bytes = ReadAtMost(RecentFilesPath(), RecentMaxBytes + 1);
    return bytes ? ParseRecentFiles(*bytes) : QList<RecentEntry>();
}

void WriteRecent(const QList<RecentEntry>& entries)
{
    const QString path = RecentFilesPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The list is a help: a failed write leaves the last one.
    SafeSave(path, RecentFilesBytes(entries));
}

} // namespace

// The English has its own text for one; a language with more forms finds
// them all in the plural's numerus forms.
QString RecordCountText(int records)
{
    return records == 1 ? QCoreApplication::translate("FileChoosers", "%n record", nullptr, records)
                        : QCoreApplication::translate("FileChoosers", "%n records", nullptr, records);
}

QString LineCountText(int lines)
{
    return lines == 1 ? QCoreApplication::translate("FileChoosers", "%n line", nullptr, lines)
                      : QCoreApplication::translate("FileChoosers", "%n lines", nullptr, lines);
}

// ------------------------------------------------------------------ lock

QString DescribeHolder(const LockHolder& h)
{
    const QString user = h.user.isEmpty() ? QCoreApplication::translate("DocumentFiles", "an unknown user") : h.user;
    const QString host = h.host.isEmpty() ? QCoreApplication::translate("DocumentFiles", "an unknown computer")
                                          : h.host;
    QString text = QCoreApplication::translate("DocumentFiles", "%1 on %2").arg(user, host);
    if (h.pid > 0)
        text += QCoreApplication::translate("DocumentFiles", " (process %1)").arg(h.pid);
    if (h.since.isValid())
        text += QCoreApplication::translate("DocumentFiles", " since %1")
                    .arg(h.since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return text;
}

QString LockPathFor(const QString& path)
{
    const QString file = FileItself(path);
    const QString name = QFileInfo(file).fileName();
    QString lock = QLatin1Char('.') + name + QStringLiteral(".lock");
    if (Encoded(lock).size() > NameMaxBytes)
        lock = QLatin1Char('.') + Shortened(name, NameMaxBytes - 6) + QStringLiteral(".lock");
    return FolderOf(file) + QLatin1Char('/') + lock;
}

LockHolder ThisProcess()
{
    static const QString user = [] {
        const uid_t uid = ::geteuid();
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        QByteArray buffer(size > 0 ? size : 16384, '\0');
        passwd pw{};
        passwd* found = nullptr;
        if (::getpwuid_r(uid, &pw, buffer.data(), size_t(buffer.size()), &found) == 0 && found && pw.pw_name
            && *pw.pw_name)
            return QString::fromLocal8Bit(pw.pw_name);
        const QString env = qEnvironmentVariable("USER");
        return env.isEmpty() ? QString::number(uid) : env;
    }();
    static const QString host = [] {
        const QString h = QSysInfo::machineHostName();
        return h.isEmpty() ? QStringLiteral("localhost") : h;
    }();
    LockHolder me;
    me.user = user;
    me.host = host;
    me.pid = ::getpid(); // not kept: a forked child is another process
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    me.since = now;
    return me;
}

bool ProcessAlive(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return false;
    // A process of another user answers "not permitted": it is there.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

LockProbe ProbeLock(const QString& path)
{
    const QString lockPath = LockPathFor(path);
    LockProbe p = ReadLockState(lockPath);
    if ((p.state == LockState::Free || p.state == LockState::Stale) && !FolderWritable(FolderOf(lockPath)))
        p.state = LockState::Unwritable;
    return p;
}

FileLock::~FileLock()
{
    release();
}

bool FileLock::take(const QString& path, bool force)
{
    if (held()) {
        if (m_path == path && NamesThisProcess(m_lockPath))
            return true;
        release();
    }
    const QString lockPath = LockPathFor(path);
    const QByteArray content = LockBytes(ThisProcess());
    QByteArray temp;
    const int fd = CreateTemp(FolderOf(lockPath), temp);
    bool written = fd >= 0 && WriteWhole(fd, content);
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (!written) {
        if (fd >= 0)
            ::unlink(temp.constData());
        return false;
    }
    bool taken = false;
    // A lock that goes away while it is looked at is tried again.
    for (int attempt = 0; attempt < 3 && !taken; ++attempt) {
        const int err = PlaceNew(temp, lockPath, content);
        if (err == 0) {
            taken = true;
            break;
        }
        if (err != EEXIST)
            break;
        const LockProbe there = ReadLockState(lockPath);
        if (there.state == LockState::Free)
            continue;
        if (there.state == LockState::Ours) {
            taken = true;
            break;
        }
        if (there.state == LockState::Live && !force)
            break;
        // Taken over in one step: the old lock is replaced whole. Two copies
        // taking over at once both write; the one whose lock stays has it.
        if (::rename(temp.constData(), Encoded(lockPath).constData()) != 0)
            break;
        taken = NamesThisProcess(lockPath);
        break;
    }
    ::unlink(temp.constData());
    if (!taken)
        return false;
    m_path = path;
    m_lockPath = lockPath;
    return true;
}

void FileLock::release()
{
    if (!held())
        return;
    if (NamesThisProcess(m_lockPath))
        ::unlink(Encoded(m_lockPath).constData());
    m_path.clear();
    m_lockPath.clear();
}

// ------------------------------------------------------------ on-disk stamp

DiskStamp StampFile(const QString& path, const QByteArray& bytes)
{
    DiskStamp s;
    struct stat st {};
    if (path.isEmpty() || ::stat(Encoded(path).constData(), &st) != 0)
        return s;
    s.valid = true;
    s.size = qint64(st.st_size);
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    s.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return s;
}

DiskChange CheckOnDisk(const QString& path, const DiskStamp& stamp)
{
    struct stat st {};
    const bool there = !path.isEmpty() && ::stat(Encoded(path).constData(), &st) == 0;
    if (!there && (errno == ENOENT || errno == ENOTDIR || path.isEmpty()))
        return stamp.valid ? DiskChange::Gone : DiskChange::Same;
    if (!stamp.valid || !there)
        return DiskChange::Changed;
    const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    if (qint64(st.st_size) != stamp.size || mtimeNs != stamp.mtimeNs)
        return DiskChange::Changed;
    // Size and time can be put back by a program that rewrote the file.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return DiskChange::Changed;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f) || f.error() != QFileDevice::NoError)
        return DiskChange::Changed;
    return hash.result() == stamp.hash ? DiskChange::Same : DiskChange::Changed;
}

// -------------------------------------------------------------- writable

QString WhyNotWritable(const QString& path)
{
    if (const QString why = WhySaveRefuses(path); !why.isEmpty())
        return why;
    const QString folder = FolderOf(FileItself(path));
    if (FolderWritable(folder))
        return QString();
    const QString name = QFileInfo(folder).fileName();
    return QCoreApplication::translate("DocumentFiles", "%1 cannot be written").arg(name.isEmpty() ? folder : name);
}

// ---------------------------------------------------------------- backups

QString BackupFolderFor(const QString& path)
{
    const QString file = FileItself(path);
    const QString primary = PrimaryBackupFolder(file);
    const bool primaryUsable = QFileInfo(primary).isDir() ? FolderWritable(primary) : FolderWritable(FolderOf(file));
    const QString fallback = FallbackBackupFolder(file);
    return primaryUsable || fallback.isEmpty() ? primary : fallback;
}

bool KeepBackup(const QString& path)
{
    const QString file = FileItself(path);
    struct stat st {};
    if (::stat(Encoded(file).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    if (!S_ISREG(st.st_mode))
        return true;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    f.close();

    const CopyName n = CopyNameOf(QFileInfo(file).fileName());
    const QString primary = PrimaryBackupFolder(file);
    const QString fallback = FallbackBackupFolder(file);
    const bool written = (BackupFolderFor(file) == primary && WriteCopy(primary, n, bytes))
        || (fallback != primary && WriteCopy(fallback, n, bytes));
    if (!written)
        return false;
    const QList<FoundCopy> all = AllCopies(file);
    for (qsizetype i = BackupsKept; i < all.size(); ++i)
        QFile::remove(all[i].backup.path);
    return true;
}

QList<Backup> BackupsOf(const QString& path)
{
    QList<Backup> list;
    for (const FoundCopy& c : AllCopies(FileItself(path)))
        list.append(c.backup);
    return list;
}

// ----------------------------------------------------------- recent files

QString RecentFilesPath()
{
    return QFileInfo(PersonalSettingsPath()).absolutePath() + QStringLiteral("/Recent.plb");
}

QList<RecentEntry> ParseRecentFiles(const QByteArray& given)
{
    QByteArray bytes = given;
    if (bytes.size() > RecentMaxBytes) {
        // A line cut at the limit is not read.
        bytes.truncate(RecentMaxBytes);
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<RecentEntry> entries;
    int counts[2] = {0, 0};
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        RecentEntry e;
        if (line.startsWith(KindTag(RecentKind::FundBook)))
            e.kind = RecentKind::FundBook;
        else if (line.startsWith(KindTag(RecentKind::Statement)))
            e.kind = RecentKind::Statement;
        else
            continue;
        int& count = counts[e.kind == RecentKind::FundBook ? 0 : 1];
        if (count >= RecentKept)
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8(line.mid(4));
        if (utf8.hasError() || !Storable(path))
            continue;
        e.path = QDir::cleanPath(path);
        const bool repeated = std::any_of(entries.cbegin(), entries.cend(),
                                          [&](const RecentEntry& o) { return o.kind == e.kind && o.path == e.path; });
        if (repeated)
            continue;
        entries.append(e);
        ++count;
    }
    return entries;
}

QByteArray RecentFilesBytes(const QList<RecentEntry>& entries)
{
    QByteArray bytes;
    for (RecentKind kind : {RecentKind::FundBook, RecentKind::Statement})
        for (const RecentEntry& e : entries)
            if (e.kind == kind && Storable(e.path))
                bytes += KindTag(kind) + e.path.toUtf8() + '\n';
    return bytes;
}

QStringList RecentFiles(RecentKind kind)
{
    QStringList paths;
    for (const RecentEntry& e : ReadRecent())
        if (e.kind == kind)
            paths.append(e.path);
    return paths;
}

void NoteRecentFile(RecentKind kind, const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (!Storable(clean))
        return;
    QList<RecentEntry> entries{{kind, clean}};
    int kept = 1;
    for (const RecentEntry& e : ReadRecent()) {
        if (e.kind == kind && (e.path == clean || kept >= RecentKept))
            continue;
        kept += e.kind == kind;
        entries.append(e);
    }
    WriteRecent(entries);
}

void ForgetRecentFile(RecentKind kind, const QString& path)
{
    const QString clean = CleanAbsolute(path);
    QList<RecentEntry> entries = ReadRecent();
    const qsizetype before = entries.size();
    entries.removeIf([&](const RecentEntry& e) { return e.kind == kind && e.path == clean; });
    if (entries.size() != before)
        WriteRecent(entries);
}

// ------------------------------------------------------- left-over saves

void RemoveStaleSaveTemps(const QString& folder)
{
    DIR* dir = ::opendir(Encoded(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir)
        return;
    const int dfd = ::dirfd(dir);
    const qint64 me = ::getpid();
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] != '.')
            continue;
        const std::optional<SaveTempOwner> owner = SaveTempOwnerOf(QFile::decodeName(e->d_name));
        // Another computer's processes cannot be asked about.
        if (!owner || !owner->thisHost)
            continue;
        if (owner->thisBoot && (owner->pid == me || ProcessAlive(owner->pid)))
            continue;
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
}
