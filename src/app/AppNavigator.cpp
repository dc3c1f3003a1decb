/*
 * Brings the main menu to the front, keeps its name label in step with the shared user name, and
 * hands chart requests to a plugin loaded at run time. A chart request goes through
 * LoadChartModule, which tries the folders from ChartModuleFolders in order and keeps what it
 * loaded for later calls. If no folder yields a module, the request ends in a warning box and the
 * caller's screen is left alone.
 */
#include "app/AppNavigator.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPluginLoader>
#include "app/MenuMain.h"
#include "common/ChartModule.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

// A function-local static, so the list exists by the first call, however early; empty means no
// override.
QStringList& FolderOverride()
{
    static QStringList folders;
    return folders;
}

} // namespace

void AppNavigator::showMainMenu()
{
    if (MenuMain* m = MenuMain::instance()) {
        m->show();
        m->raise();
        m->activateWindow();
    }
}

void AppNavigator::showUserName()
{
    MenuMain* m = MenuMain::instance();
    if (!m)
        return;
    QLabel* l = m->nameLabel();
    const QString& name = State().UserName;
    if (name.isEmpty()) {
        l->hide();
        return;
    }
    l->setText(QLatin1Char(' ') + name + QLatin1Char(' '));
    // Must follow setText: the width read next is the one fitted to the new text.
    l->adjustSize();
    // The cap keeps a long name inside the menu; text beyond it is cut off.
    const int w = std::min(l->width() + Ui::Tw(120), m->width() - Ui::Tw(240));
    l->setGeometry((m->width() - w) / 2, Ui::Tw(5900), w, Ui::Tw(330));
    l->show();
}

void AppNavigator::openChartScreen(QWidget* caller, const ChartPoints& points)
{
    QString why;
    ChartModule* module = LoadChartModule(&why);
    if (!module) {
        // The reasons for each folder go to stderr only; the box names just the file.
        std::fprintf(stderr, "Pelbrook: the chart module could not be loaded: %s\n", qPrintable(why));
        ShowMessage(caller,
                    QCoreApplication::translate("AppNavigator",
                                                "The chart cannot be shown: the program's chart module (%1) is "
                                                "missing or damaged.\n\nInstall Pelbrook again to restore it. "
                                                "Your entries and results are kept.")
                        .arg(ChartModuleFileName()),
                    QCoreApplication::translate("AppNavigator", "Charts Not Available"), MsgButtons::Ok,
                    MsgIcon::Warning);
        return;
    }
    module->openChartScreen(caller, points);
}

void InstallAppNavigator()
{
    // Static because SetNavigator is given its address; a repeated call passes the same object.
    static AppNavigator navigator;
    SetNavigator(&navigator);
}

QString ChartModuleFileName()
{
    return QStringLiteral("libpelbrook_charts.so");
}

QStringList ChartModuleFolders()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    const QString dir = QCoreApplication::applicationDirPath();
    // cleanPath works on the text alone: /usr/bin gives /usr/bin/../lib/pelbrook, then
    // /usr/lib/pelbrook.
    return {dir, QDir::cleanPath(dir + QStringLiteral("/../lib/pelbrook"))};
}

void SetChartModuleFolders(const QStringList& folders)
{
    FolderOverride() = folders;
}

ChartModule* LoadChartModule(QString* why)
{
    // The folders are looked in on every chart: a module installed again is
    // found. A module once loaded stays, and is not loaded twice.
    static QHash<QString, ChartModule*> loaded;
    QStringList reasons;
    for (const QString& folder : ChartModuleFolders()) {
        const QString path = QFileInfo(QDir(folder).filePath(ChartModuleFileName())).absoluteFilePath();
        // Asked before the file check, so a loaded module is still returned after its file is
        // gone.
        if (ChartModule* module = loaded.value(path))
            return module;
        if (!QFileInfo::exists(path)) {
            reasons << QStringLiteral("%1: not found").arg(path);
            continue;
        }
        auto* loader = new QPluginLoader(path, qApp);
        // Every symbol the module needs from the program is bound now: a
        // module that does not fit the program fails here, with a message,
        // and not later in the middle of a chart.
        loader->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QObject* root = loader->instance();
        if (auto* module = qobject_cast<ChartModule*>(root)) {
            loaded.insert(path, module);
            return module;
        }
        reasons << QStringLiteral("%1: %2").arg(path,
                                                root ? QStringLiteral("not a chart module") : loader->errorString());
        // The error text is copied above, before its loader goes. Failures are not remembered, so
        // the next chart tries this path again.
        delete loader;
    }
    if (why)
        *why = reasons.join(QStringLiteral("; "));
    return nullptr;
}
