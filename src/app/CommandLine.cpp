/*
 * Decides from the arguments whether the program should start or only print a text, and names the
 * running application to Qt. One scan sorts the arguments into start, help, version or unknown
 * option; the public functions build on that scan, so they agree on what counts as a reply. One of
 * them only asks whether there is a reply and builds no text. The last two functions work on the
 * application object and skip their graphical part when it is not a QGuiApplication.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include "common/PersonalSettings.h"
#include "common/ProgramFiles.h"

#ifndef PELBROOK_VERSION
// Used when the build defines no version. It must be a string literal, because VersionText joins
// it to the literals beside it.
#define PELBROOK_VERSION "1.48"
#endif

QString VersionText()
{
    return QStringLiteral("Pelbrook Ver95 " PELBROOK_VERSION "\n");
}

namespace {

// Start is the one outcome without a reply.
enum class Asked { Start, Help, Version, Unknown };

// Qt's options that take the next argument as their value (QGuiApplication,
// QApplication and the X11 platform's), and those that stand alone.
const QStringList& QtOptionsWithValue()
{
    // Membership here makes the scan skip the next argument. In "-title --help" the second word is
    // therefore a window title, not a request for help.
    static const QStringList options{"-platform",
                                     "-platformpluginpath",
                                     "-platformtheme",
                                     "-plugin",
                                     "-qwindowgeometry",
                                     "-geometry",
                                     "-qwindowtitle",
                                     "-title",
                                     "-qwindowicon",
                                     "-icon",
                                     "-session",
                                     "-display",
                                     "-name",
                                     "-visual",
                                     "-style",
                                     "-stylesheet",
                                     "-qmljsdebugger",
                                     "-dialogs",
                                     "-fontengine"};
    return options;
}

const QStringList& QtFlags()
{
    static const QStringList options{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"};
    return options;
}

// Qt reads "--style" as "-style", and a few options as "-style=fusion".
bool IsQtOption(QString option, bool* takesValue)
{
    // `option` is a copy, so an unknown option is still reported as it was typed.
    if (option.startsWith(QLatin1String("--")))
        option.remove(0, 1);
    *takesValue = false;
    if (QtFlags().contains(option))
        return true;
    // For "-style=fusion" the sign is at 6 and the part before it is "-style". `takesValue` stays
    // false because the value is in the same argument; skipping the next one would lose it. A flag
    // with a value, such as "-reverse=1", is not accepted.
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    if (equals > 0)
        return QtOptionsWithValue().contains(option.left(equals));
    if (QtOptionsWithValue().contains(option)) {
        *takesValue = true;
        return true;
    }
    return false;
}

// `unknown` is written only when the result is Unknown.
Asked WhatIsAsked(const QStringList& args, QString* unknown)
{
    // Argument 0 is the program's name. An empty list gives Start.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--version"))
            return Asked::Version;
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return Asked::Help;
        // Not an option: a name for the program (or "-" alone).
        if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-"))
            continue;
        bool takesValue = false;
        if (IsQtOption(a, &takesValue)) {
            // Steps over the value, whatever it looks like. If the option comes last, the index
            // passes the end and the loop stops.
            if (takesValue)
                ++i;
            continue;
        }
        *unknown = a;
        return Asked::Unknown;
    }
    return Asked::Start;
}

QString HelpText()
{
    // The three values go in with a single arg() call, so a "%2" that happens to be in a folder's
    // name is not taken for a place to fill.
    return QStringLiteral("Usage: pelbrook [--help] [--version]\n"
                          "\n"
                          "Pelbrook Ver95 %1: personal finance planning on the desktop (savings,\n"
                          "capital, compound rates, retirement income, 401(k), mortgages and loans,\n"
                          "an investment manager and a net worth statement).\n"
                          "\n"
                          "  -h, --help   show this text and end\n"
                          "  --version    show the version and end\n"
                          "\n"
                          "Qt's own options (such as -platform, -style or -reverse) are accepted too.\n"
                          "\n"
                          "Help guides and sample files: %2\n"
                          "Settings file: %3\n")
        .arg(QStringLiteral(PELBROOK_VERSION), QDir::toNativeSeparators(ProgramDataFolder()),
             QDir::toNativeSeparators(PersonalSettingsPath()));
}

} // namespace

std::optional<CommandLineReply> ReplyToCommandLine(const QStringList& args)
{
    QString unknown;
    switch (WhatIsAsked(args, &unknown)) {
    case Asked::Start:
        return std::nullopt;
    case Asked::Version:
        return CommandLineReply{VersionText(), 0};
    case Asked::Help:
        return CommandLineReply{HelpText(), 0};
    case Asked::Unknown:
        // arg() is applied to the first line alone, before the help is added, so percent signs in
        // the help's paths are left as they are. "-foo" gives the message, a blank line, the help
        // and status 2.
        return CommandLineReply{QStringLiteral("pelbrook: unknown option '%1'\n\n").arg(unknown) + HelpText(), 2};
    }
    return std::nullopt;
}

std::optional<QString> CommandLineAnswer(const QStringList& args)
{
    // The status is dropped; a caller that needs it uses ReplyToCommandLine.
    if (const auto reply = ReplyToCommandLine(args))
        return reply->text;
    return std::nullopt;
}

bool CommandLineReplies(const QStringList& args)
{
    QString unknown;
    // The scan needs somewhere to put the option's name, which is not used here.
    return WhatIsAsked(args, &unknown) != Asked::Start;
}

void SetApplicationIdentity()
{
    // The names go through static setters, but the desktop entry is set only for a graphical
    // application. The cast gives null for a plain QCoreApplication and when there is no
    // application object.
    QCoreApplication::setApplicationName(QStringLiteral("Pelbrook Ver95"));
    QCoreApplication::setOrganizationName(QStringLiteral("Pelbrook"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELBROOK_VERSION));
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(QStringLiteral("org.pelbrook.Pelbrook"));
}

void SetApplicationIcon()
{
    // Pixmaps need a graphical application, so without one nothing is done.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Read as PNG by name: a file added to an icon unnamed is probed by
        // every image format plugin, all loaded at start for that.
        QIcon icon;
        // One arg() fills both places: 16 gives ":/icons/16x16/...".
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            QImageReader reader(QStringLiteral(":/icons/%1x%1/org.pelbrook.Pelbrook.png").arg(size), "png");
            // Naming the format does not by itself turn off detection from the contents.
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            // A size that cannot be read is left out, and the icon keeps the others.
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.pelbrook.Pelbrook"), icon));
    }
}
