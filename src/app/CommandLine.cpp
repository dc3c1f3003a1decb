/*
 * Answers the informational options as text and gives the application object its names and icon.
 * CommandLineAnswer returns its text for the caller to print and needs no application window. The
 * two setters check the kind of application object first and leave out their GUI part when it is
 * not a QGuiApplication.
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
// Must be a string literal, since VersionText joins it to the texts beside it at compile time.
#define PELBROOK_VERSION "1.48"
#endif

QString VersionText()
{
    return QStringLiteral("Pelbrook Ver95 " PELBROOK_VERSION "\n");
}

std::optional<QString> CommandLineAnswer(const QStringList& args)
{
    // Index 0 is the program's name. The first known option decides: "--help --version" gives the
    // help text.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--version"))
            return VersionText();
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // All three values go in with one arg call, so a percent sign in a folder name is not
            // taken for a placeholder.
            return QStringLiteral("Usage: pelbrook [--help] [--version]\n"
                                  "\n"
                                  "Pelbrook Ver95 %1: personal finance planning on the desktop (savings,\n"
                                  "capital, compound rates, retirement income, 401(k), mortgages and loans,\n"
                                  "an investment manager and a net worth statement).\n"
                                  "\n"
                                  "  -h, --help   show this text and end\n"
                                  "  --version    show the version and end\n"
                                  "\n"
                                  "Help guides and sample files: %2\n"
                                  "Settings file: %3\n")
                .arg(QStringLiteral(PELBROOK_VERSION), QDir::toNativeSeparators(ProgramDataFolder()),
                     QDir::toNativeSeparators(PersonalSettingsPath()));
        }
    }
    return std::nullopt;
}

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Pelbrook Ver95"));
    QCoreApplication::setOrganizationName(QStringLiteral("Pelbrook"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELBROOK_VERSION));
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(QStringLiteral("org.pelbrook.Pelbrook"));
}

void SetApplicationIcon()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Read as PNG by name: a file added to an icon unnamed is probed by
        // every image format plugin, all loaded at start for that.
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            QImageReader reader(QStringLiteral(":/icons/%1x%1/org.pelbrook.Pelbrook.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            // A size that cannot be read is left out; the icon then holds the remaining ones.
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.pelbrook.Pelbrook"), icon));
    }
}
