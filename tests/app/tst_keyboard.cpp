// The keyboard on every screen and dialog, typed as a user does: Enter
// presses the focused button, Tab goes round each window without being
// caught, Escape leaves a screen as its exit button does, and no two
// controls of a window share an access key.
#include <algorithm>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "../funds/DisplayBook.h"
#include "TestSupport.h"
#include "app/Calculators.h"
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "calc/CalculatorFrame.h"
#include "common/Dates.h"
#include "common/Grid.h"
#include "common/Navigation.h"
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "funds/FunChose.h"
#include "common/InCurVal.h"
#include "common/NamInput.h"

namespace {

// Clicks the button directly, without needing the focus, then lets the event loop show what the
// click opened. A missing button is recorded as a failure, but QVERIFY2 returns from this helper
// alone, so the calling test goes on to its next line. Code that must answer a dialog opened by
// the click has to be registered with WhenShown() before this call.
void Press(QWidget* root, const QString& button)
{
    auto* b = Find<QPushButton>(root, button);
    QVERIFY2(b, qPrintable(button));
    b->click();
    QApplication::processEvents();
}

// The control that has the keyboard, named as the user knows it: the line
// edit inside an editable drop-down box is the box.
QWidget* Focused()
{
    // Null when no widget of the program has the focus; NameOf() turns that into "(none)" so that
    // a compare can still report it.
    QWidget* f = QApplication::focusWidget();
    if (f && f->parentWidget())
        if (auto* c = qobject_cast<QComboBox*>(f->parentWidget()); c && c->lineEdit() == f)
            return c;
    return f;
}

QString NameOf(QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Every control of `win` that Tab stops at: shown, enabled, taking Tab.
QList<QWidget*> TabStops(QWidget* win)
{
    // Gathered with findChildren(), so the list is in object tree order and not in the order Tab
    // follows. Callers use it as a set; open() walks the focus chain when it needs the first stop.
    QList<QWidget*> stops;
    for (QWidget* w : win->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the answer does not depend on the window
        // itself being on screen.
        if (!w->isVisibleTo(win) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // The line edit of an editable box is left out because Focused() reports the box in its
        // place; listing both would demand a stop that is never seen.
        if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && c->lineEdit() == w)
            continue;
        // A widget with a focus proxy hands the focus on to another one, so it never shows up as
        // focused itself.
        if (w->focusProxy())
            continue;
        if (auto* r = qobject_cast<QAbstractButton*>(w); r && r->autoExclusive() && !r->isChecked())
            continue; // option buttons: Tab stops at the chosen one
        // findChildren() also goes down into child windows, such as a dialog or a drop-down list
        // owned by this one, and their controls belong to another Tab round.
        if (w->window() != win)
            continue;
        stops << w;
    }
    return stops;
}

// The menu row called `name` that opens a window beside or instead of the
// menu without a loop of its own (every row but About's and the settings').
const MenuRow* MenuScreen(const QString& name)
{
    // Null stands for an unknown name, a row without a form, or a row that opens a dialog or a
    // message. EveryWindow() uses this as its filter, and open() reads row->form right after a
    // non-null answer, so a row without a form must be turned away here.
    const MenuRow* row = FindMenuRow(MenuRows(), qPrintable(name));
    if (!row || !row->form || row->opens == MenuOpens::Dialog || row->opens == MenuOpens::Message)
        return nullptr;
    return row;
}

// The windows every keyboard rule is checked on: the menu, every window a
// menu row opens that way, the screens reached from those, and the dialogs.
QStringList EveryWindow()
{
    // The names are the ones open() understands: menu rows by their row name, the rest by a branch
    // of its own. A name added here without such a branch makes open() return null, and the Tab
    // and access key tests then fail for that row.
    QStringList windows{QStringLiteral("MenuMain")};
    for (const MenuRow& row : MenuRows())
        if (MenuScreen(QString::fromLatin1(row.name)))
            windows << QString::fromLatin1(row.name);
    windows << QStringList{"FundMenu", "RecordEntry", "Table1", "CurrValue", "Form1", "SymbolFonts", "Calcyear",
                           "FunChose", "InCurVal"};
    return windows;
}

// The access key of a caption ("E&xit" -> "Alt+X"), or an empty text.
QString AccessKey(const QString& caption)
{
    // A caption without an access key gives an empty key sequence and so an empty text, which the
    // caller leaves out.
    return QKeySequence::mnemonic(caption).toString();
}

} // namespace

// Drives the real windows with key events. init() and cleanup() run around every data row, so each
// row starts with a new menu and a new message recorder. A test usually calls open(), puts the
// focus on a control with FocusOn(), sends a key, and then looks at which window is shown, what
// the recorder holds or what a control displays.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInTheDialogs_data();
    void enterInTheDialogs();
    void enterSavesTheRecordAtTheEndOfAnEntry();

    void tabGoesRoundEveryWindow_data();
    void tabGoesRoundEveryWindow();
    void tabLeavesTheNetWorthSheetsAfterTyping();

    void escapeLeavesTheScreen_data();
    void escapeLeavesTheScreen();
    void escapeLeavesEveryCalculator_data();
    void escapeLeavesEveryCalculator();
    void escapeOnTheMenuEndsNothing();

    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void sortHasItsOwnAccessKey();

    void downArrowOpensTheFundsList();
    void deleteQuestionWarnsAndDefaultsToCancel();

private:
    // Opens the screen or dialog called `which` and gives it the keyboard.
    QWidget* open(const QString& which);
    // Reaches a fund screen through the menu's Manager button; an empty `button` stops at the fund
    // menu itself.
    QWidget* openFundScreen(const QString& button, const QString& form);

    // Owned by the test: made in init(), deleted in cleanup() after the other windows, and skipped
    // by the loop that deletes those.
    MenuMain* m_menu = nullptr;
    // Collects messages and gives the queued answers in place of the user. It is taken away for a
    // while in the delete question test, where the real box has to appear.
    MessageRecorder* m_messages = nullptr;
    // Lives as long as the test object, so one directory serves all the tests and init() points
    // the settings path into it every time.
    QTemporaryDir m_dir;
    // The working directory at the start of the run, kept so that init() can name the same guide
    // directory before every test.
    QString m_guides;
};

void TestKeyboard::initTestCase()
{
    m_guides = QDir::currentPath();
    QVERIFY(m_dir.isValid());
}

void TestKeyboard::init()
{
    // The state is reset first, then both path overrides are set, and only then is the menu built,
    // so the menu and all it opens start with the paths in place.
    FreshState();
    SetGuideDirectoryOverride(m_guides);
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
    // In place before the menu exists, so a message raised while the menu is being built would be
    // recorded too.
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
    QApplication::setActiveWindow(m_menu);
}

void TestKeyboard::cleanup()
{
    StopWaiting();
    // Deleted before the list of windows is gathered, so the loop below does not meet it again.
    if (HelpViewer* v = HelpViewer::current())
        delete v;
    // Deleting a window also deletes the dialogs it owns, which may stand later in this list.
    // QPointer turns null when that happens and deleting null does nothing; plain pointers would
    // be deleted twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_menu)
            windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data(); // a dialog goes with its screen
    // The menu goes after the windows opened from it. Both pointers are then nulled, so nothing
    // stale is left for the next init().
    delete m_menu;
    m_menu = nullptr;
    delete m_messages;
    m_messages = nullptr;
    QApplication::processEvents();
}

// Opens the fund menu, fills the book and presses `button`, then returns the window named `form`.
// The result is null if the fund menu or the wanted form is not shown.
QWidget* TestKeyboard::openFundScreen(const QString& button, const QString& form)
{
    Press(m_menu, QStringLiteral("Manager"));
    QWidget* menu = TopLevel(QStringLiteral("FundMenu"));
    if (!menu)
        return nullptr;
    // The book is filled once the fund menu is up and before a button is pressed, so the screen
    // opened next has records to work on.
    DisplayBook::Fill();
    if (button.isEmpty())
        return menu;
    // The records display is reached through the chooser, so the answer to it has to be waiting
    // before the Display button is pressed.
    if (form == QLatin1String("Table1"))
        WhenShown(QStringLiteral("FunChose"), [](QWidget* d) { Press(d, QStringLiteral("AllRec")); });
    Press(menu, button);
    return TopLevel(form);
}

// Turns a name into a shown window with the keyboard in it. Menu rows are pressed on the menu and
// looked up by their form name; screens further in are reached by the same buttons a user would
// press, in part by calling open() again; and a few dialogs are built directly. An unknown name,
// or a window that did not appear, gives null, which the data-driven tests check first.
QWidget* TestKeyboard::open(const QString& which)
{
    QWidget* w = nullptr;
    if (which == QLatin1String("MenuMain")) {
        w = m_menu;
    } else if (const MenuRow* row = MenuScreen(which)) {
        Press(m_menu, which);
        // The row name and the form name can differ: "Canadian" is the button, "CdnMort" the
        // window that it opens.
        w = TopLevel(QString::fromLatin1(row->form));
    } else if (which == QLatin1String("FundMenu")) {
        w = openFundScreen(QString(), QString());
    } else if (which == QLatin1String("RecordEntry")) {
        w = openFundScreen(QStringLiteral("Editrec"), QStringLiteral("RecordEntry"));
    } else if (which == QLatin1String("Table1")) {
        w = openFundScreen(QStringLiteral("Display"), QStringLiteral("Table1"));
    } else if (which == QLatin1String("CurrValue")) {
        w = openFundScreen(QStringLiteral("CompCurr"), QStringLiteral("CurrValue"));
    } else if (which == QLatin1String("Form1")) {
        QWidget* calc = open(QStringLiteral("Canadian"));
        // Calculated first, because a graph asked for without results is refused with a message
        // and no chart window would open.
        Press(calc, QStringLiteral("Calc4"));
        Press(calc, QStringLiteral("Graphs"));
        w = TopLevel(QStringLiteral("Form1"));
    } else if (which == QLatin1String("SymbolFonts")) {
        // Built without a parent and never deleted here; cleanup() finds it among the top-level
        // windows and deletes it.
        auto* d = new SymbolFonts;
        d->show();
        w = d;
    } else if (which == QLatin1String("Calcyear")) {
        // The annualiser belongs to the savings screen, so that screen is opened first and stays
        // behind it.
        Press(open(QStringLiteral("Savings")), QStringLiteral("SmalSav"));
        w = TopLevel(QStringLiteral("Calcyear"));
    } else if (which == QLatin1String("FunChose")) {
        // The book is filled before the chooser is built, so that it has funds to offer.
        DisplayBook::Fill();
        auto* d = new FunChose(nullptr);
        d->show();
        w = d;
    } else if (which == QLatin1String("InCurVal")) {
        auto* d = new InCurVal(nullptr);
        d->show();
        w = d;
    }
    if (w) {
        QApplication::setActiveWindow(w);
        // A window that already chose a focus widget keeps it, since tests check where the focus
        // lands as a screen opens. Otherwise the first Tab stop is focused.
        if (!w->focusWidget()) {
            const QList<QWidget*> stops = TabStops(w);
            // Follows the focus chain, because the order of TabStops() is not the Tab order. The
            // chain is a ring, so coming back to the window itself means that no stop was found.
            for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
                if (stops.contains(n)) {
                    n->setFocus(Qt::TabFocusReason);
                    break;
                }
        }
        QApplication::processEvents();
    }
    return w;
}

// ---------------------------------------------------------------- Enter

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected"); // window:NAME, message:TEXT, shown:CONTROL, cell:GRID:ROW:COL:TEXT
    QTest::newRow("menu opens a calculator") << "MenuMain" << "Canadian" << "window:CdnMort";
    QTest::newRow("menu About") << "MenuMain" << "About" << "message:" + AboutText();
    QTest::newRow("menu opens the fund menu") << "MenuMain" << "Manager" << "window:FundMenu";
    QTest::newRow("savings Year") << "Savings" << "SmalSav" << "window:Calcyear";
    QTest::newRow("401(k) help") << "Plan401K" << "Help1" << "shown:TxtBox";
    QTest::newRow("retirement help") << "Retirement" << "Help2" << "shown:TxtBox";
    QTest::newRow("capital help") << "HowMuch" << "Help1" << "shown:TxtBox";
    // Calculating must fill the grid: row 1, column 0 of Grid4 then reads 1.
    QTest::newRow("mortgage calculate") << "Canadian" << "Calc4" << "cell:Grid4:1:0:1";
    QTest::newRow("loan graph refused") << "LoanPmt" << "Graphs" << "message:No Data to work with. Calculate.";
    QTest::newRow("compound help") << "Compound" << "Help8" << "shown:TxtBox";
    QTest::newRow("net worth help") << "NetWorth" << "Help9" << "shown:HlpTxt";
    QTest::newRow("fund menu help")
        << "FundMenu" << "Help7" << "message:To use all commands you must have a file in memory.";
    QTest::newRow("fund menu edit") << "FundMenu" << "Editrec" << "window:RecordEntry";
    QTest::newRow("record entry exit") << "RecordEntry" << "ExBut" << "window:FundMenu";
    QTest::newRow("prices help") << "CurrValue" << "Help9" << "message:Select Current Price cell";
    QTest::newRow("records display exit") << "Table1" << "ExitBut" << "window:FundMenu";
    QTest::newRow("chart exit") << "Form1" << "ExitBut" << "window:CdnMort";
    // No other window is named here, since the menu was hidden before the settings opened; the
    // check is that the settings are gone.
    QTest::newRow("settings exit") << "SymbolFonts" << "ExitFonts" << "gone:SymbolFonts";
    QTest::newRow("annualiser exit") << "Calcyear" << "ExitBut" << "window:CalcInpt";
}

// Focuses the button, sends Enter to it and checks the one effect the row names. Each row begins
// from a newly opened screen.
void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    if (screen == QLatin1String("SymbolFonts"))
        m_menu->hide(); // the settings are opened from a hidden menu
    QWidget* w = open(screen);
    QVERIFY2(w, qPrintable(screen));
    auto* b = Find<QPushButton>(w, button);
    QVERIFY2(b, qPrintable(button));
    FocusOn(b);
    // Makes sure that the focus really moved, so a pass cannot come from a key that reached some
    // other control.
    QCOMPARE(NameOf(Focused()), button);
    // Drops messages raised while the screen was opening, so the count of 1 below speaks for the
    // key press alone.
    m_messages->clear();
    QTest::keyClick(b, Qt::Key_Return);
    QApplication::processEvents();

    // Cuts at the first colon and keeps the rest whole. "cell:Grid4:1:0:1" gives kind "cell" and
    // what "Grid4:1:0:1", which is cut again below into grid, row, column and text.
    const QString kind = expected.section(QLatin1Char(':'), 0, 0);
    const QString what = expected.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("window")) {
        QVERIFY2(TopLevel(what), qPrintable(what + " is not shown"));
    } else if (kind == QLatin1String("gone")) {
        QVERIFY2(!TopLevel(what), qPrintable(what + " is still shown"));
    } else if (kind == QLatin1String("message")) {
        QCOMPARE(m_messages->count(), 1);
        // Compared by its beginning, so a row may quote just the first words of a long message.
        QVERIFY2(m_messages->last().text.startsWith(what), qPrintable(m_messages->last().text));
    } else if (kind == QLatin1String("shown")) {
        QVERIFY2(Find<QWidget>(w, what)->isVisible(), qPrintable(what + " is not shown"));
    } else if (kind == QLatin1String("cell")) {
        const QStringList p = what.split(QLatin1Char(':'));
        auto* g = Find<Grid>(w, p[0]);
        QCOMPARE(g->text(p[1].toInt(), p[2].toInt()), p[3]);
    }
}

void TestKeyboard::enterInTheDialogs_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("opens");   // the button that opens the dialog
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");   // typed into, then Enter
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");  // where Enter in the field leaves the focus, or the one focused
    QTest::addColumn<QString>("expected"); // window:NAME or text:CONTROL:TEXT
    // With an empty field the button itself is focused and Enter is pressed once. With a field,
    // Enter is pressed twice: first in the field, then on the button the focus moved to.
    QTest::newRow("chooser All Records") << "FundMenu" << "Display" << "FunChose" << "" << "" << "AllRec"
                                         << "window:Table1";
    QTest::newRow("chooser Cancel") << "FundMenu" << "Display" << "FunChose" << "" << "" << "Command2"
                                    << "window:FundMenu";
    QTest::newRow("fund name OK") << "RecordEntry" << "createfund" << "NamInput" << "InFName" << "Zeta Fund"
                                  << "Acept" << "text:Funds:Zeta Fund";
    QTest::newRow("fund name Cancel") << "RecordEntry" << "createfund" << "NamInput" << "" << "" << "NAcept"
                                      << "text:Funds:Click Dn/Arrow for Funds List";
    // The typed 1 is the line to insert at. The blank line pushes "House" from row 1 down to row
    // 2, where it is looked for.
    QTest::newRow("insert line OK") << "NetWorth" << "InsertAss" << "InCurVal" << "CurVal" << "1" << "Accept"
                                    << "text:Grid6:2:0:House";
}

// Opens a dialog from its screen and answers it with the keyboard from inside a WhenShown()
// handler. The handler notes what it saw in local variables, and the checks follow once the dialog
// has closed.
void TestKeyboard::enterInTheDialogs()
{
    QFETCH(QString, screen);
    QFETCH(QString, opens);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    QWidget* w = open(screen);
    QVERIFY2(w, qPrintable(screen));
    if (screen == QLatin1String("NetWorth")) {
        // A described first line, so that the blank line inserted above it shows.
        auto* g = Find<Grid>(w, "Grid6");
        FocusOn(g);
        g->setCurrentCell(1, 0);
        QTest::keyClicks(g, "House");
        QTest::keyClick(g, Qt::Key_Return);
        g->setCurrentCell(1, 0);
    }
    bool reached = false;
    QString focusedThere;
    // Registered before the button is pressed, so that it is waiting when the dialog comes up.
    WhenShown(dialog, [&](QWidget* d) {
        reached = true;
        if (!field.isEmpty()) {
            auto* f = Find<QLineEdit>(d, field);
            FocusOn(f);
            QTest::keyClicks(f, typed);
            QTest::keyClick(f, Qt::Key_Return);
        } else {
            FocusOn(Find<QWidget>(d, button));
        }
        // Noted before the second Enter, which closes the dialog and takes the focus elsewhere.
        focusedThere = NameOf(Focused());
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    Press(w, opens);
    // Tells a dialog that never opened apart from one that put the focus on the wrong button; it
    // keeps the event loop running while it waits.
    QTRY_VERIFY(reached);
    QCOMPARE(focusedThere, button);
    QVERIFY2(!TopLevel(dialog), "the dialog is still open");
    const QString kind = expected.section(QLatin1Char(':'), 0, 0);
    const QString what = expected.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("window")) {
        QVERIFY2(TopLevel(what), qPrintable(what + " is not shown"));
    } else {
        // "text:Grid6:2:0:House" names a grid, so the parts are row 2, column 0 and the text.
        // "text:Funds:Zeta Fund" names no grid, so all that follows the control's name is the
        // text. The tail is joined again with colons, so the expected text may contain them.
        const QStringList p = what.split(QLatin1Char(':'));
        if (auto* g = Find<Grid>(w, p[0]))
            QCOMPARE(g->text(p[1].toInt(), p[2].toInt()), p.mid(3).join(QLatin1Char(':')));
        else
            QCOMPARE(ShownText(Find<QWidget>(w, p[0])), p.mid(1).join(QLatin1Char(':')));
    }
}

// Walks a whole entry with Enter alone: the focus must go from box to box, reach the save button
// after the last box, and save there. The book starts with 8 records and ends with 9.
void TestKeyboard::enterSavesTheRecordAtTheEndOfAnEntry()
{
    QWidget* w = open(QStringLiteral("RecordEntry"));
    QVERIFY(w);
    QCOMPARE(Find<QLabel>(w, "NumRec")->text().trimmed(), QString("8"));
    // A new fund, its first record typed box by box, Enter after each.
    WhenShown(QStringLiteral("NamInput"), [](QWidget* d) {
        auto* f = Find<QLineEdit>(d, "InFName");
        FocusOn(f);
        QTest::keyClicks(f, "Zeta Fund");
        // The first Enter moves from the name to the OK button, the second presses it.
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    Press(w, QStringLiteral("createfund"));
    // The name dialog had the keyboard, so the entry screen is made active again before the focus
    // is looked at.
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    auto* save = Find<QPushButton>(w, "AddaRec");
    // One button does both jobs: its caption is Save while a record is being entered, and it goes
    // back to Add once the record is stored.
    QCOMPARE(save->text(), QString("&Save Record"));
    QCOMPARE(NameOf(Focused()), QString("InTrans"));
    QTest::keyClicks(Focused(), "C");
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(NameOf(Focused()), QString("InDate"));
    // Typed in the form that ShortDate() gives, so the test does not fix a date order of its own.
    QTest::keyClicks(Focused(), ShortDate(QDate(1996, 9, 1)));
    QTest::keyClick(Focused(), Qt::Key_Return);
    // After the date the focus goes on to InCashDiv for this kind of record, and from there to the
    // save button.
    QCOMPARE(NameOf(Focused()), QString("InCashDiv"));
    QTest::keyClicks(Focused(), "75");
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(NameOf(Focused()), QString("AddaRec"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(save->text(), QString("&Add Record"));
    QCOMPARE(Find<QLabel>(w, "NumRec")->text().trimmed(), QString("9"));
    // The stored amount is shown again with a dollar sign and four decimals: 75 becomes $75.0000.
    QCOMPARE(Find<QLineEdit>(w, "InCashDiv")->text(), QString("$75.0000"));
}

// ---------------------------------------------------------------- Tab

void TestKeyboard::tabGoesRoundEveryWindow_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& s : EveryWindow())
        QTest::newRow(qPrintable(s)) << s;
}

// Presses Tab as many times as there are stops and writes down where the focus goes. With stops A,
// B and C and a start at A, the record must read A, B, C, A.
void TestKeyboard::tabGoesRoundEveryWindow()
{
    QFETCH(QString, screen);
    QWidget* w = open(screen);
    QVERIFY2(w, qPrintable(screen));
    const QList<QWidget*> stops = TabStops(w);
    QVERIFY(!stops.isEmpty());
    // One round of Tab presses visits every stop once and comes back.
    QWidget* start = Focused();
    if (!stops.contains(start)) {
        // A window manager may not have handed the new window the keyboard yet.
        FocusOn(w->focusWidget() && stops.contains(w->focusWidget()) ? w->focusWidget() : stops.first());
        start = Focused();
    }
    QVERIFY2(start && stops.contains(start), qPrintable(NameOf(start)));
    QList<QWidget*> visited{start};
    QStringList names{NameOf(start)};
    for (int i = 0; i < stops.size(); ++i) {
        // Sent to whatever has the focus at that moment, as a real key press would be, so a
        // control that swallows Tab shows up as a repeated name.
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QApplication::processEvents();
        visited << Focused();
        names << NameOf(Focused());
    }
    const QString round = names.join(QLatin1String(" > "));
    QVERIFY2(visited.last() == start, qPrintable("Tab does not come round: " + round));
    // The start counts twice and the other stops once. That uses up every entry of the record, so
    // a visit to a widget outside `stops` would leave some stop short and fail as well.
    for (QWidget* s : stops)
        QVERIFY2(visited.count(s) == (s == start ? 2 : 1), qPrintable(NameOf(s) + " in " + round));

    // The buttons along the foot are visited from left to right.
    QList<QWidget*> buttons;
    // The foot is taken to be the lowest push button's top edge, measured in window coordinates so
    // that buttons inside different containers can be compared.
    int foot = 0;
    for (QWidget* s : stops)
        if (qobject_cast<QPushButton*>(s))
            foot = std::max(foot, s->mapTo(w, QPoint(0, 0)).y());
    // The first entry is left out because the start stands in the record again at the end, and a
    // foot button must be counted once. A button whose top edge is within 4 pixels of the foot
    // belongs to the row.
    for (QWidget* s : visited.mid(1))
        if (qobject_cast<QPushButton*>(s) && qAbs(s->mapTo(w, QPoint(0, 0)).y() - foot) <= 4)
            buttons << s;
    for (int i = 1; i < buttons.size(); ++i)
        QVERIFY2(buttons[i - 1]->mapTo(w, QPoint(0, 0)).x() < buttons[i]->mapTo(w, QPoint(0, 0)).x(),
                 qPrintable("foot buttons out of order: " + round));
}

// Typing in a sheet must not make it hold on to Tab. The focus goes from Grid6 to Grid7 to
// InsertAss, and two back tabs return it to Grid6.
void TestKeyboard::tabLeavesTheNetWorthSheetsAfterTyping()
{
    QWidget* w = open(QStringLiteral("NetWorth"));
    auto* assets = Find<Grid>(w, "Grid6");
    FocusOn(assets);
    assets->setCurrentCell(1, 0);
    QTest::keyClicks(assets, "Car");
    QTest::keyClick(assets, Qt::Key_Tab);
    QCOMPARE(NameOf(Focused()), QString("Grid7"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(NameOf(Focused()), QString("InsertAss"));
    // Tab also has to keep what was typed: the text is in the cell, although Enter was never
    // pressed.
    QCOMPARE(assets->text(1, 0), QString("Car"));
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QCOMPARE(NameOf(Focused()), QString("Grid6"));
}

// ---------------------------------------------------------------- Escape

void TestKeyboard::escapeLeavesTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("setup");   // a button pressed first, or ""
    QTest::addColumn<QString>("focus");   // where Escape is typed
    QTest::addColumn<QString>("back");    // the window shown afterwards
    // `screen` is the name given to open(), `form` the object name of the window that must
    // disappear; for menu rows the two often differ.
    QTest::newRow("savings") << "Savings" << "CalcInpt" << "" << "InLumpInv" << "MenuMain";
    QTest::newRow("comparisons") << "SavingComp" << "CalcInpt" << "" << "Calc" << "MenuMain";
    QTest::newRow("401(k)") << "Plan401K" << "PlanK" << "" << "InCurrBal" << "MenuMain";
    QTest::newRow("retirement") << "Retirement" << "Income" << "" << "Grid2" << "MenuMain";
    QTest::newRow("capital") << "HowMuch" << "CalCaptl" << "" << "InRate" << "MenuMain";
    QTest::newRow("loan") << "LoanPmt" << "CdnMort" << "" << "InPrincipal" << "MenuMain";
    QTest::newRow("mortgage compounding") << "Canadian" << "CdnMort" << "" << "Comperiod" << "MenuMain";
    // Rows with a setup button open a help text first. Escape typed in it must leave the whole
    // screen, not merely close the text.
    QTest::newRow("mortgage help text") << "Canadian" << "CdnMort" << "Help4" << "TxtBox" << "MenuMain";
    QTest::newRow("compound help text") << "Compound" << "FindComp" << "Help8" << "TxtBox" << "MenuMain";
    QTest::newRow("compound name") << "Compound" << "FindComp" << "" << "NamInv" << "MenuMain";
    QTest::newRow("net worth sheet") << "NetWorth" << "DispNet" << "" << "Grid6" << "MenuMain";
    QTest::newRow("net worth help") << "NetWorth" << "DispNet" << "Help9" << "HlpTxt" << "MenuMain";
    QTest::newRow("fund menu") << "FundMenu" << "FundMenu" << "" << "Help7" << "MenuMain";
    QTest::newRow("record entry list") << "RecordEntry" << "RecordEntry" << "" << "Funds" << "FundMenu";
    QTest::newRow("record entry help") << "RecordEntry" << "RecordEntry" << "" << "TxtBox" << "FundMenu";
    QTest::newRow("records display") << "Table1" << "Table1" << "" << "ExitBut" << "FundMenu";
    QTest::newRow("prices grid") << "CurrValue" << "CurrValue" << "" << "Grid8" << "FundMenu";
    QTest::newRow("chart") << "Form1" << "Form1" << "" << "ThreeDee" << "CdnMort";
    // `back` is empty because the menu is hidden beforehand, so no window is expected to return.
    QTest::newRow("settings") << "SymbolFonts" << "SymbolFonts" << "" << "InMyName" << "";
    QTest::newRow("help viewer") << "HowTo" << "HelpViewer" << "" << "HelpText" << "MenuMain";
    QTest::newRow("annualiser") << "Calcyear" << "Calcyear" << "" << "inRate" << "CalcInpt";
}

// Escape is sent to the control named in the row, since a grid, a list or a text box could each
// keep the key for itself. The form must close, the window behind it must show, and nothing may be
// asked on the way.
void TestKeyboard::escapeLeavesTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, form);
    QFETCH(QString, setup);
    QFETCH(QString, focus);
    QFETCH(QString, back);
    if (screen == QLatin1String("SymbolFonts"))
        m_menu->hide();
    QWidget* w = open(screen);
    QVERIFY2(w, qPrintable(screen));
    if (!setup.isEmpty())
        Press(w, setup);
    auto* f = Find<QWidget>(w, focus);
    QVERIFY2(f, qPrintable(focus));
    FocusOn(f);
    QCOMPARE(NameOf(Focused()), focus);
    QTest::keyClick(Focused(), Qt::Key_Escape);
    QApplication::processEvents();
    // A question or warning would be recorded here; leaving an unchanged screen has to be silent.
    QCOMPARE(m_messages->count(), 0);
    QVERIFY2(!TopLevel(form), qPrintable(form + " is still shown"));
    if (!back.isEmpty())
        QVERIFY2(TopLevel(back), qPrintable(back + " is not shown"));
}

void TestKeyboard::escapeLeavesEveryCalculator_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("help");
    // Two rows for each calculator: one for Escape in the control focused on opening, one for
    // Escape in the help text. Taking them from CalculatorRows() means a calculator added there is
    // tested without a change here.
    for (const MenuRow& row : CalculatorRows()) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 help text").arg(row.name))) << QString::fromLatin1(row.name) << true;
    }
}

// Escape typed where each calculator puts the focus as it opens, and in its
// help text, leaves to the menu.
void TestKeyboard::escapeLeavesEveryCalculator()
{
    QFETCH(QString, screen);
    QFETCH(bool, help);
    const MenuRow* row = FindMenuRow(MenuRows(), qPrintable(screen));
    // Null both when the screen did not open and when its window is not built on CalculatorFrame,
    // so the next check covers the two cases.
    auto* calc = qobject_cast<CalculatorFrame*>(open(screen));
    QVERIFY2(calc, qPrintable(screen));
    QCOMPARE(calc->objectName(), QString::fromLatin1(row->form));
    if (help) {
        calc->button(CalculatorFrame::Help)->click();
        QVERIFY(calc->helpBox()->isVisible());
        FocusOn(calc->helpBox());
    }
    QWidget* f = Focused();
    // The key goes to whatever is focused, so that must be inside this calculator; otherwise the
    // test would say nothing about it.
    QVERIFY(f && f->window() == calc);
    QTest::keyClick(f, Qt::Key_Escape);
    QApplication::processEvents();
    QCOMPARE(m_messages->count(), 0);
    QVERIFY2(!TopLevel(calc->objectName()), qPrintable(screen + " is still shown"));
    QVERIFY(TopLevel(QStringLiteral("MenuMain")));
}

// Covers two cases where Escape must not take the user away: on the menu itself, and on the fund
// menu when the book has changes and the user chooses to go back.
void TestKeyboard::escapeOnTheMenuEndsNothing()
{
    // The menu's exit ends the program at once; Escape there does nothing,
    // and a changed fund book is asked about, the answer going back to it.
    FocusOn(Find<QWidget>(m_menu, "Savings"));
    QTest::keyClick(Focused(), Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(m_menu->isVisible());

    QWidget* funds = open(QStringLiteral("FundMenu"));
    // Marks the book as changed directly, without an edit, which is enough to bring up the
    // question.
    State().FileDirty = true;
    FocusOn(Find<QWidget>(funds, "Help7"));
    // Queued before the key is sent, because the question is raised while Escape is being handled.
    // Yes is the answer that returns to the fund menu.
    m_messages->answerNext(MsgAnswer::Yes);
    QTest::keyClick(Focused(), Qt::Key_Escape);
    QApplication::processEvents();
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().title, QString("Changed File in Memory"));
    QVERIFY(TopLevel("FundMenu"));
    // The fund menu takes the menu's place on screen, so a menu still hidden shows that the screen
    // was not left.
    QVERIFY(!m_menu->isVisible());
}

// ---------------------------------------------------------------- access keys

void TestKeyboard::accessKeysAreUnique_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("setup");
    // `setup` decides what is inspected: empty means the window as it opens, "help" a calculator
    // with its help text shown, "createfund" the name dialog in place of the screen, and any other
    // value is a button to press first.
    for (const QString& s : EveryWindow())
        QTest::newRow(qPrintable(s)) << s << QString();
    // Every calculator with its help text shown over the grid.
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(qPrintable(QStringLiteral("%1 help open").arg(row.name))) << QString::fromLatin1(row.name)
                                                                                 << QStringLiteral("help");
    QTest::newRow("NetWorth help open") << "NetWorth" << "Help9";
    // Pressing this button changes which controls the chart shows, so the keys are compared again
    // in that state.
    QTest::newRow("chart in 3D") << "Form1" << "ThreeDee";
    QTest::newRow("NamInput") << "RecordEntry" << "createfund";
}

// Collects the access keys of the visible controls and fails with a list of those used more than
// once, naming the controls that share them.
void TestKeyboard::accessKeysAreUnique()
{
    QFETCH(QString, screen);
    QFETCH(QString, setup);
    QWidget* w = open(screen);
    QVERIFY2(w, qPrintable(screen));
    // Maps each key to the controls that use it. If "E&xit" and "Te&xt" were both shown, Alt+X
    // would hold two names and be reported. Controls hidden in the window are passed over, since
    // they may reuse a key while they cannot be seen.
    auto keysOf = [](QWidget* win) {
        QMap<QString, QStringList> keys;
        for (auto* b : win->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(win) && !AccessKey(b->text()).isEmpty())
                keys[AccessKey(b->text())] << b->objectName();
        // A label's access key works through its buddy, so a label without one is not counted.
        for (auto* l : win->findChildren<QLabel*>())
            if (l->isVisibleTo(win) && l->buddy() && !AccessKey(l->text()).isEmpty())
                keys[AccessKey(l->text())] << l->objectName();
        QStringList shared;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (it.value().size() > 1)
                shared << it.key() + ": " + it.value().join(QLatin1String(", "));
        return shared;
    };
    QStringList shared;
    if (setup == QLatin1String("createfund")) {
        bool reached = false;
        // The keys are read while the dialog is up; once it has closed, there would be no window
        // left to look at.
        WhenShown(QStringLiteral("NamInput"), [&](QWidget* d) {
            reached = true;
            shared = keysOf(d);
        });
        Press(w, setup);
        QTRY_VERIFY(reached);
    } else {
        // The help button of a calculator is fetched by its role in the frame, so one word serves
        // every calculator and the rows need no button names.
        if (setup == QLatin1String("help")) {
            auto* calc = qobject_cast<CalculatorFrame*>(w);
            QVERIFY(calc);
            calc->button(CalculatorFrame::Help)->click();
            QVERIFY(calc->helpBox()->isVisible());
        } else if (!setup.isEmpty()) {
            Press(w, setup);
        }
        shared = keysOf(w);
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1String("; "))));
}

// Checks both the caption and the key itself: "So&rt Records" makes the key Alt+R, and pressing it
// must really sort.
void TestKeyboard::sortHasItsOwnAccessKey()
{
    QWidget* w = open(QStringLiteral("FundMenu"));
    QCOMPARE(Find<QPushButton>(w, "SortRec")->text(), QString("So&rt Records"));
    // Alt+R sorts the book (the summary line says so); Alt+O opens a file.
    State().FileDirty = false;
    FocusOn(Find<QWidget>(w, "Help7"));
    QTest::keyClick(Focused(), Qt::Key_R, Qt::AltModifier);
    // Sorting marks the book as changed, so the flag cleared above shows that the sort ran. A
    // button pressed by its shortcut clicks after a short animation, hence the wait instead of a
    // plain compare.
    QTRY_COMPARE(State().FileDirty, true);
    QCOMPARE(NameOf(Focused()), QString("SortRec"));
}

// ---------------------------------------------------------------- record entry

void TestKeyboard::downArrowOpensTheFundsList()
{
    QWidget* w = open(QStringLiteral("RecordEntry"));
    auto* funds = Find<QComboBox>(w, "Funds");
    FocusOn(funds);
    QCOMPARE(funds->currentText(), QString("Click Dn/Arrow for Funds List"));
    // The first Down opens the list and chooses nothing yet.
    QTest::keyClick(funds, Qt::Key_Down);
    QApplication::processEvents();
    QVERIFY2(funds->view()->isVisible(), "the list is not open");
    // Escape closes the open list only; the screen stays.
    QTest::keyClick(funds->view(), Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(!funds->view()->isVisible());
    QVERIFY(TopLevel("RecordEntry"));
    // Leaving the list with Escape must not choose a fund, so the prompt is still there.
    QCOMPARE(funds->currentText(), QString("Click Dn/Arrow for Funds List"));
    FocusOn(funds);
    QTest::keyClick(funds, Qt::Key_Down);
    QVERIFY(funds->view()->isVisible());
    // Down again moves in the list, Enter chooses: the fund's first record shows.
    QTest::keyClick(funds->view(), Qt::Key_Down);
    QTest::keyClick(funds->view(), Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(!funds->view()->isVisible());
    QCOMPARE(funds->currentText(), QString("Acme Corp"));
    // Choosing a fund also loads its first record: the record number is 1 and the price is shown
    // with four decimals.
    QCOMPARE(Find<QLabel>(w, "Label8")->text(), QString("1"));
    QCOMPARE(Find<QLineEdit>(w, "InPrice")->text(), QString("$2.5000"));
}

// Lets the real message box appear, to check what the recorder cannot show: its icon and its
// default button. Enter on that default must leave the record in the book.
void TestKeyboard::deleteQuestionWarnsAndDefaultsToCancel()
{
    QWidget* w = open(QStringLiteral("RecordEntry"));
    auto* funds = Find<QComboBox>(w, "Funds");
    FocusOn(funds);
    // Alt+Down opens the list, and Enter takes the entry it opens on, so a record is current and
    // there is something to delete.
    QTest::keyClick(funds, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(funds->view(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(funds->currentText(), QString("Growth Fund"));
    const int before = State().RecCount;

    // The real question box, answered with Enter alone.
    delete m_messages;
    m_messages = nullptr;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    auto* del = Find<QPushButton>(w, "DelRec");
    WhenShown(QStringLiteral("Message"), [&](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        // Returns from the handler alone; the text then stays empty and the compare after the
        // click fails.
        QVERIFY(box);
        text = box->text();
        icon = box->icon();
        // A box without a default button gives an empty text, which the compare with "Cancel"
        // below reports.
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(del, Qt::LeftButton);
    QApplication::processEvents();
    // Put back at once, so later messages are recorded again and no box waits for a user.
    m_messages = new MessageRecorder;
    QCOMPARE(text, QString("Are you sure you wish to delete the current record."));
    QCOMPARE(icon, QMessageBox::Warning);
    // The ampersand is taken out, because a platform may add an access key to its standard
    // captions.
    QCOMPARE(defaultButton.remove(QLatin1Char('&')), QString("Cancel"));
    // QCOMPARE wants both sides to have the same type, hence the cast to that of RecCount. The
    // count is checked in the state and again in the label on the screen.
    QCOMPARE(State().RecCount, int16_t(before));
    QCOMPARE(Find<QLabel>(w, "NumRec")->text().trimmed(), QString::number(before));
}

// Creates a full application object, which the widgets, the focus and the key events need.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
