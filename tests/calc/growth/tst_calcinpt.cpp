/*
 * Drives the investment growth screen through its real widgets with simulated keys and clicks,
 * then checks what the user sees, what lands in the shared state and which messages or beeps were
 * raised. Before a test, init() resets the state and opens the planning mode; tests of comparisons
 * reopen the screen in mode 2. Entries follow one path: typed text is stored in State().InVals and
 * reformatted when the field is left, Calculate fills the grid and the state tables, and Graph and
 * Print depend on State().RowCount. The later tests go through the main menu and the modal year
 * dialog, which writes its result back into the annual amount.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include "app/MenuMain.h"
#include "calc/growth/CalcInpt.h"
#include "charts/ChartScreen.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "TestSupport.h"

namespace {

// Turns an expected figure into Currency, so that a check such as C(364.1) compares two Currency
// values instead of a Currency with a double.
Currency C(double v)
{
    return Currency::fromDouble(v);
}

// Spells out the left padding of an expected text, because the checks cover the exact width too:
// Blanks(4) + "$1,000.00" is 13 characters, and so is Blanks(9) + "$.00".
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

// QTest runs the private slots as tests in the order they are declared, with init() before and
// cleanup() after each run, so a test can't rely on what an earlier one typed or calculated.
class TestCalcInpt : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadShowsDefaults();
    void chartFollowsTheModeBuiltWith_data();
    void chartFollowsTheModeBuiltWith();
    void typing_data();
    void typing();
    void listChoice();
    void letterFirstKeyBeepsAndEmpties();
    void enterMovesOn();
    void deletedDigitIsReRead_data();
    void deletedDigitIsReRead();
    void visitedFieldKeepsValue();
    void planningResults();
    void fieldChangeClearsResults();
    void helpOpenAndClose();
    void calculateClosesHelp();
    void listChoiceKeepsHelpOpen();
    void helpTextBox();
    void helpValuesLevelWithFields();
    void fiftyYearLimit();
    void termZeroHasNothingToShow();
    void arithmeticFailure();
    void graphAndPrinter();
    void comparisonResults();
    void comparisonLimit();
    void exitToMenu();
    void windowCloseWhileEditing();
    void yearInsert();
    void yearInsertBeforeCalculation();
    void yearRateZero();
    void yearTooLarge();

private:
    // The helpers from here on are plain private members, not slots; QTest would otherwise try to
    // run those without arguments as tests.
    void open(int mode);
    // These lookups search inside m_screen, so they serve the screen opened by open(). Tests that
    // start a screen from the menu have to call Find on that screen instead.
    QComboBox* box(const QString& name) { return Find<QComboBox>(m_screen, name); }
    QPushButton* button(const QString& name) { return Find<QPushButton>(m_screen, name); }
    Grid* grid() { return Find<Grid>(m_screen, "Grid1"); }
    // Reads through the model, so a cell without content, or a row the grid no longer has, comes
    // back as an empty string. That is why tests can ask for row 27 of a grid with 25 rows.
    QString cell(int r, int c) { return grid()->model()->index(r, c).data().toString(); }
    QStringList row(int r)
    {
        QStringList out;
        for (int c = 0; c < grid()->columnCount(); ++c)
            out << cell(r, c);
        return out;
    }
    // Events are processed after the click so that queued focus changes and repaints are done
    // before the next check. A click on a disabled button has no effect, which helpOpenAndClose()
    // uses.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); QApplication::processEvents(); }
    void click(const QString& name) { click(button(name)); }
    void choose(QComboBox* b, const QString& item);
    QWidget* openYear();

    // A QPointer turns null when the screen is destroyed elsewhere, so the deletes in open() and
    // cleanup() do no harm after a test has already removed the screen.
    QPointer<CalcInpt> m_screen;
    // Owned by the test object: created in init() and deleted in cleanup(), so the message count
    // starts at zero in each test.
    MessageRecorder* m_messages = nullptr;
};

// The order matters: the state is reset before the screen loads its defaults into it, and the
// recorder already exists when the screen is built, so a message raised during loading falls
// within its lifetime.
void TestCalcInpt::init()
{
    FreshState();
    m_messages = new MessageRecorder;
    open(1);
}

// Runs after a failed test as well. A year dialog left open is modal and would block input to the
// next test's screen, so it is removed here along with the screen and any open charts; the
// recorder outlives them all.
void TestCalcInpt::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Calcyear")
            delete w;
    delete m_screen.data();
    DeleteOpenCharts();
    delete m_messages;
    m_messages = nullptr;
}

// Replaces the current screen, so a test may call it again to switch mode: 1 gives the
// calculations screen, 2 the comparisons. The wait for activation is needed because keyboard
// focus, on which most checks rest, requires an active window. QVERIFY returns only from this
// function, so after a failure the calling test still runs on.
void TestCalcInpt::open(int mode)
{
    delete m_screen.data();
    m_screen = new CalcInpt(Savings::Mode(mode));
    m_screen->show();
    QApplication::setActiveWindow(m_screen);
    QVERIFY(QTest::qWaitForWindowActive(m_screen));
}

// Picks an item the way a user does, by opening the popup and clicking the middle of the item's
// rectangle, so the box goes through its normal selection handling rather than a programmatic
// index change. The text must match an item exactly; otherwise the test is marked failed and no
// click is made.
void TestCalcInpt::choose(QComboBox* b, const QString& item)
{
    FocusOn(b);
    b->showPopup();
    QAbstractItemView* v = b->view();
    const int i = b->findText(item);
    QVERIFY(i >= 0);
    const QRect r = v->visualRect(v->model()->index(i, 0));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
}

// Opens the year dialog and hands it back, or null when none appeared, which callers check with
// QVERIFY. A failed activation is only a warning here, because QVERIFY contains a bare return and
// can't be used in a function that returns a value.
QWidget* TestCalcInpt::openYear()
{
    click("SmalSav");
    QWidget* d = TopLevel("Calcyear");
    if (d) {
        QApplication::setActiveWindow(d);
        if (!QTest::qWaitForWindowActive(d))
            qWarning("Calcyear did not become active");
    }
    return d;
}

void TestCalcInpt::loadShowsDefaults()
{
    QCOMPARE(m_screen->windowTitle(), QString("Investment Growth Calculations"));
    QCOMPARE(ShownText(box("InLumpInv")), Blanks(11) + "$.00");
    QCOMPARE(ShownText(box("InInvest")), Blanks(4) + "$1,000.00");
    QCOMPARE(ShownText(box("InIncrRate")), Blanks(11) + ".00%");
    QCOMPARE(ShownText(box("InRate")), Blanks(9) + "20.00%");
    QCOMPARE(ShownText(box("InTerm")), Blanks(15) + "25");
    QCOMPARE(ShownText(box("inInflatRate")), Blanks(11) + ".00%");
    const SharedState& s = State();
    // The slots of InVals are fixed: 2 is the annual amount, 3 the rate and 4 the term. The upper
    // bound of 8 leaves room for slots 7 and 8, which the year dialog uses for its own rate and
    // deposit.
    QCOMPARE(s.InVals(2), C(1000));
    QCOMPARE(s.InVals(3), C(20));
    QCOMPARE(s.InVals(4), C(25));
    QCOMPARE(s.InVals.upper(), 8);
    QCOMPARE(s.ValTable.upperRow(), 101);
    QCOMPARE(box("InRate")->count(), 5);
    QCOMPARE(box("InRate")->itemText(1), QString("12.5"));
    QCOMPARE(row(0), QStringList({" Year Number", "     Annual       Investment", " Interest/Growth  Compounded",
                                  "        Current          Value"}));
    QCOMPARE(grid()->rowCount(), 25);
    QCOMPARE(Find<QLabel>(m_screen, "Label5")->text(), QString(" Amount of  Lump Sum      Invested at Start."));
    QCOMPARE(Find<QLabel>(m_screen, "Label6")->text(),
             QString(" Calculate for Amounts      Invested throughout         each:"));
    QCOMPARE(button("SmalSav")->text(), QString("&Year"));
    QCOMPARE(button("ExitButton")->text(), QString("E&xit to Menu"));
    QCOMPARE(button("Help1")->text(), QString("&Help"));
    QVERIFY(!Find<QPlainTextEdit>(m_screen, "TxtBox")->isVisible());
    QCOMPARE(m_screen->size(), QSize(948, 636));
}

// QTest finds this slot by its _data suffix and runs typing() once per row, with init() and
// cleanup() around each, so no row sees another's entry.
void TestCalcInpt::typing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("beeps");
    QTest::newRow("rate 12.5") << "InRate" << "12.5" << Blanks(9) + "12.50%" << 12.5 << 0;
    QTest::newRow("lump sum") << "InLumpInv" << "2500.5" << Blanks(4) + "$2,500.50" << 2500.5 << 0;
    QTest::newRow("first amount") << "InInvest" << "123456" << "  $123,456.00" << 123456.0 << 0;
    QTest::newRow("term") << "InTerm" << "30" << Blanks(15) + "30" << 30.0 << 0;
    // The refused period beeps once and is dropped while the digits around it stay, so "3.5"
    // becomes 35.
    QTest::newRow("term takes no period") << "InTerm" << "3.5" << Blanks(15) + "35" << 35.0 << 1;
    QTest::newRow("negative inflation") << "inInflatRate" << "-5" << Blanks(9) + "-5.00%" << -5.0 << 0;
    QTest::newRow("negative increase") << "InIncrRate" << "-2.5" << Blanks(9) + "-2.50%" << -2.5 << 0;
    QTest::newRow("rate takes no sign") << "InRate" << "-3" << Blanks(10) + "3.00%" << 3.0 << 1;
    // Here the second period is accepted without a beep, but the number ends there when the text
    // is read: "1.2.5" is stored as 1.2.
    QTest::newRow("second period stops the reading") << "InRate" << "1.2.5" << Blanks(10) + "1.20%" << 1.2 << 0;
}

void TestCalcInpt::typing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(int, beeps);
    BeepCounter beep;
    QComboBox* b = box(field);
    // Maps a field name to its slot in InVals. InIncrRate has no test of its own and takes the
    // final 6, so a new or misspelt name in the data table would silently be checked against slot
    // 6.
    const int index = field == "InRate" ? 3 : field == "InLumpInv" ? 1 : field == "InInvest" ? 2
                    : field == "InTerm" ? 4 : field == "inInflatRate" ? 5 : 6;
    // The last argument is the widget that is moved to afterwards. Leaving the field is what
    // stores and formats the entry, and what resets EditPending.
    TypeInto(b, typed, button("Calc"));
    QCOMPARE(ShownText(b), shown);
    QCOMPARE(State().InVals(index), C(stored));
    QCOMPARE(beep.count(), beeps);
    QCOMPARE(State().EditPending, false);
}

void TestCalcInpt::listChoice()
{
    click("Calc");
    QCOMPARE(cell(1, 1), QString("1,000.00"));
    choose(box("InLumpInv"), "10000");
    QCOMPARE(cell(1, 1), QString()); // choosing is a change: the results go
    // The cast gives both sides the same type, as QCOMPARE is strict about types. A count of 0 is
    // what makes Graph and Print refuse.
    QCOMPARE(State().RowCount, int16_t(0));
    FocusOn(box("InInvest"));
    QCOMPARE(ShownText(box("InLumpInv")), Blanks(3) + "$10,000.00");
    QCOMPARE(State().InVals(1), C(10000));
    QCOMPARE(ShownText(box("InInvest")), Blanks(4) + "$1,000.00"); // only visited
}

// A letter as the first key differs from a refused key in the middle of an entry: it beeps and
// also wipes the old value. Leaving the empty field then stores 0 instead of bringing back the 20
// that was there.
void TestCalcInpt::letterFirstKeyBeepsAndEmpties()
{
    BeepCounter beep;
    QComboBox* rate = box("InRate");
    FocusOn(rate);
    QTest::keyClick(rate, Qt::Key_A);
    QCOMPARE(beep.count(), 1);
    QCOMPARE(ShownText(rate), QString());
    FocusOn(box("InTerm"));
    QCOMPARE(State().InVals(3), C(0));
    QCOMPARE(ShownText(rate), Blanks(11) + ".00%");
}

// Enter walks from rate to term to inflation to Calculate, and an edited field is stored on the
// way. The untouched fields are passed without change, so the result is 15% of 1,000.00, or
// 150.00.
void TestCalcInpt::enterMovesOn()
{
    QComboBox* rate = box("InRate");
    FocusOn(rate);
    QTest::keyClicks(rate, "15");
    QTest::keyClick(rate, Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(box("InTerm")->hasFocus());
    QCOMPARE(State().InVals(3), C(15));
    QTest::keyClick(box("InTerm"), Qt::Key_Return);
    QTest::keyClick(box("inInflatRate"), Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(button("Calc")->hasFocus());
    QTest::keyClick(button("Calc"), Qt::Key_Return); // Enter presses the focused button
    QCOMPARE(cell(1, 2), QString("150.00"));
}

// Positions count from 0 in the 13-character text: four blanks, "$" at 4, "1" at 5, "," at 6,
// zeros at 7 to 9, "." at 10 and the decimals at 11 and 12.
void TestCalcInpt::deletedDigitIsReRead_data()
{
    // "    $1,000.00": the character at `at` is deleted with the Delete key.
    QTest::addColumn<int>("at");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // Deleting position 7 leaves "$1,00.00". The misplaced comma is ignored when the text is read
    // again, which gives 100.
    QTest::newRow("a zero of the thousands") << 7 << 100.0 << Blanks(6) + "$100.00";
    QTest::newRow("the last decimal") << 12 << 1000.0 << Blanks(4) + "$1,000.00";
    QTest::newRow("the comma") << 6 << 1000.0 << Blanks(4) + "$1,000.00";
    QTest::newRow("the currency symbol") << 4 << 1000.0 << Blanks(4) + "$1,000.00";
    // Without the leading one, "$,000.00" remains and reads as 0, shown without a digit before the
    // point.
    QTest::newRow("the leading one") << 5 << 0.0 << Blanks(9) + "$.00";
}

void TestCalcInpt::deletedDigitIsReRead()
{
    QFETCH(int, at);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QComboBox* invest = box("InInvest");
    QCOMPARE(ShownText(invest), QString("    $1,000.00"));
    FocusOn(invest);
    // Home and the arrow keys place the cursor without editing, so the single Delete is the whole
    // change and 12 characters must remain.
    QTest::keyClick(invest, Qt::Key_Home);
    for (int i = 0; i < at; ++i)
        QTest::keyClick(invest, Qt::Key_Right);
    QTest::keyClick(invest, Qt::Key_Delete);
    QCOMPARE(ShownText(invest).size(), 12);
    FocusOn(box("InRate"));
    QCOMPARE(State().InVals(2), C(stored));
    QCOMPARE(ShownText(invest), shown);
}

void TestCalcInpt::visitedFieldKeepsValue()
{
    // An edit, then a field that is only visited on the way to Calculate.
    TypeInto(box("InInvest"), "2000", box("InTerm"));
    FocusOn(box("inInflatRate"));
    click("Calc");
    QCOMPARE(State().InVals(4), C(25));
    QCOMPARE(ShownText(box("InTerm")), Blanks(15) + "25");
    QCOMPARE(ShownText(box("inInflatRate")), Blanks(11) + ".00%");
    // The 25 rows show that the visited term was not read again as something else; only the amount
    // changed, to 2,000.00.
    QCOMPARE(State().RowCount, int16_t(25));
    QCOMPARE(cell(1, 1), QString("2,000.00"));
}

void TestCalcInpt::planningResults()
{
    click("Calc");
    // The grid holds the heading, 25 years, a blank row, the total and one more row: the term plus
    // 4.
    QCOMPARE(grid()->rowCount(), 29);
    QCOMPARE(row(1), QStringList({"1", "1,000.00", "200.00", "1,200.00"}));
    // Interest is that year's own, on the previous value plus the new amount: (1,200 + 1,000) x
    // 20% = 440, which gives 2,640.
    QCOMPARE(row(2), QStringList({"2", "1,000.00", "440.00", "2,640.00"}));
    QCOMPARE(row(25).at(0), QString("25"));
    QCOMPARE(row(25).at(3), QString("566,377.32"));
    QCOMPARE(row(26), QStringList({"", "", "", ""}));
    // The total interest is the final value less what was paid in: 566,377.32 - 25,000.00 =
    // 541,377.32.
    QCOMPARE(row(27), QStringList({"Total:", "$25,000.00", "$541,377.32", "$566,377.32"}));
    QCOMPARE(State().RowCount, int16_t(25));
    QCOMPARE(State().ChartTitle, QString("Investment value at end of each Year"));
    // ValTable takes the column first and then the row. Its total follows directly after the last
    // year, in row 26, while the grid puts a blank row between and shows the total in row 27.
    QCOMPARE(State().ValTable(1, 26), C(25)); // the total row
    // The value column isn't summed: its total is the closing value of the last year.
    QCOMPARE(State().ValTable(4, 26), State().ValTable(4, 25));
    QCOMPARE(State().ValTable(2, 26), C(25000));
    // The 364.10 example, typed.
    TypeInto(box("InInvest"), "100", box("InRate"));
    TypeInto(box("InRate"), "10", box("InTerm"));
    TypeInto(box("InTerm"), "3", button("Calc"));
    click("Calc");
    // A short term doesn't shrink the grid below 25 rows, although three years would need only 7
    // by the term-plus-4 count.
    QCOMPARE(grid()->rowCount(), 25);
    // The values run 110.00, 231.00, 364.10, so the third year's interest is 10% of 331.00.
    QCOMPARE(row(3), QStringList({"3", "100.00", "33.10", "364.10"}));
    QCOMPARE(row(5), QStringList({"Total:", "$300.00", "$64.10", "$364.10"}));
    QCOMPARE(row(27), QStringList({"", "", "", ""}));
}

// The first key in a field already discards the results, before the entry is finished: the figures
// and the total go, the headings stay, and RowCount drops to 0 so that old figures can't be
// charted or printed. EditPending stays true until the field is left.
void TestCalcInpt::fieldChangeClearsResults()
{
    click("Calc");
    QComboBox* rate = box("InRate");
    FocusOn(rate);
    QTest::keyClick(rate, Qt::Key_1);
    QCOMPARE(cell(1, 1), QString());
    QCOMPARE(cell(27, 0), QString());
    QCOMPARE(cell(0, 0), QString(" Year Number"));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().EditPending, true);
}

// The help text takes the grid's exact place, so one is hidden while the other shows, and Print
// and Graph are disabled meanwhile. Closing the help brings the grid back empty with RowCount 0,
// so the user has to calculate again, as the final click on Graph confirms.
void TestCalcInpt::helpOpenAndClose()
{
    click("Calc");
    QPlainTextEdit* text = Find<QPlainTextEdit>(m_screen, "TxtBox");
    click("Help1");
    QCOMPARE(button("Help1")->text(), QString("Close &Help"));
    QVERIFY(text->isVisible());
    QVERIFY(!grid()->isVisible());
    QVERIFY(text->hasFocus());
    QCOMPARE(text->geometry(), grid()->geometry());
    QVERIFY(!button("Prt")->isEnabled());
    QVERIFY(!button("Graphs")->isEnabled());
    QVERIFY(text->toPlainText().startsWith(" Always PgDn to End to read all text."));
    QVERIFY(text->toPlainText().endsWith(Blanks(50) + "End"));
    QCOMPARE(State().HelpShown, true);
    click(button("Prt")); // cannot be pressed
    click(button("Graphs"));
    QCOMPARE(m_messages->count(), 0);

    click("Help1");
    QCOMPARE(button("Help1")->text(), QString("&Help"));
    QVERIFY(!text->isVisible());
    QVERIFY(grid()->isVisible());
    QVERIFY(button("Prt")->isEnabled());
    QVERIFY(button("Graphs")->isEnabled());
    QCOMPARE(cell(1, 1), QString());
    QCOMPARE(cell(27, 0), QString());
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().HelpShown, false);
    QCOMPARE(State().EditPending, false);
    click("Graphs");
    QCOMPARE(m_messages->last().text, QString("No Data to work with. Calculate."));
}

// Calculating with the help open closes it first and still shows its results. This differs from
// closing by the Help button, which leaves an empty grid. The text box is emptied as well as
// hidden.
void TestCalcInpt::calculateClosesHelp()
{
    click("Help1");
    click("Calc");
    QCOMPARE(button("Help1")->text(), QString("&Help"));
    QVERIFY(grid()->isVisible());
    QVERIFY(!Find<QPlainTextEdit>(m_screen, "TxtBox")->isVisible());
    QCOMPARE(Find<QPlainTextEdit>(m_screen, "TxtBox")->toPlainText(), QString());
    QCOMPARE(cell(1, 3), QString("1,200.00"));
    QCOMPARE(State().RowCount, int16_t(25));
    QVERIFY(button("Prt")->isEnabled());
}

void TestCalcInpt::listChoiceKeepsHelpOpen()
{
    click("Help1");
    choose(box("InRate"), "15");
    QCOMPARE(button("Help1")->text(), QString("Close &Help"));
    QVERIFY(Find<QPlainTextEdit>(m_screen, "TxtBox")->isVisible());
    QCOMPARE(State().HelpShown, true);
    // Typing into a field with the help open keeps it open too.
    TypeInto(box("InTerm"), "3", box("inInflatRate"));
    QCOMPARE(button("Help1")->text(), QString("Close &Help"));
    click("Calc");
    QCOMPARE(button("Help1")->text(), QString("&Help"));
    QCOMPARE(row(1), QStringList({"1", "1,000.00", "150.00", "1,150.00"}));
    // The total stands two rows below the last year, so a term of 3 puts it in row 5.
    QCOMPARE(row(5).at(0), QString("Total:"));
}

// The box refuses edits by beeping, so its text must stay the same: x, y and Backspace make the
// three beeps. Enter adds no line either; it moves to the first field with the help still open.
void TestCalcInpt::helpTextBox()
{
    BeepCounter beep;
    click("Help1");
    QPlainTextEdit* text = Find<QPlainTextEdit>(m_screen, "TxtBox");
    const QString before = text->toPlainText();
    QTest::keyClicks(text, "xy");
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), before);
    QCOMPARE(beep.count(), 3);
    QTest::keyClick(text, Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(box("InLumpInv")->hasFocus());
    QCOMPARE(text->toPlainText(), before);

    // Composed afresh each time with the current currency symbol.
    click("Help1");
    // The click before this closed the help. The symbol is changed while it is closed, so the next
    // opening has to compose the text again to show it.
    State().CurrSym = "£";
    click("Help1");
    QVERIFY(text->toPlainText().contains("£1,000.00"));
    QVERIFY(!text->toPlainText().contains("$"));
}

// The help lists its first example's values so that each stands beside the field it belongs to.
// The test walks the non-empty text lines after the " Example 1." line and compares heights on the
// screen, so a change of font, line spacing, help wording or field position can break it.
void TestCalcInpt::helpValuesLevelWithFields()
{
    click("Help1");
    QPlainTextEdit* text = Find<QPlainTextEdit>(m_screen, "TxtBox");
    const QStringList names = {"InLumpInv", "InInvest", "InIncrRate", "InRate", "InTerm", "inInflatRate"};
    const QStringList values = {" $0", " $1,000.00", " 0%", " 20%", " 25", " 0%"};
    QTextBlock b = text->document()->begin();
    while (b.isValid() && !b.text().startsWith(" Example 1."))
        b = b.next();
    QVERIFY(b.isValid());
    for (int i = 0; i < names.size(); ++i) {
        b = b.next();
        while (b.isValid() && b.text().isEmpty())
            b = b.next();
        QCOMPARE(b.text(), values[i]);
        QTextCursor c(b);
        const QRect r = text->cursorRect(c);
        // The line's position is mapped from the text viewport to the screen, while the box's
        // geometry is relative to its parent. The two agree as long as that parent starts at the
        // screen's own origin.
        const int lineY = text->viewport()->mapTo(m_screen, r.center()).y();
        const QWidget* f = box(names[i]);
        const int fieldY = f->geometry().center().y();
        // Half a line height is the tolerance: beyond that, the text would look closer to a
        // neighbouring line.
        QVERIFY2(qAbs(lineY - fieldY) <= r.height() / 2,
                 qPrintable(QString("%1: text at %2, box at %3").arg(names[i]).arg(lineY).arg(fieldY)));
    }
}

// Checks both sides of the limit. 51 gives one message and no results; 50 is accepted without a
// further message, so the count stays 1.
void TestCalcInpt::fiftyYearLimit()
{
    click("Calc");
    TypeInto(box("InTerm"), "51", button("Calc"));
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, 50 Years limit."));
    QCOMPARE(m_messages->last().title, QString("Investment Growth Calculations"));
    QCOMPARE(cell(1, 1), QString());
    QCOMPARE(State().RowCount, int16_t(0));

    TypeInto(box("InTerm"), "50", button("Calc"));
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    // Again the term plus 4 rows: 50 years, with the total in row 52.
    QCOMPARE(grid()->rowCount(), 54);
    QCOMPARE(cell(50, 0), QString("50"));
    QCOMPARE(cell(52, 0), QString("Total:"));
    QCOMPARE(cell(52, 1), QString("$50,000.00"));
    QCOMPARE(State().RowCount, int16_t(50));
}

// A term of 0 shows as blanks and is calculated as a single year on the grid, but RowCount keeps
// the 0. Graph and Print go by RowCount, not by the grid, so both refuse although figures are
// visible.
void TestCalcInpt::termZeroHasNothingToShow()
{
    TypeInto(box("InTerm"), "0", button("Calc"));
    QCOMPARE(ShownText(box("InTerm")), Blanks(17));
    click("Calc");
    QCOMPARE(row(1), QStringList({"1", "1,000.00", "200.00", "1,200.00"}));
    QCOMPARE(row(3), QStringList({"Total:", "$1,000.00", "$200.00", "$1,200.00"}));
    QCOMPARE(State().RowCount, int16_t(0));
    click("Graphs");
    click("Prt");
    QCOMPARE(m_messages->count(), 2);
    QCOMPARE(m_messages->seen()[0].text, QString("No Data to work with. Calculate."));
    QCOMPARE(m_messages->seen()[0].title, QString("Advisory"));
    QCOMPARE(m_messages->seen()[1].text, QString("No data to print. Calculate."));
    QCOMPARE(m_messages->seen()[1].title, QString("Help"));
    // A refused Graph leaves the chart source as it was.
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
}

// An amount too large to grow ends in one message and an empty grid instead of partial results,
// and a normal entry then works again without reopening the screen.
void TestCalcInpt::arithmeticFailure()
{
    TypeInto(box("InLumpInv"), "900000000000000", box("InInvest"));
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(cell(1, 1), QString());
    // The screen stays usable.
    TypeInto(box("InLumpInv"), "100", box("InInvest"));
    click("Calc");
    // The lump sum counts towards the first year's investment: 100 + 1,000 = 1,100.00.
    QCOMPARE(cell(1, 1), QString("1,100.00"));
    QCOMPARE(State().RowCount, int16_t(25));
}

void TestCalcInpt::graphAndPrinter()
{
    click("Graphs");
    QCOMPARE(m_messages->last().text, QString("No Data to work with. Calculate."));
    QCOMPARE(m_messages->last().title, QString("Advisory"));
    click("Prt");
    QCOMPARE(m_messages->last().text, QString("No data to print. Calculate."));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    m_messages->clear();
    click("Calc");
    click("Graphs");
    QCOMPARE(State().ChartSource, ChartOrigin::SavingsGrowth);
    QCOMPARE(m_messages->count(), 0);
}

// In comparison mode a calculation adds one row to the grid instead of replacing the table. Two
// counts are involved: compareCount() keeps the number of comparisons, while RowCount falls to 0
// on a change and returns to the full count at the next Calculate.
void TestCalcInpt::comparisonResults()
{
    open(2);
    QCOMPARE(m_screen->windowTitle(), QString("Investment Growth Comparisons"));
    // The heading plus room for 22 comparisons, the limit checked in comparisonLimit().
    QCOMPARE(grid()->rowCount(), 23);
    QCOMPARE(row(0), QStringList({"End Year", "Lump Sum Investment", "Annual Investment", "Interest/ Growth",
                                  "Increase Rate", "Inflation Rate", "Total Invested", "Current  Value"}));
    TypeInto(box("InInvest"), "100", box("InRate"));
    TypeInto(box("InRate"), "10", box("InTerm"));
    TypeInto(box("InTerm"), "3", button("Calc"));
    click("Calc");
    QCOMPARE(row(1), QStringList({"3", ".00", "100.00", "10.00%", ".00%", ".00%", "300.00", "364.10"}));
    QCOMPARE(State().RowCount, int16_t(1));
    QCOMPARE(State().ChartTitle, QString("Savings Comparisons"));
    QCOMPARE(State().NameTable(0, 1), QString("Row  1"));
    QCOMPARE(State().FundTotals(5, 1), C(364.1));

    // A change keeps the comparisons on the grid but leaves nothing to show.
    TypeInto(box("InIncrRate"), "10", box("inInflatRate"));
    QCOMPARE(cell(1, 7), QString("364.10"));
    QCOMPARE(State().RowCount, int16_t(0));
    click("Graphs");
    QCOMPARE(m_messages->last().text, QString("No Data to work with. Calculate."));
    TypeInto(box("inInflatRate"), "-5", button("Calc"));
    click("Calc");
    // With a 10% increase the amounts are 100, 110 and 121, so 331.00 is invested in total.
    QCOMPARE(row(2), QStringList({"3", ".00", "100.00", "10.00%", "10.00%", "-5.00%", "331.00",
                                  cell(2, 7)}));
    QCOMPARE(cell(1, 7), QString("364.10"));
    QCOMPARE(State().RowCount, int16_t(2));
    QCOMPARE(m_screen->compareCount(), int16_t(2));
    // PrintHeads holds the same row as fixed-width text ending in a carriage return and line feed,
    // ready for the printer.
    QVERIFY(State().PrintHeads(1).startsWith("  3         .00      100.00  10.00%    .00%    .00%       300.00        364.10\r\n"));

    // Opening and closing the help keeps the comparisons too.
    click("Help1");
    click("Help1");
    QCOMPARE(cell(2, 6), QString("331.00"));
    // The rows survive the help, but RowCount is 0, so another Calculate is needed before charting
    // or printing.
    QCOMPARE(State().RowCount, int16_t(0));
}

// Repeating Calculate without any change still adds a row, so 22 clicks fill the grid with equal
// rows. The 23rd is refused with a message and must leave the existing rows and RowCount
// untouched, so Graph still works afterwards.
void TestCalcInpt::comparisonLimit()
{
    open(2);
    for (int k = 1; k <= 22; ++k)
        click("Calc");
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(State().RowCount, int16_t(22));
    QCOMPARE(cell(22, 7), cell(1, 7));
    click("Calc");
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Limit is 22 entries"));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(State().RowCount, int16_t(22));
    QCOMPARE(cell(22, 0), QString("25"));
    QCOMPARE(cell(1, 0), QString("25"));
    QCOMPARE(State().NameTable(0, 22), QString("Row  22"));
    // With 22 comparisons there is something to print and to chart.
    click("Graphs");
    QCOMPARE(State().ChartSource, ChartOrigin::SavingsGrowth);
    QCOMPARE(m_messages->count(), 1);
}

void TestCalcInpt::chartFollowsTheModeBuiltWith_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("axisTitle");
    QTest::addColumn<int>("points");
    QTest::newRow("planning") << int(Savings::Planning) << "Investment value at end of each Year" << "" << 25;
    // Two points, because the test calculates twice in this mode and a comparison chart has one
    // point per row. Planning has one per year, hence 25.
    QTest::newRow("comparison") << int(Savings::Comparison) << "Savings Comparisons" << "Value $" << 2;
}

void TestCalcInpt::chartFollowsTheModeBuiltWith()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, axisTitle);
    QFETCH(int, points);
    // Whatever variant another screen left behind, the chart draws what this
    // screen calculated.
    delete m_screen.data();
    // Set while no screen exists, so the new one starts under a variant that doesn't fit it. For
    // comparisons the sibling planning variant is used, the one most easily confused with it.
    State().ScreenMode = mode == Savings::Planning ? ScreenVariant::Loan : ScreenVariant::SavingsPlanning;
    open(mode);
    click("Calc");
    if (mode == Savings::Comparison) {
        TypeInto(box("InIncrRate"), "10", button("Calc"));
        click("Calc");
    }
    click("Graphs");
    auto* chart = qobject_cast<ChartScreen*>(TopLevel("Form1"));
    QVERIFY(chart);
    QCOMPARE(chart->graph()->title(), title);
    QCOMPARE(chart->graph()->valueAxisTitle(), axisTitle);
    QCOMPARE(chart->graph()->pointCount(), points);
    LeaveChart(m_screen);
    QCOMPARE(m_messages->count(), 0);
}

// Follows a whole visit from the menu: open, calculate, chart, return, exit. The screen from
// init() is deleted first so that the lookup by name finds the one the menu opened. Exit must
// reset the shared state, release its tables and show the menu again.
void TestCalcInpt::exitToMenu()
{
    delete m_screen.data();
    MenuMain menu;
    menu.show();
    click(Find<QPushButton>(&menu, "Savings"));
    QVERIFY(!menu.isVisible());
    auto* screen = qobject_cast<CalcInpt*>(TopLevel("CalcInpt"));
    QVERIFY(screen);
    QCOMPARE(State().ScreenMode, ScreenVariant::SavingsPlanning);
    QApplication::setActiveWindow(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QPointer<CalcInpt> guard(screen);
    QTest::mouseClick(Find<QPushButton>(screen, "Calc"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(screen, "Graphs"), Qt::LeftButton);
    QCOMPARE(State().ChartSource, ChartOrigin::SavingsGrowth);
    LeaveChart(screen);
    QTest::mouseClick(Find<QPushButton>(screen, "ExitButton"), Qt::LeftButton);
    QCOMPARE(State().ScreenMode, ScreenVariant::None);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    QVERIFY(!State().InVals.allocated());
    QVERIFY(!State().ValTable.allocated());
    QVERIFY(!State().PrintHeads.allocated());
    QVERIFY(State().NameTable.allocated()); // kept for the chart until the next load
    QVERIFY(menu.isVisible());
    // Deferred deletes aren't carried out by ordinary event processing here, so they are sent
    // explicitly; after that the guard shows whether the screen really removed itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());

    // The comparison button opens the other mode, starting with no comparisons.
    click(Find<QPushButton>(&menu, "SavingComp"));
    screen = qobject_cast<CalcInpt*>(TopLevel("CalcInpt"));
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QString("Investment Growth Comparisons"));
    // Starts at zero although another screen was used just before, so no rows carry over between
    // visits.
    QCOMPARE(screen->compareCount(), int16_t(0));
    delete screen;
}

void TestCalcInpt::windowCloseWhileEditing()
{
    // A window-manager close in the middle of an entry does what the exit button does.
    delete m_screen.data();
    MenuMain menu;
    menu.show();
    click(Find<QPushButton>(&menu, "Savings"));
    auto* screen = qobject_cast<CalcInpt*>(TopLevel("CalcInpt"));
    QVERIFY(screen);
    QPointer<CalcInpt> guard(screen);
    QApplication::setActiveWindow(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QComboBox* rate = Find<QComboBox>(screen, "InRate");
    FocusOn(rate);
    QTest::keyClicks(rate, "15");
    QCOMPARE(State().EditPending, true);
    screen->close();
    // Closing may take a few rounds of the event loop, so the check is retried. The screen may be
    // merely hidden at this point; the deferred delete that follows must then remove it.
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QVERIFY(guard.isNull());
    QVERIFY(menu.isVisible());
    QCOMPARE(State().ScreenMode, ScreenVariant::None);
}

// Works out what regular deposits within a year amount to and inserts the sum as the annual
// amount. The dialog keeps its rate in InVals slot 7 and its deposit in slot 8, and both return to
// 0 on leaving.
void TestCalcInpt::yearInsert()
{
    click("Calc");
    QWidget* d = openYear();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QString("Investments made during each Year"));
    QVERIFY(d->isModal());
    auto* deposit = Find<QLineEdit>(d, "inDeposit");
    auto* rate = Find<QLineEdit>(d, "inRate");
    auto* result = Find<QLabel>(d, "ResultAnt");
    QCOMPARE(deposit->text(), QString());
    QCOMPARE(rate->text(), QString());
    QVERIFY(Find<QRadioButton>(d, "Option1")->isChecked());
    QCOMPARE(result->text(), QString());

    TypeInto(deposit, "100", rate);
    QCOMPARE(deposit->text(), "      $100.00");
    FocusOn(rate);
    QTest::keyClicks(rate, "12");
    QTest::keyClick(rate, Qt::Key_Return); // to Calculate
    QApplication::processEvents();
    QCOMPARE(rate->text(), Blanks(10) + "12.00%");
    QCOMPARE(State().InVals(7), C(12));
    QCOMPARE(State().InVals(8), C(100));
    QTest::keyClick(Find<QPushButton>(d, "Calc"), Qt::Key_Return);
    // The figure fits 12 deposits with simple interest: 1,200 paid in, plus 1% of 100 for 12 + 11
    // + ... + 1 = 78 months, which is 78.
    QCOMPARE(result->text(), QString("    $1,278.00"));

    QTest::mouseClick(Find<QRadioButton>(d, "Option2"), Qt::LeftButton);
    // Choosing another option recalculates at once. This matches 4 deposits at 3% a period: 400 +
    // 3 x (4 + 3 + 2 + 1) = 430. The next option matches 2 deposits at 6%: 200 + 6 x (2 + 1) =
    // 218.
    QCOMPARE(result->text(), QString("      $430.00"));
    QTest::mouseClick(Find<QRadioButton>(d, "Option3"), Qt::LeftButton);
    QCOMPARE(result->text(), QString("      $218.00"));

    // Typing empties the result at the first key.
    FocusOn(deposit);
    QTest::keyClick(deposit, Qt::Key_5);
    QCOMPARE(result->text(), QString());
    QTest::keyClicks(deposit, "00");
    FocusOn(Find<QPushButton>(d, "Calc"));
    QTest::mouseClick(Find<QPushButton>(d, "Calc"), Qt::LeftButton);
    // The last option is still chosen, so 500 gives 1,000 + 30 x (2 + 1) = 1,090.
    QCOMPARE(result->text(), QString("    $1,090.00"));

    QTest::mouseClick(Find<QPushButton>(d, "Insert"), Qt::LeftButton);
    QCOMPARE(State().InVals(2), C(1090));
    QCOMPARE(ShownText(box("InInvest")), QString("    $1,090.00"));
    QVERIFY(d->isVisible()); // Insert leaves the dialog open

    QPointer<QWidget> guard(d);
    QTest::mouseClick(Find<QPushButton>(d, "ExitBut"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QCOMPARE(State().InVals(7), C(0));
    QCOMPARE(State().InVals(8), C(0));
    QCOMPARE(cell(1, 1), QString()); // the calculator's results were cleared
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().EditPending, false);

    QApplication::setActiveWindow(m_screen);
    click("Calc");
    // The inserted amount is used like a typed one: 20% of 1,090.00 is 218.00.
    QCOMPARE(row(1), QStringList({"1", "1,090.00", "218.00", "1,308.00"}));
}

// Insert without a calculated result doesn't leave the amount alone; it replaces the default 1,000
// with 0. Escape then has to clear the dialog's slots just as the Exit button does.
void TestCalcInpt::yearInsertBeforeCalculation()
{
    QWidget* d = openYear();
    QVERIFY(d);
    QTest::mouseClick(Find<QPushButton>(d, "Insert"), Qt::LeftButton);
    QCOMPARE(State().InVals(2), C(0));
    QCOMPARE(ShownText(box("InInvest")), Blanks(9) + "$.00");
    // Escape leaves as Exit does.
    TypeInto(Find<QLineEdit>(d, "inDeposit"), "50", Find<QLineEdit>(d, "inRate"));
    QCOMPARE(State().InVals(8), C(50));
    QPointer<QWidget> guard(d);
    QTest::keyClick(Find<QLineEdit>(d, "inRate"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QCOMPARE(State().InVals(8), C(0));
}

// Calculating first with 12% gives a result that could wrongly be inserted later. After the rate
// becomes 0 the label stays empty, and Insert must store 0 rather than the earlier 1,278.
void TestCalcInpt::yearRateZero()
{
    QWidget* d = openYear();
    QVERIFY(d);
    auto* deposit = Find<QLineEdit>(d, "inDeposit");
    auto* rate = Find<QLineEdit>(d, "inRate");
    auto* result = Find<QLabel>(d, "ResultAnt");
    TypeInto(deposit, "100", rate);
    TypeInto(rate, "12", Find<QPushButton>(d, "Calc"));
    QTest::mouseClick(Find<QPushButton>(d, "Calc"), Qt::LeftButton);
    QCOMPARE(result->text(), QString("    $1,278.00"));
    QTest::mouseClick(Find<QPushButton>(d, "Insert"), Qt::LeftButton);
    QCOMPARE(State().InVals(2), C(1278));

    TypeInto(rate, "0", Find<QPushButton>(d, "Calc"));
    QCOMPARE(rate->text(), Blanks(12) + ".00%");
    QCOMPARE(result->text(), QString()); // emptied as the entry started
    QTest::mouseClick(Find<QPushButton>(d, "Calc"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>(d, "Option2"), Qt::LeftButton);
    QCOMPARE(result->text(), QString()); // a rate of 0 leaves the label as it was
    QTest::mouseClick(Find<QPushButton>(d, "Insert"), Qt::LeftButton);
    QCOMPARE(State().InVals(2), C(0));
    QCOMPARE(ShownText(box("InInvest")), Blanks(9) + "$.00");
}

// An overflow in the dialog is reported like one on the main screen, with a single message. No
// result remains, so a following Insert stores 0.
void TestCalcInpt::yearTooLarge()
{
    QWidget* d = openYear();
    QVERIFY(d);
    TypeInto(Find<QLineEdit>(d, "inDeposit"), "100000000000000", Find<QLineEdit>(d, "inRate"));
    TypeInto(Find<QLineEdit>(d, "inRate"), "12", Find<QPushButton>(d, "Calc"));
    QTest::mouseClick(Find<QPushButton>(d, "Calc"), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
    QCOMPARE(m_messages->last().title, QString("Help"));
    QCOMPARE(Find<QLabel>(d, "ResultAnt")->text(), QString());
    QTest::mouseClick(Find<QPushButton>(d, "Insert"), Qt::LeftButton);
    QCOMPARE(State().InVals(2), C(0));
}

// Supplies main() with a QApplication, which the widgets need. The generated moc code is included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCalcInpt)
#include "tst_calcinpt.moc"
