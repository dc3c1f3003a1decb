/*
 * Drives the personal settings dialog with simulated clicks and keys, then checks where a change
 * must show: the shared state, the name label on the main menu and the exact bytes of the settings
 * file. init() gives each test a reset state, no settings file and a visible menu, and cleanup()
 * takes these down again. A typical test sets the state first, calls open(), types, and leaves
 * through exitDialog() before it compares the file. The last test goes through the menu's own
 * button instead, so there the dialog runs modally. The tests share one temporary directory and
 * one path override, which has to be restored when a test changes it.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "common/EntryField.h"
#include "common/Navigation.h"
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "TestSupport.h"

// The settings dialog, typed into as a user does.
class TestSymbolFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadShowsTheSettings();
    void fontChoiceTakesEffectAtOnce();
    void oneCharacterSymbol();
    void symbolBoxTakesTwoCharacters();
    void emptiedSymbol();
    void nameShownOnMenuAtOnce();
    void emptyNameHidesLabel();
    void writtenFileByteForByte();
    void enterMovesOn();
    void quotationMarkRefused();
    void pastedQuotationMarkRefused();
    void accessKeyKeepsTypedName();
    void unwritableFileStillCloses();
    void openedModalFromMenu();

private:
    SymbolFonts* open();
    QByteArray fileBytes() const;
    void exitDialog(SymbolFonts* d);

    // One directory serves the whole run, so a file left by one test is still there for the next
    // unless init() removes it.
    QTemporaryDir m_dir;
    // Set once in initTestCase(); cleanup() points the override back to it.
    QString m_path;
    // Made anew for each test by init() and owned here until cleanup() deletes it.
    MenuMain* m_menu = nullptr;
    MessageRecorder* m_messages = nullptr;
};

void TestSymbolFonts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("Personal.plb"));
    // Redirecting the path before the first dialog opens keeps the tests' reads and writes inside
    // the temporary directory.
    SetPersonalSettingsPathOverride(m_path);
}

void TestSymbolFonts::init()
{
    FreshState();
    // Without this, fileBytes() could return what an earlier test wrote and hide that the current
    // one wrote nothing.
    QFile::remove(m_path);
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
}

void TestSymbolFonts::cleanup()
{
    // A failed test may leave its dialog open. Deleting it deletes its drop-down
    // lists' pop-ups, which are top-level windows of the list too.
    QList<QPointer<SymbolFonts>> open;
    // The dialogs are gathered before the first delete, because deleting one while walking the
    // list would leave dangling pointers in it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<SymbolFonts*>(w))
            open.append(d);
    // A QPointer turns null if its dialog goes away with an earlier one, and deleting null does
    // nothing.
    for (const QPointer<SymbolFonts>& d : open)
        delete d.data();
    delete m_menu;
    m_menu = nullptr;
    delete m_messages;
    m_messages = nullptr;
    QApplication::processEvents();
    // unwritableFileStillCloses() redirects the path, so it is put back here even when that test
    // fails halfway.
    SetPersonalSettingsPathOverride(m_path);
}

// Shows the dialog without a modal loop, so the test goes on while it is open. The window is
// activated because its boxes can take keyboard focus only in the active window. The caller
// deletes the result or closes it with exitDialog(); cleanup() catches what is left.
SymbolFonts* TestSymbolFonts::open()
{
    auto* d = new SymbolFonts;
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    return d;
}

// A click on the option button's round indicator.
void ClickOption(QRadioButton* b)
{
    // mouseClick() aims at the widget's centre by default, which on a wide button can lie outside
    // the area where a radio button accepts clicks.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
}

QByteArray TestSymbolFonts::fileBytes() const
{
    QFile f(m_path);
    // The marker makes a missing file differ from an empty one in a failed comparison.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<no file>");
    return f.readAll();
}

// Clicks the exit button and accepts either outcome, a deleted dialog or a hidden one. The caller
// must not use d afterwards. A failed check returns from this helper only, and the calling test
// runs on.
void TestSymbolFonts::exitDialog(SymbolFonts* d)
{
    QPointer<SymbolFonts> guard(d);
    QTest::mouseClick(Find<QPushButton>(d, "ExitFonts"), Qt::LeftButton);
    QApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests here, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull() || !guard->isVisible());
}

void TestSymbolFonts::loadShowsTheSettings()
{
    // The state is filled before open(), since the dialog is expected to show the values it finds
    // when it loads.
    State().CurrSym = QStringLiteral("Fr");
    State().PtrFont = 2;
    State().UserName = QStringLiteral("Mary Brown");
    SymbolFonts* d = open();
    QCOMPARE(d->windowTitle(), QStringLiteral("Personalize"));
    // Checks all four buttons, so a second checked one would fail as well as a wrong one.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Find<QRadioButton>(d, QStringLiteral("PtrFt_%1").arg(i))->isChecked(), i == 2);
    QCOMPARE(Find<QLineEdit>(d, "InCurrency")->text(), QStringLiteral("Fr"));
    QCOMPARE(Find<QLineEdit>(d, "InMyName")->text(), QStringLiteral("Mary Brown"));
    QCOMPARE(Find<QLabel>(d, "Label2")->text(), QStringLiteral("  Change Currency Symbol."));
    QCOMPARE(Find<QLabel>(d, "Label3")->text(), QStringLiteral("Type in your name"));
    QCOMPARE(Find<QPushButton>(d, "ExitFonts")->text(), QStringLiteral("E&xit to Menu"));
    // alignment() may also carry a vertical flag, so the bit is tested rather than the whole value
    // compared.
    QVERIFY(Find<QLineEdit>(d, "InCurrency")->alignment() & Qt::AlignHCenter);
    delete d;
}

void TestSymbolFonts::fontChoiceTakesEffectAtOnce()
{
    SymbolFonts* d = open();
    ClickOption(Find<QRadioButton>(d, "PtrFt_3"));
    // Read while the dialog is still open: the choice must not wait for the exit.
    QCOMPARE(int(State().PtrFont), 3);
    ClickOption(Find<QRadioButton>(d, "PtrFt_0"));
    QCOMPARE(int(State().PtrFont), 0);
    ClickOption(Find<QRadioButton>(d, "PtrFt_1"));
    exitDialog(d);
    // The file is one line: the symbol in quotation marks, the bare font number, the name in
    // quotation marks, then CR LF. Here the symbol and name are untouched defaults and 1 is the
    // last button clicked.
    QCOMPARE(fileBytes(), QByteArray("\"$\",1,\"\"\r\n"));
}

void TestSymbolFonts::oneCharacterSymbol()
{
    SymbolFonts* d = open();
    auto* sym = Find<QLineEdit>(d, "InCurrency");
    TypeInto(sym, QString::fromUtf8("\u00a3"), Find<QWidget>(d, "InMyName"));
    // A single character is padded on the left to two in the box, but the state and the file hold
    // it without the blank.
    QCOMPARE(sym->text(), QString::fromUtf8(" \u00a3"));
    exitDialog(d);
    QCOMPARE(State().CurrSym, QString::fromUtf8("\u00a3"));
    // The pound sign is stored as UTF-8, hence two bytes for one character.
    QCOMPARE(fileBytes(), QByteArray("\"\xc2\xa3\",0,\"\"\r\n"));
}

void TestSymbolFonts::symbolBoxTakesTwoCharacters()
{
    SymbolFonts* d = open();
    auto* sym = Find<QLineEdit>(d, "InCurrency");
    TypeInto(sym, QStringLiteral("EUR"), Find<QWidget>(d, "InMyName"));
    // The third character is dropped: "EUR" leaves "EU".
    QCOMPARE(sym->text(), QStringLiteral("EU"));
    exitDialog(d);
    QCOMPARE(State().CurrSym, QStringLiteral("EU"));
}

void TestSymbolFonts::emptiedSymbol()
{
    SymbolFonts* d = open();
    auto* sym = Find<QLineEdit>(d, "InCurrency");
    // A click into the box empties it; leaving it keeps it empty.
    QTest::mouseClick(sym, Qt::LeftButton);
    QCOMPARE(sym->text(), QString());
    FocusOn(Find<QWidget>(d, "InMyName"));
    exitDialog(d);
    QCOMPARE(State().CurrSym, QString());
    QCOMPARE(fileBytes(), QByteArray("\"\",0,\"\"\r\n"));

    // For the rest of the run amounts are shown without a symbol.
    State().InVals.allocate(1);
    // A bare line edit stands for an amount box, to see the effect of the empty symbol outside the
    // dialog. Its field has index 1, so InVals needs room for one value first.
    QLineEdit box;
    EntryField amount(&box,
                      {.index = 1,
                       .defaultValue = 1000,
                       .patternLoad = QStringLiteral("###,,###.00"),
                       .currencyPrefix = true,
                       .widthLoad = 13},
                      nullptr);
    amount.load();
    // currencyPrefix is on, yet no symbol appears: "1,000.00" has 8 characters and 5 blanks fill
    // it to the width of 13.
    QCOMPARE(box.text(), QStringLiteral("     1,000.00"));

    // At the next start the symbol is "$" again.
    ResetState();
    // The file still holds the empty symbol written above, so the "$" cannot have come from its
    // text.
    ReadPersonalSettings(m_path);
    QCOMPARE(State().CurrSym, QStringLiteral("$"));
}

void TestSymbolFonts::nameShownOnMenuAtOnce()
{
    auto* label = Find<QLabel>(m_menu, "MyName");
    QVERIFY(!label->isVisible());
    SymbolFonts* d = open();
    auto* name = Find<QLineEdit>(d, "InMyName");
    TypeInto(name, QStringLiteral("Mary Brown"), Find<QWidget>(d, "ExitFonts"));
    // Checked before the exit: moving the focus off the box is enough to store the name.
    QCOMPARE(State().UserName, QStringLiteral("Mary Brown"));
    exitDialog(d);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text().trimmed(), QStringLiteral("Mary Brown"));
    QCOMPARE(fileBytes(), QByteArray("\"$\",0,\"Mary Brown\"\r\n"));
}

void TestSymbolFonts::emptyNameHidesLabel()
{
    State().UserName = QStringLiteral("Mary Brown");
    // The menu was built in init(), before this name was set, so its label has to be refreshed by
    // hand.
    ShowUserName();
    auto* label = Find<QLabel>(m_menu, "MyName");
    QVERIFY(label->isVisible());
    SymbolFonts* d = open();
    auto* name = Find<QLineEdit>(d, "InMyName");
    FocusOn(name);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    FocusOn(Find<QWidget>(d, "ExitFonts"));
    exitDialog(d);
    QCOMPARE(State().UserName, QString());
    QVERIFY(!label->isVisible());
    QCOMPARE(fileBytes(), QByteArray("\"$\",0,\"\"\r\n"));
}

void TestSymbolFonts::writtenFileByteForByte()
{
    SymbolFonts* d = open();
    ClickOption(Find<QRadioButton>(d, "PtrFt_2"));
    TypeInto(Find<QLineEdit>(d, "InCurrency"), QStringLiteral("Fr"), Find<QWidget>(d, "InMyName"));
    // The comma in the name must stay inside the quotation marks and not be read as a field
    // separator.
    TypeInto(Find<QLineEdit>(d, "InMyName"), QStringLiteral("Brown, Mary"), Find<QWidget>(d, "ExitFonts"));
    exitDialog(d);
    QCOMPARE(fileBytes(), QByteArray("\"Fr\",2,\"Brown, Mary\"\r\n"));
    // And it reads back as typed.
    ResetState();
    // The state was reset just before, so the values compared below can only come from the file.
    QVERIFY(ReadPersonalSettings(m_path));
    QCOMPARE(State().CurrSym, QStringLiteral("Fr"));
    QCOMPARE(int(State().PtrFont), 2);
    QCOMPARE(State().UserName, QStringLiteral("Brown, Mary"));
}

void TestSymbolFonts::enterMovesOn()
{
    SymbolFonts* d = open();
    auto* sym = Find<QLineEdit>(d, "InCurrency");
    auto* name = Find<QLineEdit>(d, "InMyName");
    FocusOn(sym);
    QTest::keyClicks(sym, QStringLiteral("F"));
    QTest::keyClick(sym, Qt::Key_Return);
    QVERIFY(name->hasFocus());
    // Enter stores and formats like leaving the box does: the typed "F" replaces the "$" and is
    // padded to " F".
    QCOMPARE(sym->text(), QStringLiteral(" F"));
    QTest::keyClicks(name, QStringLiteral("Bo"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(Find<QWidget>(d, "ExitFonts")->hasFocus());
    QCOMPARE(name->text(), QStringLiteral("Bo"));
    QCOMPARE(State().UserName, QStringLiteral("Bo"));
    delete d;
}

// The file puts quotation marks around the symbol and the name, so one inside them would be
// ambiguous. Each refused key beeps once: 1 for the lone mark, 2 after D"M, and 4 after the two
// marks in the name.
void TestSymbolFonts::quotationMarkRefused()
{
    BeepCounter beeps;
    SymbolFonts* d = open();
    auto* sym = Find<QLineEdit>(d, "InCurrency");
    auto* name = Find<QLineEdit>(d, "InMyName");
    FocusOn(sym);
    QTest::keyClicks(sym, QStringLiteral("\""));
    QCOMPARE(beeps.count(), 1);
    // The refused key must not clear the old symbol either, although an accepted first key
    // replaces it.
    QCOMPARE(sym->text(), QStringLiteral("$"));
    QTest::keyClicks(sym, QStringLiteral("D\"M"));
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(sym->text(), QStringLiteral("DM"));
    TypeInto(name, QStringLiteral("Bo \"Big\" Lee"), Find<QWidget>(d, "ExitFonts"));
    QCOMPARE(beeps.count(), 4);
    QCOMPARE(name->text(), QStringLiteral("Bo Big Lee"));
    exitDialog(d);
    QCOMPARE(fileBytes(), QByteArray("\"DM\",0,\"Bo Big Lee\"\r\n"));
}

void TestSymbolFonts::pastedQuotationMarkRefused()
{
    SymbolFonts* d = open();
    auto* name = Find<QLineEdit>(d, "InMyName");
    FocusOn(name);
    QApplication::clipboard()->setText(QStringLiteral("Bo \"Big\" Lee"));
    // Pasting does not go through single key presses, so it needs its own check. What becomes of
    // the rest of the pasted text is left open.
    name->paste();
    QVERIFY(!name->text().contains(QLatin1Char('"')));
    delete d;
}

void TestSymbolFonts::accessKeyKeepsTypedName()
{
    SymbolFonts* d = open();
    auto* name = Find<QLineEdit>(d, "InMyName");
    FocusOn(name);
    QTest::keyClicks(name, QStringLiteral("Ann"));
    QPointer<SymbolFonts> guard(d);
    // Alt+X is the access key of "E&xit to Menu". It is pressed while the name box still has the
    // focus, so the typed name must be stored on the way out.
    QTest::keyClick(name, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCOMPARE(State().UserName, QStringLiteral("Ann"));
    QCOMPARE(fileBytes(), QByteArray("\"$\",0,\"Ann\"\r\n"));
}

void TestSymbolFonts::unwritableFileStillCloses()
{
    // The settings folder is a plain file, so nothing can be written there.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    {
        // The inner block closes the file, leaving a plain file where the path below needs a
        // folder.
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    SetPersonalSettingsPathOverride(blocker + QStringLiteral("/Personal.plb"));
    SymbolFonts* d = open();
    TypeInto(Find<QLineEdit>(d, "InCurrency"), QStringLiteral("Fr"), Find<QWidget>(d, "InMyName"));
    TypeInto(Find<QLineEdit>(d, "InMyName"), QStringLiteral("Bo"), Find<QWidget>(d, "ExitFonts"));
    exitDialog(d);
    // The failed write must be silent, and the new values still hold for the running program.
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(State().CurrSym, QStringLiteral("Fr"));
    QCOMPARE(Find<QLabel>(m_menu, "MyName")->text().trimmed(), QStringLiteral("Bo"));
    QVERIFY(Find<QLabel>(m_menu, "MyName")->isVisible());
}

void TestSymbolFonts::openedModalFromMenu()
{
    bool sawDialog = false, menuHidden = false, modal = false;
    // The click on the menu button blocks until the dialog closes, so the dialog's part is queued
    // beforehand and runs inside its event loop. Results go into local flags, which stay valid
    // because the click returns after the lambda has run, and are verified there.
    QTimer::singleShot(0, this, [&] {
        auto* d = qobject_cast<SymbolFonts*>(TopLevel(QStringLiteral("SymbolFonts")));
        if (!d) {
            // Ends the running event loops, so that the test fails on sawDialog instead of
            // hanging.
            QApplication::exit(1);
            return;
        }
        sawDialog = true;
        menuHidden = !m_menu->isVisible();
        modal = d->isModal();
        TypeInto(Find<QLineEdit>(d, "InMyName"), QStringLiteral("Mary Brown"), Find<QWidget>(d, "ExitFonts"));
        QTest::mouseClick(Find<QPushButton>(d, "ExitFonts"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(m_menu, "InitCurrFont"), Qt::LeftButton);
    // The click returns once the dialog has closed.
    QVERIFY(sawDialog);
    QVERIFY(menuHidden);
    QVERIFY(modal);
    QVERIFY(!TopLevel(QStringLiteral("SymbolFonts")));
    QVERIFY(m_menu->isVisible());
    QCOMPARE(Find<QLabel>(m_menu, "MyName")->text().trimmed(), QStringLiteral("Mary Brown"));
    QCOMPARE(fileBytes(), QByteArray("\"$\",0,\"Mary Brown\"\r\n"));
}

QTEST_MAIN(TestSymbolFonts)
#include "tst_symbolfonts.moc"
