/*
 * Checks the CdnMort screen in its two modes against fixed figures, reading them back from its
 * widgets and from the shared State(). Before a test runs, init() resets that state and installs a
 * fresh message recorder. Most tests then call open(), which fills the member pointers that
 * chooseFromList(), calculate(), gridRow() and boxes() work with, so open() has to come first. The
 * tests that start from MenuMain keep local pointers instead, because there the screen is
 * destroyed by its own exit. Slots with a _data partner run once for each row of that table.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include "TestSupport.h"
#include "app/MenuMain.h"
#include "calc/retire/CdnMort.h"
#include "common/Grid.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "common/Ui.h"

// The mortgage and loan screen driven as a user drives it: typing into the
// boxes, picking from the lists, clicking the buttons, then reading what the
// boxes and the grid show.
class TestCdnMort : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no row
    // sees the state or messages of the one before.
    void init();
    void cleanup();
    void loadTexts_data();
    void loadTexts();
    void amountShowsTheUsersSymbolAtLoad_data();
    void amountShowsTheUsersSymbolAtLoad();
    void mortgageTypedAndCalculated();
    void loanTypedAndCalculated();
    void bigMortgageShownWhole();
    void everyInputChangeEmptiesTheResults_data();
    void everyInputChangeEmptiesTheResults();
    void comperiodRefusesTyping();
    void comperiodEnterMovesToCalculate();
    void termLimit_data();
    void termLimit();
    void wrongEntry_data();
    void wrongEntry();
    void helpOpensOverTheGridAndClosesEmpty_data();
    void helpOpensOverTheGridAndClosesEmpty();
    void fieldChangeWithHelpOpenKeepsIt();
    void nothingCalculatedRefusesGraphAndPrinter();
    void graphAfterCalculate();
    void graphLeavesTheTotalsAsCalculated();
    void accessKeyCalculatesTheTypedValue();
    void exitReturnsToTheMenu_data();
    void exitReturnsToTheMenu();
    void closeWhileTypingLeavesCleanly();

private:
    CdnMort* open(int mode); // 1: mortgages, 2: a loan (Mortgage::Mode)
    void chooseFromList(QComboBox* box, int index);
    void calculate();
    // Row 0 holds the headings, and the table rows start at 1.
    QStringList gridRow(int r) const;
    QStringList boxes() const;

    MessageRecorder* m_msgs = nullptr;
    CdnMort* m_screen = nullptr;
    Grid* m_grid = nullptr;
    QLineEdit* m_principal = nullptr;
    QComboBox* m_rate = nullptr;
    QComboBox* m_term = nullptr;
    QComboBox* m_comp = nullptr;
};

void TestCdnMort::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
}

void TestCdnMort::cleanup()
{
    // The menu tests never call open(), so m_screen may be null here, which delete accepts.
    delete m_screen;
    // Without this reset, a following test that skips open() would have the same screen deleted a
    // second time.
    m_screen = nullptr;
    DeleteOpenCharts();
    delete m_msgs;
    m_msgs = nullptr;
}

// The test object owns the screen until cleanup() deletes it. Call this once per test: a second
// call would overwrite m_screen and leave the first screen undeleted.
CdnMort* TestCdnMort::open(int mode)
{
    m_screen = new CdnMort(static_cast<Mortgage::Mode>(mode));
    m_screen->show();
    // Qt gives the keyboard focus only to widgets of the active window, and the key and focus
    // checks depend on it.
    QApplication::setActiveWindow(m_screen);
    m_grid = Find<Grid>(m_screen, "Grid4");
    m_principal = Find<QLineEdit>(m_screen, "InPrincipal");
    m_rate = Find<QComboBox>(m_screen, "InRate");
    m_term = Find<QComboBox>(m_screen, "InTerm");
    m_comp = Find<QComboBox>(m_screen, "Comperiod");
    return m_screen;
}

// Opens the list from the keyboard and picks an item, as a user does.
void TestCdnMort::chooseFromList(QComboBox* box, int index)
{
    FocusOn(box);
    // Alt+Down is Qt's key for opening a combo box list.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    // Waits, running events, until the list is up. A failure here returns from this helper only,
    // so the calling test carries on to its own checks.
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(index, 0));
    // Return goes to the list and not to the box, because it is the open list that takes the
    // current item as the choice.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

void TestCdnMort::calculate()
{
    // The focus moves to the button before the click, so a box still being edited loses it first,
    // as it would for a user.
    QPushButton* calc = Find<QPushButton>(m_screen, "Calc4");
    FocusOn(calc);
    QTest::mouseClick(calc, Qt::LeftButton);
}

// Reads a grid row as displayed. A cell without data gives an invalid QVariant, which turns into
// an empty string, so a blank row of this four-column grid equals QStringList(4).
QStringList TestCdnMort::gridRow(int r) const
{
    QStringList l;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        l << m_grid->model()->index(r, c).data(Qt::DisplayRole).toString();
    return l;
}

// The order is fixed, and tests rely on it by index: 0 is the monthly payment, 2 the sum of all
// payments. Without results the list equals QStringList(3).
QStringList TestCdnMort::boxes() const
{
    return {Find<QLabel>(m_screen, "InMonthPI")->text(), Find<QLabel>(m_screen, "TotYear")->text(),
            Find<QLabel>(m_screen, "AllPayments")->text()};
}

void TestCdnMort::loadTexts_data()
{
    // The mode travels as an int, and open() casts it to Mortgage::Mode.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("termList");
    QTest::addColumn<QString>("heading0");
    // Padding is part of the expected text: amounts are right-aligned in 13 characters ("
    // $100,000.00") and terms in 17 (15 spaces and "25").
    QTest::newRow("mortgages") << 1 << "Mortgage Tables" << " Amount of Mortgage." << " Term in Years."
                               << "  $100,000.00" << QString(15, ' ') + "25" << QStringList{"20 ", "25 ", "30 "}
                               << "Year Number";
    QTest::newRow("loan") << 2 << "Monthly Payments on a Loan" << " Amount of Loan." << " Term in Months."
                          << "   $10,000.00" << QString(15, ' ') + "12" << QStringList{"24", "36", "48"}
                          << "Month Number";
}

void TestCdnMort::loadTexts()
{
    QFETCH(int, mode);
    open(mode);
    QCOMPARE(m_screen->objectName(), QString("CdnMort"));
    // QTEST compares with the named column of the current data row, so what differs by mode needs
    // no branch here.
    QTEST(m_screen->windowTitle(), "caption");
    QTEST(Find<QLabel>(m_screen, "Label1")->text(), "label1");
    QTEST(Find<QLabel>(m_screen, "Label3")->text(), "label3");
    QTEST(ShownText(m_principal), "principal");
    QCOMPARE(ShownText(m_rate), QString(9, ' ') + "10.00%");
    QTEST(ShownText(m_term), "term");
    QCOMPARE(ShownText(m_comp), QString("      Monthly"));
    QStringList rates, terms, comps;
    for (int i = 0; i < m_rate->count(); ++i)
        rates << m_rate->itemText(i);
    for (int i = 0; i < m_term->count(); ++i)
        terms << m_term->itemText(i);
    for (int i = 0; i < m_comp->count(); ++i)
        comps << m_comp->itemText(i);
    QCOMPARE(rates, (QStringList{"6 ", "7 ", "8 ", "9 ", "10 "}));
    QTEST(terms, "termList");
    QCOMPARE(comps, (QStringList{"      Monthly", "    BiMonthly", "    Quarterly", " SemiAnnually", "     Annually"}));
    QVERIFY(!m_comp->isEditable());
    QCOMPARE(m_grid->rowCount(), 25);
    QCOMPARE(m_grid->columnCount(), 4);
    // The first heading depends on the mode and is left out here; it is compared with heading0
    // below.
    QCOMPARE(gridRow(0).mid(1), (QStringList{"    Interest     Payment", "    Principal     Payment",
                                              "  Remaining     Balance"}));
    QTEST(gridRow(0).value(0), "heading0");
    QCOMPARE(gridRow(1), QStringList(4));
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(State().EditPending, false);
    QCOMPARE(State().HelpShown, false);
    QCOMPARE(State().CurIdx, int16_t(25));
    QCOMPARE(State().ValTable.upperRow(), 500);
    QCOMPARE(State().InVals.upper(), 5);

    // The defaults are the inputs: calculating at once uses them.
    calculate();
    // A mortgage gets one row per year and a loan one per month, so the default terms give 25 and
    // 12 rows.
    QCOMPARE(State().RowCount, int16_t(mode == 1 ? 25 : 12));
    QCOMPARE(boxes().value(0), mode == 1 ? QString("     $908.70") : QString("     $879.16"));
}

void TestCdnMort::amountShowsTheUsersSymbolAtLoad_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sym");
    QTest::addColumn<QString>("shown");
    // The symbol takes up padding and the text stays 13 characters wide: "DM" leaves one space
    // before 100,000.00, the one-character euro sign two.
    QTest::newRow("mortgage, DM") << 1 << "DM" << " DM100,000.00";
    QTest::newRow("loan, DM") << 2 << "DM" << "  DM10,000.00";
    QTest::newRow("mortgage, euro") << 1 << "€" << "  €100,000.00";
    QTest::newRow("loan, no symbol") << 2 << "" << "    10,000.00";
}

void TestCdnMort::amountShowsTheUsersSymbolAtLoad()
{
    QFETCH(int, mode);
    QFETCH(QString, sym);
    // Has to be set before open(), because the text checked below is the one the screen builds
    // while loading.
    State().CurrSym = sym;
    open(mode);
    QTEST(ShownText(m_principal), "shown");
    // Visiting the box and leaving it keeps the default.
    FocusOn(m_principal);
    FocusOn(m_rate);
    // Shows that the formatted text reads back as the plain number: " DM100,000.00" must give
    // 100000, with the symbol neither blocking nor changing it.
    QCOMPARE(State().InVals(1), Currency::fromInt(mode == 1 ? 100000 : 10000));
}

void TestCdnMort::mortgageTypedAndCalculated()
{
    open(1);
    TypeInto(m_principal, "500", m_rate);
    QCOMPARE(ShownText(m_principal), QString("      $500.00"));
    TypeInto(m_term, "2", m_comp);
    QCOMPARE(ShownText(m_term), QString(16, ' ') + "2");
    // Index 3 is " SemiAnnually" in the list order checked by loadTexts().
    chooseFromList(m_comp, 3);
    QCOMPARE(ShownText(m_comp), QString(" SemiAnnually"));
    calculate();
    // The yearly box is twelve times the rounded payment, 12 x 23.03 = 276.36. The last box
    // follows the table instead: each year there pays 276.31 (38.50 + 237.81, then 14.12 +
    // 262.19), and two years make 552.62.
    QCOMPARE(boxes(), (QStringList{"      $23.03", "     $276.36", "     $552.62"}));
    QCOMPARE(m_grid->rowCount(), 25);
    QCOMPARE(gridRow(1), (QStringList{"1", "38.50", "237.81", "262.19"}));
    QCOMPARE(gridRow(2), (QStringList{"2", "14.12", "262.19", ".00"}));
    QCOMPARE(gridRow(3), QStringList(4));
    // The total row comes after one blank row, so it is found at the number of table rows plus 2,
    // here 2 + 2 = 4. The other tests use the same rule: 27 for 25 rows, 42 for 40, 482 for 480.
    QCOMPARE(gridRow(4), (QStringList{"Total:", "$52.62", "$500.00", "$.00"}));
    QCOMPARE(gridRow(5), QStringList(4));
    // Counts the year rows only, not the blank row or the total row.
    QCOMPARE(State().RowCount, int16_t(2));
    QCOMPARE(State().ChartTitle, QString("Mortgage balance at start of each Year"));
    QCOMPARE(m_grid->currentRow(), 1);
    QCOMPARE(m_grid->currentColumn(), 0);
    QCOMPARE(State().EditPending, false);
}

// 12.5 million over 40 years: every box and every cell shows all its
// digits, the values sit at the right edge of their boxes, and each grid
// column is wide enough for its widest text.
void TestCdnMort::bigMortgageShownWhole()
{
    open(1);
    TypeInto(m_principal, "12500000", m_rate);
    QCOMPARE(ShownText(m_principal), QString("$12,500,000.00"));
    TypeInto(m_term, "40", m_comp);
    calculate();
    // Lets pending layout and paint events run before widths and positions are measured.
    QCoreApplication::processEvents();
    const QStringList shown = boxes();
    // The pattern is anchored at both ends, so an amount cut off before its two decimals does not
    // match.
    for (const QString& t : shown)
        QVERIFY2(QRegularExpression(QStringLiteral("^ *\\$[\\d,]+\\.\\d\\d$")).match(t).hasMatch(), qPrintable(t));
    QVERIFY(shown.at(2).trimmed().size() >= 14); // "$49,..." with both decimals
    for (const char* name : {"InMonthPI", "TotYear", "AllPayments"}) {
        // The cast gives access to shown(), whose font, rectangle, flags and text are measured
        // below; comparing text() alone would not tell whether the digits fit.
        auto* box = qobject_cast<ScreenLabel*>(Find<QLabel>(m_screen, name));
        QVERIFY(box);
        QVERIFY(box->alignment() & Qt::AlignRight);
        const ScreenLabel::Shown sh = box->shown();
        const QRect need = QFontMetrics(sh.font).boundingRect(sh.rect, sh.flags, sh.text);
        // The text has to fit its rectangle, and the rectangle has to end inside the label's right
        // edge.
        QVERIFY2(need.width() <= sh.rect.width() && sh.rect.right() < box->width() - 1, name);
    }
    QVERIFY(m_principal->alignment() & Qt::AlignRight);
    QVERIFY(m_rate->lineEdit()->alignment() & Qt::AlignRight);

    // 40 years, a blank row, then the total at row 42.
    const QStringList total = gridRow(42);
    QCOMPARE(total.at(0), QString("Total:"));
    QCOMPARE(total.at(2), QString("$12,500,000.00"));
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        // Row 1 has the largest interest and balance of the yearly rows, since the balance only
        // falls, and row 42 has the totals with their currency symbol. These are the rows to hold
        // against the column widths.
        for (int r : {1, 42}) {
            const QString text = m_grid->text(r, c);
            QVERIFY2(m_grid->fontMetrics().horizontalAdvance(text) < m_grid->columnWidth(c),
                     qPrintable(QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(text)));
        }
    }
}

void TestCdnMort::loanTypedAndCalculated()
{
    open(2);
    TypeInto(m_principal, "500", m_rate);
    chooseFromList(m_term, 0); // "24", then typed over below
    TypeInto(m_term, "6", m_comp);
    chooseFromList(m_comp, 1);
    QCOMPARE(ShownText(m_comp), QString("    BiMonthly"));
    calculate();
    // 12 x 85.77 = 1,029.24 is a full year although the loan runs for six months; what is really
    // paid is 6 x 85.77 = 514.62, the 500.00 plus 14.62 interest.
    QCOMPARE(boxes(), (QStringList{"      $85.77", "   $1,029.24", "     $514.62"}));
    // 4.15 + 81.62 is the payment of 85.77, and 500.00 - 81.62 leaves 418.38.
    QCOMPARE(gridRow(1), (QStringList{"1", "4.15", "81.62", "418.38"}));
    QCOMPARE(gridRow(6).value(0), QString("6"));
    QCOMPARE(gridRow(8), (QStringList{"Total:", "$14.62", "$500.00", "$.00"}));
    QCOMPARE(State().RowCount, int16_t(6));
    QCOMPARE(State().ChartTitle, QString("Loan balance at start of each Month"));

    // 480 months fill 484 grid rows.
    TypeInto(m_term, "480", m_comp);
    calculate();
    // A long term gives its number of rows plus 4; a short one, like the two years of the mortgage
    // test, stays at the 25 rows the grid starts with.
    QCOMPARE(m_grid->rowCount(), 484);
    QCOMPARE(gridRow(480).value(0), QString("480"));
    QCOMPARE(gridRow(482).value(0), QString("Total:"));
    QCOMPARE(gridRow(482).value(2), QString("$500.00"));
    QCOMPARE(State().RowCount, int16_t(480));
}

void TestCdnMort::everyInputChangeEmptiesTheResults_data()
{
    // The strings must match the branches in the test. A name without a branch changes nothing,
    // and the row then fails because the results are still there.
    QTest::addColumn<QString>("change");
    QTest::newRow("amount typed") << "amount";
    QTest::newRow("rate typed") << "rate";
    QTest::newRow("rate Delete key") << "rateDelete";
    QTest::newRow("rate list") << "rateList";
    QTest::newRow("term list") << "termList";
    QTest::newRow("compounding list") << "compList";
    QTest::newRow("compounding arrow key") << "compArrow";
    QTest::newRow("compounding typed") << "compTyped";
}

void TestCdnMort::everyInputChangeEmptiesTheResults()
{
    QFETCH(QString, change);
    open(1);
    calculate();
    // Makes sure there are results to lose; otherwise the checks for empty boxes would pass
    // without proving anything.
    QVERIFY(!boxes().value(0).isEmpty());
    QCOMPARE(gridRow(1).value(0), QString("1"));
    QCOMPARE(State().RowCount, int16_t(25));

    if (change == "amount") {
        FocusOn(m_principal);
        // A single key is enough: the results must go while the focus is still in the box.
        QTest::keyClick(m_principal, Qt::Key_7);
    } else if (change == "rate") {
        FocusOn(m_rate);
        QTest::keyClick(m_rate, Qt::Key_8);
    } else if (change == "rateDelete") {
        FocusOn(m_rate);
        // The rate loads as nine spaces and "10.00%", so position 9 is just before the "1" and
        // Delete takes a digit, not padding.
        m_rate->lineEdit()->setCursorPosition(9);
        QTest::keyClick(m_rate, Qt::Key_Delete);
    } else if (change == "rateList") {
        chooseFromList(m_rate, 0);
    } else if (change == "termList") {
        chooseFromList(m_term, 2);
    } else if (change == "compList") {
        chooseFromList(m_comp, 4);
    } else if (change == "compArrow") {
        FocusOn(m_comp);
        // Down without Alt changes the choice in place and does not open the list.
        QTest::keyClick(m_comp, Qt::Key_Down);
        QCOMPARE(ShownText(m_comp), QString("    BiMonthly"));
    } else if (change == "compTyped") {
        FocusOn(m_comp);
        // A letter the box refuses. The text stays, yet the checks below expect the results to be
        // discarded as for an accepted change.
        QTest::keyClick(m_comp, Qt::Key_Q);
    }
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(gridRow(1), QStringList(4));
    QCOMPARE(gridRow(27), QStringList(4)); // the total row
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().EditPending, true);
    QVERIFY(m_msgs->seen().isEmpty());
}

void TestCdnMort::comperiodRefusesTyping()
{
    open(1);
    calculate();
    BeepCounter beeps;
    FocusOn(m_comp);
    QTest::keyClicks(m_comp, "s9");
    // One beep for each refused key. The choice is unchanged, but the results are still emptied.
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(ShownText(m_comp), QString("      Monthly")); // no typed search either
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(gridRow(1), QStringList(4));
    QCOMPARE(State().RowCount, int16_t(0));
    QVERIFY(m_comp->hasFocus());
}

void TestCdnMort::comperiodEnterMovesToCalculate()
{
    open(1);
    BeepCounter beeps;
    FocusOn(m_comp);
    QTest::keyClick(m_comp, Qt::Key_Return);
    QVERIFY(Find<QPushButton>(m_screen, "Calc4")->hasFocus());
    QCOMPARE(beeps.count(), 0);
    // Enter is the exception among the keys typed in this box: it moves on without a beep and does
    // not count as an edit.
    QCOMPARE(State().EditPending, false);
}

void TestCdnMort::termLimit_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    // The terms are the first ones past the limits, 50 years and 40 x 12 = 480 months. The row
    // counts are term + 4 (55 and 485), so the grid is expected at the refused term's size, but
    // blank.
    QTest::newRow("51 years") << 1 << "51" << "Wrong entry, 50 Years limit." << "Mortgage Tables" << 55;
    QTest::newRow("481 months") << 2 << "481" << "Wrong entry, 40 Years limit." << "Monthly Payments on a Loan" << 485;
}

void TestCdnMort::termLimit()
{
    QFETCH(int, mode);
    QFETCH(QString, term);
    open(mode);
    calculate(); // a table to be discarded
    TypeInto(m_term, term, m_comp);
    calculate();
    QCOMPARE(m_msgs->count(), 1);
    QTEST(m_msgs->last().text, "message");
    QTEST(m_msgs->last().title, "title");
    QTEST(m_grid->rowCount(), "rows");
    // Goes through the whole grid and not just row 1, so that nothing of the earlier table may
    // remain further down.
    for (int r = 1; r < m_grid->rowCount(); ++r)
        QCOMPARE(gridRow(r), QStringList(4));
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(State().RowCount, int16_t(0));
    // The refusal leaves nothing to chart.
    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    QCOMPARE(m_msgs->last().text, QString("No Data to work with. Calculate."));
}

void TestCdnMort::wrongEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("field");
    QTest::newRow("mortgage rate 0") << 1 << "InRate";
    QTest::newRow("mortgage term 0") << 1 << "InTerm";
    QTest::newRow("loan rate 0") << 2 << "InRate";
    QTest::newRow("loan term 0") << 2 << "InTerm";
}

void TestCdnMort::wrongEntry()
{
    QFETCH(int, mode);
    QFETCH(QString, field);
    open(mode);
    // Both fields are combo boxes, which lets the data row choose one by its object name.
    TypeInto(Find<QComboBox>(m_screen, field), "0", m_comp);
    calculate();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QString("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QString("Help"));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(gridRow(1), QStringList(4));
    // The screen stays usable.
    TypeInto(Find<QComboBox>(m_screen, field), field == "InRate" ? "10" : "12", m_comp);
    calculate();
    // Still the one message from before, so the corrected entry was accepted.
    QCOMPARE(m_msgs->count(), 1);
    // A corrected term is 12 in both modes and gives 12 rows. A corrected rate leaves the default
    // term, which is 25 for the mortgage and 12 for the loan.
    QCOMPARE(State().RowCount, int16_t(field == "InTerm" || mode == 2 ? 12 : 25));
}

void TestCdnMort::helpOpensOverTheGridAndClosesEmpty_data()
{
    QTest::addColumn<int>("mode");
    // The column names count lines from 1, while the test indexes from 0: line4 is lines[3] and
    // line16 is lines[15].
    QTest::addColumn<QString>("line4");
    QTest::addColumn<QString>("line16");
    QTest::newRow("mortgages") << 1 << "100,000.00" << " SemiAnnually";
    QTest::newRow("loan") << 2 << "10,000.00" << " BiMonthly";
}

void TestCdnMort::helpOpensOverTheGridAndClosesEmpty()
{
    QFETCH(int, mode);
    open(mode);
    calculate();
    QPushButton* help = Find<QPushButton>(m_screen, "Help4");
    auto* txt = Find<QPlainTextEdit>(m_screen, "TxtBox");
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(help->text(), QString("Close &Help"));
    QCOMPARE(State().HelpShown, true);
    QVERIFY(txt->isVisible());
    QVERIFY(!m_grid->isVisible());
    QVERIFY(txt->hasFocus());
    QVERIFY(!Find<QPushButton>(m_screen, "Ptr3")->isEnabled());
    QVERIFY(!Find<QPushButton>(m_screen, "Graphs")->isEnabled());
    // The help text takes exactly the place of the hidden grid.
    QCOMPARE(txt->geometry(), m_grid->geometry());
    const QStringList lines = txt->toPlainText().split('\n');
    QCOMPARE(lines.size(), 29);
    QTEST(lines[3], "line4");
    QTEST(lines[15], "line16");
    QCOMPARE(lines[25], QString(" American = Monthly.  Canadian = SemiAnnually."));
    QCOMPARE(lines[28], QString(50, ' ') + "End");

    // Keys in the text: Enter goes to the amount, anything else beeps.
    BeepCounter beeps;
    QTest::keyClick(txt, Qt::Key_A);
    QCOMPARE(beeps.count(), 1);
    // The beep goes with a refused key: the text must not have taken the "A".
    QCOMPARE(txt->toPlainText().split('\n').value(3), lines[3]);
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(m_principal->hasFocus());

    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(help->text(), QString("&Help"));
    QVERIFY(!txt->isVisible());
    QVERIFY(m_grid->isVisible());
    QVERIFY(Find<QPushButton>(m_screen, "Ptr3")->isEnabled());
    // Opening and closing the help costs the results calculated before it, so a new Calculate is
    // needed.
    QCOMPARE(gridRow(1), QStringList(4));
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().HelpShown, false);
    // Unlike a changed field, the help empties the results without leaving an edit pending.
    QCOMPARE(State().EditPending, false);
}

void TestCdnMort::fieldChangeWithHelpOpenKeepsIt()
{
    open(1);
    calculate();
    QPushButton* help = Find<QPushButton>(m_screen, "Help4");
    QTest::mouseClick(help, Qt::LeftButton);
    // Index 2 is "8 " in the rate list.
    chooseFromList(m_rate, 2);
    QCOMPARE(boxes(), QStringList(3)); // emptied while the help stays open
    QCOMPARE(help->text(), QString("Close &Help"));
    QVERIFY(Find<QPlainTextEdit>(m_screen, "TxtBox")->isVisible());
    // Calculate closes the help first, then shows the table for 8%.
    calculate();
    QCOMPARE(help->text(), QString("&Help"));
    QVERIFY(m_grid->isVisible());
    // InVals(2) holds the rate as InVals(1) holds the amount, so the choice made while the help
    // was open has been read.
    QCOMPARE(State().InVals(2), Currency::fromInt(8));
    QCOMPARE(boxes().value(0), QString("     $771.82"));
    QCOMPARE(State().RowCount, int16_t(25));
}

void TestCdnMort::nothingCalculatedRefusesGraphAndPrinter()
{
    open(1);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QString("No Data to work with. Calculate."));
    QCOMPARE(m_msgs->last().title, QString("Advisory"));
    // A refused graph must not claim the chart for this screen; only a successful one sets
    // MortgageLoan, as graphAfterCalculate() checks.
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(m_msgs->last().text, QString("No data to print. Calculate."));
    QCOMPARE(m_msgs->last().title, QString("Help"));
    // A calculation followed by a change is nothing again.
    calculate();
    TypeInto(m_principal, "9", m_rate);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 3);
    QCOMPARE(m_msgs->last().text, QString("No data to print. Calculate."));
}

void TestCdnMort::graphAfterCalculate()
{
    open(2);
    calculate();
    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().ChartSource, ChartOrigin::MortgageLoan);
}

// The chart of a loan draws the balance at the start of each month; the
// total row, with the total of all payments, is the calculation's and stays
// as it was calculated, and so does the printout.
void TestCdnMort::graphLeavesTheTotalsAsCalculated()
{
    open(2); // 10,000.00 at 10% over 12 months
    calculate();
    // Four decimals, so that a change too small to show in the displayed cents is still caught.
    const QString money = QStringLiteral("####,,###.0000");
    // The total sits in the slot after the 12 months, 12 + 1 = 13. It comes from the unrounded
    // payment: 12 x 879.16 would be 10,549.92.
    QCOMPARE(Format(State().ValTable(5, 13), money), QString("10,549.9060"));
    // Each printout gets its own recorder, so the pages from before and after the chart can be
    // compared at the end.
    RecordingPrinter before;
    SetTestPrinter(&before);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);

    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    LeaveChart(m_screen);
    QCOMPARE(Format(State().ValTable(5, 13), money), QString("10,549.9060"));
    QCOMPARE(gridRow(14), (QStringList{"Total:", "$549.91", "$10,000.00", "$.00"}));
    RecordingPrinter after;
    SetTestPrinter(&after);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);
    // The recorders are local variables, so the pointer to the last one is withdrawn before it
    // goes out of scope.
    SetTestPrinter(nullptr);
    QCOMPARE(after.docsEnded(), 1);
    QCOMPARE(after.pages(), before.pages());
}

void TestCdnMort::accessKeyCalculatesTheTypedValue()
{
    open(1);
    FocusOn(m_principal);
    QTest::keyClicks(m_principal, "500");
    QTest::keyClick(m_principal, Qt::Key_C, Qt::AltModifier); // "&Calculate" without leaving the box
    // Polls because Qt answers a button's access key with an animated click, whose release comes a
    // little later.
    QTRY_COMPARE(State().RowCount, int16_t(25));
    QCOMPARE(State().InVals(1), Currency::fromInt(500));
    QCOMPARE(ShownText(m_principal), QString("      $500.00"));
    // 500 is a 200th of the default 100,000, and so is the payment: 908.70 / 200 is 4.54.
    QCOMPARE(boxes().value(0), QString("       $4.54"));
}

void TestCdnMort::exitReturnsToTheMenu_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("mortgages") << "Canadian";
    QTest::newRow("loan") << "LoanPmt";
}

void TestCdnMort::exitReturnsToTheMenu()
{
    QFETCH(QString, button);
    // These tests own the menu as a local variable, while the screen it opens is left to delete
    // itself on exit.
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, button), Qt::LeftButton);
    QVERIFY(!menu.isVisible());
    auto* screen = qobject_cast<CdnMort*>(TopLevel("CdnMort"));
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), button == "Canadian" ? QString("Mortgage Tables") : QString("Monthly Payments on a Loan"));
    QCOMPARE(State().ScreenMode, button == "Canadian" ? ScreenVariant::Mortgage : ScreenVariant::Loan);
    // QPointer turns null when its object is destroyed, which lets the test wait for the deletion
    // without touching a dangling pointer.
    QPointer<CdnMort> guard(screen);
    QTest::mouseClick(Find<QPushButton>(screen, "Calc4"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(screen, "Graphs"), Qt::LeftButton);
    QCOMPARE(State().ChartSource, ChartOrigin::MortgageLoan);
    // Rows and a chart source have to be set here, or the resets checked after the exit would
    // prove nothing.
    QVERIFY(State().RowCount > 0);
    LeaveChart(screen);

    QTest::mouseClick(Find<QPushButton>(screen, "ExitButt"), Qt::LeftButton);
    // The deletion may need the event loop, so this waits instead of checking once.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(menu.isVisible());
    QCOMPARE(State().ScreenMode, ScreenVariant::None);
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(State().ChartSource, ChartOrigin::FundBook);
    // Leaving the screen releases the shared tables, so nothing may read them until a screen has
    // allocated them again.
    QVERIFY(!State().ValTable.allocated());
    QVERIFY(!State().InVals.allocated());

    // Opened again, it starts from its defaults.
    QTest::mouseClick(Find<QPushButton>(&menu, button), Qt::LeftButton);
    // The old pointer is dangling by now, so the new screen is looked up afresh.
    screen = qobject_cast<CdnMort*>(TopLevel("CdnMort"));
    QVERIFY(screen);
    QCOMPARE(Find<QLabel>(screen, "InMonthPI")->text(), QString());
    QCOMPARE(State().RowCount, int16_t(0));
    guard = screen;
    QTest::mouseClick(Find<QPushButton>(screen, "ExitButt"), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

void TestCdnMort::closeWhileTypingLeavesCleanly()
{
    // A close from the window manager in the middle of an entry: the exit
    // runs, the typed text is read before the tables are released.
    MenuMain menu;
    menu.show();
    QTest::mouseClick(Find<QPushButton>(&menu, "Canadian"), Qt::LeftButton);
    auto* screen = qobject_cast<CdnMort*>(TopLevel("CdnMort"));
    QVERIFY(screen);
    QPointer<CdnMort> guard(screen);
    auto* principal = Find<QLineEdit>(screen, "InPrincipal");
    FocusOn(principal);
    QTest::keyClicks(principal, "123");
    // Confirms that the close below really interrupts an unfinished entry.
    QCOMPARE(State().EditPending, true);
    // Goes through the window's close and not through ExitButt, and must end in the same state.
    screen->close();
    QTRY_VERIFY(guard.isNull());
    QVERIFY(menu.isVisible());
    QCOMPARE(State().ScreenMode, ScreenVariant::None);
    QVERIFY(!State().InVals.allocated());
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in this .cpp and not in a header.
QTEST_MAIN(TestCdnMort)
#include "tst_cdnmort.moc"
