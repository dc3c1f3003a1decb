#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "app/HelpViewer.h"
#include "common/PersonalSettings.h"
#include "common/ProgramFiles.h"

// Where the program finds its guides and samples and where it keeps its
// settings: beside itself in the build folder, share/pelbrook and the
// user's configuration folder when installed into a prefix.
class TestProgramFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { SetProgramDirOverride(QString()); }
    void layouts_data();
    void layouts();
};

namespace {
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}
} // namespace

void TestProgramFiles::layouts_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<bool>("settingsBesideProgram");
    // The build folder: everything beside the program.
    QTest::newRow("build folder") << QStringList{"bin/Plbuse.html"} << false << "bin" << true;
    // An install into a prefix the user may write (a home folder): the
    // settings still go to the configuration folder.
    QTest::newRow("installed") << QStringList{"share/pelbrook/Plbuse.html"} << true << "share/pelbrook" << false;
    // Guides beside the program win over a share folder next to it.
    QTest::newRow("both") << QStringList{"bin/Plbuse.html", "share/pelbrook/Plbuse.html"} << false << "bin"
                          << true;
    // Nothing found: the program's folder, as before.
    QTest::newRow("no guides") << QStringList{} << false << "bin" << true;
}

void TestProgramFiles::layouts()
{
    QFETCH(QStringList, files);
    QTemporaryDir root;
    QDir().mkpath(root.filePath("bin"));
    for (const QString& f : files)
        Touch(root.filePath(f));
    SetProgramDirOverride(root.filePath("bin"));
    QTEST(RunsInstalled(), "installed");
    QFETCH(QString, dataDir);
    QCOMPARE(ProgramDataFolder(), QDir::cleanPath(root.filePath(dataDir)));
    QCOMPARE(GuideDirectory(), QDir::cleanPath(root.filePath(dataDir)));
    QFETCH(bool, settingsBesideProgram);
    const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("Personal.plb");
    QCOMPARE(PersonalSettingsPath(), settingsBesideProgram ? root.filePath("bin/Personal.plb") : user);
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
