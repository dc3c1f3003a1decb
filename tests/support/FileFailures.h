#pragma once
// Ways to make a save fail for real, without root: a file-size limit that
// acts as a full disk, and a read-only folder. Each holds for its scope.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Files written by this process stop at `bytes`: a write past it fails with
// "File too large", as a write to a full disk fails with "No space left on
// device". SIGXFSZ is ignored so that the write reports the error instead
// of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_ok) {
            rlimit small = m_old;
            small.rlim_cur = bytes;
            m_ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_ok)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    bool active() const { return m_ok; }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_ok = false;
};

// `folder` (and its files) read-only for the scope. Root may write into a
// read-only folder, so under root the folder and its files are given to the
// user "nobody" and this process acts as that user for the scope.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        const QByteArray parent = QFile::encodeName(QFileInfo(folder).absolutePath());
        if (geteuid() == 0) {
            // The user must be able to reach the folder and own its files.
            struct stat st{};
            if (::stat(parent.constData(), &st) == 0) {
                m_parentMode = st.st_mode & 07777;
                ::chmod(parent.constData(), m_parentMode | 0711);
            }
            for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                if (::chown(QFile::encodeName(QDir(folder).filePath(f)).constData(), Nobody, Nobody) != 0)
                    return;
            if (::chown(path.constData(), Nobody, Nobody) != 0)
                return;
        }
        if (::chmod(path.constData(), 0555) != 0)
            return;
        if (geteuid() == 0) {
            if (::setegid(Nobody) != 0 || ::seteuid(Nobody) != 0) {
                ::setegid(0);
                return;
            }
            m_switched = true;
        }
        m_ok = ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_switched) {
            if (::seteuid(0) != 0 || ::setegid(0) != 0)
                std::abort(); // the tests cannot go on as another user
        }
        const QByteArray path = QFile::encodeName(m_folder);
        ::chmod(path.constData(), 0755);
        if (m_parentMode)
            ::chmod(QFile::encodeName(QFileInfo(m_folder).absolutePath()).constData(), m_parentMode);
    }
    // False when the folder could not be made read-only for this process.
    bool active() const { return m_ok; }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    QString m_folder;
    mode_t m_parentMode = 0;
    bool m_switched = false;
    bool m_ok = false;
};

// The names in `folder`, hidden ones included (a left-over temporary file shows).
inline QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A process number no running process has (the highest free one), for a
// file that names a process that is gone; 0 when none is free.
inline qint64 DeadPid()
{
    qint64 max = 32768;
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    if (f.open(QIODevice::ReadOnly))
        max = f.readAll().trimmed().toLongLong();
    for (qint64 pid = max - 1; pid > 300; --pid)
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return pid;
    return 0;
}
