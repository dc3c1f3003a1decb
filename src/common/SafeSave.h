#pragma once
// Writing a whole file so that it either reaches the disk complete or the
// file that was there stays as it was. The bytes go to a temporary file
// beside the target, are flushed, checked and synced, and only then does
// the temporary file replace the target; the folder is synced after, so the
// new name survives a power cut. Any failure before the replacement removes
// the temporary file and leaves the target untouched.
#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>

struct SaveResult {
    enum class Outcome {
        Saved,
        BadName,     // the path names no file that can be created (no such folder, a folder, no name)
        WriteFailed, // the file could not be written; `reason` says why; the file on disk is unchanged
        NotWritable, // the file is one this user may not replace (read-only, another user's); `reason`
                     // says which ("Book.kzs is read-only"); the file on disk is unchanged
        NotSynced,   // the file was replaced with the new bytes, but the folder could not be synced
                     // (`reason` says why): the new file may not survive a power cut
    };
    Outcome outcome = Outcome::Saved;
    // The system's reason for a failure ("No space left on device").
    QString reason;

    bool saved() const { return outcome == Outcome::Saved; }
    explicit operator bool() const { return saved(); }

    static SaveResult Failed(const QString& why) { return {Outcome::WriteFailed, why}; }
};

// Saves `bytes` as `path`. A link is followed: the file it names gets the
// new bytes and the link stays. A hard link is broken: the name saved to
// gets a new file and the file's other names keep the earlier bytes (the
// replacement is what makes the save whole or nothing). An existing file
// keeps its mode. Refused (NotWritable) when WhySaveRefuses says so. Before
// writing, the temporary files of dead saves in that folder are removed
// (RemoveStaleSaveTemps).
SaveResult SafeSave(const QString& path, const QByteArray& bytes);

// The message for a write failure: "<name> could not be written: <reason>.
// The file on disk is unchanged." (name: the bare file name of `path`).
QString WriteFailedText(const QString& path, const QString& reason);

// The message for any failed save: WriteFailedText for WriteFailed and
// NotWritable; for NotSynced "<name> was written, but the folder could not
// be synced: <reason>. The save may not survive a power cut."; empty for
// Saved and for BadName (whose message names the file's form, which only
// the caller knows).
QString SaveFailedText(const QString& path, const SaveResult& result);

// Why SafeSave will not replace the existing file `path` (a link followed):
// "<name> belongs to another user" when its owner is not this process's
// user, "<name> is read-only" when its owner may not write it (the mode
// bits, so root is held to them too); empty when neither (or no such file).
// A folder that cannot be written is not a refusal: the save fails there
// with the system's reason.
QString WhySaveRefuses(const QString& path);

// ------------------------------------------------------ temporary files

// A save's temporary file is named ".pelbrook-save.<host>.<boot>.<pid>.<6
// letters>": <host> and <boot> are 8 hex digits that tell this computer and
// its current start from others, <pid> the saving process. The name does not
// grow with the target's, so any name a folder can hold can be saved.
// The start of the names of process `pid`'s temporary files on this host.
QString SaveTempPrefix(qint64 pid);

struct SaveTempOwner {
    bool thisHost = false; // made on this computer
    bool thisBoot = false; // ... since it last started
    qint64 pid = 0;
};
// Whose temporary file `name` (a bare file name) is; nothing when it is not
// a save's temporary file.
std::optional<SaveTempOwner> SaveTempOwnerOf(const QString& name);

// ----------------------------------------------------------- test hook

// The steps of a save at which a test may make it fail.
enum class SaveStep { Create, Write, SyncFile, Close, Rename, SyncFolder };
// Tests only: `hook` is asked at every step of every save and returns the
// error number (errno) that step is to fail with, or 0 to let it run. An
// empty function removes the hook.
void SetSaveFaultHook(std::function<int(SaveStep)> hook);
