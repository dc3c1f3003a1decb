#pragma once
// The number style and the language, kept in "Style.plb" beside the
// personal settings file (whose one line stays as it is). The file is a
// short text, one "key=value" a line:
//   style=1.234,56
//   language=de
// An empty language means the one the system names (LANGUAGE, LANG).
#include <QByteArray>
#include <QLocale>
#include <QString>
#include "common/NumberFormat.h"

struct StyleSettings {
    NumberStyle style = NumberStyle::English;
    QString language; // "de", "en", or empty: the system's
};

// "Style.plb" in the folder of PersonalSettingsPath().
QString StyleSettingsPath();

// What a user has before saving a choice: a new user (no personal settings
// either) gets the style of the system's locale and the system's language;
// a user who already has personal settings keeps the English style and
// English, as before. `system` is the system's locale (given by tests).
StyleSettings DefaultStyleSettings(bool personalSettingsExist, const QLocale& system);
StyleSettings DefaultStyleSettings(bool personalSettingsExist);

// Reads the file's text over `given`: a line with an unknown key, or a style
// that is none of the three, leaves that setting as given.
StyleSettings ParseStyleSettings(const QByteArray& bytes, const StyleSettings& given);
QByteArray StyleSettingsBytes(const StyleSettings& settings);

// Reads "Style.plb" (or the defaults when there is none) and makes its style
// the current one. Returns what was read.
StyleSettings LoadStyleSettings();
// Writes the file and makes its style the current one. False when the file
// could not be written (the choice is still in use for this run).
bool SaveStyleSettings(const StyleSettings& settings);

// The settings in use for this run (as loaded or last saved).
const StyleSettings& CurrentStyleSettings();

// The language to show: the chosen one, else the first of LANGUAGE (a list
// separated by ':'), else LANG; "C" and "POSIX" are English. Only the
// language code is kept: "de_DE.UTF-8" is "de".
QString ChosenLanguage(const QString& setting, const QString& languageEnv, const QString& langEnv);
