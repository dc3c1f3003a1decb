/*
 * Installs the built program into a new prefix under a temporary directory and checks what arrived
 * there, from the file list to the contents of single files. The steps run in one test and in a
 * fixed order, because every later check reads the prefix that the install command filled, and the
 * first failed check ends the test. The prefix and the config path given to the last step both go
 * away with the temporary directory.
 */
#include <QFile>
#include <QImage>
#include <QMap>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include "InstallLayout.h"

// `cmake --install` into a prefix: the program, its guides and samples, the
// desktop entry, the icons and the AppStream metainfo.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void installIntoAPrefix();
};

void TestInstall::installIntoAPrefix()
{
    QTemporaryDir tmp;
    const QString prefix = tmp.filePath("prefix");
    const InstallLayout::Run install = InstallLayout::RunProgram(
        QStringLiteral(PELBROOK_CMAKE), {"--install", QStringLiteral(PELBROOK_BUILD_DIR), "--prefix", prefix});
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    // The two lists must be equal, so a surplus file fails as surely as a missing one.
    QCOMPARE(InstallLayout::FilesBelow(prefix), InstallLayout::ExpectedFiles());

    // The guides and samples are the ones beside the built program.
    for (const char* name :
         {"Plbuse.html", "plbdata.html", "de/Plbuse.html", "de/plbdata.html", "Dtasampl.KZS", "NetSampl.KZW"}) {
        QFile a(QDir(PELBROOK_BUILD_DIR).filePath(name));
        QFile b(QDir(prefix).filePath(QStringLiteral("share/pelbrook/") + QLatin1String(name)));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), name);
    }

    const QString id = QStringLiteral(PELBROOK_APP_ID);
    QFile entry(QDir(prefix).filePath("share/applications/" + id + ".desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> desktop;
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    // Splits at the first equals sign: a line a=b=c gives key a and value b=c. A line without one,
    // such as the group header, is passed over, and a repeated key keeps its last value.
    for (const QString& line : lines)
        if (line.contains('='))
            desktop.insert(line.section('=', 0, 0), line.section('=', 1));
    QCOMPARE(desktop.value("Type"), QStringLiteral("Application"));
    QCOMPARE(desktop.value("Name"), QStringLiteral("Pelbrook Ver95"));
    QCOMPARE(desktop.value("Exec"), QStringLiteral("pelbrook"));
    QCOMPARE(desktop.value("Icon"), id);
    QVERIFY(desktop.value("Categories").split(';').contains("Finance"));

    // Each icon is drawn at its size.
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        // One arg() call fills both %1 marks, so 16 gives 16x16. An image that cannot be loaded is
        // null, and its size then fails the compare.
        const QImage png(QDir(prefix).filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(s) + id + ".png"));
        QCOMPARE(png.size(), QSize(s, s));
    }
    QSvgRenderer svg(QDir(prefix).filePath("share/icons/hicolor/scalable/apps/" + id + ".svg"));
    QVERIFY(svg.isValid());

    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    // A missing tool fails the test instead of skipping the check.
    QVERIFY2(!appstream.isEmpty(), "appstreamcli (package appstream) is needed to check the metainfo");
    const InstallLayout::Run validate = InstallLayout::RunProgram(
        appstream, {"validate", "--no-net", QDir(prefix).filePath("share/metainfo/" + id + ".metainfo.xml")});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));

    InstallLayout::CheckInstalledProgram(prefix, tmp.filePath("config"));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
