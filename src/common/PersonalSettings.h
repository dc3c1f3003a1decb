#pragma once
// The personal settings file "Personal.plb": currency symbol, printer font
// and user name, on one line of three comma-separated fields:
//   "<symbol>",<font>,"<name>" CR LF
#include <QString>

// Where "Personal.plb" is kept: the program's directory when it can be
// written to, otherwise the user's configuration folder (an installed
// program cannot write beside itself).
QString PersonalSettingsPath();
// The file the program reads at start-up: the user's own copy when the
// program's directory is not writable and that copy exists, else the one in
// the program's directory.
QString PersonalSettingsReadPath();
// Tests point both paths at a file of their own; empty restores the default.
void SetPersonalSettingsPathOverride(const QString& path);

// Reads the settings into CurrSym, PtrFont and UserName. Each field read
// takes its new value; a missing file, or a line that ends before the third
// field, leaves the fields not reached as they were. A font choice outside
// 0..3 is taken as 0, a symbol is kept to at most 2 characters, and an empty
// symbol becomes "$". Returns whether all three fields were read.
bool ReadPersonalSettings(const QString& path);
// The same on the program's own settings file.
bool ReadPersonalSettings();

// The line the file holds for these values, CR LF included.
QByteArray PersonalSettingsLine(const QString& symbol, int font, const QString& name);
// Writes CurrSym, PtrFont and UserName to `path` (created or replaced through
// a temporary file, so a failed write leaves an earlier file whole).
// Returns false when the file could not be written.
bool WritePersonalSettings(const QString& path);
bool WritePersonalSettings();
