#pragma once
// Writing a whole file so that it either reaches the disk complete or the
// file that was there stays as it was. The bytes go to a temporary file
// beside the target, are flushed, checked and synced, and only then does
// the temporary file replace the target. Any failure removes the temporary
// file and leaves the target untouched.
#include <QByteArray>
#include <QString>

struct SaveResult {
    enum class Outcome {
        Saved,
        BadName,     // the path names no file that can be created (no such folder, a folder, no name)
        WriteFailed, // the file could not be written; `reason` says why
    };
    Outcome outcome = Outcome::Saved;
    // The system's reason for a failure ("No space left on device").
    QString reason;

    bool saved() const { return outcome == Outcome::Saved; }
    explicit operator bool() const { return saved(); }

    static SaveResult Failed(const QString& why) { return {Outcome::WriteFailed, why}; }
};

SaveResult SafeSave(const QString& path, const QByteArray& bytes);

// The message for a write failure: "<name> could not be written: <reason>.
// The file on disk is unchanged." (name: the bare file name of `path`).
QString WriteFailedText(const QString& path, const QString& reason);
