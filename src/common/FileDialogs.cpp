#include "common/FileDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>
#include "common/SharedState.h"
#include "common/Ui.h"

namespace {
std::function<QString(FilePurpose, const QString&)> g_hook;
// Kept for the run only: the settings file holds nothing but its three fields.
QString g_lastFolder;

struct DialogKind {
    QString filter;
    QString suffix;
    bool save;
};

bool KindFor(FilePurpose purpose, DialogKind& k)
{
    const QString funds = QStringLiteral("Investment Manager Database (*.kzs)");
    const QString worth = QStringLiteral("Net Worth Database (*.kzw)");
    switch (purpose) {
    case FilePurpose::OpenFundBook:
        k = {funds, QStringLiteral("kzs"), false};
        return true;
    case FilePurpose::SaveFundBook:
        k = {funds, QStringLiteral("kzs"), true};
        return true;
    case FilePurpose::OpenNetWorth:
        k = {worth, QStringLiteral("kzw"), false};
        return true;
    case FilePurpose::SaveNetWorth:
        k = {worth, QStringLiteral("kzw"), true};
        return true;
    }
    return false;
}
} // namespace

void RememberFileFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        g_lastFolder = folder;
}

void ForgetFileFolder()
{
    g_lastFolder.clear();
}

QString FileDialogFolder()
{
    if (!g_lastFolder.isEmpty() && QFileInfo(g_lastFolder).isDir())
        return g_lastFolder;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}

void SetFileDialogHook(std::function<QString(FilePurpose, const QString&)> hook)
{
    g_hook = std::move(hook);
}

namespace {

// Letting a file dialog go is dear: its folder model's file watching is
// closed on the main thread (a kernel call that waits some 15 ms) and it
// writes Qt's own settings file. Done between the user's Open or Save and
// the screen showing the file, the user waits for it; so the dialog, hidden,
// is let go once the window that asked has been repainted (or, should
// nothing repaint it, a little later).
class LetGoAfterRepaint : public QObject {
public:
    LetGoAfterRepaint(QFileDialog* dialog, QWidget* window) : QObject(dialog), m_window(window)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(1000, this, &LetGoAfterRepaint::letGo);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // The window's repaint is the handling of its update request: the
        // dialog goes in the next round of events, after it.
        const bool repaint = e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint;
        if (repaint && (!m_window || obj == m_window) && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, &LetGoAfterRepaint::letGo);
        }
        return false;
    }

private:
    void letGo()
    {
        qApp->removeEventFilter(this);
        parent()->deleteLater();
    }

    QPointer<QWidget> m_window;
    bool m_done = false;
};

} // namespace

std::optional<QString> RunFileDialog(QWidget* parent, FilePurpose purpose)
{
    SharedState& s = State();
    const QString proposed = s.FileTitle.toString();
    DialogKind kind;
    QString path;
    const Screen::DialogScope scope(parent);
    if (KindFor(purpose, kind)) {
        if (g_hook) {
            path = g_hook(purpose, proposed);
        } else {
            auto* dlg = new QFileDialog(parent, QStringLiteral("Directories - Folders"));
            dlg->setObjectName(QStringLiteral("FileDir"));
            dlg->setOption(QFileDialog::DontUseNativeDialog);
            dlg->setNameFilter(kind.filter);
            dlg->selectNameFilter(kind.filter);
            dlg->setAcceptMode(kind.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dlg->setFileMode(kind.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            if (kind.save)
                dlg->setDefaultSuffix(kind.suffix);
            dlg->setDirectory(FileDialogFolder());
            // The sample files beside the program stay one click away.
            QList<QUrl> side = dlg->sidebarUrls();
            const QUrl samples = QUrl::fromLocalFile(QCoreApplication::applicationDirPath());
            if (!side.contains(samples))
                side.append(samples);
            dlg->setSidebarUrls(side);
            dlg->selectFile(proposed);
            if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty())
                path = dlg->selectedFiles().constFirst();
            dlg->hide();
            new LetGoAfterRepaint(dlg, parent ? parent->window() : nullptr);
        }
    }
    // Cancelled, or no dialog for this purpose: FileTitle stays as it was.
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    s.FileTitle = info.exists() ? info.fileName() : QString();
    return path;
}
