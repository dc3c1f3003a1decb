/*
 * Gets a file name for opening or saving, taking the purpose from ScreenMode in the shared state
 * and leaving the answer in FilePath and FileTitle. KindFor turns modes 1 to 4 into a filter, a
 * suffix and a direction; RunFileDialog then asks the hook if one is set, otherwise a Qt dialog.
 * An empty path from either counts as a cancel.
 */
#include "funds/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include "common/SharedState.h"
#include "common/Ui.h"

namespace {
std::function<QString(int, const QString&)> g_hook;

struct DialogKind {
    QString filter;
    QString suffix;
    bool save;
};

bool KindFor(int mode, DialogKind& k)
{
    const QString funds = QStringLiteral("Investment Manager Database (*.kzs)");
    const QString worth = QStringLiteral("Net Worth Database (*.kzw)");
    switch (mode) {
    case 1: k = {funds, QStringLiteral("kzs"), false}; return true;
    case 2: k = {funds, QStringLiteral("kzs"), true}; return true;
    case 3: k = {worth, QStringLiteral("kzw"), false}; return true;
    case 4: k = {worth, QStringLiteral("kzw"), true}; return true;
    default: return false;
    }
}
} // namespace

// An empty function brings the Qt dialog back.
void SetFileDialogHook(std::function<QString(int, const QString&)> hook)
{
    g_hook = std::move(hook);
}

void RunFileDialog(QWidget* parent)
{
    SharedState& s = State();
    const QString proposed = s.FileTitle.toString();
    DialogKind kind;
    QString path;
    const Screen::DialogScope scope(parent);
    if (KindFor(s.ScreenMode, kind)) {
        if (g_hook) {
            path = g_hook(s.ScreenMode, proposed);
        } else {
            QFileDialog dlg(parent, QStringLiteral("Directories - Folders"));
            dlg.setObjectName(QStringLiteral("FileDir"));
            dlg.setOption(QFileDialog::DontUseNativeDialog);
            dlg.setNameFilter(kind.filter);
            dlg.selectNameFilter(kind.filter);
            dlg.setAcceptMode(kind.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dlg.setFileMode(kind.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            if (kind.save)
                dlg.setDefaultSuffix(kind.suffix);
            dlg.selectFile(proposed);
            if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
                path = dlg.selectedFiles().constFirst();
        }
    }
    if (path.isEmpty()) {
        // Cancelled, or no dialog for this purpose: FileTitle stays as it was.
        s.ScreenMode = 6;
        // With the path cleared, an earlier choice cannot be mistaken for this one.
        s.FilePath.clear();
        return;
    }
    s.FilePath = path;
    const QFileInfo info(path);
    // A new name to save under has no file yet, so the title becomes empty here; for a fund book
    // WriteFundBook sets it once the save succeeds.
    s.FileTitle = info.exists() ? info.fileName() : QString();
}
