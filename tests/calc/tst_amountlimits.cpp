// Amounts typed beyond what an amount holds (about 922 trillion), on every
// calculator: the calculation is refused with its wrong-entry message and
// nothing is computed, instead of going on with the largest amount.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "calc/growth/CalCaptl.h"
#include "calc/growth/CalcInpt.h"
#include "calc/growth/FindComp.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "calc/retire/PlanK.h"
#include "common/Grid.h"
#include "common/SharedState.h"
#include "TestSupport.h"

namespace {

// 2 followed by 34 zeros, 10^15 (just beyond the largest amount), and the
// largest amount a typed number reaches (922337203685477.5807 itself reads
// as a double just above it).
const QString E34 = "2" + QString(34, QLatin1Char('0'));
// Fifteen zeros after the 1 put this only a little past the limit of about 9.22 * 10^14, so it
// tests the boundary closely, while E34 is far past it.
const QString E15 = "1" + QString(15, QLatin1Char('0'));
// At this size neighbouring doubles are 0.125 apart, so .5 is held exactly, while .5807 would
// round up to .625 and pass the limit. In units of 1/10000 it is 9223372036854775000, which is 807
// below the 64-bit maximum.
const QString Largest = QStringLiteral("922337203685477.5");

// The shown texts of those numbers in an amount field ("$" and two
// decimals, grouped) and in a percent field (two decimals, "%").
const QString E34Amount = "$20" + QStringLiteral(",000").repeated(11) + ".00";
// Five groups of zeros after the 1 make the fifteen zeros of E15. In E34Amount the first of the 34
// zeros stays beside the 2, and eleven groups supply the other 33.
const QString E15Amount = "$1" + QStringLiteral(",000").repeated(5) + ".00";
// Percent texts have no grouping commas, so the typed digits appear unbroken. These constants must
// stay below E34, because constants of one file are initialised in the order they are defined.
const QString E34Percent = E34 + ".00%";
const QString MinusE34Percent = "-" + E34 + ".00%";

// Maps the screen key of a test row to a new widget without a parent, which the caller must
// delete. CalcInpt and CdnMort each serve two keys and differ only in the mode passed. An unknown
// key gives nullptr, which open() reports as a failure.
QWidget* OpenScreen(const QString& name)
{
    if (name == QLatin1String("CalCaptl"))
        return new CalCaptl;
    if (name == QLatin1String("CalcInpt"))
        return new CalcInpt(Savings::Planning);
    if (name == QLatin1String("CalcInpt comparisons"))
        return new CalcInpt(Savings::Comparison);
    if (name == QLatin1String("FindComp"))
        return new FindComp;
    if (name == QLatin1String("Income"))
        return new Income;
    if (name == QLatin1String("PlanK"))
        return new PlanK;
    if (name == QLatin1String("CdnMort loan"))
        return new CdnMort(Mortgage::Loan);
    if (name == QLatin1String("CdnMort"))
        return new CdnMort(Mortgage::Mortgages);
    return nullptr;
}

// The screen's grid, its Calculate button and, where it has them, its
// result boxes.
struct ScreenParts {
    // These are object names, which the helpers convert to QString and look up in the open screen.
    const char* grid;
    const char* calc;
    // Labels that must be blank after a refusal. An empty list simply skips that check.
    QStringList boxes;
};

// Unlike OpenScreen, this has no failing case: a key without a branch gets Grid1 and Calc, which
// is what CalCaptl and both CalcInpt modes rely on. A new screen with other widget names needs its
// own branch.
ScreenParts PartsOf(const QString& name)
{
    // The prefix test catches both "CdnMort" and "CdnMort loan", which share one set of widgets.
    if (name.startsWith(QLatin1String("CdnMort")))
        return {"Grid4", "Calc4", {"InMonthPI", "TotYear", "AllPayments"}};
    if (name == QLatin1String("FindComp"))
        return {"Grid3", "Calc1", {}};
    if (name == QLatin1String("Income"))
        return {"Grid2", "Calc", {}};
    if (name == QLatin1String("PlanK"))
        return {"Grid7", "Calc", {}};
    return {"Grid1", "Calc", {}};
}

} // namespace

class TestAmountLimits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tooLargeIsRefused_data();
    void tooLargeIsRefused();
    void retypedItCalculatesAgain();
    void amountInsertedByTheAnnualiserReplacesIt();
    void largestAmountStillWorks();
    void annualiserRefusesTooLarge_data();
    void annualiserRefusesTooLarge();

private:
    // Looks the box up as a plain QWidget, so callers need not know which kind of input widget it
    // is.
    QWidget* field(const char* name) { return Find<QWidget>(m_screen, QString::fromLatin1(name)); }
    void open(const QString& name)
    {
        m_screen = OpenScreen(name);
        QVERIFY(m_screen);
        m_screen->show();
        // Qt gives keyboard focus only inside the active window, and the typing helpers move focus
        // from box to box.
        QApplication::setActiveWindow(m_screen);
    }
    // The button takes the focus before the click, so the box typed in last is left before the
    // calculation starts.
    void calculate(const ScreenParts& parts)
    {
        auto* calc = Find<QPushButton>(m_screen, QString::fromLatin1(parts.calc));
        FocusOn(calc);
        QTest::mouseClick(calc, Qt::LeftButton);
    }
    // Every cell below the heading row, joined; empty when nothing is shown.
    QString gridTexts(const ScreenParts& parts)
    {
        // The cells are joined without separators, so the result is only good for testing whether
        // anything at all is shown.
        Grid* g = Find<Grid>(m_screen, QString::fromLatin1(parts.grid));
        QString all;
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                all += g->text(r, c);
        return all;
    }

    // A QPointer turns null if the screen is destroyed elsewhere, so the delete in cleanup()
    // cannot hit a dead object.
    QPointer<QWidget> m_screen;
    // Lives for one test run: init() creates it and cleanup() deletes it.
    MessageRecorder* m_msgs = nullptr;
};

// Qt Test calls this before each test function and before each data row, so message counts and the
// shared row count start afresh for every row.
void TestAmountLimits::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
}

// Also runs after a failed check, so it must cope with whatever a test left open, including the
// annualiser dialog.
void TestAmountLimits::cleanup()
{
    // topLevelWidgets() returns its list by value, so deleting a dialog inside the loop does not
    // disturb the iteration.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Calcyear"))
            delete w;
    delete m_screen;
    DeleteOpenCharts();
    delete m_msgs;
    m_msgs = nullptr;
}

// Each row names a screen, the one box that gets the oversized entry, the text typed and the text
// the box must then show. The values must follow the column order and types declared here.
void TestAmountLimits::tooLargeIsRefused_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Other boxes typed first ("box=text"), where the screen starts with them empty.
    QTest::addColumn<QStringList>("others");

    QTest::newRow("capital required, capital 2e34") << "CalCaptl" << "InLumpInv" << E34 << E34Amount << QStringList();
    QTest::newRow("capital required, capital 1e15") << "CalCaptl" << "InLumpInv" << E15 << E15Amount << QStringList();
    QTest::newRow("capital required, rate 2e34") << "CalCaptl" << "InRate" << E34 << E34Percent << QStringList();
    QTest::newRow("loan, amount 2e34") << "CdnMort loan" << "InPrincipal" << E34 << E34Amount << QStringList();
    QTest::newRow("loan, amount 1e15") << "CdnMort loan" << "InPrincipal" << E15 << E15Amount << QStringList();
    QTest::newRow("mortgage, amount 2e34") << "CdnMort" << "InPrincipal" << E34 << E34Amount << QStringList();
    QTest::newRow("savings, lump sum 2e34") << "CalcInpt" << "InLumpInv" << E34 << E34Amount << QStringList();
    QTest::newRow("savings, yearly amount 1e15") << "CalcInpt" << "InInvest" << E15 << E15Amount << QStringList();
    // The + binds tighter than <<, so the minus sign and the digits arrive as one column value.
    QTest::newRow("savings, increase -2e34") << "CalcInpt" << "InIncrRate" << "-" + E34 << MinusE34Percent << QStringList();
    QTest::newRow("savings, inflation -2e34") << "CalcInpt" << "inInflatRate" << "-" + E34 << MinusE34Percent << QStringList();
    QTest::newRow("savings, inflation 2e34") << "CalcInpt" << "inInflatRate" << E34 << E34Percent << QStringList();
    QTest::newRow("comparisons, lump sum 2e34") << "CalcInpt comparisons" << "InLumpInv" << E34 << E34Amount << QStringList();
    QTest::newRow("comparisons, lump sum 1e15") << "CalcInpt comparisons" << "InLumpInv" << E15 << E15Amount << QStringList();
    QTest::newRow("retirement, capital 2e34") << "Income" << "InInvest" << E34 << E34Amount << QStringList();
    QTest::newRow("retirement, capital 1e15") << "Income" << "InInvest" << E15 << E15Amount << QStringList();
    QTest::newRow("retirement, withdrawal 2e34") << "Income" << "InRateDrawn" << E34 << E34Percent << QStringList();
    QTest::newRow("401(k), balance 2e34") << "PlanK" << "InCurrBal" << E34 << E34Amount << QStringList();
    QTest::newRow("401(k), salary 1e15") << "PlanK" << "InCurrSal" << E15 << E15Amount << QStringList();
    // FindComp starts with its boxes empty and has a different message for missing numbers, so the
    // other two are filled to make the oversized entry the only thing wrong.
    QTest::newRow("compound rate, cost 2e34") << "FindComp" << "InCost" << E34 << E34Amount << QStringList{"InValNow=200", "InTerm=5"};
    QTest::newRow("compound rate, value 1e15") << "FindComp" << "InValNow" << E15 << E15Amount << QStringList{"InCost=100", "InTerm=5"};
}

// Runs one data row: fill the boxes, confirm the entry is shown in full, calculate, then check the
// message and that no result appeared. The second calculation shows that a refusal changes neither
// the entry nor the outcome.
void TestAmountLimits::tooLargeIsRefused()
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, others);
    open(screen);
    const ScreenParts parts = PartsOf(screen);
    auto* calc = Find<QPushButton>(m_screen, QString::fromLatin1(parts.calc));
    // Each item splits at the equals sign: "InValNow=200" types 200 into InValNow. The temporary
    // byte array behind constData() lives until the whole call has finished.
    for (const QString& o : others)
        TypeInto(field(o.section(QLatin1Char('='), 0, 0).toLatin1().constData()), o.section(QLatin1Char('='), 1), calc);
    TypeInto(field(box.toLatin1().constData()), typed, calc);
    // Checked before calculating, so that the refusal is known to concern the full number and not
    // a shortened one.
    QCOMPARE(ShownText(field(box.toLatin1().constData())), shown);
    calculate(parts);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    QCOMPARE(gridTexts(parts), QString());
    for (const QString& b : parts.boxes)
        QCOMPARE(Find<QLabel>(m_screen, b)->text(), QString());
    // QCOMPARE needs both sides to have the same type, hence the int16_t.
    QCOMPARE(State().RowCount, int16_t(0));
    // The entry stays as typed, and so does the refusal.
    QCOMPARE(ShownText(field(box.toLatin1().constData())), shown);
    calculate(parts);
    QCOMPARE(m_msgs->count(), 2);
    QCOMPARE(gridTexts(parts), QString());
    QCOMPARE(State().RowCount, int16_t(0));
}

// Shows that a refusal leaves nothing behind that blocks the next calculation once a valid amount
// is typed.
void TestAmountLimits::retypedItCalculatesAgain()
{
    open(QStringLiteral("CalCaptl"));
    const ScreenParts parts = PartsOf(QStringLiteral("CalCaptl"));
    auto* calc = Find<QPushButton>(m_screen, QString::fromLatin1(parts.calc));
    TypeInto(field("InLumpInv"), E34, calc);
    calculate(parts);
    QCOMPARE(m_msgs->count(), 1);
    TypeInto(field("InLumpInv"), QStringLiteral("100000"), calc);
    calculate(parts);
    // Still 1: the only message is the earlier refusal, and the second calculation added none.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(State().RowCount, int16_t(25));
    Grid* g = Find<Grid>(m_screen, QStringLiteral("Grid1"));
    QCOMPARE(g->text(25, 3), QStringLiteral("100,000.00"));
    QCOMPARE(g->text(27, 3), QStringLiteral("$100,000.00"));
}

// The annualiser puts its yearly amount into the savings screen's field:
// that amount, not the too-large entry it replaced, is calculated with.
void TestAmountLimits::amountInsertedByTheAnnualiserReplacesIt()
{
    open(QStringLiteral("CalcInpt"));
    auto* calc = Find<QPushButton>(m_screen, QStringLiteral("Calc"));
    TypeInto(field("InInvest"), E15, calc);
    QCOMPARE(ShownText(field("InInvest")), E15Amount);
    QTest::mouseClick(Find<QPushButton>(m_screen, "SmalSav"), Qt::LeftButton);
    QWidget* d = TopLevel(QStringLiteral("Calcyear"));
    QVERIFY(d);
    // The dialog becomes the active window so that typing and focus changes take effect in it.
    QApplication::setActiveWindow(d);
    TypeInto(Find<QLineEdit>(d, "inDeposit"), QStringLiteral("100"), Find<QLineEdit>(d, "inRate"));
    TypeInto(Find<QLineEdit>(d, "inRate"), QStringLiteral("12"), Find<QPushButton>(d, "Calc"));
    QTest::mouseClick(Find<QPushButton>(d, "Calc"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(d, "Insert"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(d, "ExitBut"), Qt::LeftButton);
    // Retries while events are processed, since the dialog need not be gone the moment the click
    // returns.
    QTRY_VERIFY(!TopLevel(QStringLiteral("Calcyear")));
    QApplication::setActiveWindow(m_screen);
    // The figure matches twelve deposits of 100 with simple interest of 1% a month for 12 down to
    // 1 months: 1,200 + 78 = 1,278.
    QCOMPARE(ShownText(field("InInvest")), QStringLiteral("    $1,278.00"));
    FocusOn(calc);
    QTest::mouseClick(calc, Qt::LeftButton);
    // No calculation was asked for while the oversized entry stood in the box, so any message here
    // would mean it is still remembered.
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().RowCount, int16_t(25));
}

// The largest amount a field takes is an amount like any other: the screen
// calculates with it where its arithmetic stays within the range.
void TestAmountLimits::largestAmountStillWorks()
{
    open(QStringLiteral("FindComp"));
    auto* calc = Find<QPushButton>(m_screen, QStringLiteral("Calc1"));
    TypeInto(field("InCost"), QStringLiteral("100"), calc);
    TypeInto(field("InValNow"), Largest, calc);
    TypeInto(field("InTerm"), QStringLiteral("5"), calc);
    QCOMPARE(ShownText(field("InValNow")), QStringLiteral("$922,337,203,685,477.50"));
    // Compares the stored value itself, so a clamp to the 64-bit maximum would be noticed even if
    // the shown text looked right.
    QCOMPARE(State().InVals(2), Currency::fromRaw(9223372036854775000));
    QTest::mouseClick(calc, Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(State().RowCount, int16_t(1));
    Grid* g = Find<Grid>(m_screen, QStringLiteral("Grid3"));
    // The rate is the fifth root of 922337203685477.5 / 100, about 391.72, less 1, which is
    // 39,072.198%. The gain is 922337203685377.5%, which 15 digits round to ...378. The first cell
    // is empty because no name was typed.
    QStringList row;
    for (int c = 0; c < 6; ++c)
        row << g->text(1, c);
    // The gain, a double, is shown to 15 significant digits.
    QCOMPARE(row, (QStringList{"", "5", "$100.00", "$922,337,203,685,477.50", "39,072.198%", "922,337,203,685,378.00%"}));
}

void TestAmountLimits::annualiserRefusesTooLarge_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("deposit 2e34") << "inDeposit" << E34 << E34Amount;
    QTest::newRow("deposit 1e15") << "inDeposit" << E15 << E15Amount;
    QTest::newRow("rate 2e34") << "inRate" << E34 << E34Percent;
}

// The annualiser of the savings screen, a dialog with its own Calculate.
void TestAmountLimits::annualiserRefusesTooLarge()
{
    // Only the box named by the row gets the oversized entry; the other gets a valid 100 or 12, so
    // the refusal can have just one cause. The dialog is left open for cleanup() to delete.
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    open(QStringLiteral("CalcInpt"));
    QTest::mouseClick(Find<QPushButton>(m_screen, "SmalSav"), Qt::LeftButton);
    QWidget* d = TopLevel(QStringLiteral("Calcyear"));
    QVERIFY(d);
    QApplication::setActiveWindow(d);
    auto* calc = Find<QPushButton>(d, "Calc");
    auto* deposit = Find<QLineEdit>(d, "inDeposit");
    auto* rate = Find<QLineEdit>(d, "inRate");
    TypeInto(deposit, box == QLatin1String("inDeposit") ? typed : QStringLiteral("100"), rate);
    TypeInto(rate, box == QLatin1String("inRate") ? typed : QStringLiteral("12"), calc);
    QCOMPARE(Find<QLineEdit>(d, box)->text(), shown);
    QTest::mouseClick(calc, Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Wrong entry, try again"));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Help"));
    // The result label must stay blank, while the check after it confirms the typed entry is still
    // there to correct.
    QCOMPARE(Find<QLabel>(d, "ResultAnt")->text(), QString());
    QCOMPARE(Find<QLineEdit>(d, box)->text(), shown);
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestAmountLimits)
#include "tst_amountlimits.moc"
