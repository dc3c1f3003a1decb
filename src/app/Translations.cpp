#include "app/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTranslator>
#include "app/Calculators.h"
#include "common/ProgramFiles.h"
#include "common/StyleSettings.h"

namespace {

QTranslator*& Installed()
{
    static QTranslator* t = nullptr;
    return t;
}

// The menu's own texts that its rows do not list.
const char* const MenuTexts[] = {QT_TRANSLATE_NOOP("MenuMain", "E&xit Pelbrook")};

class MenuCaptions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::Show && obj->isWidgetType() && obj->objectName() == QLatin1String("MenuMain") &&
            !obj->property("pelbrookCaptionsTranslated").toBool()) {
            obj->setProperty("pelbrookCaptionsTranslated", true);
            for (QAbstractButton* b : obj->findChildren<QAbstractButton*>()) {
                const QByteArray source = b->text().toLatin1();
                const QString shown = QCoreApplication::translate("MenuMain", source.constData());
                if (shown != b->text())
                    b->setText(shown);
            }
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

QStringList TranslationFolders()
{
    return {QDir(ProgramDataFolder()).filePath(QStringLiteral("translations")),
            QDir(ProgramFolder()).filePath(QStringLiteral("translations"))};
}

bool InstallTranslation(const QString& language, const QStringList& folders)
{
    if (QTranslator* old = Installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
        Installed() = nullptr;
    }
    if (language.isEmpty() || language == QLatin1String("en"))
        return false;
    auto* t = new QTranslator(qApp);
    for (const QString& folder : folders) {
        if (t->load(QStringLiteral("pelbrook_") + language, folder)) {
            QCoreApplication::installTranslator(t);
            Installed() = t;
            return true;
        }
    }
    delete t;
    return false;
}

bool InstallTranslation(const QString& language)
{
    return InstallTranslation(language, TranslationFolders());
}

QString StartUpLanguage()
{
    return ChosenLanguage(CurrentStyleSettings().language, qEnvironmentVariable("LANGUAGE"),
                          qEnvironmentVariable("LANG"));
}

void InstallMenuCaptionTranslation()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    (void)MenuTexts;
    qApp->installEventFilter(new MenuCaptions(qApp));
}
