#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "InstallLayout.h"

// `cpack -G DEB` builds the Debian package; unpacked into a root of its own
// it holds exactly the installed files, and its program runs.
class TestPackage : public QObject {
    Q_OBJECT
private slots:
    void debianPackage();
};

void TestPackage::debianPackage()
{
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
    QTemporaryDir tmp;
    const QString out = tmp.filePath("out");
    const InstallLayout::Run cpack = InstallLayout::RunProgram(
        QStringLiteral(PELBROOK_CPACK),
        {"-G", "DEB", "--config", QDir(PELBROOK_BUILD_DIR).filePath("CPackConfig.cmake"), "-B", out}, PELBROOK_BUILD_DIR);
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
    const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = QDir(out).filePath(debs.constFirst());
    QCOMPARE(debs.constFirst(), QStringLiteral("pelbrook_1.48_amd64.deb"));

    const InstallLayout::Run fields = InstallLayout::RunProgram("dpkg-deb", {"-f", deb, "Package", "Version", "Depends"});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY2(fields.out.startsWith("Package: pelbrook\nVersion: 1.48\nDepends: "), qPrintable(fields.out));
    // The libraries the program links, with their versions, and Qt's
    // platform plugins that it loads.
    const QString depends = fields.out.section("Depends: ", 1).trimmed();
    for (const char* pkg : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6",
                            "libqt6charts6", "libqt6datavisualization6", "libqt6svg6", "qt6-qpa-plugins"}) {
        QVERIFY2(QRegularExpression(QStringLiteral("(^|, )%1( \\(>= [^)]+\\))?(,|$)").arg(QRegularExpression::escape(pkg)))
                     .match(depends)
                     .hasMatch(),
                 qPrintable(QStringLiteral("%1 missing from: %2").arg(pkg, depends)));
    }

    // The description: the summary, then a long description of its own in
    // Debian's form (each line after a blank, " ." between paragraphs),
    // wrapped to fit 80 columns.
    const InstallLayout::Run description = InstallLayout::RunProgram("dpkg-deb", {"-f", deb, "Description"});
    QCOMPARE(description.exitCode, 0);
    const QStringList lines = description.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.constFirst(), QStringLiteral("personal finance planner for the desktop"));
    QVERIFY2(lines.size() >= 3, qPrintable(description.out));
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(line == QLatin1String(" .")
                     || (line.startsWith(QLatin1Char(' ')) && line.size() > 1 && line.at(1) != QLatin1Char(' ')),
                 qPrintable(line));
        QVERIFY2(line.size() < 80, qPrintable(line));
        QVERIFY2(!line.contains(lines.constFirst()), qPrintable(line));
    }
    QVERIFY2(lines.last() != QLatin1String(" ."), qPrintable(description.out));

    const QString root = tmp.filePath("root");
    const InstallLayout::Run unpack = InstallLayout::RunProgram("dpkg-deb", {"-x", deb, root});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
    QStringList want;
    for (const QString& f : InstallLayout::ExpectedFiles())
        want << "usr/" + f;
    QCOMPARE(InstallLayout::FilesBelow(root), want);
    InstallLayout::CheckInstalledProgram(QDir(root).filePath("usr"), tmp.filePath("config"));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
