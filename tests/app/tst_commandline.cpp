#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QTest>
#include "app/CommandLine.h"

// The program answers --version and --help without a display; the window
// icon is the program's own.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsWithoutDisplay_data();
    void optionsWithoutDisplay();
    void otherArgumentsStartTheProgram();
    void windowIconLoadsNoImagePlugin();
    void windowIcon();
};

namespace {
QProcessEnvironment NoDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    return env;
}
} // namespace

void TestCommandLine::optionsWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("errStart");
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Pelbrook Ver95 1.48\n" << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: pelbrook [--help] [--version]\n" << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage: pelbrook [--help] [--version]\n" << "";
    QTest::newRow("version after a Qt option") << QStringList{"-platform", "xcb", "--version"} << 0
                                               << "Pelbrook Ver95 1.48\n" << "";
    QTest::newRow("no option, no display")
        << QStringList{} << 1 << "" << "Pelbrook Ver95 is a desktop program and needs a display";
    // An option neither the program nor Qt knows: said so on stderr with the
    // options, and the program does not start.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "pelbrook: unknown option '--bogus'\n\nUsage: pelbrook [--help] [--version]\n";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << ""
                                          << "pelbrook: unknown option '-x'\n\nUsage: pelbrook [--help] [--version]\n";
    QTest::newRow("unknown option after a Qt option and its value")
        << QStringList{"-style", "fusion", "--bogus"} << 2 << "" << "pelbrook: unknown option '--bogus'\n";
    QTest::newRow("unknown option before --help") << QStringList{"--bogus", "--help"} << 2 << ""
                                                  << "pelbrook: unknown option '--bogus'\n";
    // Qt's own options, with one dash or two, and plain arguments go on to
    // the start (which then needs a display).
    QTest::newRow("Qt options") << QStringList{"-reverse", "--style", "fusion", "-stylesheet=x.qss", "-platform", "xcb"}
                                << 1 << "" << "Pelbrook Ver95 is a desktop program and needs a display";
    QTest::newRow("a file name") << QStringList{"Dtasampl.KZS"} << 1 << ""
                                 << "Pelbrook Ver95 is a desktop program and needs a display";
    QTest::newRow("after --") << QStringList{"--", "--bogus"} << 1 << ""
                              << "Pelbrook Ver95 is a desktop program and needs a display";
}

void TestCommandLine::optionsWithoutDisplay()
{
    QFETCH(QStringList, args);
    QProcess p;
    p.setProcessEnvironment(NoDisplay());
    p.start(QStringLiteral(PELBROOK_PROGRAM), args);
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QFETCH(int, exitCode);
    QCOMPARE(p.exitCode(), exitCode);
    QFETCH(QString, outStart);
    QFETCH(QString, errStart);
    // What each stream starts with; a stream with nothing expected is empty.
    QVERIFY2(outStart.isEmpty() ? out.isEmpty() : out.startsWith(outStart), qPrintable(out));
    QVERIFY2(errStart.isEmpty() ? err.isEmpty() : err.startsWith(errStart), qPrintable(err));
    if (args.contains("--version"))
        QCOMPARE(out, outStart);
    if (exitCode == 2) {
        // The options follow, as --help gives them.
        QVERIFY2(err.contains("\n  -h, --help   show this text and end\n"), qPrintable(err));
        QVERIFY2(err.contains("\n  --version    show the version and end\n"), qPrintable(err));
    }
    if (args.contains("--help") && exitCode == 0) {
        // The build folder holds the guides beside the program.
        const QString dir = QFileInfo(QStringLiteral(PELBROOK_PROGRAM)).absolutePath();
        QVERIFY2(out.contains("\nHelp guides and sample files: " + dir + "\n"), qPrintable(out));
        QVERIFY2(out.contains("\nSettings file: " + dir + "/Personal.plb\n"), qPrintable(out));
    }
}

void TestCommandLine::otherArgumentsStartTheProgram()
{
    QCOMPARE(CommandLineAnswer({"pelbrook"}), std::optional<QString>());
    QCOMPARE(CommandLineAnswer({"pelbrook", "Dtasampl.KZS"}), std::optional<QString>());
    QCOMPARE(CommandLineAnswer({"pelbrook", "--version"}), std::optional<QString>(VersionText()));
}

// The icon is set at start, before the menu is shown: its pictures are read
// as the PNG files they are, without loading Qt's image format plugins
// (SVG, GIF, JPEG, ICO) to ask each whether it reads them.
void TestCommandLine::windowIconLoadsNoImagePlugin()
{
    SetApplicationIdentity();
    SetApplicationIcon();
    QVERIFY(!QApplication::windowIcon().pixmap(48, 48).isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    for (const QByteArray& line : maps.readAll().split('\n'))
        QVERIFY2(!line.contains("/imageformats/"), line.constData());
}

void TestCommandLine::windowIcon()
{
    SetApplicationIdentity();
    SetApplicationIcon();
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int s : {16, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
    QWidget w;
    QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.pelbrook.Pelbrook"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
