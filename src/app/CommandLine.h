#pragma once
// The program's two options, answered without a display: --version and
// --help (or -h) print their text and end the program; an option that
// neither the program nor Qt knows is refused the same way, on stderr.
#include <optional>
#include <QString>
#include <QStringList>

// The program's name and version, as --version prints it.
QString VersionText();

// What the arguments (the program's name first) are answered with instead
// of starting the program: a text and the exit status, 0 for --help and
// --version (the text goes to stdout), 2 for an unknown option (stderr).
struct CommandLineReply {
    QString text;
    int status = 0;
};
// The reply, or none when the program is to start as usual. The options
// count in order, up to "--": the first of --help, --version or an unknown
// option decides. Qt's own options (with one dash or two, and the value
// after those that take one) and arguments that are not options are left
// to Qt and the program.
std::optional<CommandLineReply> ReplyToCommandLine(const QStringList& args);
// Its text alone.
std::optional<QString> CommandLineAnswer(const QStringList& args);
// Whether there is a reply, told before any application object exists (the
// reply itself names the program's folders, so it needs one).
bool CommandLineReplies(const QStringList& args);

// The application's names and its desktop entry: set once the application
// object exists.
void SetApplicationIdentity();
// The window icon: the icon theme's, else the program's own pictures. The
// start-up sets it after the menu's first paint (see StartUp).
void SetApplicationIcon();
