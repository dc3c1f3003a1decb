#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "app/Translations.h"
#include "common/NumberFormat.h"
#include "common/PersonalSettings.h"
#include "common/StyleSettings.h"
#include "TestSupport.h"

// The program's language and number style as the settings dialog chooses
// them, and the German catalogue built beside the program.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void englishIsTodaysText();
    void germanDialog();
    void unknownLanguageStaysEnglish();
    void germanMenuCaptions();
    void styleChosenInTheDialog();

private:
    SymbolFonts* open();
    static QStringList Folders();
    QTemporaryDir m_dir;
    QPointer<SymbolFonts> m_dialog;
};

QStringList TestLanguage::Folders()
{
    // The tests run in the build folder, where the program stands.
    return {QDir::current().filePath(QStringLiteral("translations"))};
}

void TestLanguage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
}

void TestLanguage::init()
{
    FreshState();
    QFile::remove(m_dir.filePath(QStringLiteral("Personal.plb")));
    QFile::remove(m_dir.filePath(QStringLiteral("Style.plb")));
    LoadStyleSettings();
}

void TestLanguage::cleanup()
{
    delete m_dialog.data();
    InstallTranslation(QStringLiteral("en"), Folders());
    SetNumberStyle(NumberStyle::English);
}

SymbolFonts* TestLanguage::open()
{
    m_dialog = new SymbolFonts;
    m_dialog->show();
    QApplication::processEvents();
    return m_dialog;
}

struct Shown {
    const char* name;
    const char* english;
    const char* german;
};

// The dialog's texts, as a user reads them.
const Shown DialogTexts[] = {
    {"Frame1", "Change Printer Font", "Druckerschrift ändern"},
    {"PtrFt_0", "Standard Printer Font", "Standard-Druckerschrift"},
    {"PtrFt_3", "Courier New 12 point font", "Courier New, 12 Punkt"},
    {"Label2", "  Change Currency Symbol.", "  Währungssymbol ändern."},
    {"Label3", "Type in your name", "Ihr Name"},
    {"Label4", "&Number Style", "&Zahlenformat"},
    {"Label5", "&Language", "&Sprache"},
    {"ExitFonts", "E&xit to Menu", "Zurück zum &Menü"},
};

QString TextOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return QStringLiteral("<no text>");
}

void TestLanguage::englishIsTodaysText()
{
    QVERIFY(!InstallTranslation(QStringLiteral("en"), Folders()));
    SymbolFonts* d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Personalize"));
    for (const Shown& s : DialogTexts)
        QCOMPARE(TextOf(Find<QWidget>(d, s.name)), QString::fromUtf8(s.english));
}

void TestLanguage::germanDialog()
{
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    SymbolFonts* d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Einstellungen"));
    for (const Shown& s : DialogTexts)
        QCOMPARE(TextOf(Find<QWidget>(d, s.name)), QString::fromUtf8(s.german));
    // Each control's access key once only.
    QSet<QChar> keys;
    for (QWidget* w : d->findChildren<QWidget*>()) {
        const QString t = TextOf(w);
        const qsizetype amp = t.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < t.size()) {
            const QChar k = t.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(k), qPrintable(t));
            keys.insert(k);
        }
    }
    QCOMPARE(keys.size(), 3);
}

void TestLanguage::unknownLanguageStaysEnglish()
{
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    // A language without a catalogue puts English back, not the last one.
    QVERIFY(!InstallTranslation(QStringLiteral("xx"), Folders()));
    SymbolFonts* d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Personalize"));
    for (const Shown& s : DialogTexts)
        QCOMPARE(TextOf(Find<QWidget>(d, s.name)), QString::fromUtf8(s.english));
}

void TestLanguage::germanMenuCaptions()
{
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    auto* menu = new MenuMain;
    menu->show();
    QApplication::processEvents();
    QCOMPARE(Find<QPushButton>(menu, "InitCurrFont")->text(), QStringLiteral("&Einstellungen"));
    QCOMPARE(Find<QPushButton>(menu, "ExitButten")->text(), QStringLiteral("Pelbrook &verlassen"));
    // Every button translated, each access key once.
    QSet<QChar> keys;
    for (QPushButton* b : menu->findChildren<QPushButton*>()) {
        const QString t = b->text();
        QVERIFY2(!t.startsWith(QLatin1String("Planning")), qPrintable(t));
        const qsizetype amp = t.indexOf(QLatin1Char('&'));
        QVERIFY2(amp >= 0, qPrintable(t));
        QVERIFY2(!keys.contains(t.at(amp + 1).toLower()), qPrintable(t));
        keys.insert(t.at(amp + 1).toLower());
    }
    delete menu;
}

void TestLanguage::styleChosenInTheDialog()
{
    const QByteArray personal("\"Fr\",1,\"Mary\"\r\n");
    {
        QFile f(m_dir.filePath(QStringLiteral("Personal.plb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(personal);
    }
    QVERIFY(ReadPersonalSettings());
    // An existing user without a style file: English, as before.
    QCOMPARE(LoadStyleSettings().style, NumberStyle::English);
    SymbolFonts* d = open();
    auto* style = Find<QComboBox>(d, "InNumStyle");
    auto* language = Find<QComboBox>(d, "InLanguage");
    QCOMPARE(style->currentText(), QStringLiteral("1,234.56"));
    QCOMPARE(language->currentText(), QStringLiteral("English"));
    style->setFocus();
    QTest::keyClick(style, Qt::Key_Down);
    language->setFocus();
    QTest::keyClick(language, Qt::Key_Down);
    QCOMPARE(style->currentText(), QStringLiteral("1.234,56"));
    QCOMPARE(language->currentText(), QStringLiteral("Deutsch"));
    QTest::mouseClick(Find<QPushButton>(d, "ExitFonts"), Qt::LeftButton);
    QCOMPARE(CurrentNumberStyle(), NumberStyle::DotComma);
    QFile s(m_dir.filePath(QStringLiteral("Style.plb")));
    QVERIFY(s.open(QIODevice::ReadOnly));
    QCOMPARE(s.readAll(), QByteArray("style=1.234,56\r\nlanguage=de\r\n"));
    QFile p(m_dir.filePath(QStringLiteral("Personal.plb")));
    QVERIFY(p.open(QIODevice::ReadOnly));
    QCOMPARE(p.readAll(), personal);
    QCOMPARE(Format(Currency::fromInt(1234), QStringLiteral("###,,###.00")), QStringLiteral("1.234,00"));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
