#pragma once
// Keeping a user's file safe across two running copies of the program, other
// programs that write it, and time: a lock file beside the open file, a stamp
// of the bytes read to tell whether the file changed on disk since, backup
// copies of earlier versions, and the list of recently used files.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// ------------------------------------------------------------------ lock

// Who holds a file open.
struct LockHolder {
    QString user;
    QString host;
    qint64 pid = 0;
    QDateTime since; // UTC
};

// "user on host (process 1234) since 2027-01-04 20:46" (local time).
QString DescribeHolder(const LockHolder& h);

// The lock file beside `path`: ".<name>.lock" in the same folder. A name too
// long for that is shortened (its first bytes and a hash of the whole name),
// so the lock's own name always fits a folder entry. A link is followed: the
// lock sits beside the file itself, whichever name it was opened by.
//
// The lock is a short text file, UTF-8, one "key=value" a line after its
// first line:
//   pelbrook-lock 1
//   user=mary
//   host=desk
//   pid=1234
//   boot=<the start of the computer, /proc/sys/kernel/random/boot_id>
//   time=2027-01-04T20:46:00Z
// It is written whole to a temporary file and linked to its name, so a
// reader never sees half a lock and two copies cannot both create it.
QString LockPathFor(const QString& path);

enum class LockState {
    Free,       // no lock file
    Ours,       // held by this process
    Stale,      // left by a process of this host that is gone: may be taken over
    Live,       // held by a running process (or by one on another host, which cannot be checked)
    Unwritable, // no lock can be made there (the folder cannot be written)
};

struct LockProbe {
    LockState state = LockState::Free;
    LockHolder holder; // for Ours, Stale and Live
};

// What the lock beside `path` says now. A lock file that cannot be read as
// one is Stale, and so is one of this host from before the computer last
// started. A Free or Stale lock in a folder that cannot be written is
// Unwritable (it could not be taken); a Live one stays Live.
LockProbe ProbeLock(const QString& path);

// A lock this process holds on one file; released when destroyed.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on `path` (releasing any other this object holds):
    // true when the lock file now names this process. A Free or Stale lock is
    // taken; a Live one only when `force` (the user chose to open anyway).
    // False for a Live lock without force and when the lock cannot be
    // written.
    bool take(const QString& path, bool force = false);
    // Removes the lock file, but only while it still names this process (a
    // copy that opened anyway may have written its own since).
    void release();

    bool held() const { return !m_path.isEmpty(); }
    // The file locked (as given to take), or empty.
    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_lockPath; // the lock file written, as LockPathFor gave it then
};

// The holder this process writes into its locks (since: now, to the second).
LockHolder ThisProcess();

// True when the process `pid` is running on this host.
bool ProcessAlive(qint64 pid);

// ------------------------------------------------------------ on-disk stamp

// What a file was when it was read or written: size, modification time and
// a hash of its bytes.
struct DiskStamp {
    bool valid = false;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    QByteArray hash; // SHA-256 of the bytes
};

// The stamp of `path` as it is now on disk, with the hash of `bytes` (the
// bytes just read from it or written to it). Invalid when the file is gone.
DiskStamp StampFile(const QString& path, const QByteArray& bytes);

enum class DiskChange {
    Same,    // size, time and bytes as stamped
    Changed, // another size, time or content
    Gone,    // the file is no longer there
};

// Whether `path` is still the file `stamp` was taken of. The bytes are read
// and hashed again only when size and time agree (a rewrite that restored
// both is still seen). An invalid stamp gives Same when the file does not
// exist, Changed when it does.
DiskChange CheckOnDisk(const QString& path, const DiskStamp& stamp);

// -------------------------------------------------------------- writable

// Why `path` (an existing file) may not be written over by this user, in the
// system's words ("Book.kzs is read-only", "Book.kzs belongs to another
// user"), or empty when it may. Root is held to the file's mode bits too.
// The file is checked first (WhySaveRefuses, which SafeSave refuses by),
// then its folder, which a save writes its temporary file into: "books
// cannot be written" when this user may not create files there (for root
// only a read-only file system). A path with no file yet gets only the
// folder's check.
QString WhyNotWritable(const QString& path);

// ---------------------------------------------------------------- backups

// How many earlier versions are kept per file.
constexpr int BackupsKept = 10;

struct Backup {
    QString path;   // the copy
    QDateTime when; // when it was kept (UTC), from its name
};

// The folder the backups of `path` go to: ".pelbrook-backups" beside the
// file, or, when that cannot be written, a folder for the file's folder
// under the user's data folder.
QString BackupFolderFor(const QString& path);

// Keeps the file at `path` as it is on disk now as a timestamped copy
// ("<stem>.<yyyyMMdd-HHmmss-zzz>.<suffix>", UTC; a second copy in the same
// millisecond gets "-2", "-3" after the time) and removes all but the newest
// BackupsKept copies of it. A name too long for a folder entry keeps its
// first bytes and a hash of the whole name ("<first bytes>~<hash>.<time>.<suffix>").
// The copy is written with SafeSave, in a folder only this user may read. True when there was nothing to keep (no file)
// or the copy was written; false when it could not be written (the caller goes on with the save: the backup is a help,
// not a condition).
bool KeepBackup(const QString& path);

// The kept copies of `path` (in both folders BackupFolderFor may give),
// newest first; only those of that very file ("Book.kzs" lists no copy of
// "Book2.kzs" or "Book.kzw").
QList<Backup> BackupsOf(const QString& path);

// What a kept copy holds, as the restore list shows it, in the program's
// language: "1 record", "12 records" (a fund book), "1 line", "7 lines" (a
// net worth statement).
QString RecordCountText(int records);
QString LineCountText(int lines);

// ----------------------------------------------------------- recent files

enum class RecentKind { FundBook, Statement };

// How many files each list keeps.
constexpr int RecentKept = 8;

// The recent-files list lives beside the personal settings file (its format
// is not changed): "Recent.plb", one line per file, "kzs|<path>" or
// "kzw|<path>", newest first.
QString RecentFilesPath();

// The list is read leniently: only the first 64 KB, a line that is not a
// kind, "|" and an absolute path in UTF-8 is skipped, and so is a repeated
// path or one past RecentKept of its kind.
struct RecentEntry {
    RecentKind kind = RecentKind::FundBook;
    QString path; // absolute, cleaned
};
// The entries `bytes` (the file's content) hold, in file order.
QList<RecentEntry> ParseRecentFiles(const QByteArray& bytes);
// The file's content for `entries`: the fund books, then the statements.
QByteArray RecentFilesBytes(const QList<RecentEntry>& entries);

// The files of that kind, newest first (missing ones included: the caller
// shows them greyed).
QStringList RecentFiles(RecentKind kind);
// `path` was opened or saved: first in its list, which keeps RecentKept.
// The path is made absolute and cleaned ("a/../b" is "b"); a path that
// cannot be kept in the list (a line end or other control character in it)
// is not noted.
void NoteRecentFile(RecentKind kind, const QString& path);
// Takes `path` off its list.
void ForgetRecentFile(RecentKind kind, const QString& path);

// ------------------------------------------------------- left-over saves

// Removes the temporary files that saves of a dead process of this host left
// in `folder` (a save killed before it renamed its file; a lock's temporary
// file is named as a save's). A file of a process that is still running, or
// of another computer, stays; one of this computer before it last started
// goes. SafeSave calls this on the folder it writes to.
void RemoveStaleSaveTemps(const QString& folder);
