#pragma once
// The program's language: a Qt translation catalogue "pelbrook_<code>.qm",
// found beside the program (translations/ in the build folder) or in the
// installed share/pelbrook/translations. English is the program's own text
// and needs none.
#include <QString>
#include <QStringList>

// Where the catalogues are looked for, in order.
QStringList TranslationFolders();

// Puts the catalogue of `language` ("de") in use, replacing one installed
// before, from the first of `folders` that holds it: pelbrook_de.qm and the
// parts' catalogues beside it (pelbrook-funds_de.qm, ...). English, or a language
// without a catalogue, leaves the program's own English texts. Returns
// whether a catalogue is in use.
bool InstallTranslation(const QString& language, const QStringList& folders);
bool InstallTranslation(const QString& language);
// The language whose catalogue is in use ("de"); empty while the program
// shows its own English texts.
QString InstalledLanguage();

// The language of the settings ("language=" in Style.plb), else of the
// system (LANGUAGE, LANG).
QString StartUpLanguage();
