#include "common/FileDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTreeView>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include "common/SharedState.h"
#include "common/Ui.h"

namespace {

// The texts of the dialogs and messages here, in the program's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

// Texts the file dialog shows of its own (Qt's contexts): the program's
// catalogue holds them in the program's language.
[[maybe_unused]] const char* const DialogOwnTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
};

// Takes the dialog's place when set; an empty path from it counts as a cancel.
std::function<QString(FilePurpose, const QString&)> g_hook;
// Kept for the run only: the settings file holds nothing but its three fields.
QString g_lastFolder;

struct DialogKind {
    QString filter;
    QString suffix;
    bool save;
    QStringList filters; // when there is more than one to choose from
};

bool KindFor(FilePurpose purpose, DialogKind& k)
{
    const QString funds = Text::tr("Investment Manager Database (*.kzs)");
    const QString worth = Text::tr("Net Worth Database (*.kzw)");
    switch (purpose) {
    case FilePurpose::OpenFundBook:
        k = {funds, QStringLiteral("kzs"), false, {}};
        return true;
    case FilePurpose::SaveFundBook:
        k = {funds, QStringLiteral("kzs"), true, {}};
        return true;
    case FilePurpose::OpenNetWorth:
        k = {worth, QStringLiteral("kzw"), false, {}};
        return true;
    case FilePurpose::SaveNetWorth:
        k = {worth, QStringLiteral("kzw"), true, {}};
        return true;
    case FilePurpose::ImportCsv: {
        const QString csv = Text::tr("CSV files (*.csv *.CSV *.txt *.TXT)");
        k = {csv, QString(), false, {csv, Text::tr("All files (*)")}};
        return true;
    }
    case FilePurpose::ExportCsv:
        k = {Text::tr("CSV files (*.csv)"), QStringLiteral("csv"), true, {}};
        return true;
    }
    return false;
}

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

// Qt sizes the detail view's columns after the name for a short type and
// date ("mp3Folder", "10/29/81 02:02PM"): each widens to what the folder's
// files show, as they are read (never narrower: the user may have widened
// it). The dialog itself is no larger than the screen's room.
void FitDialogToScreen(QFileDialog* dlg, QWidget* parent)
{
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // Room for the title bar and the frame the window manager adds.
        const QSize room = screen->availableGeometry().size() - QSize(0, 40);
        dlg->setMaximumSize(room.expandedTo(dlg->minimumSizeHint()));
    }
    auto* tree = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree || !tree->model())
        return;
    auto* pending = new QTimer(tree);
    pending->setSingleShot(true);
    pending->setInterval(0);
    QObject::connect(pending, &QTimer::timeout, tree, [tree] {
        // The rows just read are laid out first: the view measures only
        // the rows it has laid out.
        tree->doItemsLayout();
        const QAbstractItemView* view = tree;
        for (int c = 1; c < tree->model()->columnCount(tree->rootIndex()); ++c)
            if (!tree->isColumnHidden(c))
                tree->setColumnWidth(c, std::max(tree->columnWidth(c), view->sizeHintForColumn(c)));
    });
    const QAbstractItemModel* model = tree->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, pending, qOverload<>(&QTimer::start));
    QObject::connect(model, &QAbstractItemModel::dataChanged, pending, qOverload<>(&QTimer::start));
    QObject::connect(model, &QAbstractItemModel::layoutChanged, pending, qOverload<>(&QTimer::start));
}

// The path the user chose, or empty for Cancel.
QString ChoosePath(QWidget* parent, FilePurpose purpose, const QString& proposed)
{
    DialogKind kind;
    if (!KindFor(purpose, kind))
        return QString();
    if (g_hook)
        return g_hook(purpose, proposed);
    auto* dlg = new QFileDialog(parent, Text::tr("Directories - Folders"));
    dlg->setObjectName(QStringLiteral("FileDir"));
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    if (kind.filters.isEmpty())
        dlg->setNameFilter(kind.filter);
    else
        dlg->setNameFilters(kind.filters);
    dlg->selectNameFilter(kind.filter);
    dlg->setAcceptMode(kind.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(kind.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg->setDefaultSuffix(kind.save ? kind.suffix : QString());
    dlg->setDirectory(FileDialogFolder());
    // The sample files beside the program stay one click away.
    QList<QUrl> side = dlg->sidebarUrls();
    const QUrl samples = QUrl::fromLocalFile(QCoreApplication::applicationDirPath());
    if (!side.contains(samples)) {
        side.append(samples);
        dlg->setSidebarUrls(side);
    }
    dlg->selectFile(proposed);
    FitDialogToScreen(dlg, parent);
    QString path;
    if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty())
        path = dlg->selectedFiles().constFirst();
    dlg->hide();
    new LetGoAfterRepaint(dlg, parent ? parent->window() : nullptr);
    return path;
}
} // namespace

void RememberFileFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    // A path whose folder does not exist leaves the earlier folder in place.
    if (QFileInfo(folder).isDir())
        g_lastFolder = folder;
}

void ForgetFileFolder()
{
    g_lastFolder.clear();
}

QString FileDialogFolder()
{
    // Checked again because the folder may have gone since it was remembered.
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

std::optional<QString> RunFileDialog(QWidget* parent, FilePurpose purpose)
{
    SharedState& s = State();
    if (purpose == FilePurpose::ImportCsv || purpose == FilePurpose::ExportCsv)
        return std::nullopt; // not a book's file: RunCsvFileDialog
    const QString proposed = s.FileTitle.toString();
    const Screen::DialogScope scope(parent);
    const QString path = ChoosePath(parent, purpose, proposed);
    // Cancelled, or no dialog for this purpose: FileTitle stays as it was.
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    s.FileTitle = info.exists() ? info.fileName() : QString();
    return path;
}

std::optional<QString> RunCsvFileDialog(QWidget* parent, FilePurpose purpose, const QString& proposed)
{
    if (purpose != FilePurpose::ImportCsv && purpose != FilePurpose::ExportCsv)
        return std::nullopt;
    const Screen::DialogScope scope(parent);
    const QString path = ChoosePath(parent, purpose, proposed);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
