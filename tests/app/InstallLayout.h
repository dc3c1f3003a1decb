#pragma once
// The files an installation holds below its prefix, and the checks that the
// install test and the package test share.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace InstallLayout {

inline QStringList ExpectedFiles()
{
    const QString id = QStringLiteral(PELBROOK_APP_ID);
    QStringList files{"bin/pelbrook",
                      "lib/pelbrook/libpelbrook_charts.so",
                      "share/pelbrook/Dtasampl.KZS",
                      "share/pelbrook/NetSampl.KZW",
                      "share/pelbrook/Plbuse.html",
                      "share/pelbrook/plbdata.html",
                      "share/pelbrook/de/Plbuse.html",
                      "share/pelbrook/de/plbdata.html",
                      "share/pelbrook/translations/pelbrook_de.qm",
                      "share/applications/" + id + ".desktop",
                      "share/metainfo/" + id + ".metainfo.xml",
                      "share/icons/hicolor/scalable/apps/" + id + ".svg"};
    for (int s : {16, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(s) + id + ".png";
    // The parts' catalogues (pelbrook-funds_de.qm, ...) are installed beside
    // the program's own, each as the build made it (the tests run in the
    // build folder).
    for (const QString& qm : QDir(QStringLiteral("translations"))
                                 .entryList({QStringLiteral("pelbrook-*_*.qm")}, QDir::Files, QDir::Name))
        files << QStringLiteral("share/pelbrook/translations/") + qm;
    files.sort();
    return files;
}

// Every file below `root`, relative to it, sorted.
inline QStringList FilesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run RunProgram(const QString& program, const QStringList& args, const QString& workDir = QString(),
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), int msecs = 240000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(msecs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// The installed program, started without a display: --version and --help
// answer, and --help names the files it found from its own place.
inline void CheckInstalledProgram(const QString& prefix, const QString& configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_CONFIG_HOME", configHome);
    const QString program = QDir(prefix).filePath("bin/pelbrook");
    QVERIFY(QFileInfo(program).isExecutable());
    const Run version = RunProgram(program, {"--version"}, QDir::tempPath(), env);
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("Pelbrook Ver95 1.48\n"));
    const Run help = RunProgram(program, {"--help"}, QDir::tempPath(), env);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains("\nHelp guides and sample files: " + QDir(prefix).filePath("share/pelbrook") + "\n"),
             qPrintable(help.out));
    // The settings go to the user's configuration folder, never beside the program.
    QVERIFY2(help.out.contains("\nSettings file: " + configHome + "/Pelbrook/Pelbrook Ver95/Personal.plb\n"),
             qPrintable(help.out));
}

} // namespace InstallLayout
