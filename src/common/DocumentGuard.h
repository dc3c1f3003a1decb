#pragma once
// What stands around opening and saving the fund book and the statement: the
// lock beside the open file and the question when another running copy holds
// it, files that can only be read, the check before a save that the file on
// disk is still the one read (another program or copy may have written it
// since), the backup of what a save replaces, and the recent files.
#include <optional>
#include <QByteArray>
#include <QString>
#include "common/DocumentFiles.h"

class QWidget;

class DocumentGuard {
public:
    explicit DocumentGuard(RecentKind kind) : m_kind(kind) {}

    enum class OpenMode { Normal, ReadOnly };
    // Before `path` is read: when another running copy holds it, asks whether
    // to open it read-only, open it anyway or cancel; a file or folder that
    // cannot be written is opened read-only, with a note saying so. Nothing
    // when the user cancelled.
    std::optional<OpenMode> beforeOpen(QWidget* parent, const QString& path);
    // `path` was read as `bytes`: it is the file in memory now, locked unless
    // read-only, and first in the recent files.
    void opened(const QString& path, const QByteArray& bytes, OpenMode mode);
    // No file in memory any more (left, or a read failed): the lock goes.
    void close();

    enum class SaveStep {
        Write,       // go on and write (a backup of the file replaced is kept)
        ChooseAgain, // the user wants another name
        Cancel,      // nothing is written
    };
    // Before a save writes `path`: the file in memory that may only be read is
    // not written over; a file changed on disk since it was read or saved, or
    // held by another running copy, is written over only when the user says so.
    SaveStep beforeSave(QWidget* parent, const QString& path);
    // `path` now holds `bytes`: it is the file in memory, locked and recent.
    void saved(const QString& path, const QByteArray& bytes);

    // The file the document in memory belongs to, or empty.
    QString path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    RecentKind kind() const { return m_kind; }

private:
    bool isInMemory(const QString& path) const;

    RecentKind m_kind;
    QString m_path;
    DiskStamp m_stamp;
    FileLock m_lock;
    bool m_readOnly = false;
};

// The program's two documents.
DocumentGuard& FundBookFile();
DocumentGuard& StatementFile();

// The same path, written two ways (a link followed, "." and ".." resolved).
bool SameFile(const QString& a, const QString& b);
