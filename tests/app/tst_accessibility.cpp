/*
 * Checks what a screen reader is given by the program's windows: names, values, descriptions,
 * roles and change events, all read through Qt's accessibility interfaces. Walk goes down a
 * window's interface tree and collects focusable controls whose name has no words, while other
 * tests compare single controls with the text on the screen. Windows come by name from MakeWindow,
 * or are read from inside their own loop through WalkModal. Change events reach the shared list
 * g_told only after ListenAsAReader has switched accessibility on. Both init and cleanup run
 * around each data row, but a test that installs German must put English back itself.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include "app/Calculators.h"
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "app/Translations.h"
#include "calc/CalculatorFrame.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/CdnMortExtras.h"
#include "common/AccessibleNames.h"
#include "common/FileChoosers.h"
#include "common/FileDialogs.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "funds/CsvImportDialog.h"
#include "funds/CurrValue.h"
#include "funds/FunChose.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/FundTableScreen.h"
#include "funds/PerformanceScreen.h"
#include "funds/RecordEntry.h"
#include "networth/DispNet.h"
#include "TestSupport.h"
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Every window walked as a screen reader walks it: each control that takes
// the focus must have a name to be read out, and a name of words, not only
// punctuation.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test, or around each row
    // where a function of the same name ending in _data supplies rows.
    void initTestCase();
    void init();
    void cleanup();
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void boxNamedFromItsLabel();
    void resultBoxReadsItsCaptionAndFigure();
    void everyResultBoxReadsItsCaption_data();
    void everyResultBoxReadsItsCaption();
    void entryBoxesDescribedByTheHelp();
    void helpMadeWhenFirstAskedForDescribesToo();
    void screensOwnHelpDescribesItsBoxes_data();
    void screensOwnHelpDescribesItsBoxes();
    void boxesFollowTheHelpTheScreenShows();
    void readerHearsANewFigure();
    void messageBoxReadsItsTitleAndText_data();
    void messageBoxReadsItsTitleAndText();
    void gridReadsItsHeadingsAndCurrentCell();
    void headingsForTheReaderShowNowhere();
    void namesFollowTheLanguage();
    void everyWindowNamedInGerman();

private:
    // Clears what was recorded whether it switches on or off, so a test starts listening with an
    // empty list.
    static void ListenAsAReader(bool on);
    // Made afresh in init and owned here. It answers message boxes in the user's place, so a test
    // that wants a real box deletes it first and sets this to null, which makes the delete in
    // cleanup do nothing.
    MessageRecorder* m_messages = nullptr;
    // A QPointer turns null when its widget is destroyed, whoever destroys it, so cleanup cannot
    // delete a window twice.
    QPointer<QWidget> m_window;
};

void TestAccessibility::initTestCase()
{
    // As the program does at start-up.
    InstallAccessibleNames();
    // The build puts the guides beside the program; the tests run there.
    SetGuideDirectoryOverride(QDir::currentPath());
}

void TestAccessibility::init()
{
    FreshState();
    m_messages = new MessageRecorder;
}

// Runs after a failed check too. A failing QVERIFY or QCOMPARE leaves the test function at once,
// so whatever a test may have left open or switched on is undone here and not at the end of the
// test.
void TestAccessibility::cleanup()
{
    // First of all, so that closing the windows below is not recorded as something the reader was
    // told.
    ListenAsAReader(false);
    StopWaiting();
    SetFileDialogHook(nullptr);
    DeleteOpenCharts();
    delete m_window.data();
    delete m_messages;
    m_messages = nullptr;
    // The help viewer is hidden and kept. The loop below passes it over by its object name as
    // well, so a later test can find the same viewer again.
    if (HelpViewer* viewer = HelpViewer::current())
        viewer->hide();
    // Windows that belong to no test variable, a chart or a leftover dialog for instance. Only
    // visible ones are taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("HelpViewer"))
            w->deleteLater();
    // deleteLater() only posts an event, and processEvents() called outside a running event loop
    // leaves such deletions waiting. They are sent by hand here, or the windows would still be
    // among the top-level widgets when the next test looks for its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

namespace {

// True for an empty name as well, since the loop then finds nothing: no name and a name like "..."
// are both failures to the callers, while "3D" passes by its digit or its letter.
bool OnlyPunctuation(const QString& name)
{
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

// "Name (Class)" of every focusable control below `iface` without a name
// that has a letter or a digit.
void Walk(QAccessibleInterface* iface, QStringList& unnamed, int depth = 0)
{
    // A child index may yield no interface, which ends that branch. The depth limit keeps a tree
    // that leads back into itself from recursing without end.
    if (!iface || depth > 40)
        return;
    const QAccessible::State st = iface->state();
    // A control that is hidden or takes no focus is not reported, but the walk still goes on to
    // its children.
    if (st.focusable && !st.invisible && OnlyPunctuation(iface->text(QAccessible::Name))) {
        // An interface need not stand for a QObject; such a control is still reported, only
        // without object name and class.
        QObject* o = iface->object();
        unnamed << (o ? o->objectName() + QLatin1String(" (") + QLatin1String(o->metaObject()->className()) +
                            QLatin1Char(')')
                      : QStringLiteral("<no object>"));
    }
    // A grid is read as one control, its cells with their headings; a drop-
    // down box's list with the box.
    const QAccessible::Role role = iface->role();
    // The control itself has been checked by now, so a table or drop-down box without a name is
    // still reported. Only what lies inside it is left out.
    if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List ||
        role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), unnamed, depth + 1);
}

// An empty list means that no nameless control was reached. It says nothing about whether the
// window came up, so callers with a window that may fail to open check that separately.
QStringList Unnamed(QWidget* window)
{
    QStringList unnamed;
    Walk(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// A help text as a reader is given it: its lines with words, one each.
QString HelpLines(const QString& text)
{
    // Drops blank lines and lines of mere punctuation such as rules of dashes, and simplified()
    // trims the rest and makes each run of blanks one. "  Price of each Share.", an empty line and
    // "As on the contract note." become two lines.
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (!OnlyPunctuation(l))
            lines << l.simplified();
    return lines.join(QLatin1Char('\n'));
}

// What the reader is told, as it is told it.
struct Told {
    // The object's name and not a pointer to it, so an entry stays readable after the widget is
    // gone.
    QString object;
    QAccessible::Event type;
    // Filled for ValueChanged only; empty for other events.
    QString value;
};
// Global because Qt's update handler is a plain function without a context argument. Entries stand
// in the order in which the events came.
QList<Told> g_told;

void Record(QAccessibleEvent* event)
{
    // The event belongs to its sender and ends with the call, so what is needed is copied out. An
    // event may come without an object, which gives an empty name.
    Told t{event->object() ? event->object()->objectName() : QString(), event->type(), QString()};
    // The cast rests on the event type: Qt sends ValueChanged as a QAccessibleValueChangeEvent,
    // the class that carries the new value.
    if (event->type() == QAccessible::ValueChanged)
        t.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    g_told << t;
}

} // namespace

// Qt passes accessibility events on only while the platform's accessibility
// is on, as a screen reader's coming turns it on: turned on here as it does,
// with what the reader would be told recorded.
void TestAccessibility::ListenAsAReader(bool on)
{
    g_told.clear();
    // The handler is in place before accessibility goes active, so no event falls between the two
    // steps. Passing null removes it again.
    QAccessible::installUpdateHandler(on ? Record : nullptr);
    // A platform plugin may offer no accessibility at all, and the pointer is then null. The test
    // that listens checks isActive() afterwards, so it fails there and not on an empty record.
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

namespace {

// Keeps the order of telling, which the tests rely on when they take the first or the last entry.
QList<Told> ToldAbout(const QString& object)
{
    QList<Told> about;
    for (const Told& t : g_told)
        if (t.object == object)
            about << t;
    return about;
}

// Null when `root` has no widget of that name. The interface is held in Qt's own cache, so callers
// must not delete it.
QAccessibleInterface* Accessible(QWidget* root, const char* name)
{
    QWidget* w = Find<QWidget>(root, QString::fromLatin1(name));
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

void Press(QWidget* root, const char* name)
{
    auto* b = Find<QPushButton>(root, QString::fromLatin1(name));
    // A check in a helper returns from the helper only. A missing button marks the test as failed,
    // but the calling test goes on with its next line.
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
    // Lets updates queued by the click take effect before the caller reads the window.
    QApplication::processEvents();
}

// Reports failure by its result and makes no check itself, so that the QVERIFY around the call
// stops the test and not only this helper.
bool LoadSample()
{
    if (!ReadFundBook(QFINDTESTDATA("../../data/Dtasampl.KZS")))
        return false;
    ShowBookInfo();
    return true;
}

// A window that runs its own loop: walked from inside it, once shown, then
// closed. `shown` says whether it came up at all.
QStringList WalkModal(const QString& name, const std::function<void()>& open, bool& shown)
{
    QStringList unnamed;
    // Stays false if the window never comes. The returned list would be empty then too and look
    // like a pass, so callers check `shown` before the list.
    shown = false;
    // Must be set up before open(), which does not return until the window has closed again. The
    // references captured here stay valid for the same reason: this function is still on the
    // stack.
    WhenShown(name, [&](QWidget* w) {
        shown = true;
        unnamed = Unnamed(w);
    });
    open();
    // Ends the wait if the window did not come, so that the callback cannot fire later on
    // variables that are gone.
    StopWaiting();
    return unnamed;
}

// Makes a window that is neither shown nor parented; the caller shows it and deletes it. The
// strings are the keys the data rows use. Calculators are not listed here but looked up in their
// own table, and a name found nowhere gives null.
QWidget* MakeWindow(const QString& which)
{
    if (which == QLatin1String("MenuMain"))
        return new MenuMain;
    if (which == QLatin1String("SymbolFonts"))
        return new SymbolFonts;
    if (which == QLatin1String("FundMenu"))
        return new FundMenu;
    if (which == QLatin1String("DispNet"))
        return new DispNet;
    if (which == QLatin1String("RecordEntry"))
        return new RecordEntry;
    if (which == QLatin1String("FunChose"))
        return new FunChose;
    if (which == QLatin1String("CurrValue"))
        return new CurrValue;
    if (which == QLatin1String("LoanExtras"))
        return new CdnMortExtras(nullptr, Mortgage::Loan, LoanOptions());
    // A heading line of seven columns and one record with seven fields, so the mapping has both
    // headings and data to work on.
    if (which == QLatin1String("CsvImport"))
        return new CsvMapping(nullptr, Import::Kind::Records, QStringLiteral("records.csv"),
                              "Fund,Date,Code,Price,Shares,Commission,Cash\n"
                              "Growth Fund,1996-01-15,B,10,10,5,0\n");
    if (const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(which)))
        return row->make();
    return nullptr;
}

// The windows that need a book in memory.
bool NeedsBook(const QString& which)
{
    // Two of these, RecordsDisplay and Performance, are not known to MakeWindow by a line of its
    // own: the test makes them itself after loading the book.
    static const QStringList withBook = {"RecordEntry", "RecordsDisplay", "FunChose", "CurrValue", "Performance"};
    return withBook.contains(which);
}

} // namespace

void TestAccessibility::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("MenuMain") << "MenuMain";
    // Taken from the program's own table, so a calculator added there is tested without a change
    // here.
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
    QTest::newRow("SymbolFonts") << "SymbolFonts";
    QTest::newRow("FundMenu") << "FundMenu";
    QTest::newRow("DispNet") << "DispNet";
    for (const char* w : {"RecordEntry", "RecordsDisplay", "FunChose", "CurrValue", "Performance", "CsvImport",
                          "CsvPreview", "TypeWords", "Chart2D", "Chart3D", "HelpViewer", "LoanExtras", "FileDialog", "RecentFiles",
                          "RestoreVersion", "Message", "Choice"})
        QTest::newRow(w) << QString::fromLatin1(w);
    // The printouts go to the system's printer, or to a PDF file, through
    // Qt's own preview and print dialogs: the program has none of its own.
}

void TestAccessibility::everyFocusableControlIsNamed()
{
    QFETCH(QString, window);
    // Before any window is made, since the windows are built from the book in memory.
    if (NeedsBook(window))
        QVERIFY(LoadSample());
    QStringList unnamed;
    // True from the start because only the branches through WalkModal write to it; for the others
    // the check at the end has nothing to object to.
    bool shown = true;
    if (window == QLatin1String("RecordsDisplay")) {
        // Chosen before the screen is made, and ShowRecords() called once it is visible.
        State().SelFund = Book::AllRecordsRow;
        auto* table = new FundTableScreen(DisplayView::Records);
        m_window = table;
        table->show();
        table->ShowRecords();
    } else if (window == QLatin1String("Performance")) {
        // Gives every fund row, counted from 1, a figure before the screen is made from them.
        for (int i = 1; i <= State().RowCount; ++i)
            State().FundTotals(2, i) = Currency::fromDouble(10);
        m_window = new PerformanceScreen(QDate(1995, 12, 31));
    } else if (window.startsWith(QLatin1String("Chart"))) {
        m_window = new CdnMort(Mortgage::Mortgages);
        m_window->show();
        // The chart is reached as a user reaches it: calculate first, then ask for the graphs. It
        // opens as a top-level window of its own and is looked up as one.
        Press(m_window, "Calc4");
        Press(m_window, "Graphs");
        QWidget* chart = TopLevel(QStringLiteral("Form1"));
        QVERIFY(chart);
        // Offscreen there is no OpenGL context: the 3D chart is the picture
        // drawn without one, in the same place.
        if (window == QLatin1String("Chart3D")) {
            Press(chart, "ThreeDee");
            QVERIFY(Find<QWidget>(chart, "Sav2D")->isVisible());
        }
        unnamed = Unnamed(chart);
        m_window->show();
        QVERIFY2(unnamed.isEmpty(), qPrintable(window + QLatin1String(": ") + unnamed.join(QLatin1String(", "))));
        // Returns here because the chart has been walked, and the common end of this test would
        // walk the mortgage screen in its place.
        return;
    } else if (window == QLatin1String("CsvPreview") || window == QLatin1String("TypeWords")) {
        // The import's dialogs, over its mapping.
        m_window = MakeWindow(QStringLiteral("CsvImport"));
        m_window->show();
        QApplication::processEvents();
        // The dialog runs its loop inside the button's click, so Press() comes back only after the
        // dialog has been walked and closed.
        unnamed = WalkModal(window, [&] {
            Press(m_window, window == QLatin1String("CsvPreview") ? "PreviewButton" : "WordsButton");
        }, shown);
        QVERIFY2(shown, qPrintable(window));
        QVERIFY2(unnamed.isEmpty(), qPrintable(window + QLatin1String(": ") + unnamed.join(QLatin1String(", "))));
        return;
    } else if (window == QLatin1String("HelpViewer")) {
        // The viewer is not put into m_window, which would have cleanup delete it.
        QVERIFY(HelpViewer::Open(Guide::UserGuide, nullptr));
        QApplication::processEvents();
        unnamed = Unnamed(HelpViewer::current());
        QVERIFY2(unnamed.isEmpty(), qPrintable(window + QLatin1String(": ") + unnamed.join(QLatin1String(", "))));
        return;
    } else if (window == QLatin1String("FileDialog")) {
        unnamed = WalkModal(QStringLiteral("FileDir"), [] { RunFileDialog(nullptr, FilePurpose::OpenFundBook); },
                            shown);
    } else if (window == QLatin1String("RecentFiles")) {
        unnamed = WalkModal(QStringLiteral("RecentFiles"), [] { ChooseRecentFile(nullptr, RecentKind::FundBook); },
                            shown);
    } else if (window == QLatin1String("RestoreVersion")) {
        unnamed = WalkModal(
            QStringLiteral("RestoreVersion"),
            [] { ChooseBackup(nullptr, QStringLiteral("Book.KZS"), [](const QByteArray&) { return QString(); }); },
            shown);
    } else if (window == QLatin1String("Message") || window == QLatin1String("Choice")) {
        // A real box, not the recorder's answer.
        delete m_messages;
        // Without this, cleanup would delete the recorder a second time.
        m_messages = nullptr;
        unnamed = WalkModal(QStringLiteral("Message"), [&] {
            if (window == QLatin1String("Message"))
                ShowMessage(nullptr, QStringLiteral("Delete the fund?"), QStringLiteral("Fund"), MsgButtons::YesNo);
            else
                AskChoice(nullptr, QStringLiteral("The file is open elsewhere."), QStringLiteral("File"),
                          {QStringLiteral("Open &Anyway"), QStringLiteral("Cancel")}, 1, 1);
        }, shown);
    } else {
        m_window = MakeWindow(window);
    }
    // Comes before the names are judged, since a dialog that never opened leaves an empty list of
    // nameless controls.
    QVERIFY2(shown, qPrintable(window));
    // Null after the branches that went through WalkModal, whose result is already in `unnamed`. A
    // window held here is walked now.
    if (m_window) {
        m_window->show();
        QApplication::processEvents();
        unnamed = Unnamed(m_window);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(window + QLatin1String(": ") + unnamed.join(QLatin1String(", "))));
}

void TestAccessibility::boxNamedFromItsLabel()
{
    m_window = new SymbolFonts;
    m_window->show();
    QApplication::processEvents();
    auto name = [this](const char* box) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(m_window, box))->text(QAccessible::Name);
    };
    // The label to the left, without its leading blanks and its access key's "&".
    QCOMPARE(name("InCurrency"), QStringLiteral("Change Currency Symbol."));
    QCOMPARE(name("InMyName"), QStringLiteral("Type in your name"));
    // A drop-down box is read by its value, with its label as its caption
    // (the platform's label relation): its name is set for the others.
    QCOMPARE(Find<QWidget>(m_window, "InNumStyle")->accessibleName(), QStringLiteral("Number Style"));
    // The same box gives two answers: the widget's own property above holds the label's text,
    // while the interface reads out the entry now chosen.
    QCOMPARE(name("InNumStyle"), QStringLiteral("1,234.56"));
}

void TestAccessibility::resultBoxReadsItsCaptionAndFigure()
{
    m_window = new CdnMort(Mortgage::Mortgages);
    m_window->show();
    QApplication::processEvents();
    // Fetched once and used again after the calculation, so the later checks also show that the
    // interface reads the label anew each time.
    QAccessibleInterface* payment = Accessible(m_window, "InMonthPI");
    QVERIFY(payment);
    QCOMPARE(payment->text(QAccessible::Name), QStringLiteral("Monthly Principal Plus Interest Payment."));
    // Nothing worked out yet: nothing to read but the caption.
    QCOMPARE(payment->text(QAccessible::Value), QString());
    Press(m_window, "Calc4");
    const QString shown = Find<QLabel>(m_window, "InMonthPI")->text();
    // Without a digit in the box the comparisons below could be met by two blank texts.
    QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(shown));
    QCOMPARE(payment->text(QAccessible::Name), QStringLiteral("Monthly Principal Plus Interest Payment."));
    QCOMPARE(payment->text(QAccessible::Value), shown.trimmed());
    QCOMPARE(payment->text(QAccessible::Description), shown.trimmed());
    QCOMPARE(Accessible(m_window, "AllPayments")->text(QAccessible::Name), QStringLiteral("Total of all Payments."));
    QCOMPARE(Accessible(m_window, "AllPayments")->text(QAccessible::Value),
             Find<QLabel>(m_window, "AllPayments")->text().trimmed());
}

void TestAccessibility::everyResultBoxReadsItsCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("mortgage, each year") << "CdnMort" << "TotYear" << "Total of Monthly Payments each Year.";
    QTest::newRow("record entry") << "RecordEntry" << "Label13" << "Book Value.";
    QTest::newRow("statement") << "DispNet" << "Net" << "Net Worth =";
    QTest::newRow("fund menu") << "FundMenu" << "InfoBox" << "Information";
}

void TestAccessibility::everyResultBoxReadsItsCaption()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    // Loaded for every row, needed or not, because the book must be there before a window that
    // uses it is made.
    QVERIFY(LoadSample());
    // The mortgage screen takes an argument that chooses its kind, so it is made directly; the
    // other rows go through MakeWindow.
    m_window = window == QLatin1String("CdnMort") ? new CdnMort(Mortgage::Mortgages) : MakeWindow(window);
    m_window->show();
    QApplication::processEvents();
    auto* label = Find<QLabel>(m_window, box);
    QVERIFY(label);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(iface->text(QAccessible::Name), caption);
    // Tests that the reader's value agrees with the label, with line breaks and runs of blanks
    // made single blanks. A label that is still blank agrees with an empty value.
    QCOMPARE(iface->text(QAccessible::Value), label->text().simplified());
}

void TestAccessibility::entryBoxesDescribedByTheHelp()
{
    m_window = new CdnMort(Mortgage::Mortgages);
    m_window->show();
    QApplication::processEvents();
    // What the help box shows once asked for, read with every entry box
    // without opening it.
    const QString description = Accessible(m_window, "InPrincipal")->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("Table shows at the end of each year the Interest and Principal")),
             qPrintable(description));
    QCOMPARE(Accessible(m_window, "InRate")->text(QAccessible::Description), description);
    // The buttons keep their captions alone.
    QCOMPARE(Accessible(m_window, "Calc4")->text(QAccessible::Description), QString());
    // The description is the text the help box shows, line for line.
    Press(m_window, "Help4");
    // Built from the help box itself, blank lines left out and the others simplified, so the
    // comparison fails on a missing, extra or reordered line.
    QStringList lines;
    for (const QString& l : qobject_cast<CalculatorFrame*>(m_window.data())->helpBox()->toPlainText().split(
             QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    QCOMPARE(description.split(QLatin1Char('\n')), lines);
}

void TestAccessibility::helpMadeWhenFirstAskedForDescribesToo()
{
    QVERIFY(LoadSample());
    for (int i = 1; i <= State().RowCount; ++i)
        State().FundTotals(2, i) = Currency::fromDouble(10);
    m_window = new PerformanceScreen(QDate(1995, 12, 31));
    m_window->show();
    QApplication::processEvents();
    // No help has been asked for yet, so there is nothing to describe the box with. The same
    // question is put again after the button is pressed.
    QCOMPARE(Accessible(m_window, "ValDate")->text(QAccessible::Description), QString());
    Press(m_window, "Help10");
    auto* box = Find<QPlainTextEdit>(m_window, "TxtBox");
    QVERIFY(box);
    const QString description = Accessible(m_window, "ValDate")->text(QAccessible::Description);
    const QString firstLine = box->toPlainText().section(QLatin1Char('\n'), 0, 0).simplified();
    // Every text starts with an empty one, so an empty first line would make the next check pass
    // for nothing.
    QVERIFY(!firstLine.isEmpty());
    QVERIFY2(description.startsWith(firstLine), qPrintable(description));
}

void TestAccessibility::screensOwnHelpDescribesItsBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("helpBox");
    // Empty for a screen whose help is always on view; the test then presses nothing.
    QTest::addColumn<QString>("helpButton");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("button");
    // The entry help stands beside the boxes all the time.
    QTest::newRow("record entry") << "RecordEntry" << "TxtBox" << QString()
                                  << QStringList{"Funds", "InTrans", "InDate", "InPrice", "InNumber", "InComm",
                                                 "InCashDiv"}
                                  << "ExBut";
    // The statement's help is empty until asked for: its sheets are read
    // with what it shows then.
    QTest::newRow("statement") << "DispNet" << "HlpTxt" << "Help9" << QStringList{"Grid6", "Grid7"} << "Exit1";
}

void TestAccessibility::screensOwnHelpDescribesItsBoxes()
{
    QFETCH(QString, window);
    QFETCH(QString, helpBox);
    QFETCH(QString, helpButton);
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    QVERIFY(LoadSample());
    m_window = MakeWindow(window);
    m_window->show();
    QApplication::processEvents();
    // Collected before the help button is pressed, while the help box is read only afterwards. For
    // the statement this shows that its sheets carry the help before anyone has opened it.
    QStringList described;
    for (const QString& box : boxes)
        described << Accessible(m_window, qPrintable(box))->text(QAccessible::Description);
    // The buttons keep their captions alone.
    QAccessibleInterface* exit = Accessible(m_window, qPrintable(button));
    QVERIFY(exit);
    QCOMPARE(exit->text(QAccessible::Description), QString());
    if (!helpButton.isEmpty())
        Press(m_window, qPrintable(helpButton));
    const QString shown = HelpLines(Find<QPlainTextEdit>(m_window, helpBox)->toPlainText());
    // More than five line breaks means at least seven lines. This keeps an empty help box from
    // matching empty descriptions.
    QVERIFY(shown.count(QLatin1Char('\n')) > 5);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QVERIFY2(described.at(i) == shown, qPrintable(boxes.at(i) + QLatin1String(": ") + described.at(i).left(80)));
}

void TestAccessibility::boxesFollowTheHelpTheScreenShows()
{
    // A box is read with the help the help box shows when the box takes the
    // focus: when a screen changes its help, the boxes follow; a
    // description given in the code stays.
    QVERIFY(LoadSample());
    m_window = new RecordEntry;
    auto* keep = Find<QWidget>(m_window, "InComm");
    // Set before the window is shown, so it is already there when the boxes are given their
    // descriptions.
    keep->setAccessibleDescription(QStringLiteral("Paid to the broker."));
    m_window->show();
    QApplication::processEvents();
    const QString entryHelp = Accessible(m_window, "InPrice")->text(QAccessible::Description);
    QVERIFY(entryHelp.startsWith(QStringLiteral("On start the record boxes are blank.")));
    Find<QPlainTextEdit>(m_window, "TxtBox")->setPlainText(QStringLiteral("  Price of each Share.\n\nAs on the contract note."));
    // Changing the help text is not enough: the move of the focus brings the descriptions up to
    // date.
    Find<QWidget>(m_window, "InPrice")->setFocus();
    QApplication::processEvents();
    const QString priceHelp = QStringLiteral("Price of each Share.\nAs on the contract note.");
    QCOMPARE(Accessible(m_window, "InPrice")->text(QAccessible::Description), priceHelp);
    // The focus went to InPrice, yet this box follows as well: the new help reaches the other
    // entry boxes and not just the one entered.
    QCOMPARE(Accessible(m_window, "InDate")->text(QAccessible::Description), priceHelp);
    QCOMPARE(Accessible(m_window, "InComm")->text(QAccessible::Description), QStringLiteral("Paid to the broker."));
}

void TestAccessibility::readerHearsANewFigure()
{
    m_window = new CdnMort(Mortgage::Mortgages);
    m_window->show();
    QApplication::processEvents();
    // Nothing is told while no reader listens.
    QVERIFY(!QAccessible::isActive());
    ListenAsAReader(true);
    QVERIFY(QAccessible::isActive());
    QAccessibleInterface* payment = Accessible(m_window, "InMonthPI");
    QVERIFY(payment);
    Press(m_window, "Calc4");
    const QString first = Find<QLabel>(m_window, "InMonthPI")->text().simplified();
    QVERIFY2(first.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(first));
    QList<Told> told = ToldAbout(QStringLiteral("InMonthPI"));
    // Exactly two, in this order: the value and then the description. A box that told its figure
    // twice would be heard twice, and fails here.
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0).type, QAccessible::ValueChanged);
    QCOMPARE(told.at(0).value, first);
    // Its description, the figure, changed with it.
    QCOMPARE(told.at(1).type, QAccessible::DescriptionChanged);
    QCOMPARE(payment->text(QAccessible::Description), first);
    // The other result boxes too, each with its own figure.
    const QList<Told> total = ToldAbout(QStringLiteral("AllPayments"));
    QVERIFY(!total.isEmpty());
    QCOMPARE(total.first().value, Find<QLabel>(m_window, "AllPayments")->text().simplified());
    // Another principal, calculated again: the new figure is told.
    g_told.clear();
    // The list was emptied just before, so what is found below comes from the second calculation
    // and the typing that leads to it.
    auto* principal = Find<QLineEdit>(m_window, "InPrincipal");
    principal->setFocus();
    // Typing then replaces the old principal; without the selection the digits would be added to
    // it.
    principal->selectAll();
    QTest::keyClicks(principal, QStringLiteral("50000"));
    Press(m_window, "Calc4");
    const QString second = Find<QLabel>(m_window, "InMonthPI")->text().simplified();
    // Were both figures alike, the last value told could not be distinguished from the first
    // calculation's.
    QVERIFY(second != first);
    QVERIFY2(!second.isEmpty(), "calculated again");
    told = ToldAbout(QStringLiteral("InMonthPI"));
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.last().type, QAccessible::DescriptionChanged);
    // The number of changes is left open this time, since the box may change more than once
    // between typing and result. What counts is that the last value told is the one now on the
    // screen.
    QList<QString> values;
    for (const Told& t : told)
        if (t.type == QAccessible::ValueChanged)
            values << t.value;
    QVERIFY(!values.isEmpty());
    QCOMPARE(values.last(), second);
}

void TestAccessibility::messageBoxReadsItsTitleAndText_data()
{
    QTest::addColumn<bool>("choice");
    QTest::newRow("ShowMessage") << false;
    QTest::newRow("AskChoice") << true;
}

void TestAccessibility::messageBoxReadsItsTitleAndText()
{
    QFETCH(bool, choice);
    // With the recorder in place the call would be answered without a box, and there would be
    // nothing to read.
    delete m_messages;
    m_messages = nullptr;
    const QString text = QStringLiteral("Growth Fund has no records to display.");
    // Filled inside the callback and compared after it. The box is gone once the call returns, and
    // a check failing inside the lambda would leave only the lambda.
    QString name, description, value, role;
    bool shown = false;
    WhenShown(QStringLiteral("Message"), [&](QWidget* w) {
        shown = true;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w);
        name = box->text(QAccessible::Name);
        description = box->text(QAccessible::Description);
        value = box->text(QAccessible::Value);
        // Kept as text so that a wrong role shows its number in the failure message.
        role = box->role() == QAccessible::AlertMessage ? QStringLiteral("alert") : QString::number(box->role());
    });
    if (choice)
        AskChoice(nullptr, text, QStringLiteral("Help"), {QStringLiteral("&Open"), QStringLiteral("Cancel")}, 0, 1);
    else
        ShowMessage(nullptr, text, QStringLiteral("Help"));
    StopWaiting();
    QVERIFY(shown);
    QCOMPARE(name, QStringLiteral("Help"));
    QVERIFY2(description.contains(text), qPrintable(description));
    QVERIFY2(value.contains(text), qPrintable(value));
    QCOMPARE(role, QStringLiteral("alert"));
}

void TestAccessibility::gridReadsItsHeadingsAndCurrentCell()
{
    m_window = new CdnMort(Mortgage::Mortgages);
    m_window->show();
    QApplication::processEvents();
    Press(m_window, "Calc4");
    auto* grid = Find<Grid>(m_window, "Grid4");
    QVERIFY(grid);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    // Every column by its heading, as the heading row shows it.
    for (int c = 0; c < grid->columnCount(); ++c)
        QCOMPARE(table->columnDescription(c), grid->text(0, c).simplified());
    // The current cell: its text, and the heading of its column with it.
    grid->setCurrentCell(2, 1);
    QAccessibleInterface* cell = table->cellAt(2, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), grid->text(2, 1));
    // Two empty texts would also have been equal in the comparison above.
    QVERIFY(!grid->text(2, 1).isEmpty());
    const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->columnHeaderCells();
    // One heading and no more, so the reader does not hear a column announced twice.
    QCOMPARE(heads.size(), 1);
    QCOMPARE(heads.first()->text(QAccessible::Name), grid->text(0, 1).simplified());
    // Qt makes the header cells it returns afresh and keeps none of them:
    // the caller is to delete them (their destructor is Qt's to call).
    for (QAccessibleInterface* head : heads)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
}

void TestAccessibility::headingsForTheReaderShowNowhere()
{
    m_window = new CdnMort(Mortgage::Mortgages);
    m_window->show();
    QApplication::processEvents();
    Press(m_window, "Calc4");
    auto* grid = Find<Grid>(m_window, "Grid4");
    // Shows that the table's own header does hold the headings; otherwise the two pictures would
    // be the same with nothing removed.
    QVERIFY(grid->horizontalHeaderItem(0));
    // Taken with the headings in place, to be compared pixel by pixel with the same window once
    // they are gone. A header that was visible would then change its text and the pictures would
    // differ.
    const QImage withHeadings = m_window->grab().toImage();
    // The table's own header as it was before it was given the headings.
    for (int c = 0; c < grid->columnCount(); ++c)
        delete grid->takeHorizontalHeaderItem(c);
    QApplication::processEvents();
    QCOMPARE(m_window->grab().toImage(), withHeadings);
}

void TestAccessibility::namesFollowTheLanguage()
{
    const QStringList folders{QDir::current().filePath(QStringLiteral("translations"))};
    // Before the window is made, so that its labels are set in German from the beginning.
    QVERIFY(InstallTranslation(QStringLiteral("de"), folders));
    m_window = new CdnMort(Mortgage::Mortgages);
    m_window->show();
    QApplication::processEvents();
    Press(m_window, "Calc4");
    // Read from the labels the screen shows, in German.
    auto caption = [this](const char* label) { return Find<QLabel>(m_window, label)->text().simplified(); };
    const QString rate = Accessible(m_window, "InRate")->object()->property("accessibleName").toString();
    const QString payment = Accessible(m_window, "InMonthPI")->text(QAccessible::Name);
    const QString rateLabel = caption("Label2"), paymentLabel = caption("Label4");
    // The texts above were copied into strings, so the window can go before the state is reset.
    // The QPointer turns null and takes the next window.
    delete m_window.data();
    // A name the program gives where the screen shows none (arrows).
    FreshState();
    QVERIFY(LoadSample());
    m_window = new RecordEntry;
    m_window->show();
    QApplication::processEvents();
    const QString previous = Accessible(m_window, "PrevRec")->text(QAccessible::Name);
    // English comes back before the comparisons, because the first one that fails leaves the
    // function and later tests would run in German.
    InstallTranslation(QStringLiteral("en"), folders);
    // The names are compared with the labels on the screen, which would agree in English too. This
    // check makes sure that German was really in use.
    QVERIFY2(rateLabel != QStringLiteral("Annual Interest Rate (%)."), "the German catalogue is installed");
    QCOMPARE(rate, rateLabel);
    QCOMPARE(payment, paymentLabel);
    QCOMPARE(previous, QStringLiteral("Zurück"));
}

void TestAccessibility::everyWindowNamedInGerman()
{
    const QStringList folders{QDir::current().filePath(QStringLiteral("translations"))};
    QVERIFY(InstallTranslation(QStringLiteral("de"), folders));
    QVERIFY(LoadSample());
    // Windows that MakeWindow can build and that need no loop of their own; the calculators are
    // added from their table below.
    QStringList windows{"MenuMain", "SymbolFonts", "FundMenu", "DispNet", "RecordEntry", "FunChose", "CurrValue",
                        "LoanExtras", "CsvImport"};
    for (const MenuRow& row : CalculatorRows())
        windows << QString::fromLatin1(row.name);
    QStringList unnamed;
    for (const QString& which : windows) {
        QWidget* w = MakeWindow(which);
        // A name that yields no window is entered as a failure, so a misspelt or removed entry
        // cannot pass unnoticed.
        if (!w) {
            unnamed << which + QLatin1String(": not made");
            continue;
        }
        w->show();
        QApplication::processEvents();
        // Each finding carries its window's name, and the loop goes on, so one run reports the
        // faults of all the windows together.
        for (const QString& u : Unnamed(w))
            unnamed << which + QLatin1String(": ") + u;
        // Deleted before the next one is made, so only one of these windows exists at a time. None
        // is put into m_window.
        delete w;
    }
    // Looked up while German is still installed; after the next line the same call would give the
    // English text.
    const QString german = QCoreApplication::translate("AccessibleNames", "Previous");
    InstallTranslation(QStringLiteral("en"), folders);
    QVERIFY2(german == QStringLiteral("Zurück"), "the German catalogue is installed");
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
