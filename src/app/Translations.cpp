#include "app/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>
#include "common/ProgramFiles.h"
#include "common/StyleSettings.h"

namespace {

QList<QTranslator*>& Installed()
{
    static QList<QTranslator*> t;
    return t;
}

QString& InstalledCode()
{
    static QString code;
    return code;
}

} // namespace

QStringList TranslationFolders()
{
    return {QDir(ProgramDataFolder()).filePath(QStringLiteral("translations")),
            QDir(ProgramFolder()).filePath(QStringLiteral("translations"))};
}

bool InstallTranslation(const QString& language, const QStringList& folders)
{
    for (QTranslator* old : Installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    Installed().clear();
    InstalledCode().clear();
    if (language.isEmpty() || language == QLatin1String("en"))
        return false;
    // The catalogue of a language is "pelbrook_<language>.qm" and, for the
    // parts of the program kept apart, "pelbrook-<part>_<language>.qm", all
    // in the first folder that holds the first of them.
    for (const QString& folder : folders) {
        QStringList names{QStringLiteral("pelbrook_") + language + QStringLiteral(".qm")};
        names += QDir(folder).entryList({QStringLiteral("pelbrook-*_") + language + QStringLiteral(".qm")},
                                        QDir::Files, QDir::Name);
        if (!QFileInfo::exists(QDir(folder).filePath(names.first())))
            continue;
        // Qt's own dialogs (the print set-up, the file dialog's menus) in
        // the same language where the system has Qt's catalogue; installed
        // first, so that our own catalogue's wording comes first.
        auto* qt = new QTranslator(qApp);
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            Installed().append(qt);
        } else {
            delete qt;
        }
        for (const QString& name : names) {
            auto* t = new QTranslator(qApp);
            if (t->load(name, folder)) {
                QCoreApplication::installTranslator(t);
                Installed().append(t);
            } else {
                delete t;
            }
        }
        if (!Installed().isEmpty()) {
            InstalledCode() = language;
            return true;
        }
    }
    return false;
}

bool InstallTranslation(const QString& language)
{
    return InstallTranslation(language, TranslationFolders());
}

QString InstalledLanguage()
{
    return InstalledCode();
}

QString StartUpLanguage()
{
    return ChosenLanguage(CurrentStyleSettings().language, qEnvironmentVariable("LANGUAGE"),
                          qEnvironmentVariable("LANG"));
}
