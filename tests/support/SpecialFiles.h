#pragma once
// Paths that are not regular files, as a user may pick them in a file dialog
// or leave them where the program looks for its own files: a FIFO, a folder
// and the character devices /dev/zero (endless) and /dev/null (empty).
//
// A plain open() of a FIFO that nobody writes to waits for a writer for
// ever. FifoWatchdog stands in as that writer after a while, so that a
// reader that would wait ends (it reads an empty file) and the test can say
// so instead of hanging.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// Adds one row per kind of path, with the column "path" (QString), the FIFO
// and the folder made in `folder`, which must outlive the test function.
inline void AddSpecialFileRows(const QString& folder)
{
    QTest::addColumn<QString>("path");
    const QString fifo = QDir(folder).filePath(QStringLiteral("fifo"));
    QVERIFY2(QFile::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0, "mkfifo");
    const QString dir = QDir(folder).filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(dir));
    QTest::newRow("FIFO") << fifo;
    QTest::newRow("folder") << dir;
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("/dev/null") << QStringLiteral("/dev/null");
}

// For its scope: when `path` is a FIFO and a reader still waits on it after
// `patience`, opens and closes its writing end, which lets the reader go on,
// and remembers that it had to (fired()). Does nothing for any other path.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : m_path(QFile::encodeName(path))
    {
        struct stat st{};
        if (::stat(m_path.constData(), &st) != 0 || !S_ISFIFO(st.st_mode))
            return;
        m_thread = std::thread([this, patience] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_stop.wait_for(lock, patience, [this] { return m_stopping; }))
                return;
            // Opening the writing end without blocking succeeds only while a
            // reader has the FIFO open, or is waiting in open().
            while (!m_stop.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopping; })) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_fired = true;
                    ::close(fd);
                }
            }
        });
    }
    ~FifoWatchdog()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_stop.notify_all();
        m_thread.join();
    }
    bool fired() const { return m_fired; }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

private:
    QByteArray m_path;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::atomic<bool> m_fired{false};
};
