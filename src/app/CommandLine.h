#pragma once
// The program's two options, answered without a display: --version and
// --help (or -h) print their text and end the program.
#include <optional>
#include <QString>
#include <QStringList>

// The program's name and version, as --version prints it.
QString VersionText();

// The text to print for the arguments (the program's name first), or none
// when the program is to start as usual. Other arguments are left to Qt.
std::optional<QString> CommandLineAnswer(const QStringList& args);

// The application's names and its desktop entry: set once the application
// object exists.
void SetApplicationIdentity();
// The window icon: the icon theme's, else the program's own pictures. The
// start-up sets it after the menu's first paint (see StartUp).
void SetApplicationIcon();
