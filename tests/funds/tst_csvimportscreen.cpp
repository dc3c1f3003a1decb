// Importing records and prices from CSV files and exporting the records,
// worked through the fund menu, the mapping dialog, its words dialog, the
// preview and the price screen as a user works them: clicks, typed keys,
// access keys, Enter and Escape.
#include <functional>
#include <sys/stat.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "TestSupport.h"
#include "common/DocumentFiles.h"
#include "common/FileDialogs.h"
#include "common/Grid.h"
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/RecordImport.h"

// The data-driven test csvDialogsKeepTheBookName passes FilePurpose values through addColumn and
// QFETCH, which need the type known to Qt's meta-type system. The macro has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(FilePurpose)

namespace {

QByteArray SampleBook()
{
    QFile f(QFINDTESTDATA("../../data/Dtasampl.KZS"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE leave only this helper when they fail: the failure is recorded, but the
// calling test runs on. Truncate matters because several tests write Konto.csv into the same
// folder.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A combo box that is not found yields "(missing)", so the caller's comparison fails with a
// readable text instead of a null pointer being followed.
QString Shown(QWidget* dlg, const char* combo)
{
    auto* c = Find<QComboBox>(dlg, QString::fromLatin1(combo));
    return c ? c->currentText() : QStringLiteral("(missing)");
}

// The access keys two controls of `win` share ("Alt+D: A, B").
QStringList SharedKeys(QWidget* win)
{
    // Each access key collects the names of the controls that claim it, so "&Fund" and "&File"
    // would both land under Alt+F and be reported. Hidden controls are left out because their keys
    // do not compete.
    QMap<QString, QStringList> keys;
    for (auto* b : win->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(win) && !QKeySequence::mnemonic(b->text()).isEmpty())
            keys[QKeySequence::mnemonic(b->text()).toString()] << b->objectName();
    // A label counts only with a buddy: without one its access key has nowhere to send the focus.
    for (auto* l : win->findChildren<QLabel*>())
        if (l->isVisibleTo(win) && l->buddy() && !QKeySequence::mnemonic(l->text()).isEmpty())
            keys[QKeySequence::mnemonic(l->text()).toString()] << l->objectName();
    QStringList shared;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + ": " + it.value().join(QLatin1String(", "));
    return shared;
}

// Every control Tab stops at in `win`, and whether one round of Tab visits
// each once and comes back (the names of the round when it does not).
QString TabRound(QWidget* win)
{
    QList<QWidget*> stops;
    // The filter keeps what Tab can really land on. A widget with a focus proxy hands the focus
    // on, and one whose window() is not `win`, such as something inside a popup, belongs to
    // another round.
    for (QWidget* w : win->findChildren<QWidget*>())
        if (w->isVisibleTo(win) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
            && w->window() == win)
            stops << w;
    QWidget* start = QApplication::focusWidget();
    if (!stops.contains(start))
        return QStringLiteral("focus not on a stop: ") + (start ? start->objectName() : QStringLiteral("none"));
    QList<QWidget*> seen{start};
    QStringList names{start->objectName()};
    // One Tab is pressed per stop. With stops A, B and C starting at A, a good round gives A, B,
    // C, A: the start is seen twice and the others once. A skipped, repeated or foreign stop
    // breaks those counts.
    for (int i = 0; i < stops.size(); ++i) {
        if (!QApplication::focusWidget())
            return QStringLiteral("the focus is lost after ") + names.join(QLatin1String(" > "));
        // The key goes to whichever widget has the focus now, as it moves with every press.
        // Sending it to the start each time would not walk the round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
        names << (seen.last() ? seen.last()->objectName() : QStringLiteral("none"));
    }
    bool ok = seen.last() == start;
    for (QWidget* s : stops)
        ok = ok && seen.count(s) == (s == start ? 2 : 1);
    // An empty string means the round is good; callers test for that and report any other text as
    // a problem.
    return ok ? QString() : names.join(QLatin1String(" > "));
}

// The literal is split after \xBC because a hex escape takes in every hex digit that follows, and
// the "c" of "ck" is one. The days 15 to 17 cannot be months, which settles the date order, and
// the Interest line is there to be skipped.
const QByteArray European = "Date;Fund;Type;St\xC3\xBC" "ck;Price;Commission\n"
                            "15.01.1996;Blue Ridge Growth Fund;Buy;10;12,50;1,00\n"
                            "16.01.1996;Neue Fonds;Buy;5;2,00;\n"
                            "17.01.1996;Neue Fonds;Interest;;;\n";

} // namespace

// A test first queues what is to happen on each expected dialog with onDialog, and only then
// clicks the button that opens it, because the click does not return until the modal dialog has
// closed. Once it returns, the test compares what the handlers collected. The init and cleanup
// slots run around every test function, so the state, the menu and the message recorder are new
// each time, while the temporary folders last for the whole run.
class TestCsvImportScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void importDrivenAsAUser();
    void ambiguousDatesAreAsked();
    void limitRefusesTheImportAndKeepsTheBook();
    void backAndCancelChangeNothing();
    void wordsDialogChangesTheTypes();
    void dialogsFollowTheKeyboardRules();
    void unreadableFilesAreRefused();
    void exportWritesWhatTheImportReads();
    void exportDoesNotWriteOverTheBook();
    void pricesOnThePriceScreen();
    void csvDialogsKeepTheBookName_data();
    void csvDialogsKeepTheBookName();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The file dialogs answer `answer`; the purposes and proposed names asked are kept.
    void answerDialog(const QString& answer)
    {
        // The answer is captured by value, so the hook still works after the caller's string is
        // gone. It also captures this test object and stays set until replaced or until cleanup
        // clears it.
        SetFileDialogHook([this, answer](FilePurpose p, const QString& proposed) {
            // An entry is the purpose's number, a blank and the proposed name. An import proposes
            // no name, so its entry is "4 " with the blank at the end; the sample's export gives
            // "5 Dtasampl.csv".
            m_asked << QStringLiteral("%1 %2").arg(int(p)).arg(proposed);
            return answer;
        });
    }
    void loadSample()
    {
        // The book is parsed straight from bytes, with no file dialog involved. Only the title is
        // set by hand, for the info box and the proposed export name; ShowBookInfo then brings the
        // menu's text up to date.
        QVERIFY(ParseFundBook(SampleBook()));
        State().FileTitle = QStringLiteral("Dtasampl.KZS");
        ShowBookInfo();
    }
    // Runs `act` on the modal dialog `name` once it is the one shown.
    void onDialog(const QString& name, std::function<void(QWidget*)> act)
    {
        // The zero timer fires inside the event loop of whatever modal dialog is running by then.
        // While the wanted dialog is not the active modal one, the call queues itself again, so a
        // handler for an inner dialog can be registered while the outer one is still in front.
        QTimer::singleShot(0, this, [this, name, act] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d || d->objectName() != name) {
                onDialog(name, act);
                return;
            }
            // The name is noted before `act` runs, since `act` may open further dialogs. That
            // keeps m_reached in the order in which the dialogs came up.
            m_reached << name;
            // The dialog has the keyboard, as on a desktop.
            QApplication::setActiveWindow(d);
            act(d);
        });
    }
    void click(QWidget* w, const char* name)
    {
        QPushButton* b = Find<QPushButton>(w, QString::fromLatin1(name));
        QVERIFY2(b, name);
        // The click is delivered directly, so if the button opens a modal dialog this line returns
        // only after that dialog has closed. An access key differs: its button is pressed a moment
        // later, after keyClick has returned.
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString info() const { return Find<QLabel>(m_menu, QStringLiteral("InfoBox"))->text(); }
    // The mapping dialog's choices left as guessed: Preview, then Import.
    void previewAndImport(QStringList* previewText = nullptr)
    {
        onDialog(QStringLiteral("CsvImport"), [this, previewText](QWidget* d) {
            // The preview's handler has to be queued before Alt+V is sent, or nothing would be
            // waiting to answer the preview.
            onDialog(QStringLiteral("CsvPreview"), [previewText](QWidget* p) {
                if (previewText)
                    *previewText = Find<QPlainTextEdit>(p, QStringLiteral("PreviewText"))->toPlainText().split('\n');
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            QTest::keyClick(d, Qt::Key_V, Qt::AltModifier);
        });
    }

    // One folder serves all tests of the run, so files written by one are still there for the
    // next. The settings live apart from it in m_config.
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    // FundMenu is a widget that could be destroyed elsewhere; the QPointer then turns null and the
    // delete in cleanup does nothing.
    QPointer<FundMenu> m_menu;
    MessageRecorder* m_msgs = nullptr;
    QStringList m_asked;
    QStringList m_reached;
};

void TestCsvImportScreen::initTestCase()
{
    // Test mode makes QStandardPaths answer with separate test locations, and the override sends
    // the personal settings to a temporary folder, so a run does not touch those of the user
    // running it.
    QStandardPaths::setTestModeEnabled(true);
    SetPersonalSettingsPathOverride(m_config.filePath(QStringLiteral("Personal.plb")));
}

void TestCsvImportScreen::init()
{
    // The shared state, the remembered folder and the recent files list outlive a single test, so
    // they are reset before the new menu is built on top of them.
    FreshState();
    ForgetFileFolder();
    QFile::remove(RecentFilesPath());
    m_asked.clear();
    m_reached.clear();
    // The recorder is made before the menu and deleted after it, so it is in place for the menu's
    // whole life.
    m_msgs = new MessageRecorder;
    m_menu = new FundMenu;
    m_menu->show();
    QApplication::setActiveWindow(m_menu);
}

void TestCsvImportScreen::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so a hook or a wait left behind by an early
    // return does not reach the next test.
    SetFileDialogHook(nullptr);
    StopWaiting();
    delete m_menu;
    // The price screen and the value table are top-level windows that deleting the menu is not
    // relied on to remove. pricesOnThePriceScreen looks them up by name, so a leftover could be
    // mistaken for the one it opens.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("CurrValue") || w->objectName() == QLatin1String("Table1"))
            delete w;
    delete m_msgs;
    m_msgs = nullptr;
}

// A semicolon file with decimal commas and a column the header words do
// not know: the user picks it for the shares, previews and imports.
void TestCsvImportScreen::importDrivenAsAUser()
{
    loadSample();
    const QString file = path(QStringLiteral("Konto.csv"));
    WriteFile(file, European);
    answerDialog(file);
    QStringList guessed, headings, sample, preview;
    // Capturing the locals by reference works because the handler runs while the click on
    // ImportCsv below is still waiting for the dialog to close.
    onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Import Records from CSV"));
        // The guesses are read before anything is typed. SharesColumn is expected to be "(none)"
        // here, as the heading Stück is not a word the import knows.
        guessed << Shown(d, "Delimiter") << Shown(d, "DecimalMark") << Shown(d, "Encoding") << Shown(d, "DateOrder")
                << Shown(d, "HeaderRow") << Shown(d, "SharesColumn") << Shown(d, "TypeColumn");
        auto* grid = Find<Grid>(d, QStringLiteral("Sample"));
        // The user picks column 4 for the shares, typing its number.
        auto* shares = Find<QComboBox>(d, QStringLiteral("SharesColumn"));
        shares->setFocus();
        // The entries begin with the column's number, as in "3: Type", so typing a digit selects
        // one by the combo box's keyboard search.
        QTest::keyClicks(shares, QStringLiteral("4"));
        // The headings are read after the choice, so they show that the sample grid follows it:
        // the fourth file column now reads "Stück = Shares". Column 0 holds the line number in the
        // file, which is why the first data row starts with "2".
        for (int c = 0; c < grid->cols(); ++c)
            headings << grid->text(0, c);
        for (int c = 0; c < grid->cols(); ++c)
            sample << grid->text(1, c);
        onDialog(QStringLiteral("CsvPreview"), [&](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("Import Records from CSV - Preview"));
            preview = Find<QPlainTextEdit>(p, QStringLiteral("PreviewText"))->toPlainText().split('\n');
            // Nothing has changed while the preview shows.
            QCOMPARE(State().RecCount, int16_t(15));
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PreviewImport"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    });
    click(m_menu, "ImportCsv");
    QCOMPARE(m_reached, (QStringList{"CsvImport", "CsvPreview"}));
    QCOMPARE(m_asked, QStringList{"4 "});
    QCOMPARE(guessed, (QStringList{"Semicolon", "Comma (1.234,50)", "UTF-8", "Day/Month/Year", "Line 1: Date",
                                   "(none)", "3: Type"}));
    QCOMPARE(headings, (QStringList{"Line", "Date = Date", "Fund = Fund", "Type = Type", QString::fromUtf8("Stück = Shares"),
                                    "Price = Price", "Commission = Commission"}));
    QCOMPARE(sample, (QStringList{"2", "15.01.1996", "Blue Ridge Growth Fund", "Buy", "10", "12,50", "1,00"}));
    QCOMPARE(preview, (QStringList{"Records to add: 2", "The book after the import: 5 funds, 17 records", "",
                                   "Records per fund:", "   Blue Ridge Growth Fund: 1 record",
                                   "   Neue Fonds: 1 record (new fund)", "", "Funds to create: 1", "   Neue Fonds", "",
                                   "Lines skipped: 1", "   Line 4: unknown transaction type \"Interest\""}));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Import Records from CSV"));
    QCOMPARE(m_msgs->last().text, QStringLiteral("Added 2 records to 2 funds (1 new). The book is marked changed: it "
                                                 "is written to its file when you save it."));
    QCOMPARE(info(), QStringLiteral(" Dtasampl.KZS    Funds = 5    Records = 17 "));
    QCOMPARE(State().FileDirty, true);
    QCOMPARE(State().NameTable(0, 5), QStringLiteral("Neue Fonds"));
    QCOMPARE(State().ValTable(Col::Rec::BookValue, 16), Currency::fromInt(126)); // 10 x 12.50 + 1
    // The added records follow the sample's 15, so 16 and 17 are the new ones. The second belongs
    // to the newly created fund, number 5.
    QCOMPARE(State().ValTable(Col::Rec::Fund, 17), Currency::fromInt(5));
    QCOMPARE(RecordDate(17), QDate(1996, 1, 16));
    // The next file dialog starts where this file was.
    QCOMPARE(FileDialogFolder(), QDir(m_dir.path()).absolutePath());
}

void TestCsvImportScreen::ambiguousDatesAreAsked()
{
    const QString file = path(QStringLiteral("Dates.csv"));
    // No number in either date is above 12, so both readings are valid for every line and the
    // order cannot be guessed.
    WriteFile(file, "Date,Fund,Type,Shares,Price\n03/04/1996,Acme,Buy,1,1\n05/06/1996,Acme,Buy,1,1\n");
    answerDialog(file);
    // The answer has to be queued before the import starts, since the question comes up during the
    // click. It names the choice by its full label, access key mark included.
    m_msgs->answerChoice(QStringLiteral("&Month/Day/Year"));
    QString shownOrder;
    onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
        shownOrder = Shown(d, "DateOrder");
        onDialog(QStringLiteral("CsvPreview"), [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    });
    click(m_menu, "ImportCsv");
    // The question is looked up as the first message because the finished import may add its own
    // after it.
    QCOMPARE(m_msgs->seen().first().text, QStringLiteral("The dates of this file, such as 03/04/1996, can be read day "
                                                         "first or month first. How are they written?"));
    QCOMPARE(m_msgs->lastChoices(), (QStringList{"&Day/Month/Year", "&Month/Day/Year"}));
    QCOMPARE(shownOrder, QStringLiteral("Month/Day/Year"));
    QCOMPARE(State().RecCount, int16_t(2));
    // Month first makes 03/04/1996 the 4th of March; day first would give the 3rd of April, so
    // this date tells the two readings apart.
    QCOMPARE(RecordDate(1), QDate(1996, 3, 4));
    QCOMPARE(RecordDate(2), QDate(1996, 5, 6));
}

void TestCsvImportScreen::limitRefusesTheImportAndKeepsTheBook()
{
    SharedState& s = State();
    s.RowCount = 1;
    s.NameTable(0, 1) = QStringLiteral("Acme");
    s.NameTable(1, 1) = NumberWithBlank(1);
    // The book is filled to one record below the limit of 1000, so a file of two lines takes it to
    // 1001. The dates run from 2 January 1990 to 26 September 1992, well before those in the file,
    // so the refusal cannot be about repeated records.
    for (int r = 1; r <= 999; ++r) {
        StoreRecord(r, 1, QStringLiteral("B"), QDate(1990, 1, 1).addDays(r), Currency::fromInt(1), Currency::fromInt(1),
                    Currency(), Currency());
        s.RecCount = int16_t(r);
    }
    const QString file = path(QStringLiteral("Two.csv"));
    WriteFile(file, "Date,Fund,Type,Shares,Price\n2001-01-01,Acme,Buy,1,1\n2001-01-02,Acme,Buy,1,1\n");
    answerDialog(file);
    bool stillOpen = false;
    onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
        click(d, "PreviewButton");
        // The refusal returns to the mapping dialog with its choices intact. Escape must then
        // close it, or the click on ImportCsv would not return.
        stillOpen = QApplication::activeModalWidget() == d;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    click(m_menu, "ImportCsv");
    QCOMPARE(m_reached, QStringList{"CsvImport"});
    QVERIFY(stillOpen);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Import Records from CSV"));
    QCOMPARE(m_msgs->last().text, QStringLiteral("Files are limited to 1000 records: the book has 999 and the file "
                                                 "would add 2 more (1001).\nNothing has been imported."));
    QCOMPARE(s.RecCount, int16_t(999));
    QCOMPARE(s.FileDirty, false);
}

void TestCsvImportScreen::backAndCancelChangeNothing()
{
    loadSample();
    const QString file = path(QStringLiteral("Konto.csv"));
    WriteFile(file, European);
    answerDialog(file);
    int previews = 0;
    onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
        // Back (Escape) from the preview returns to the choices ...
        onDialog(QStringLiteral("CsvPreview"), [&](QWidget*) {
            ++previews;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        click(d, "PreviewButton");
        // The click above came back only after the preview was closed, so the mapping dialog must
        // be the active modal one again.
        QCOMPARE(QApplication::activeModalWidget(), d);
        // ... and Cancel leaves them.
        click(d, "CancelImport");
    });
    click(m_menu, "ImportCsv");
    QCOMPARE(previews, 1);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().RecCount, int16_t(15));
    QCOMPARE(State().RowCount, int16_t(4));
    QCOMPARE(State().FileDirty, false);
    QCOMPARE(info(), QStringLiteral(" Dtasampl.KZS    Funds = 4    Records = 15 "));
}

void TestCsvImportScreen::wordsDialogChangesTheTypes()
{
    const QString file = path(QStringLiteral("Kauf.csv"));
    WriteFile(file, "Date,Fund,Type,Shares,Price\n1996-01-15,Acme,Kauf,3,2\n");
    answerDialog(file);
    QStringList twice;
    onDialog(QStringLiteral("CsvImport"), [&](QWidget*) {
        onDialog(QStringLiteral("TypeWords"), [&](QWidget* w) {
            auto* bought = Find<QLineEdit>(w, QStringLiteral("WordsB"));
            QCOMPARE(bought->text(), QStringLiteral("bought, buy, purchase, purchased, b"));
            // A word given twice is refused; the dialog stays.
            auto* sold = Find<QLineEdit>(w, QStringLiteral("WordsS"));
            sold->setFocus();
            QTest::keyClicks(sold, QStringLiteral(", kauf"));
            bought->setFocus();
            QTest::keyClick(bought, Qt::Key_End);
            // The word differs in case from the "kauf" given for sales, yet must be refused as the
            // same word: the comparison ignores case.
            QTest::keyClicks(bought, QStringLiteral(", Kauf"));
            click(w, "AcceptWords");
            twice << m_msgs->last().text;
            QCOMPARE(QApplication::activeModalWidget(), w);
            sold->clear();
            // Sales get their own words back without "kauf", which leaves Kauf standing for
            // purchases alone and lets the dialog accept the lists.
            QTest::keyClicks(sold, QStringLiteral("sold, sell"));
            // Back in the mapping dialog once the words are taken: preview and import.
            onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
                onDialog(QStringLiteral("CsvPreview"),
                         [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
                click(d, "PreviewButton");
            });
            // Alt+O takes effect after this handler has ended. The handler queued above then finds
            // the mapping dialog in front again, which is why CsvImport appears twice in
            // m_reached.
            QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        });
        // An access key presses its button as a click would, a moment later.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    });
    click(m_menu, "ImportCsv");
    QCOMPARE(m_reached, (QStringList{"CsvImport", "TypeWords", "CsvImport", "CsvPreview"}));
    QCOMPARE(twice, QStringList{"\"kauf\" is given for two kinds of record: a word may stand for one only."});
    QCOMPARE(State().RecCount, int16_t(1));
    QCOMPARE(State().RecTags(0, 1).toString(), QStringLiteral("B"));
}

void TestCsvImportScreen::dialogsFollowTheKeyboardRules()
{
    const QString file = path(QStringLiteral("Konto.csv"));
    WriteFile(file, European);
    answerDialog(file);
    // Findings are collected and compared once at the end, so one run reports every problem and
    // the dialogs are still walked through and closed.
    QStringList problems;
    onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
        problems << SharedKeys(d);
        const QString round = TabRound(d);
        if (!round.isEmpty())
            problems << "mapping Tab: " + round;
        // An access key takes the focus to its box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        if (QApplication::focusWidget() != Find<QWidget>(d, QStringLiteral("FundColumn")))
            problems << "Alt+F goes to " + QApplication::focusWidget()->objectName();
        onDialog(QStringLiteral("TypeWords"), [&](QWidget* w) {
            problems << SharedKeys(w);
            const QString r = TabRound(w);
            if (!r.isEmpty())
                problems << "words Tab: " + r;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        click(d, "WordsButton");
        // Back from the words, the mapping dialog has the keyboard again.
        QApplication::setActiveWindow(d);
        onDialog(QStringLiteral("CsvPreview"), [&](QWidget* p) {
            problems << SharedKeys(p);
            const QString r = TabRound(p);
            if (!r.isEmpty())
                problems << "preview Tab: " + r;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        // Enter in a box previews (the default button).
        Find<QWidget>(d, QStringLiteral("DateColumn"))->setFocus();
        // The focus is in a combo box, not on a button, so Enter can only work through the
        // dialog's default button. The preview opens and is closed by its handler within this
        // call.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::setActiveWindow(d);
        // Escape leaves the mapping dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    click(m_menu, "ImportCsv");
    QCOMPARE(problems, QStringList());
    QCOMPARE(m_reached, (QStringList{"CsvImport", "TypeWords", "CsvPreview"}));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(State().RecCount, int16_t(0));
}

void TestCsvImportScreen::unreadableFilesAreRefused()
{
    const QString fifo = path(QStringLiteral("pipe.csv"));
    // Opening a pipe that nobody writes to would block a plain read for good. The import has to
    // refuse it with a message instead of hanging.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = path(QStringLiteral("big.csv"));
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without writing 17 MB of data; it lies just above the
        // 16 MB limit.
        QVERIFY(f.resize(17 * 1024 * 1024));
    }
    const QString empty = path(QStringLiteral("empty.csv"));
    // The file has bytes but only line ends, so it tests for missing lines rather than for a size
    // of zero.
    WriteFile(empty, "\r\n\n");
    for (const QString& p : {fifo, big, empty, path(QStringLiteral("missing.csv"))}) {
        answerDialog(p);
        click(m_menu, "ImportCsv");
    }
    QStringList texts;
    for (const SeenMessage& m : m_msgs->seen())
        texts << m.title + ": " + m.text;
    QCOMPARE(texts, (QStringList{"Import Records from CSV: pipe.csv cannot be read.",
                                 "Import Records from CSV: big.csv is larger than 16 MB: too large for a list of "
                                 "records or prices.",
                                 "Import Records from CSV: empty.csv holds no lines to import.",
                                 "Import Records from CSV: missing.csv cannot be read."}));
    QVERIFY(m_reached.isEmpty());
}

void TestCsvImportScreen::exportWritesWhatTheImportReads()
{
    loadSample();
    const QString out = path(QStringLiteral("Sample records.csv"));
    answerDialog(out);
    QApplication::setActiveWindow(m_menu);
    QTest::keyClick(m_menu, Qt::Key_T, Qt::AltModifier);
    // Alt+T presses the button a moment later, so the test waits for the file dialog to be asked.
    // The proposed name is the book's title with its extension changed to csv.
    QTRY_COMPARE(m_asked, QStringList{"5 Dtasampl.csv"});
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Export Records as CSV"));
    QCOMPARE(m_msgs->last().text, QStringLiteral("15 records written to Sample records.csv."));
    const QByteArray written = ReadAll(out);
    // The first record checks the layout: ISO dates, quoted text, bare numbers and CRLF line ends.
    // Its book value is 400 x 12.5 + 45 = 5045.
    QVERIFY(written.startsWith("Date,Fund,Type,Shares,Price,Commission,Cash Dividend,Book Value\r\n"
                               "1994-02-14,\"Blue Ridge Growth Fund\",\"Bought\",400,12.5,45,0,5045\r\n"));
    QCOMPARE(State().FileDirty, false);

    // Read back into an empty book through the menu, every guess left as it is.
    QByteArray book;
    // The book is formatted before it is emptied. After the import it is formatted again and must
    // match byte for byte, so a field lost or changed on the way through the CSV file shows up.
    QVERIFY(FormatFundBook(book));
    ResetFundBook();
    answerDialog(out);
    previewAndImport();
    click(m_menu, "ImportCsv");
    QCOMPARE(m_reached, (QStringList{"CsvImport", "CsvPreview"}));
    QByteArray again;
    QVERIFY(FormatFundBook(again));
    QCOMPARE(again, book);

    // No records: nothing to write.
    ResetFundBook();
    // The earlier dialogs are forgotten first, so an empty list proves that an export without
    // records stops before asking for a file name.
    m_asked.clear();
    click(m_menu, "ExportCsv");
    QCOMPARE(m_asked, QStringList());
    QCOMPARE(m_msgs->last().text, QStringLiteral("No Records to Save"));
}

void TestCsvImportScreen::exportDoesNotWriteOverTheBook()
{
    const QString book = path(QStringLiteral("Mine.kzs"));
    WriteFile(book, SampleBook());
    // One answer serves both dialogs: the book is loaded from this path and the export is then
    // told to write to the same one. Loading through the menu matters, as loadSample sets only the
    // title and not where the book lies.
    answerDialog(book);
    click(m_menu, "Loadfile");
    QCOMPARE(State().RecCount, int16_t(15));
    click(m_menu, "ExportCsv");
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QCOMPARE(m_msgs->last().text, QStringLiteral("Mine.kzs is the fund book's own file: the records are not written "
                                                 "over it. Choose another name."));
    QCOMPARE(ReadAll(book), SampleBook());
}

void TestCsvImportScreen::pricesOnThePriceScreen()
{
    loadSample();
    click(m_menu, "CompCurr");
    QWidget* screen = TopLevel(QStringLiteral("CurrValue"));
    QVERIFY(screen);
    const QString file = path(QStringLiteral("Quotes.csv"));
    // The quoted price holds the delimiter as its thousands mark. The last line repeats a fund in
    // lower case and must be reported as unmatched, so its 19 must not replace the 20 given for
    // Prairie Income Fund.
    WriteFile(file, "Fund,Price\nBlue Ridge Growth Fund,20\nHarbor Light Utilities,\"1,021.5\"\n"
                    "Northfield Tech Corp,20\nPrairie Income Fund,20\nprairie income fund,19\n");
    answerDialog(file);
    QStringList preview;
    onDialog(QStringLiteral("CsvImport"), [&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Import Prices from CSV"));
        // Prices have no dates or record types: the date order box exists but stays hidden, while
        // the button for the type words is not there at all.
        QVERIFY(!Find<QWidget>(d, QStringLiteral("DateOrder"))->isVisible());
        QVERIFY(!Find<QWidget>(d, QStringLiteral("WordsButton")));
        QStringList shared = SharedKeys(d);
        QCOMPARE(shared, QStringList());
        onDialog(QStringLiteral("CsvPreview"), [&](QWidget* p) {
            preview = Find<QPlainTextEdit>(p, QStringLiteral("PreviewText"))->toPlainText().split('\n');
            QTest::keyClick(p, Qt::Key_I, Qt::AltModifier);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QApplication::setActiveWindow(screen);
    QTest::keyClick(screen, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(m_reached, (QStringList{"CsvImport", "CsvPreview"}));
    QCOMPARE(preview, (QStringList{"Prices to set: 4", "   Blue Ridge Growth Fund: 20.00",
                                   "   Harbor Light Utilities: 1,021.50", "   Northfield Tech Corp: 20.00",
                                   "   Prairie Income Fund: 20.00", "", "Names that match no fund: 1",
                                   "   Line 6: \"prairie income fund\"", "", "Lines skipped: none"}));
    auto* grid = Find<Grid>(screen, QStringLiteral("Grid8"));
    QStringList prices;
    for (int r = 1; r <= 4; ++r)
        prices << grid->text(r, 1);
    QCOMPARE(prices, (QStringList{"20.00", "1,021.50", "20.00", "20.00"}));
    QCOMPARE(m_msgs->count(), 0);
    // The prices are the book's current prices: the value is computed at them.
    click(screen, "CurValOK");
    QCOMPARE(m_msgs->count(), 0);
    // The raw value counts ten-thousandths: 1,021.50 x 10000 = 10215000. Row 2 is Harbor Light
    // Utilities, the fund with the price that needed its thousands mark read correctly.
    QCOMPARE(State().FundTotals(Col::Value::Price, 2), Currency::fromRaw(10215000));
    QVERIFY(TopLevel(QStringLiteral("Table1")));
}

void TestCsvImportScreen::csvDialogsKeepTheBookName_data()
{
    QTest::addColumn<FilePurpose>("purpose");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("save");
    QTest::newRow("import") << FilePurpose::ImportCsv << "CSV files (*.csv *.CSV *.txt *.TXT)" << false;
    QTest::newRow("export") << FilePurpose::ExportCsv << "CSV files (*.csv)" << true;
}

// The real dialog, without the test hook: what it offers, where it starts,
// and that the book's own name is neither proposed nor changed.
void TestCsvImportScreen::csvDialogsKeepTheBookName()
{
    QFETCH(FilePurpose, purpose);
    QFETCH(QString, filter);
    QFETCH(bool, save);
    State().FileTitle = QStringLiteral("Mine.kzs");
    // Only the folder of this path is remembered; any.csv itself does not have to exist.
    RememberFileFolder(path(QStringLiteral("any.csv")));
    QString seenFilter, seenName, seenFolder, seenSuffix;
    // -1 is neither accept mode, so the comparison below fails if the timer found no file dialog
    // to look at.
    int seenAccept = -1;
    // The timer is set before the dialog opens because RunCsvFileDialog blocks until it is closed.
    // Unlike onDialog it tries once and does not queue itself again.
    QTimer::singleShot(0, this, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        seenFilter = dlg->selectedNameFilter();
        seenAccept = dlg->acceptMode();
        seenFolder = dlg->directory().absolutePath();
        seenSuffix = dlg->defaultSuffix();
        // fileNameEdit is the object name inside Qt's own widget dialog; a native one would have
        // no such child and leave the name empty.
        if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seenName = name->text();
        // Rejecting ends the dialog, and the caller must pass that on as an empty optional.
        dlg->reject();
    });
    const std::optional<QString> chosen = RunCsvFileDialog(m_menu, purpose, save ? QStringLiteral("Mine.csv") : QString());
    QVERIFY(!chosen);
    QCOMPARE(seenFilter, filter);
    QCOMPARE(seenAccept, int(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen));
    QCOMPARE(seenFolder, QDir(m_dir.path()).absolutePath());
    QCOMPARE(seenName, save ? QStringLiteral("Mine.csv") : QString());
    QCOMPARE(seenSuffix, save ? QStringLiteral("csv") : QString());
    QCOMPARE(State().FileTitle.toString(), QStringLiteral("Mine.kzs"));
    // The book dialogs have no business with CSV files.
    QVERIFY(!RunFileDialog(m_menu, purpose));
}

// The macro supplies main with a QApplication, which the widgets need, and runs the private slots
// as tests. As the Q_OBJECT class is defined in a source file, its moc output has to be included
// after it.
QTEST_MAIN(TestCsvImportScreen)
#include "tst_csvimportscreen.moc"
