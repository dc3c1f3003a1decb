#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "app/Translations.h"
#include "funds/FundMenu.h"
#include "TestSupport.h"

// The investment manager in German: its catalogue is built beside the
// program and put in use beside the program's own.
class TestFundsGerman : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuCaptions_data();
    void menuCaptions();
    void messagesInGerman();
    void catalogueIsFinished();

private:
    static QStringList Folders();
    QPointer<FundMenu> m_menu;
    MessageRecorder* m_msgs = nullptr;
};

QStringList TestFundsGerman::Folders()
{
    // The tests run in the build folder, where the program stands.
    return {QDir::current().filePath(QStringLiteral("translations"))};
}

void TestFundsGerman::init()
{
    FreshState();
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
    QApplication::processEvents();
}

void TestFundsGerman::cleanup()
{
    delete m_menu.data();
    delete m_msgs;
    m_msgs = nullptr;
    InstallTranslation(QStringLiteral("en"), Folders());
}

void TestFundsGerman::menuCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    QTest::newRow("open") << "Loadfile" << QString::fromUtf8("Datei ö&ffnen");
    QTest::newRow("save") << "SaveFile" << QString::fromUtf8("Datei &speichern");
    QTest::newRow("help") << "Help7" << QString::fromUtf8("&Hilfe");
    QTest::newRow("exit") << "ExitButton" << QString::fromUtf8("&Zurück zum Hauptmenü");
}

void TestFundsGerman::menuCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, german);
    QCOMPARE(Find<QPushButton>(m_menu, name)->text(), german);
    QCOMPARE(m_menu->windowTitle(), QString::fromUtf8("Fondsverwaltung"));
    QCOMPARE(Find<QLabel>(m_menu, "Label1")->text(), QString::fromUtf8("   Information"));
    QVERIFY(Find<QLabel>(m_menu, "InfoBox")->text().contains(QString::fromUtf8("Fonds =")));
}

void TestFundsGerman::messagesInGerman()
{
    Find<QPushButton>(m_menu, "Help7")->click();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QString::fromUtf8("Hilfe"));
    QVERIFY2(m_msgs->last().text.startsWith(QString::fromUtf8("Um alle Befehle")), qPrintable(m_msgs->last().text));

    // Without records, the display has nothing to show.
    Find<QPushButton>(m_menu, "Display")->click();
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text, QString::fromUtf8("Keine Datensätze im Speicher"));
}

void TestFundsGerman::catalogueIsFinished()
{
    // The catalogue's source beside the sources: every text has its German.
    const QString ts = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(
        QStringLiteral("../../translations/pelbrook-funds_de.ts"));
    QFile f(ts);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ts));
    const QByteArray text = f.readAll();
    QVERIFY(text.contains("<context>"));
    QVERIFY(!text.contains("type=\"unfinished\""));
    QVERIFY(!text.contains("type=\"vanished\""));
    QVERIFY(!text.contains("type=\"obsolete\""));
}

QTEST_MAIN(TestFundsGerman)
#include "tst_funds_german.moc"
