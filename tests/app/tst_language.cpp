/*
 * Shows the program's dialogs, menu and questions with the English or German catalogue installed
 * and compares the words on screen with literal texts. The installed translation, the number style
 * and the settings files in the temporary folder are shared state: init clears the files and loads
 * settings before a test, and cleanup puts English and the English number style back. Tests with a
 * data function run once per language row, and their expected lists must follow the order in which
 * the test gathers the texts. Where a call blocks on a modal dialog, a callback is registered
 * first; it reads the texts and closes the dialog so that the call can return.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "app/Translations.h"
#include "common/DocumentFiles.h"
#include "common/DocumentGuard.h"
#include "common/FileChoosers.h"
#include "common/FileDialogs.h"
#include "common/NumberFormat.h"
#include "common/PersonalSettings.h"
#include "common/StyleSettings.h"
#include "TestSupport.h"

// The program's language and number style as the settings dialog chooses
// them, and the German catalogue built beside the program.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they stand here. initTestCase runs once, while
    // init and cleanup run around each test and, for tests with a data function, around each row.
    void initTestCase();
    void init();
    void cleanup();
    void englishIsTodaysText();
    void germanDialog();
    void unknownLanguageStaysEnglish();
    void qtsOwnTextsFollow();
    void germanMenuCaptions();
    void styleChosenInTheDialog();
    void languageTakesEffectNextStart();
    void fileDialogAsShown_data();
    void fileDialogAsShown();
    void saveQuestionAsShown_data();
    void saveQuestionAsShown();
    void changedOnDiskQuestion_data();
    void changedOnDiskQuestion();
    void recentFilesAsShown_data();
    void recentFilesAsShown();
    void restoreCounts_data();
    void restoreCounts();

private:
    SymbolFonts* open();
    static QStringList Folders();
    // One folder serves the whole run, so a file written by one test is still there for the next
    // unless it is removed by name. Qt deletes the folder with this object.
    QTemporaryDir m_dir;
    // Becomes null by itself if the dialog is destroyed elsewhere, so the delete in cleanup is
    // then a delete of null, which does nothing.
    QPointer<SymbolFonts> m_dialog;
};

QStringList TestLanguage::Folders()
{
    // The tests run in the build folder, where the program stands.
    return {QDir::current().filePath(QStringLiteral("translations"))};
}

void TestLanguage::initTestCase()
{
    // Checked before the path is used: for a folder that could not be made, filePath gives an
    // empty string, and the override below would point nowhere.
    QVERIFY(m_dir.isValid());
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
}

void TestLanguage::init()
{
    FreshState();
    // Both files are taken away before the settings are loaded, so a language or style saved by an
    // earlier test does not carry over. With no style file the loaded number style is English, as
    // styleChosenInTheDialog confirms.
    QFile::remove(m_dir.filePath(QStringLiteral("Personal.plb")));
    QFile::remove(m_dir.filePath(QStringLiteral("Style.plb")));
    LoadStyleSettings();
}

void TestLanguage::cleanup()
{
    // Goes before the change of language, so the dialog is no longer there when the translation is
    // switched. The resetting stands here and not at the end of the tests because a failed QVERIFY
    // or QCOMPARE leaves its test at once, and cleanup still runs.
    delete m_dialog.data();
    InstallTranslation(QStringLiteral("en"), Folders());
    SetNumberStyle(NumberStyle::English);
}

SymbolFonts* TestLanguage::open()
{
    m_dialog = new SymbolFonts;
    m_dialog->show();
    // Lets the pending show and layout events run, so the caller reads the dialog as it stands on
    // screen.
    QApplication::processEvents();
    return m_dialog;
}

// One control with its object name and its caption in both languages, access key mark included.
// The captions are UTF-8 bytes and must be read with fromUtf8, since a letter such as ä takes two
// bytes.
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

// Buttons, group boxes and labels keep their caption under different properties, so the cast picks
// the right one; radio buttons count as buttons. For other widgets the result holds no ampersand,
// so the access key search in germanDialog passes over them.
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
    // InstallTranslation answers false for English, as it does for a language without a catalogue,
    // and true for German. False here means that the program's own texts are in use.
    QVERIFY(!InstallTranslation(QStringLiteral("en"), Folders()));
    SymbolFonts* d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Personalize"));
    for (const Shown& s : DialogTexts)
        QCOMPARE(TextOf(Find<QWidget>(d, s.name)), QString::fromUtf8(s.english));
}

// Qt's own dialogs (the print set-up, the file dialog's menu) speak the
// program's language where the system has Qt's catalogue (the setup script
// installs it), and go back to English with the program.
void TestLanguage::qtsOwnTextsFollow()
{
    // The print dialog's texts are Qt's alone.
    const char* const text = "Even Pages";
    // Needs Qt's German catalogue on the machine as well as the program's own; without it the next
    // comparison would get the English source text back.
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", text), QStringLiteral("Gerade Seiten"));
    // Our own wording of a Qt text stands.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    QVERIFY(!InstallTranslation(QStringLiteral("en"), Folders()));
    // translate hands back the source text when no installed translator knows it, so getting "Even
    // Pages" unchanged shows that Qt's German catalogue has been taken out again too.
    QCOMPARE(QCoreApplication::translate("QPrintDialog", text), QString::fromLatin1(text));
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
    // Goes through the children at all depths, those inside group boxes included. A text counts
    // when a character follows its first ampersand: in "Zurück zum &Menü" the ampersand is at 11,
    // so the key is the M at 12, kept as m. Lower case makes &S and &s the same key, as they are
    // on the keyboard.
    for (QWidget* w : d->findChildren<QWidget*>()) {
        const QString t = TextOf(w);
        const qsizetype amp = t.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < t.size()) {
            const QChar k = t.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(k), qPrintable(t));
            keys.insert(k);
        }
    }
    // The three are z from "&Zahlenformat", s from "&Sprache" and m from "Zurück zum &Menü". A new
    // control with an access key in this dialog changes this number.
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
        // Stricter than in germanDialog: a button without an access key fails here instead of
        // being passed over.
        QVERIFY2(amp >= 0, qPrintable(t));
        QVERIFY2(!keys.contains(t.at(amp + 1).toLower()), qPrintable(t));
        keys.insert(t.at(amp + 1).toLower());
    }
    // The menu is not held by m_dialog, so cleanup would not delete it.
    delete menu;
}

void TestLanguage::styleChosenInTheDialog()
{
    // Kept in a variable because the same bytes are compared at the end: leaving the dialog must
    // not change Personal.plb, not even its line ending.
    const QByteArray personal("\"Fr\",1,\"Mary\"\r\n");
    {
        // The inner block closes the file, and so writes out its buffer, before
        // ReadPersonalSettings opens it.
        QFile f(m_dir.filePath(QStringLiteral("Personal.plb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(personal);
    }
    QVERIFY(ReadPersonalSettings());
    // An existing user without a style file: English, as before.
    QCOMPARE(LoadStyleSettings().style, NumberStyle::English);
    MessageRecorder msgs;
    SymbolFonts* d = open();
    auto* style = Find<QComboBox>(d, "InNumStyle");
    auto* language = Find<QComboBox>(d, "InLanguage");
    QCOMPARE(style->currentText(), QStringLiteral("1,234.56"));
    QCOMPARE(language->currentText(), QStringLiteral("English"));
    style->setFocus();
    // On a closed combo box the Down key moves to the next entry, here from "1,234.56" to
    // "1.234,56" and below from English to Deutsch. The test therefore depends on the order of the
    // entries.
    QTest::keyClick(style, Qt::Key_Down);
    language->setFocus();
    QTest::keyClick(language, Qt::Key_Down);
    QCOMPARE(style->currentText(), QStringLiteral("1.234,56"));
    QCOMPARE(language->currentText(), QStringLiteral("Deutsch"));
    QTest::mouseClick(Find<QPushButton>(d, "ExitFonts"), Qt::LeftButton);
    // The style is in use at once, the language from the next start.
    QCOMPARE(msgs.last().text, QStringLiteral("The program speaks Deutsch from its next start."));
    QCOMPARE(CurrentNumberStyle(), NumberStyle::DotComma);
    QFile s(m_dir.filePath(QStringLiteral("Style.plb")));
    QVERIFY(s.open(QIODevice::ReadOnly));
    // Compared byte for byte: the style is stored as its sample number, the language as its code
    // and not its shown name, and both lines end in CR LF.
    QCOMPARE(s.readAll(), QByteArray("style=1.234,56\r\nlanguage=de\r\n"));
    QFile p(m_dir.filePath(QStringLiteral("Personal.plb")));
    QVERIFY(p.open(QIODevice::ReadOnly));
    QCOMPARE(p.readAll(), personal);
    // The mask stays in English notation whatever the style; the separators of the result come
    // from the style in use. So 1234 comes out as 1.234,00, with the point for thousands and the
    // comma for decimals.
    QCOMPARE(Format(Currency::fromInt(1234), QStringLiteral("###,,###.00")), QStringLiteral("1.234,00"));
}

// A language other than the one in use comes with the next start, and the
// dialog says so; leaving the language as it is says nothing.
void TestLanguage::languageTakesEffectNextStart()
{
    // One recorder listens through all four dialogs, so the counts add up: 0 after the first two,
    // 1 after German is chosen, and still 1 at the end.
    MessageRecorder msgs;
    QTest::mouseClick(Find<QPushButton>(open(), "ExitFonts"), Qt::LeftButton);
    QCOMPARE(msgs.count(), 0);
    SymbolFonts* d = open();
    auto* language = Find<QComboBox>(d, "InLanguage");
    // Looks the entry up by its language code, so this test does not depend on the order of the
    // list or on the shown names.
    language->setCurrentIndex(language->findData(QStringLiteral("en")));
    QTest::mouseClick(Find<QPushButton>(d, "ExitFonts"), Qt::LeftButton);
    QCOMPARE(msgs.count(), 0);
    d = open();
    language = Find<QComboBox>(d, "InLanguage");
    language->setCurrentIndex(language->findData(QStringLiteral("de")));
    QTest::mouseClick(Find<QPushButton>(d, "ExitFonts"), Qt::LeftButton);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title, QStringLiteral("Language"));
    QCOMPARE(msgs.last().text, QStringLiteral("The program speaks Deutsch from its next start."));
    // Running in German, German chosen: nothing to say.
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
    // Nothing is picked this time; the choice saved by the last exit stands. As German is now also
    // the language in use, the count must not rise.
    QTest::mouseClick(Find<QPushButton>(open(), "ExitFonts"), Qt::LeftButton);
    QCOMPARE(msgs.count(), 1);
}

namespace {

// Opening with WriteOnly empties an existing file, so a second call replaces the content. A failed
// check leaves this helper and marks the test as failed, but the caller runs on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// The shell's dialogs in each language: English stays the program's own text.
void TestLanguage::fileDialogAsShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // title, look in, file name, type, accept, reject, filter, column
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{QStringLiteral("Directories - Folders"), QStringLiteral("Look in:"),
                                       QStringLiteral("File &name:"), QStringLiteral("Files of type:"),
                                       QStringLiteral("&Save"), QStringLiteral("Cancel"),
                                       QStringLiteral("Investment Manager Database (*.kzs)"), QStringLiteral("Date Modified")};
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Verzeichnisse - Ordner"), QStringLiteral("Suchen in:"),
                                       QStringLiteral("Datei&name:"), QStringLiteral("Dateityp:"),
                                       QStringLiteral("&Speichern"), QStringLiteral("Abbrechen"),
                                       QStringLiteral("Datenbank der Fondsverwaltung (*.kzs)"), QStringLiteral("Änderungsdatum")};
}

void TestLanguage::fileDialogAsShown()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    // The answer is not checked, because it is false in the English row and true in the German
    // one.
    InstallTranslation(language, Folders());
    QStringList shown;
    // Must be registered before RunFileDialog, which does not return until the dialog is closed.
    // The callback runs inside that call and fills shown by reference.
    WhenShown(QStringLiteral("FileDir"), [&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        auto* buttons = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        // The object names are those of Qt's own file dialog, so the labels can be read only while
        // that one is shown and not the system's. Column 3 of its list is the modification date,
        // after name, size and type.
        shown << dlg->windowTitle() << Find<QLabel>(dlg, "lookInLabel")->text()
              << Find<QLabel>(dlg, "fileNameLabel")->text() << Find<QLabel>(dlg, "fileTypeLabel")->text()
              << buttons->button(QDialogButtonBox::Save)->text() << buttons->button(QDialogButtonBox::Cancel)->text()
              << Find<QComboBox>(dlg, "fileTypeCombo")->currentText()
              << Find<QTreeView>(dlg, "treeView")->model()->headerData(3, Qt::Horizontal).toString();
        // Closes the dialog as a cancel, which is why RunFileDialog must give false below.
        dlg->reject();
    });
    QVERIFY(!RunFileDialog(nullptr, FilePurpose::SaveFundBook));
    StopWaiting();
    // If the dialog did not come up under the awaited name, shown is still empty and the
    // comparison fails.
    QCOMPARE(shown, texts);
}

void TestLanguage::saveQuestionAsShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // title, Yes, No
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{QStringLiteral("Changed File in Memory"), QStringLiteral("&Yes"),
                                       QStringLiteral("&No")};
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Geänderte Datei im Speicher"), QStringLiteral("&Ja"),
                                       QStringLiteral("&Nein")};
}

void TestLanguage::saveQuestionAsShown()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    InstallTranslation(language, Folders());
    QStringList shown;
    WhenShown(QStringLiteral("Message"), [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        // Texts are read before the click, since the click ends the box and lets AskGoBackToSave
        // return.
        shown << box->windowTitle() << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    // No: the user does not go back to save.
    QVERIFY(!AskGoBackToSave(nullptr, QStringLiteral("?")));
    StopWaiting();
    QCOMPARE(shown, texts);
}

void TestLanguage::changedOnDiskQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // Holds just the beginning of the message, so the rest of its wording may change without
    // touching these rows.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Changed on Disk")
                        << QStringLiteral("Family.kzw was changed on disk by another program")
                        << QStringList{QStringLiteral("Save &As Another Name"), QStringLiteral("&Overwrite"),
                                       QStringLiteral("Cancel")};
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Auf dem Datenträger geändert")
                        << QStringLiteral("Family.kzw wurde auf dem Datenträger von einem anderen Programm")
                        << QStringList{QStringLiteral("Unter anderem &Namen speichern"), QStringLiteral("Ü&berschreiben"),
                                       QStringLiteral("Abbrechen")};
}

void TestLanguage::changedOnDiskQuestion()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, start);
    QFETCH(QStringList, buttons);
    InstallTranslation(language, Folders());
    const QString file = m_dir.filePath(QStringLiteral("Family.kzw"));
    // The same bytes go to disk and to the guard, so the guard starts out in agreement with the
    // file.
    WriteFile(file, "1,1\r\n");
    DocumentGuard guard(RecentKind::Statement);
    guard.opened(file, "1,1\r\n", DocumentGuard::OpenMode::Normal);
    // Stands in for another program. The new content differs in length too, 23 bytes against 5, so
    // the change does not show in the file's time alone.
    WriteFile(file, "2,2,changed elsewhere\r\n");
    MessageRecorder msgs;
    // Set before the save is tried, because beforeSave asks its question during the call. The last
    // button is the cancelling one in both rows and is chosen by its caption in the row's
    // language, so a wrong translation also upsets the answer.
    msgs.answerChoice(buttons.last());
    QCOMPARE(guard.beforeSave(nullptr, file), DocumentGuard::SaveStep::Cancel);
    guard.close();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title, title);
    QVERIFY2(msgs.last().text.startsWith(start), qPrintable(msgs.last().text));
    // Compares the order of the buttons as well as their captions.
    QCOMPARE(msgs.lastChoices(), buttons);
}

void TestLanguage::recentFilesAsShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // title, caption, the entry, the buttons
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{QStringLiteral("Recent Files"), QStringLiteral("Recently &used files:"),
                                       QStringLiteral("   (not found)"), QStringLiteral("&Open"),
                                       QStringLiteral("&Remove from List"), QStringLiteral("Cancel")};
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Zuletzt verwendete Dateien"),
                                       QStringLiteral("&Zuletzt verwendete Dateien:"),
                                       QStringLiteral("   (nicht gefunden)"), QStringLiteral("Ö&ffnen"),
                                       QStringLiteral("Aus der Liste &entfernen"), QStringLiteral("Abbrechen")};
}

void TestLanguage::recentFilesAsShown()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    InstallTranslation(language, Folders());
    // A path that is not created on disk, so the list has to mark its entry as not found.
    const QString gone = m_dir.filePath(QStringLiteral("Gone.kzs"));
    NoteRecentFile(RecentKind::FundBook, gone);
    QStringList shown;
    WhenShown(QStringLiteral("RecentFiles"), [&](QWidget* w) {
        auto* list = Find<QListWidget>(w, "FileList");
        // Exactly the entry noted above; other fund books left in the list would fail here.
        QCOMPARE(list->count(), 1);
        QString entry = list->item(0)->text();
        QVERIFY2(entry.startsWith(gone), qPrintable(entry));
        // The temporary folder differs from run to run, so the path is cut off the entry and just
        // the mark behind it is compared, with its three leading spaces.
        shown << w->windowTitle() << Find<QLabel>(w, "ListCaption")->text() << entry.mid(gone.size())
              << Find<QPushButton>(w, "OpenRecent")->text() << Find<QPushButton>(w, "RemoveRecent")->text()
              << Find<QPushButton>(w, "CancelRecent")->text();
        Find<QPushButton>(w, "CancelRecent")->click();
    });
    QVERIFY(!ChooseRecentFile(nullptr, RecentKind::FundBook));
    StopWaiting();
    // Takes the entry out again so that it does not outlast this row.
    ForgetRecentFile(RecentKind::FundBook, gone);
    QCOMPARE(shown, texts);
}

// What a kept copy holds, as the restore list says it.
void TestLanguage::restoreCounts_data()
{
    QTest::addColumn<QString>("language");
    // One and twelve tell singular from plural, and zero must take the plural: "0 lines", "0
    // Zeilen".
    QTest::addColumn<QStringList>("texts"); // 1, 12 records; 1, 0 lines
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{QStringLiteral("1 record"), QStringLiteral("12 records"),
                                       QStringLiteral("1 line"), QStringLiteral("0 lines")};
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("1 Datensatz"), QStringLiteral("12 Datensätze"),
                                       QStringLiteral("1 Zeile"), QStringLiteral("0 Zeilen")};
}

void TestLanguage::restoreCounts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    InstallTranslation(language, Folders());
    // The extra parentheses are needed because QCOMPARE is a macro: braces do not shield commas
    // from the preprocessor, which would otherwise see too many arguments.
    QCOMPARE((QStringList{RecordCountText(1), RecordCountText(12), LineCountText(1), LineCountText(0)}), texts);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
