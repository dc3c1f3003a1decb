/*
 * Keeps the user's number style and language as one copy shared by the whole program, backed by a
 * small key=value file. Loading parses the file over the defaults, or takes the defaults alone
 * when it cannot be opened. Loading and saving both replace the shared copy and pass the style to
 * SetNumberStyle. The language is only stored: ChosenLanguage works from the strings its caller
 * hands it and never reads the shared copy.
 */
#include "common/StyleSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include "common/PersonalSettings.h"
#include "common/SafeSave.h"

namespace {

// The file holds two short lines: more is not a settings file.
constexpr qint64 MaxBytes = 4096;

StyleSettings& Current()
{
    static StyleSettings s;
    return s;
}

// "de_DE.UTF-8" -> "de"; anything that is not a language code -> "".
QString LanguageCode(const QString& name)
{
    // After two or three letters only a separator or the end may follow: "pt_BR" gives "pt",
    // "german" gives nothing.
    static const QRegularExpression code(QStringLiteral("^([a-z]{2,3})([_.@-].*)?$"));
    const QRegularExpressionMatch m = code.match(name.trimmed().toLower());
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QString StyleSettingsPath()
{
    return QFileInfo(PersonalSettingsPath()).absolutePath() + QStringLiteral("/Style.plb");
}

StyleSettings DefaultStyleSettings(bool personalSettingsExist)
{
    return DefaultStyleSettings(personalSettingsExist, QLocale::system());
}

StyleSettings DefaultStyleSettings(bool personalSettingsExist, const QLocale& system)
{
    StyleSettings s;
    if (personalSettingsExist) {
        // Set outright, because an empty language would follow the system's.
        s.language = QStringLiteral("en");
        return s;
    }
    const QString dec = system.decimalPoint(), group = system.groupSeparator();
    // A locale may name no separator, and at(0) needs a character to read.
    s.style = NumberStyleForLocale(dec.isEmpty() ? QChar(u'.') : dec.at(0),
                                   group.isEmpty() ? QChar(u',') : group.at(0));
    return s;
}

StyleSettings ParseStyleSettings(const QByteArray& bytes, const StyleSettings& given)
{
    StyleSettings s = given;
    for (QByteArray line : bytes.split('\n')) {
        // The style value is not trimmed below, so a CR left here would reach NumberStyleFromName.
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "style") {
            NumberStyle style;
            if (NumberStyleFromName(value, &style))
                s.style = style;
        } else if (key == "language") {
            const QString v = value.trimmed();
            // An empty value is a real choice and clears the language; a malformed one keeps the
            // given language.
            if (v.isEmpty() || !LanguageCode(v).isEmpty())
                s.language = LanguageCode(v);
        }
    }
    return s;
}

QByteArray StyleSettingsBytes(const StyleSettings& settings)
{
    return "style=" + NumberStyleName(settings.style).toUtf8() + "\r\nlanguage=" + settings.language.toUtf8() +
           "\r\n";
}

StyleSettings LoadStyleSettings()
{
    QFile f(StyleSettingsPath());
    StyleSettings s;
    if (f.open(QIODevice::ReadOnly))
        s = ParseStyleSettings(f.read(MaxBytes), DefaultStyleSettings(true));
    else
        s = DefaultStyleSettings(QFileInfo::exists(PersonalSettingsReadPath()));
    Current() = s;
    SetNumberStyle(s.style);
    return s;
}

bool SaveStyleSettings(const StyleSettings& settings)
{
    Current() = settings;
    SetNumberStyle(settings.style);
    const SaveResult r = SafeSave(StyleSettingsPath(), StyleSettingsBytes(settings));
    // NotSynced counts as success too.
    return r.outcome == SaveResult::Outcome::Saved || r.outcome == SaveResult::Outcome::NotSynced;
}

const StyleSettings& CurrentStyleSettings()
{
    return Current();
}

QString ChosenLanguage(const QString& setting, const QString& languageEnv, const QString& langEnv)
{
    QString name = setting;
    if (name.isEmpty())
        name = languageEnv.section(QLatin1Char(':'), 0, 0);
    if (name.isEmpty())
        name = langEnv;
    if (name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    const QString code = LanguageCode(name);
    return code.isEmpty() ? QStringLiteral("en") : code;
}
