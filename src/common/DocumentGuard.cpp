#include "common/DocumentGuard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include "common/Messages.h"
#include "common/SafeSave.h"

namespace {

// The texts of the dialogs and messages here, in the program's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DocumentGuard)
};

QString BareName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString Resolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Whether to write over a file someone else has written or holds: another
// name (the default), overwrite, or cancel.
DocumentGuard::SaveStep AskBeforeWritingOver(QWidget* parent, const QString& text, const QString& title)
{
    const int choice = AskChoice(parent, text, title,
                                 {Text::tr("Save &As Another Name"), Text::tr("&Overwrite"), Text::tr("Cancel")}, 0, 2,
                                 MsgIcon::Warning);
    if (choice == 0)
        return DocumentGuard::SaveStep::ChooseAgain;
    return choice == 1 ? DocumentGuard::SaveStep::Write : DocumentGuard::SaveStep::Cancel;
}

} // namespace

bool SameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return Resolved(a) == Resolved(b);
}

bool DocumentGuard::isInMemory(const QString& path) const
{
    return SameFile(m_path, path);
}

std::optional<DocumentGuard::OpenMode> DocumentGuard::beforeOpen(QWidget* parent, const QString& path)
{
    const QFileInfo info(path);
    // No such file, a folder, a device: the read fails with its own message.
    if (!info.isFile())
        return OpenMode::Normal;
    RemoveStaleSaveTemps(info.absolutePath());
    // The file that is in memory already is held by this copy.
    if (isInMemory(path) && m_lock.held())
        return OpenMode::Normal;
    const QString why = WhyNotWritable(path);
    const LockProbe lock = ProbeLock(path);
    if (!why.isEmpty() || lock.state == LockState::Unwritable) {
        const QString reason = !why.isEmpty() ? why : Text::tr("%1's folder cannot be written").arg(BareName(path));
        ShowMessage(parent,
                    Text::tr("%1. It is opened read-only: changes can be saved under another name.").arg(reason),
                    Text::tr("Read-Only File"), MsgButtons::Ok, MsgIcon::Information);
        return OpenMode::ReadOnly;
    }
    if (lock.state != LockState::Live)
        return OpenMode::Normal;
    const int choice = AskChoice(
        parent,
        Text::tr("%1 is open in another copy of the program: %2.\n\nOpen it read-only (changes can be saved under "
                 "another name), open it anyway, or cancel?")
            .arg(BareName(path), DescribeHolder(lock.holder)),
        Text::tr("File in Use"), {Text::tr("Open &Read-Only"), Text::tr("Open &Anyway"), Text::tr("Cancel")}, 0, 2,
        MsgIcon::Warning);
    if (choice == 0)
        return OpenMode::ReadOnly;
    if (choice == 1)
        return OpenMode::Normal;
    return std::nullopt;
}

void DocumentGuard::opened(const QString& path, const QByteArray& bytes, OpenMode mode)
{
    const bool sameFile = isInMemory(path);
    m_readOnly = mode == OpenMode::ReadOnly;
    if (m_readOnly) {
        m_lock.release();
    } else if (!sameFile || !m_lock.held()) {
        // Open anyway: the other copy's lock is replaced by this one's; its
        // save will then be asked about the change on disk.
        m_lock.take(path, true);
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_stamp = StampFile(path, bytes);
    NoteRecentFile(m_kind, m_path);
}

void DocumentGuard::close()
{
    m_lock.release();
    m_path.clear();
    m_stamp = DiskStamp();
    m_readOnly = false;
}

DocumentGuard::SaveStep DocumentGuard::beforeSave(QWidget* parent, const QString& path)
{
    const QString name = BareName(path);
    if (isInMemory(path)) {
        if (m_readOnly) {
            ShowMessage(parent,
                        Text::tr("%1 is open read-only. Save the changes under another name; the file on disk is "
                                 "unchanged.")
                            .arg(name),
                        Text::tr("Read-Only File"), MsgButtons::Ok, MsgIcon::Information);
            return SaveStep::ChooseAgain;
        }
        if (CheckOnDisk(path, m_stamp) == DiskChange::Changed) {
            const SaveStep step = AskBeforeWritingOver(
                parent,
                Text::tr("%1 was changed on disk by another program or another copy of the program since it was opened "
                         "or saved here.\n\nSave your version under another name, overwrite the other change, or "
                         "cancel? Nothing has been written yet.")
                    .arg(name),
                Text::tr("Changed on Disk"));
            if (step != SaveStep::Write)
                return step;
        }
    } else if (QFileInfo::exists(path)) {
        // Another file of this user's, open in another running copy.
        const LockProbe lock = ProbeLock(path);
        if (lock.state == LockState::Live) {
            const SaveStep step = AskBeforeWritingOver(
                parent,
                Text::tr("%1 is open in another copy of the program: %2.\n\nSave under another name, overwrite it, or "
                         "cancel? Nothing has been written yet.")
                    .arg(name, DescribeHolder(lock.holder)),
                Text::tr("File in Use"));
            if (step != SaveStep::Write)
                return step;
        }
    }
    // A file that may not be written is refused by the save itself, with the
    // system's reason; what it would replace is kept first.
    if (WhyNotWritable(path).isEmpty())
        KeepBackup(path);
    return SaveStep::Write;
}

void DocumentGuard::saved(const QString& path, const QByteArray& bytes)
{
    if (!isInMemory(path) || !m_lock.held())
        m_lock.take(path, true);
    m_path = QFileInfo(path).absoluteFilePath();
    m_stamp = StampFile(path, bytes);
    m_readOnly = false;
    NoteRecentFile(m_kind, m_path);
}

DocumentGuard& FundBookFile()
{
    static DocumentGuard guard(RecentKind::FundBook);
    return guard;
}

DocumentGuard& StatementFile()
{
    static DocumentGuard guard(RecentKind::Statement);
    return guard;
}
