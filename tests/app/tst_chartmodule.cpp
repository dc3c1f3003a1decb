// The chart module as the program loads it. This test program is linked as
// the program is (the whole library, its symbols exported) and not with the
// chart module: it finds the module in a folder, or finds none.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "app/AppNavigator.h"
#include "calc/retire/CdnMort.h"
#include "common/Messages.h"
#include "common/SharedState.h"

class TestChartModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void foldersOfABuildAndAnInstallation();
    void showGraphWithoutTheModule_data();
    void showGraphWithoutTheModule();
    // Qt Test runs the slots in the order they are declared, so the cases without a usable module
    // come before the one that loads it.
    void showGraphLoadsTheModuleFromItsFolder();

private:
    // A calculated loan, its "Show Graph" clicked.
    void showGraph();
    QWidget* chartWindow() const;

    struct Seen {
        QString text, title;
    };
    // The messages of the running test in the order they came, filled by the hook that init()
    // sets.
    QList<Seen> m_seen;
    // Made by showGraph() and deleted in cleanup(); null in a test that opens no screen.
    CdnMort* m_screen = nullptr;
    // Shared by all the tests, as it lives as long as the object; each test that writes files uses
    // its own subfolder.
    QTemporaryDir m_dir;
};

void TestChartModule::init()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    State().PageLines = 59;
    InstallAppNavigator();
    m_seen.clear();
    // Answering in place of the box keeps a click from waiting for a user. The hook holds this
    // object, so cleanup() takes it out again.
    SetMessageHook([this](QMessageBox& box) {
        m_seen.append({box.text(), box.windowTitle()});
        return MsgAnswer::Ok;
    });
}

void TestChartModule::cleanup()
{
    SetMessageHook(nullptr);
    SetChartModuleFolders({});
    // A failed check leaves its test at once, so a chart can still be open here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1"))
            delete w;
    delete m_screen;
    m_screen = nullptr;
}

// The folders must be set before this is called. A failed check in here returns only to the
// calling test, which then goes on with its own checks.
void TestChartModule::showGraph()
{
    m_screen = new CdnMort(Mortgage::Loan);
    m_screen->show();
    QApplication::setActiveWindow(m_screen);
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("Calc4")), Qt::LeftButton);
    QVERIFY(State().RowCount > 0);
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("Graphs")), Qt::LeftButton);
}

QWidget* TestChartModule::chartWindow() const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible())
            return w;
    return nullptr;
}

void TestChartModule::foldersOfABuildAndAnInstallation()
{
    // <prefix>/bin/pelbrook looks in <prefix>/lib/pelbrook, a build beside the program.
    const QString bin = QCoreApplication::applicationDirPath();
    // The order counts as well as the names. The path is cleaned as text,
    // /opt/x/bin/../lib/pelbrook becoming /opt/x/lib/pelbrook, so the folder need not exist.
    QCOMPARE(ChartModuleFolders(), QStringList({bin, QDir::cleanPath(bin + "/../lib/pelbrook")}));
    SetChartModuleFolders({m_dir.path()});
    QCOMPARE(ChartModuleFolders(), QStringList{m_dir.path()});
    // An empty list brings the two default folders back, which cleanup() relies on.
    SetChartModuleFolders({});
    QCOMPARE(ChartModuleFolders().size(), 2);
}

void TestChartModule::showGraphWithoutTheModule_data()
{
    QTest::addColumn<QByteArray>("file");
    // A null array stands for no file at all, unlike the empty one below, which is not null and
    // makes a file of zero bytes.
    QTest::newRow("missing") << QByteArray();
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape.
    QTest::newRow("damaged") << QByteArray("\x7f" "ELF not really a library");
    QTest::newRow("empty") << QByteArray("");
}

void TestChartModule::showGraphWithoutTheModule()
{
    QFETCH(QByteArray, file);
    // A folder for each row, named by its tag, keeps one row's file from being found by the next.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    if (!file.isNull()) {
        // Leaving this block closes the file, so its bytes are written out before the module is
        // looked for.
        QFile f(QDir(folder).filePath(ChartModuleFileName()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    SetChartModuleFolders({folder});
    showGraph();
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].title, QStringLiteral("Charts Not Available"));
    QCOMPARE(m_seen[0].text,
             QStringLiteral("The chart cannot be shown: the program's chart module (libpelbrook_charts.so) is "
                            "missing or damaged.\n\nInstall Pelbrook again to restore it. Your entries and "
                            "results are kept."));
    // The calculator stays as it was, and takes the next click.
    QVERIFY(!chartWindow());
    QVERIFY(m_screen->isVisible());
    QVERIFY(State().RowCount > 0);
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("Graphs")), Qt::LeftButton);
    // The second click reports again.
    QCOMPARE(m_seen.size(), 2);
}

void TestChartModule::showGraphLoadsTheModuleFromItsFolder()
{
    // The module as an installation holds it, in <prefix>/lib/pelbrook.
    const QString lib = m_dir.filePath("prefix/lib/pelbrook");
    QVERIFY(QDir().mkpath(lib));
    QVERIFY(QFile::copy(QStringLiteral(PELBROOK_CHART_MODULE), QDir(lib).filePath(ChartModuleFileName())));
    // The first folder is never created, so the search has to pass over it and go on to the
    // second.
    SetChartModuleFolders({m_dir.filePath("prefix/bin"), lib});
    showGraph();
    QCOMPARE(m_seen.size(), 0);
    QWidget* chart = chartWindow();
    QVERIFY(chart);
    QCOMPARE(chart->windowTitle(), QStringLiteral("Charts"));
    QVERIFY(!m_screen->isVisible());
    // Its exit shows the calculator again.
    QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("ExitBut")), Qt::LeftButton);
    QVERIFY(m_screen->isVisible());
    QVERIFY(!chartWindow());
}

QTEST_MAIN(TestChartModule)
#include "tst_chartmodule.moc"
