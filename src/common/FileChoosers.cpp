/*
 * Runs the modal pickers for recent files and for the kept earlier versions of a file, and shows
 * the restore command's messages. Both pickers fill a ListDialog with rows that carry their full
 * path under PathRole, run it modally, and return the path through an optional that stays empty
 * unless an accept handler sets it. ChooseVersionToRestore deals with the cases that have nothing
 * to list before handing over to ChooseBackup. Nothing here opens or restores a file: the caller
 * acts on the returned path and then calls ReportRestore with the outcome.
 */
#include "common/FileChoosers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include "common/Messages.h"
#include "common/TextFile.h"
#include "common/Ui.h"

namespace {

// The texts of the dialogs and messages here, in the program's language.
struct Text {
    // Gives the free functions here a tr() under the context "FileChoosers". Translations are
    // looked up by that name, so renaming it would lose the existing ones.
    Q_DECLARE_TR_FUNCTIONS(FileChoosers)
};

// A small modal list with its buttons below it, in the program's look.
struct ListDialog {
    // Held by value and owner of every widget below: the pointers are its children, deleted with
    // it when the ListDialog leaves scope.
    QDialog dlg;
    QLabel* label = nullptr;
    QListWidget* list = nullptr;
    QHBoxLayout* buttons = nullptr;

    ListDialog(QWidget* parent, const QString& name, const QString& title, const QString& caption)
        : dlg(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        dlg.setObjectName(name);
        dlg.setWindowTitle(title);
        dlg.setFont(Ui::Font(9.75, false));
        Ui::SetBackground(&dlg, Ui::Blue());
        auto* layout = new QVBoxLayout(&dlg);
        label = new QLabel(caption, &dlg);
        label->setObjectName(QStringLiteral("ListCaption"));
        label->setFont(Ui::Font(9.75));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
        list = new QListWidget(&dlg);
        list->setObjectName(QStringLiteral("FileList"));
        // The caption's "&" letter moves the focus to the list, since a label cannot take it.
        label->setBuddy(list);
        layout->addWidget(label);
        layout->addWidget(list);
        buttons = new QHBoxLayout;
        // The stretch comes first, so the buttons added later sit at the right, in the order of
        // the addButton calls.
        buttons->addStretch();
        layout->addLayout(buttons);
        dlg.resize(Ui::Tw(7200), Ui::Tw(3600));
    }

    QPushButton* addButton(const QString& name, const QString& caption)
    {
        auto* b = new QPushButton(caption, &dlg);
        b->setObjectName(name);
        b->setFont(Ui::Font(9.75));
        // Push buttons in a dialog are auto-default and would take over Enter when focused; turned
        // off, Enter stays with the one button the caller makes default.
        b->setAutoDefault(false);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, Ui::Cyan());
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
        buttons->addWidget(b);
        return b;
    }
};

// The shown text may carry "(not found)" or be only a date, so the path is read from this role,
// never from the text.
constexpr int PathRole = Qt::UserRole;
constexpr int FoundRole = Qt::UserRole + 1;

} // namespace

std::optional<QString> ChooseRecentFile(QWidget* parent, RecentKind kind)
{
    const Screen::DialogScope scope(parent);
    ListDialog d(parent, QStringLiteral("RecentFiles"), Text::tr("Recent Files"), Text::tr("Recently &used files:"));
    QPushButton* open = d.addButton(QStringLiteral("OpenRecent"), Text::tr("&Open"));
    QPushButton* remove = d.addButton(QStringLiteral("RemoveRecent"), Text::tr("&Remove from List"));
    QPushButton* cancel = d.addButton(QStringLiteral("CancelRecent"), Text::tr("Cancel"));
    open->setDefault(true);

    const QStringList files = RecentFiles(kind);
    for (const QString& f : files) {
        const QFileInfo info(f);
        const bool found = info.isFile();
        auto* item = new QListWidgetItem(found ? f : Text::tr("%1   (not found)").arg(f), d.list);
        item->setData(PathRole, f);
        item->setData(FoundRole, found);
        item->setToolTip(f);
        // Only the colour is that of a disabled row. The item keeps its flags, so it can still be
        // selected and removed.
        if (!found)
            item->setForeground(d.dlg.palette().color(QPalette::Disabled, QPalette::Text));
    }
    auto update = [&] {
        const QListWidgetItem* it = d.list->currentItem();
        open->setEnabled(it && it->data(FoundRole).toBool());
        remove->setEnabled(it != nullptr);
    };
    if (d.list->count() == 0) {
        d.list->addItem(Text::tr("(no recent files)"));
        // Without flags the placeholder cannot be selected, so there is no current item and both
        // Open and Remove start disabled.
        d.list->item(0)->setFlags(Qt::NoItemFlags);
    } else {
        d.list->setCurrentRow(0);
    }
    // Called by hand because currentItemChanged is connected only below, after the first row was
    // made current.
    update();
    std::optional<QString> answer;
    QObject::connect(d.list, &QListWidget::currentItemChanged, &d.dlg, update);
    auto accept = [&] {
        // Checked again here because activating a row in the list arrives without passing through
        // the Open button, disabled or not.
        const QListWidgetItem* it = d.list->currentItem();
        if (!it || !it->data(FoundRole).toBool())
            return;
        answer = it->data(PathRole).toString();
        d.dlg.accept();
    };
    QObject::connect(open, &QPushButton::clicked, &d.dlg, accept);
    QObject::connect(d.list, &QListWidget::itemActivated, &d.dlg, accept);
    QObject::connect(remove, &QPushButton::clicked, &d.dlg, [&] {
        QListWidgetItem* it = d.list->currentItem();
        if (!it)
            return;
        // The path is read before the item is deleted. takeItem hands ownership to the caller,
        // hence the delete. The update afterwards sets the buttons for the rows left; with none
        // left, both go off.
        ForgetRecentFile(kind, it->data(PathRole).toString());
        delete d.list->takeItem(d.list->row(it));
        update();
        d.list->setFocus();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d.dlg, &QDialog::reject);
    d.list->setFocus();
    d.dlg.exec();
    return answer;
}

std::optional<QString> ChooseBackup(QWidget* parent, const QString& path,
                                    const std::function<QString(const QByteArray&)>& describe)
{
    const Screen::DialogScope scope(parent);
    ListDialog d(parent, QStringLiteral("RestoreVersion"), Text::tr("Restore an Earlier Version"),
                 Text::tr("Earlier &versions of %1:").arg(QFileInfo(path).fileName()));
    QPushButton* restore = d.addButton(QStringLiteral("RestoreChosen"), Text::tr("&Restore"));
    QPushButton* cancel = d.addButton(QStringLiteral("CancelRestore"), Text::tr("Cancel"));
    restore->setDefault(true);
    for (const Backup& b : BackupsOf(path)) {
        // describe is called only on bytes that were read. A copy that fails to read still gets a
        // row and can be chosen; ReportRestore has the message for that case.
        QByteArray bytes;
        // A copy that cannot be read is listed without what it holds.
        const QString holds = ReadSmallFile(b.path, 4 * 1024 * 1024, bytes) ? describe(bytes) : QString();
        // A row reads, for example, "2024-03-05  14:07:09    12 records", or the local date and
        // time alone when there is no description.
        QString text = b.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
        if (!holds.isEmpty())
            text += QStringLiteral("    ") + holds;
        auto* item = new QListWidgetItem(text, d.list);
        item->setData(PathRole, b.path);
        item->setToolTip(b.path);
    }
    if (d.list->count() > 0)
        d.list->setCurrentRow(0);
    // The list can be empty even after ChooseVersionToRestore found versions, since BackupsOf is
    // asked again here.
    restore->setEnabled(d.list->count() > 0);
    std::optional<QString> answer;
    auto accept = [&] {
        if (const QListWidgetItem* it = d.list->currentItem()) {
            answer = it->data(PathRole).toString();
            d.dlg.accept();
        }
    };
    QObject::connect(restore, &QPushButton::clicked, &d.dlg, accept);
    QObject::connect(d.list, &QListWidget::itemActivated, &d.dlg, accept);
    QObject::connect(cancel, &QPushButton::clicked, &d.dlg, &QDialog::reject);
    d.list->setFocus();
    d.dlg.exec();
    return answer;
}

namespace {

QString RestoreTitle()
{
    return Text::tr("Restore an Earlier Version");
}

// The restore command's sentences name what is in memory, a fund book or a
// net worth statement; each language words them for each.
bool IsStatement(const QString& what)
{
    // An exact, case-sensitive match: any other value gets the wording for a book.
    return what == QLatin1String("statement");
}

} // namespace

std::optional<QString> ChooseVersionToRestore(QWidget* parent, const QString& path, const QString& what,
                                              const std::function<QString(const QByteArray&)>& describe)
{
    // Tested first, so BackupsOf is not asked about an empty path. An empty result therefore means
    // either that a message was shown or that the user cancelled; callers cannot tell which.
    if (path.isEmpty()) {
        ShowMessage(parent,
                    IsStatement(what) ? Text::tr("The statement in memory has not been opened from or saved to a file, "
                                                 "so there are no earlier versions of it.")
                                      : Text::tr("The book in memory has not been opened from or saved to a file, so "
                                                 "there are no earlier versions of it."),
                    RestoreTitle());
        return std::nullopt;
    }
    if (BackupsOf(path).isEmpty()) {
        ShowMessage(parent,
                    Text::tr("There are no earlier versions of %1: a copy is kept each time a save replaces the file.")
                        .arg(QFileInfo(path).fileName()),
                    RestoreTitle());
        return std::nullopt;
    }
    return ChooseBackup(parent, path, describe);
}

void ReportRestore(QWidget* parent, const QString& path, const QString& what, bool read)
{
    // The success text names the file and suits both kinds, so `what` matters only on failure.
    if (read)
        ShowMessage(parent,
                    Text::tr("The earlier version is in memory now, marked changed. %1 on disk is unchanged until you "
                             "save.")
                        .arg(QFileInfo(path).fileName()),
                    RestoreTitle());
    else
        ShowMessage(parent,
                    IsStatement(what)
                        ? Text::tr("That earlier version cannot be read. The statement in memory is unchanged.")
                        : Text::tr("That earlier version cannot be read. The book in memory is unchanged."),
                    RestoreTitle());
}
