#include "common/FileChoosers.h"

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

// A small modal list with its buttons below it, in the program's look.
struct ListDialog {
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
        label->setBuddy(list);
        layout->addWidget(label);
        layout->addWidget(list);
        buttons = new QHBoxLayout;
        buttons->addStretch();
        layout->addLayout(buttons);
        dlg.resize(Ui::Tw(7200), Ui::Tw(3600));
    }

    QPushButton* addButton(const QString& name, const QString& caption)
    {
        auto* b = new QPushButton(caption, &dlg);
        b->setObjectName(name);
        b->setFont(Ui::Font(9.75));
        b->setAutoDefault(false);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, Ui::Cyan());
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
        buttons->addWidget(b);
        return b;
    }
};

constexpr int PathRole = Qt::UserRole;
constexpr int FoundRole = Qt::UserRole + 1;

} // namespace

std::optional<QString> ChooseRecentFile(QWidget* parent, RecentKind kind)
{
    const Screen::DialogScope scope(parent);
    ListDialog d(parent, QStringLiteral("RecentFiles"), QStringLiteral("Recent Files"),
                 QStringLiteral("Recently &used files:"));
    QPushButton* open = d.addButton(QStringLiteral("OpenRecent"), QStringLiteral("&Open"));
    QPushButton* remove = d.addButton(QStringLiteral("RemoveRecent"), QStringLiteral("&Remove from List"));
    QPushButton* cancel = d.addButton(QStringLiteral("CancelRecent"), QStringLiteral("Cancel"));
    open->setDefault(true);

    const QStringList files = RecentFiles(kind);
    for (const QString& f : files) {
        const QFileInfo info(f);
        const bool found = info.isFile();
        auto* item = new QListWidgetItem(
            found ? f : f + QStringLiteral("   (not found)"), d.list);
        item->setData(PathRole, f);
        item->setData(FoundRole, found);
        item->setToolTip(f);
        if (!found)
            item->setForeground(d.dlg.palette().color(QPalette::Disabled, QPalette::Text));
    }
    auto update = [&] {
        const QListWidgetItem* it = d.list->currentItem();
        open->setEnabled(it && it->data(FoundRole).toBool());
        remove->setEnabled(it != nullptr);
    };
    if (d.list->count() == 0) {
        d.list->addItem(QStringLiteral("(no recent files)"));
        d.list->item(0)->setFlags(Qt::NoItemFlags);
    } else {
        d.list->setCurrentRow(0);
    }
    update();
    std::optional<QString> answer;
    QObject::connect(d.list, &QListWidget::currentItemChanged, &d.dlg, update);
    auto accept = [&] {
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
    ListDialog d(parent, QStringLiteral("RestoreVersion"), QStringLiteral("Restore an Earlier Version"),
                 QStringLiteral("Earlier &versions of ") + QFileInfo(path).fileName() + QStringLiteral(":"));
    QPushButton* restore = d.addButton(QStringLiteral("RestoreChosen"), QStringLiteral("&Restore"));
    QPushButton* cancel = d.addButton(QStringLiteral("CancelRestore"), QStringLiteral("Cancel"));
    restore->setDefault(true);
    for (const Backup& b : BackupsOf(path)) {
        QByteArray bytes;
        // A copy that cannot be read is listed without what it holds.
        const QString holds = ReadSmallFile(b.path, 4 * 1024 * 1024, bytes) ? describe(bytes) : QString();
        QString text = b.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
        if (!holds.isEmpty())
            text += QStringLiteral("    ") + holds;
        auto* item = new QListWidgetItem(text, d.list);
        item->setData(PathRole, b.path);
        item->setToolTip(b.path);
    }
    if (d.list->count() > 0)
        d.list->setCurrentRow(0);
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
const QString RestoreTitle = QStringLiteral("Restore an Earlier Version");
} // namespace

std::optional<QString> ChooseVersionToRestore(QWidget* parent, const QString& path, const QString& what,
                                              const std::function<QString(const QByteArray&)>& describe)
{
    if (path.isEmpty()) {
        ShowMessage(parent,
                    QStringLiteral("The ") + what
                        + QStringLiteral(" in memory has not been opened from or saved to a file, so there are no "
                                         "earlier versions of it."),
                    RestoreTitle);
        return std::nullopt;
    }
    if (BackupsOf(path).isEmpty()) {
        ShowMessage(parent,
                    QStringLiteral("There are no earlier versions of ") + QFileInfo(path).fileName()
                        + QStringLiteral(": a copy is kept each time a save replaces the file."),
                    RestoreTitle);
        return std::nullopt;
    }
    return ChooseBackup(parent, path, describe);
}

void ReportRestore(QWidget* parent, const QString& path, const QString& what, bool read)
{
    if (read)
        ShowMessage(parent,
                    QStringLiteral("The earlier version is in memory now, marked changed. ") + QFileInfo(path).fileName()
                        + QStringLiteral(" on disk is unchanged until you save."),
                    RestoreTitle);
    else
        ShowMessage(parent,
                    QStringLiteral("That earlier version cannot be read. The ") + what
                        + QStringLiteral(" in memory is unchanged."),
                    RestoreTitle);
}
