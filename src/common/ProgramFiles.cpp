/*
 * Decides whether the program's files lie beside it or in the share folder of its prefix by
 * looking for one marker file. Nothing is remembered between calls, so a changed override takes
 * effect at once.
 */
#include "common/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString& DirOverride()
{
    static QString dir;
    return dir;
}

// A file that every complete set of the program's files holds.
const char* const Marker = "Plbuse.html";

QString InstalledDataDir()
{
    return QDir(ProgramFolder()).absoluteFilePath(QStringLiteral("../share/pelbrook"));
}

} // namespace

QString ProgramFolder()
{
    return DirOverride().isEmpty() ? QCoreApplication::applicationDirPath() : DirOverride();
}

bool RunsInstalled()
{
    // Files beside the program win, even when the share folder holds the marker too.
    if (QFileInfo::exists(QDir(ProgramFolder()).filePath(QString::fromLatin1(Marker))))
        return false;
    return QFileInfo::exists(QDir(InstalledDataDir()).filePath(QString::fromLatin1(Marker)));
}

QString ProgramDataFolder()
{
    // Cleaning resolves the "..": from /opt/bin the folder becomes /opt/share/pelbrook.
    return RunsInstalled() ? QDir::cleanPath(InstalledDataDir()) : ProgramFolder();
}

void SetProgramDirOverride(const QString& dir)
{
    DirOverride() = dir;
}
