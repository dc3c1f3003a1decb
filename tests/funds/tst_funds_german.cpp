/*
 * These tests run the fund menu, the record entry window and the printouts with the German
 * catalogue installed and compare the texts they give with fixed German ones. Before each test
 * function or data row, init resets the state, installs the catalogue, and only then creates the
 * message recorder and the menu. The tests reach widgets through Find by name, click them, and
 * read the resulting messages from the recorder. The printout tests need no window: they translate
 * headings directly or print into a RecordingPrinter. Afterwards cleanup deletes both objects and
 * goes back to English.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include "app/Translations.h"
#include "common/PrintPages.h"
#include "common/TextPrinter.h"
#include "funds/FundMenu.h"
#include "funds/RecordEntry.h"
#include "funds/TransactionCodes.h"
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
    void recordEntryInGerman();
    void transactionNamesShownNotStored();
    void reportHeadingsKeepTheirColumns_data();
    void reportHeadingsKeepTheirColumns();
    void pageBreakInGerman();

private:
    static QStringList Folders();
    // A QPointer turns null by itself if the menu is destroyed during a test, so the delete in
    // cleanup can't hit it twice.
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
    // The language is set before the menu is built, so texts looked up during construction are
    // already German. A failure here returns at once and leaves both pointers null, which cleanup
    // can delete without effect.
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
    QApplication::processEvents();
}

// The menu goes before the recorder, so the recorder outlives the window whose messages it
// collects.
void TestFundsGerman::cleanup()
{
    delete m_menu.data();
    delete m_msgs;
    m_msgs = nullptr;
    InstallTranslation(QStringLiteral("en"), Folders());
}

// The first column is the name handed to Find, the second the full caption. The ampersand marks
// the shortcut letter and is compared too, so a moved shortcut fails the row.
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
    // The leading blanks are part of the caption and have to survive translation.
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
    // The count runs on from the help message above, so 2 means that this click raised exactly one
    // message.
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text, QString::fromUtf8("Keine Datensätze im Speicher"));
}

void TestFundsGerman::recordEntryInGerman()
{
    auto* entry = new RecordEntry;
    // The guard turns null if the window deletes itself, which makes the delete at the end
    // harmless.
    const QPointer<RecordEntry> guard(entry);
    entry->show();
    QApplication::processEvents();
    QCOMPARE(entry->windowTitle(), QString::fromUtf8("Fonds bearbeiten"));
    QCOMPARE(Find<QPushButton>(entry, "AddaRec")->text(), QString::fromUtf8("Datensatz &hinzufügen"));
    QCOMPARE(Find<QLabel>(entry, "Label7")->text(), QString::fromUtf8(" Fondsname"));
    // Deleting without a record says so in German.
    Find<QPushButton>(entry, "DelRec")->click();
    QCOMPARE(m_msgs->last().text, QString::fromUtf8("Kein Datensatz gewählt. Siehe Eingabehilfe."));
    QCOMPARE(m_msgs->last().title, QString::fromUtf8("Datensatz löschen"));
    delete guard.data();
}

void TestFundsGerman::transactionNamesShownNotStored()
{
    // The CSV export writes the English name, which the importer reads back
    // in any language; the lists and printouts show the German.
    const QString name = Trans::NameOf(QStringLiteral("B"), Currency::fromRaw(10 * Currency::Scale),
                                       Currency::fromRaw(100 * Currency::Scale));
    // Both names are padded to eight characters, "Bought" with two blanks and "Kauf" with four, so
    // the shown name takes the same width as the stored one.
    QCOMPARE(name, QStringLiteral("Bought  "));
    QCOMPARE(Trans::Shown(name), QStringLiteral("Kauf    "));
    QCOMPARE(Trans::Shown(QString()), QString());
}

// Each heading is the lookup key itself, so its blanks, including those at the end, must match the
// source text exactly or no translation is found.
void TestFundsGerman::reportHeadingsKeepTheirColumns_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("heading");
    const char* const records = "RecordsReport";
    QTest::newRow("value 1") << records
                             << "  Name of     Number         Book    Current      Current       Gain/    Gain/";
    QTest::newRow("value 2") << records << "     Fund     Shares         Cost      Price        Total      Loss ";
    QTest::newRow("value 3") << records << "   Loss %";
    QTest::newRow("records 1") << records
                               << "Trans-           Trade    Share   Number     Comm     Div.    Cash        Book";
    QTest::newRow("records 2") << records
                               << "action            Date    Price   Shares     Fees   Shares    Div.       Value";
    QTest::newRow("total") << records << "Total:";
    QTest::newRow("one fund") << "FundTableScreen"
                              << " Current Price                   Value                Gain $            Gain %";
}

void TestFundsGerman::reportHeadingsKeepTheirColumns()
{
    // The printouts' headings stand over columns of figures: the German ends
    // each word where the English does.
    QFETCH(QString, context);
    QFETCH(QString, heading);
    const QString german = QCoreApplication::translate(qPrintable(context), qPrintable(heading));
    // translate gives back the source text when it finds no entry, so a difference proves that the
    // heading is in the catalogue under this context.
    QVERIFY2(german != heading, qPrintable(german));
    QCOMPARE(german.size(), heading.size());
    // Collects the index of each word's last character: "   Loss %" gives 6 and 8.
    auto ends = [](const QString& t) {
        QList<int> e;
        for (int i = 0; i < t.size(); ++i)
            if (t[i] != QLatin1Char(' ') && (i + 1 == t.size() || t[i + 1] == QLatin1Char(' ')))
                e << i;
        return e;
    };
    // Every German word ends at the end of an English one (the first
    // column's name may be shorter).
    const QList<int> englishEnds = ends(heading);
    const QList<int> germanEnds = ends(german);
    // mid(1) leaves out the first word; for a heading of one word nothing remains to compare here,
    // and the checks above have to do.
    for (int e : germanEnds.mid(1))
        QVERIFY2(englishEnds.contains(e), qPrintable(german));
}

// Every tabular printout breaks its pages the same way: "Seite" and the
// page's number at column 40.
void TestFundsGerman::pageBreakInGerman()
{
    RecordingPrinter p;
    SetupPrinter(p);
    BreakPage(p);
    const QStringList lines = p.allLines();
    const auto page = std::find_if(lines.begin(), lines.end(),
                                   [](const QString& l) { return l.contains(QStringLiteral("Seite")); });
    // This returns on failure, so page is not dereferenced below when no line was found.
    QVERIFY2(page != lines.end(), qPrintable(lines.join(QLatin1Char('|'))));
    // indexOf counts from 0, so 39 is column 40.
    QCOMPARE(page->indexOf(QStringLiteral("Seite")), 39);
    QVERIFY(page->simplified().startsWith(QStringLiteral("Seite 1")));
}

QTEST_MAIN(TestFundsGerman)
#include "tst_funds_german.moc"
