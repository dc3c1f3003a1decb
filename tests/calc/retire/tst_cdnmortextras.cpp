#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "TestSupport.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/CdnMortExtras.h"
#include "charts/ChartControl.h"
#include "charts/ChartScreen.h"
#include "common/Grid.h"
#include "common/GridExport.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

// The mortgage and loan screen's extra payments and solving, driven as a
// user drives them: "&Extras..." and its dialog by keys and clicks, then
// Calculate, reading the boxes, the grid, the chart, the printout and the
// CSV export.
class TestCdnMortExtras : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogFromTheKeyboard();
    void loanWithExtrasAsAUserDoes();
    void mortgageSolvedForTheRate();
    void solvedValueShownInItsBox_data();
    void solvedValueShownInItsBox();
    void noAnswerSaidInWords_data();
    void noAnswerSaidInWords();
    void dialogRefusesWhatDoesNotRead_data();
    void dialogRefusesWhatDoesNotRead();
    void clearExtrasGivesThePlainScreenBack();
    void newChoicesDiscardTheResults();
    void chartReadableInColourAndBlackAndWhite();

private:
    CdnMort* open(Mortgage::Mode mode);
    void calculate();
    // Opens the dialog with "&Extras..." and runs `act` in it; false when it never opened.
    bool inDialog(const std::function<void(CdnMortExtras*)>& act, bool byKey = false);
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

namespace {

// The key a caption's "&" marks, in upper case; empty when none.
QString AccessKeyOf(const QString& caption)
{
    const int at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toUpper() : QString();
}

// Types into a box of the dialog as a user does: a click into it, the keys.
void TypeIn(QWidget* dlg, const char* box, const QString& text)
{
    auto* e = Find<QLineEdit>(dlg, box);
    QVERIFY2(e, box);
    FocusOn(e);
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Press(QWidget* dlg, const char* button)
{
    auto* b = Find<QPushButton>(dlg, button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks an option on its caption, as a user does.
void Choose(QWidget* dlg, const char* option)
{
    auto* o = Find<QRadioButton>(dlg, option);
    QVERIFY2(o, option);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->height(), o->height() / 2));
    QVERIFY2(o->isChecked(), option);
}

bool AllGrey(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return false;
        }
    return true;
}

int Count(const QImage& img, const std::function<bool(QColor)>& is)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += is(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}

} // namespace

void TestCdnMortExtras::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
}

void TestCdnMortExtras::cleanup()
{
    StopWaiting();
    SetTestPrinter(nullptr);
    delete m_screen;
    m_screen = nullptr;
    DeleteOpenCharts();
    delete m_msgs;
    m_msgs = nullptr;
}

CdnMort* TestCdnMortExtras::open(Mortgage::Mode mode)
{
    m_screen = new CdnMort(mode);
    m_screen->show();
    QApplication::setActiveWindow(m_screen);
    m_grid = Find<Grid>(m_screen, "Grid4");
    m_principal = Find<QLineEdit>(m_screen, "InPrincipal");
    m_rate = Find<QComboBox>(m_screen, "InRate");
    m_term = Find<QComboBox>(m_screen, "InTerm");
    m_comp = Find<QComboBox>(m_screen, "Comperiod");
    return m_screen;
}

void TestCdnMortExtras::calculate()
{
    QPushButton* calc = Find<QPushButton>(m_screen, "Calc4");
    FocusOn(calc);
    QTest::mouseClick(calc, Qt::LeftButton);
}

bool TestCdnMortExtras::inDialog(const std::function<void(CdnMortExtras*)>& act, bool byKey)
{
    bool reached = false;
    WhenShown(QStringLiteral("CdnMortExtras"), [&](QWidget* w) {
        reached = true;
        // Keys go to the dialog once it is the active window, as for a user
        // who sees it come up.
        // (An activation of the screen the platform still had queued may
        // come after the dialog's: the dialog is made active until it stays.)
        (void)QTest::qWaitForWindowActive(w);
        for (int k = 0; k < 100 && !w->isActiveWindow(); ++k) {
            QApplication::setActiveWindow(w);
            QTest::qWait(10);
        }
        act(qobject_cast<CdnMortExtras*>(w));
    });
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    else
        QTest::mouseClick(Find<QPushButton>(m_screen, "Extras"), Qt::LeftButton);
    QElapsedTimer t;
    t.start();
    while ((!reached || TopLevel(QStringLiteral("CdnMortExtras"))) && t.elapsed() < 3000)
        QTest::qWait(5);
    return reached && !TopLevel(QStringLiteral("CdnMortExtras"));
}

QStringList TestCdnMortExtras::gridRow(int r) const
{
    QStringList l;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        l << m_grid->model()->index(r, c).data(Qt::DisplayRole).toString();
    return l;
}

QStringList TestCdnMortExtras::boxes() const
{
    return {Find<QLabel>(m_screen, "InMonthPI")->text(), Find<QLabel>(m_screen, "TotYear")->text(),
            Find<QLabel>(m_screen, "AllPayments")->text()};
}

// The new controls by keyboard: Tab reaches "&Extras..." after the
// compounding choice, Alt+E opens the dialog from a box being typed in,
// every control of the dialog has its own access key, every box a name and
// a tip, the help text stands beside them, and Escape changes nothing.
void TestCdnMortExtras::dialogFromTheKeyboard()
{
    open(Mortgage::Loan);
    FocusOn(m_comp);
    QTest::keyClick(m_comp, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(m_screen, "Extras"));
    QCOMPARE(Find<QPushButton>(m_screen, "Extras")->text(), QString("&Extras..."));
    calculate();
    QCOMPARE(State().RowCount, int16_t(12));

    // Typing the amount, then Alt+E: the typed amount is read first.
    FocusOn(m_principal);
    QTest::keyClicks(m_principal, "5000");
    QVERIFY(inDialog(
        [&](CdnMortExtras* d) {
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QString("Extras and Solving"));
            QStringList captions;
            for (const char* n : {"SolvePayment", "SolveAmount", "SolveTerm", "SolveRate"})
                captions << Find<QRadioButton>(d, n)->text();
            QCOMPARE(captions, (QStringList{"Monthly &Payment", "&Amount of Loan", "&Term in Months",
                                            "Annual Interest &Rate"}));
            QVERIFY(Find<QRadioButton>(d, "SolvePayment")->isChecked());
            QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(d, "SolvePayment"));
            QVERIFY(!Find<QLineEdit>(d, "InPayment")->isEnabled());
            QMap<QString, QStringList> keys;
            for (auto* b : d->findChildren<QAbstractButton*>())
                keys[AccessKeyOf(b->text())] << b->objectName();
            for (auto* l : d->findChildren<QLabel*>())
                if (l->buddy())
                    keys[AccessKeyOf(l->text())] << l->objectName();
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                QVERIFY2(!it.key().isEmpty() && it.value().size() == 1, qPrintable(it.key() + ": " + it.value().join(",")));
            QCOMPARE(keys.size(), 11);
            const auto edits = d->findChildren<QLineEdit*>();
            QCOMPARE(edits.size(), 27);
            for (QLineEdit* e : edits) {
                QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
                QVERIFY2(!e->toolTip().isEmpty(), qPrintable(e->objectName()));
            }
            const QString help = Find<QPlainTextEdit>(d, "ExtrasHelp")->toPlainText();
            QVERIFY(help.startsWith("Solve for: what Calculate works out."));
            QVERIFY(help.contains("1 to 480"));
            // Alt+H goes to the extra each month, Alt+R chooses the rate,
            // which lets the payment be typed.
            QTest::keyClick(d, Qt::Key_H, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Find<QWidget>(d, "InExtra"));
            QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
            QTRY_VERIFY(Find<QRadioButton>(d, "SolveRate")->isChecked());
            QVERIFY(Find<QLineEdit>(d, "InPayment")->isEnabled());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
        true));
    QCOMPARE(ShownText(m_principal), QString("    $5,000.00"));
    QCOMPARE(State().InVals(1), Currency::fromInt(5000));
    QCOMPARE(m_screen->options(), LoanOptions());
    QVERIFY(m_msgs->seen().isEmpty());
    QVERIFY(m_rate->isEnabled());
    QCOMPARE(m_grid->columnCount(), 4);
}

// The main case: 200,000 at 6 % over 360 months with 200 a month extra
// from month 1 and 10,000 in month 12, typed and clicked; the figures are
// the independent loop's (tst_loansolve, loan_known_answers.py).
void TestCdnMortExtras::loanWithExtrasAsAUserDoes()
{
    open(Mortgage::Loan);
    TypeInto(m_principal, "200000", m_rate);
    TypeInto(m_rate, "6", m_term);
    TypeInto(m_term, "360", m_comp);
    QVERIFY(inDialog([](CdnMortExtras* d) {
        TypeIn(d, "InExtra", "200");
        TypeIn(d, "InExtraFrom", "1");
        TypeIn(d, "InOnceMonth_1", "12");
        TypeIn(d, "InOnceAmount_1", "10,000");
        Press(d, "Accept");
    }));
    QVERIFY(m_msgs->seen().isEmpty());
    QCOMPARE(m_grid->columnCount(), 5);
    QCOMPARE(gridRow(0), (QStringList{"Month Number", "    Interest     Payment", "    Principal     Payment",
                                      "      Extra     Payment", "  Remaining     Balance"}));
    calculate();
    QVERIFY(m_msgs->seen().isEmpty());
    QCOMPARE(boxes(), (QStringList{"   $1,199.10", "  $14,389.20", " $330,584.99"}));
    QCOMPARE(State().RowCount, int16_t(230));
    QCOMPARE(gridRow(1), (QStringList{"1", "1,000.00", "199.10", "200.00", "199,600.90"}));
    QCOMPARE(gridRow(12).value(3), QString("10,200.00"));
    QCOMPARE(gridRow(230).value(4), QString(".00"));
    QCOMPARE(gridRow(231), QStringList(5));
    QCOMPARE(gridRow(232), (QStringList{"Total:", "$130,584.99", gridRow(232).value(2), gridRow(232).value(3), "$.00"}));
    // Principal and extras together repay the 200,000.
    QCOMPARE(ReadFieldNumber(gridRow(232).value(2), "$") + ReadFieldNumber(gridRow(232).value(3), "$"), 200000.0);
    QCOMPARE(gridRow(234), (QStringList{"", "With Extras", "Without", "Saved", ""}));
    QCOMPARE(gridRow(235), (QStringList{"Months", "230", "360", "130", ""}));
    QCOMPARE(gridRow(236), (QStringList{"Interest", "$130,584.99", "$231,676.12", "$101,091.13", ""}));
    QCOMPARE(gridRow(237), (QStringList{"Total Paid", "$330,584.99", "$431,676.12", "$101,091.13", ""}));
    QCOMPARE(m_grid->rowCount(), 239);

    // The grid's CSV export carries the extra column and the savings lines.
    const QStringList csv = QString::fromUtf8(GridCsv(*m_grid, "$")).split("\r\n");
    QCOMPARE(csv.value(0), QString("\"Month Number\",\"Interest Payment\",\"Principal Payment\",\"Extra Payment\","
                                   "\"Remaining Balance\""));
    QCOMPARE(csv.value(1), QString("1,1000.00,199.10,200.00,199600.90"));
    QVERIFY(csv.contains("\"Months\",230,360,130,"));
    QVERIFY(csv.contains("\"Interest\",130584.99,231676.12,101091.13,"));
    QVERIFY(csv.contains("\"Total Paid\",330584.99,431676.12,101091.13,"));

    // The printout: the extras among the entries, the extra column, the savings.
    RecordingPrinter printer;
    SetTestPrinter(&printer);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);
    QCOMPARE(printer.docsEnded(), 1);
    const QStringList lines = printer.allLines();
    // Each amount fourteen wide, ending in columns 22, 38, 54 and 71.
    auto row = [](const QString& first, const QStringList& amounts) {
        QList<std::pair<int, QString>> at{{2, first}};
        const int ends[] = {22, 38, 54, 71};
        for (int k = 0; k < amounts.size(); ++k)
            at.append({ends[k + (4 - int(amounts.size()))] - 13, amounts[k].rightJustified(14)});
        QString line;
        for (const auto& [col, text] : at)
            line = line.leftJustified(col - 1) + text;
        return line;
    };
    QVERIFY(lines.contains(Cols({{2, "Extra Payment each Month from Month 1"}, {47, "       $200.00"}})));
    QVERIFY(lines.contains(Cols({{2, "Extra Payment in Month 12"}, {47, "    $10,000.00"}})));
    QVERIFY(lines.contains(" Month   Interest Paid  Principal Paid      Extra Paid          Balance"));
    QVERIFY(lines.contains(row(" 12", {"977.49", "221.61", "10,200.00", "185,076.86"})));
    QVERIFY(lines.contains(row("Months", {"230", "360", "130"})));
    QVERIFY(lines.contains(row("Interest Paid", {"$130,584.99", "$231,676.12", "$101,091.13"})));
    QVERIFY(lines.contains(row("Total Paid", {"$330,584.99", "$431,676.12", "$101,091.13"})));
    // Month 12 of the loop: 977.49 interest, 221.61 principal, 10,200.00 extra.
    QCOMPARE(gridRow(12), (QStringList{"12", "977.49", "221.61", "10,200.00", "185,076.86"}));

    // The chart: the balance with the extras and without them, month by month.
    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    auto* chart = qobject_cast<ChartScreen*>(TopLevel("Form1"));
    QVERIFY(chart);
    const ChartPoints& pts = chart->graph()->points();
    QCOMPARE(pts.title, QString("Loan balance at start of each Month"));
    QCOMPARE(pts.values.size(), 360);
    QCOMPARE(pts.secondValues.size(), 360);
    QCOMPARE(pts.values.value(0), Currency::fromInt(200000));
    QCOMPARE(Format(pts.values.value(1), "####,,###.00"), gridRow(1).value(4));
    QCOMPARE(pts.values.value(230), Currency());
    QVERIFY(pts.secondValues.value(230) > Currency::fromInt(100000));
    LeaveChart(m_screen);
}

// Solving a mortgage for its rate: the rate box is worked out (green, no
// typing), shows the rate in its pattern, and the next Calculate, the
// printout and the table take it; back to solving for the payment, the
// rate box takes typing again and the payment comes from the rate shown.
void TestCdnMortExtras::mortgageSolvedForTheRate()
{
    open(Mortgage::Mortgages);
    const QPalette plainRate = m_rate->palette();
    const QPalette plainRateText = m_rate->lineEdit()->palette();
    TypeInto(m_principal, "200000", m_rate);
    TypeInto(m_term, "30", m_comp);
    QVERIFY(inDialog([](CdnMortExtras* d) {
        QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(Find<QRadioButton>(d, "SolveRate")->isChecked());
        QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(d, "InPayment"));
        QTest::keyClicks(QApplication::focusWidget(), "1199.10");
        Press(d, "Accept");
    }));
    QVERIFY(!m_rate->isEnabled());
    QCOMPARE(m_rate->palette().color(QPalette::Disabled, QPalette::Base), Ui::Green());
    QVERIFY(m_principal->isEnabled() && m_term->isEnabled());
    calculate();
    QVERIFY(m_msgs->seen().isEmpty());
    QCOMPARE(ShownText(m_rate), QString(10, ' ') + "6.00%");
    QCOMPARE(State().InVals(2), Currency::fromInt(6)); // 5.99999183... to 1/10000
    QCOMPARE(boxes().value(0), QString("   $1,199.10"));
    QCOMPARE(State().RowCount, int16_t(30));
    QCOMPARE(gridRow(30).value(3), QString(".00"));
    QCOMPARE(gridRow(32).value(2), QString("$200,000.00"));

    RecordingPrinter printer;
    SetTestPrinter(&printer);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);
    const QStringList lines = printer.allLines();
    QCOMPARE(lines.value(6), Cols({{2, "Annual Interest Rate (%)"}, {47, "          6.00%"}}));
    QCOMPARE(lines.value(18), Cols({{2, "Worked out from the Monthly Payment"}, {47, " Interest Rate"}}));
    QCOMPARE(lines.value(21), QString(" Year          Interest Paid           Principal Paid                Balance"));

    // The same Calculate again: the same rate.
    calculate();
    QCOMPARE(ShownText(m_rate), QString(10, ' ') + "6.00%");
    QCOMPARE(gridRow(30).value(3), QString(".00"));

    // Solving for the payment again, from the 6.00 % shown.
    QVERIFY(inDialog([](CdnMortExtras* d) {
        QCOMPARE(Find<QLineEdit>(d, "InPayment")->text(), QString("1,199.10"));
        Choose(d, "SolvePayment");
        QVERIFY(!Find<QLineEdit>(d, "InPayment")->isEnabled());
        Press(d, "Accept");
    }));
    QVERIFY(m_rate->isEnabled());
    QCOMPARE(m_rate->palette(), plainRate); // the entry it was
    QCOMPARE(m_rate->lineEdit()->palette(), plainRateText);
    calculate();
    QCOMPARE(boxes().value(0), QString("   $1,199.10"));
    QCOMPARE(gridRow(30).value(3), QString("-.40")); // the payment box's own rule, as always
}

void TestCdnMortExtras::solvedValueShownInItsBox_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("solve"); // the option's access key
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("below"); // the grid row after the total row's empty one
    // 200,000 at 6 % over 360 months (30 years), monthly: PV(1,199.10) is
    // 199,999.8248; NPER(1,500) 220.27 months.
    QTest::newRow("loan amount") << 2 << "A" << "1199.10" << "InPrincipal" << "  $199,999.82" << 360 << QStringList(4);
    QTest::newRow("loan term") << 2 << "T" << "1500" << "InTerm" << QString(14, ' ') + "221" << 221 << QStringList(4);
    QTest::newRow("mortgage term") << 1 << "T" << "1500" << "InTerm" << QString(15, ' ') + "19" << 19
                                   << QStringList{"Months:", "221", "", ""};
}

void TestCdnMortExtras::solvedValueShownInItsBox()
{
    QFETCH(int, mode);
    QFETCH(QString, solve);
    QFETCH(QString, payment);
    QFETCH(QString, box);
    QFETCH(int, rows);
    open(Mortgage::Mode(mode));
    TypeInto(m_principal, "200000", m_rate);
    TypeInto(m_rate, "6", m_term);
    TypeInto(m_term, mode == 2 ? "360" : "30", m_comp);
    QVERIFY(inDialog([&](CdnMortExtras* d) {
        QTest::keyClick(d, Qt::Key(solve.at(0).unicode()), Qt::AltModifier);
        QTRY_VERIFY(!Find<QRadioButton>(d, "SolvePayment")->isChecked());
        TypeIn(d, "InPayment", payment);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // on to the next box
        Press(d, "Accept");
    }));
    QWidget* solved = Find<QWidget>(m_screen, box);
    QVERIFY(!solved->isEnabled());
    calculate();
    QVERIFY2(m_msgs->seen().isEmpty(), qPrintable(m_msgs->last().text));
    QTEST(ShownText(solved), "shown");
    QCOMPARE(int(State().RowCount), rows);
    QCOMPARE(gridRow(rows).value(3), QString(".00"));
    QCOMPARE(gridRow(rows + 2).value(0), QString("Total:"));
    QTEST(gridRow(rows + 4), "below");
    QCOMPARE(boxes().value(0).trimmed(), "$" + (payment == "1500" ? QString("1,500.00") : QString("1,199.10")));
}

void TestCdnMortExtras::noAnswerSaidInWords_data()
{
    QTest::addColumn<QString>("solve");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("box");
    QTest::newRow("payment below the first interest") << "T" << "999.99" << Mortgage::NeverPaysOffMessage()
                                                      << "InTerm";
    QTest::newRow("payments below the amount") << "R" << "555.55" << Mortgage::NoRateMessage() << "InRate";
    QTest::newRow("longer than 480 months") << "T" << "1000.01" << Mortgage::TooLongMessage(Mortgage::Loan)
                                            << "InTerm";
}

void TestCdnMortExtras::noAnswerSaidInWords()
{
    QFETCH(QString, solve);
    QFETCH(QString, payment);
    QFETCH(QString, box);
    open(Mortgage::Loan);
    TypeInto(m_principal, "200000", m_rate);
    TypeInto(m_rate, "6", m_term);
    TypeInto(m_term, "360", m_comp);
    calculate();
    const QString before = ShownText(Find<QWidget>(m_screen, box));
    QVERIFY(inDialog([&](CdnMortExtras* d) {
        QTest::keyClick(d, Qt::Key(solve.at(0).unicode()), Qt::AltModifier);
        QTRY_VERIFY(!Find<QRadioButton>(d, "SolvePayment")->isChecked());
        TypeIn(d, "InPayment", payment);
        Press(d, "Accept");
    }));
    calculate();
    QCOMPARE(m_msgs->count(), 1);
    QTEST(m_msgs->last().text, "message");
    QCOMPARE(m_msgs->last().title, QString("Monthly Payments on a Loan"));
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(gridRow(1), QStringList(4));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(ShownText(Find<QWidget>(m_screen, box)), before); // no figure shown for the answer that is not
    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    QCOMPARE(m_msgs->last().text, QString("No Data to work with. Calculate."));
}

void TestCdnMortExtras::dialogRefusesWhatDoesNotRead_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("month beyond the term's limit") << "InOnceMonth_3" << "481" << "Extra payments are made in months 1 to 480.";
    QTest::newRow("from month 0") << "InExtraFrom" << "0" << "Extra payments are made in months 1 to 480.";
    QTest::newRow("amount without its month") << "InOnceAmount_5" << "50" << "Give each single payment its month.";
    QTest::newRow("amount beyond any amount") << "InExtra" << "1" + QString(20, '0') << "Wrong entry, try again";
    QTest::newRow("no payment to work from") << "SolveTerm" << "" << "Give the monthly payment to work from.";
}

// A wrong entry in the dialog is said, the dialog stays with the focus on
// that entry, and once it is put right OK takes everything.
void TestCdnMortExtras::dialogRefusesWhatDoesNotRead()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    open(Mortgage::Loan);
    bool corrected = false;
    QVERIFY(inDialog([&](CdnMortExtras* d) {
        TypeIn(d, "InExtra", "25");
        if (box == "SolveTerm") {
            Choose(d, "SolveTerm");
        } else
            TypeIn(d, qPrintable(box), text);
        Press(d, "Accept");
        QCOMPARE(m_msgs->count(), 1);
        QTEST(m_msgs->last().text, "message");
        QCOMPARE(m_msgs->last().title, QString("Extras and Solving"));
        QVERIFY(d->isVisible());
        // The focus on the entry to put right: the payment, or the month of an amount without one.
        const QString focus = box == "SolveTerm" ? QString("InPayment")
                              : box == "InOnceAmount_5" ? QString("InOnceMonth_5") : box;
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // Put right: the month, the amount or the payment.
        if (box == "InOnceAmount_5")
            TypeIn(d, "InOnceMonth_5", "7");
        else if (box == "SolveTerm")
            TypeIn(d, "InPayment", "900");
        else
            TypeIn(d, qPrintable(box), box == "InExtra" ? "25" : "3");
        Press(d, "Accept");
        corrected = !d->isVisible();
    }));
    QVERIFY(corrected);
    QCOMPARE(m_msgs->count(), 1);
    const LoanOptions o = m_screen->options();
    QCOMPARE(o.extras.monthly, Currency::fromInt(25));
    if (box == "InOnceAmount_5")
        QCOMPARE(o.extras.oneOffs, (QList<Mortgage::OneOff>{{7, Currency::fromInt(50)}}));
    if (box == "InExtraFrom")
        QCOMPARE(o.extras.from, 3);
    if (box == "SolveTerm")
        QCOMPARE(o.payment, Currency::fromInt(900));
}

// Clear Extras and OK: the grid has the four columns it was built with,
// and Calculate the figures the screen has always given.
void TestCdnMortExtras::clearExtrasGivesThePlainScreenBack()
{
    open(Mortgage::Loan);
    QList<int> widths;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        widths << m_grid->columnWidth(c);
    const QStringList headings = gridRow(0);
    QVERIFY(inDialog([](CdnMortExtras* d) {
        TypeIn(d, "InExtra", "100");
        TypeIn(d, "InOnceMonth_12", "3");
        TypeIn(d, "InOnceAmount_12", "1000");
        Press(d, "Accept");
    }));
    calculate();
    QCOMPARE(gridRow(1).size(), 5);
    QVERIFY(State().RowCount < 12);
    QVERIFY(inDialog([](CdnMortExtras* d) {
        QCOMPARE(Find<QLineEdit>(d, "InOnceAmount_1")->text(), QString("1,000.00"));
        QCOMPARE(Find<QLineEdit>(d, "InOnceMonth_1")->text(), QString("3"));
        QTest::keyClick(d, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(Find<QLineEdit>(d, "InExtra")->text().isEmpty());
        QVERIFY(Find<QLineEdit>(d, "InOnceAmount_1")->text().isEmpty());
        Press(d, "Accept");
    }));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(m_grid->columnCount(), 4);
    QCOMPARE(gridRow(0), headings);
    for (int c = 0; c < m_grid->columnCount(); ++c)
        QCOMPARE(m_grid->columnWidth(c), widths[c]);
    calculate();
    QCOMPARE(boxes(), (QStringList{"     $879.16", "  $10,549.92", "  $10,549.91"}));
    QCOMPARE(gridRow(14), (QStringList{"Total:", "$549.91", "$10,000.00", "$.00"}));
}

void TestCdnMortExtras::newChoicesDiscardTheResults()
{
    open(Mortgage::Mortgages);
    calculate();
    // Cancel changes nothing.
    QVERIFY(inDialog([](CdnMortExtras* d) {
        TypeIn(d, "InExtra", "100");
        Press(d, "NoAccept");
    }));
    QCOMPARE(State().RowCount, int16_t(25));
    QCOMPARE(boxes().value(0), QString("     $908.70"));
    // OK with the same choices changes nothing either.
    QVERIFY(inDialog([](CdnMortExtras* d) { Press(d, "Accept"); }));
    QCOMPARE(State().RowCount, int16_t(25));
    // A new choice discards the results, as any entry does.
    QVERIFY(inDialog([](CdnMortExtras* d) {
        TypeIn(d, "InExtra", "100");
        Press(d, "Accept");
    }));
    QCOMPARE(State().RowCount, int16_t(0));
    QCOMPARE(boxes(), QStringList(3));
    QCOMPARE(gridRow(1), QStringList(5));
    QCOMPARE(State().EditPending, true);
    QTest::mouseClick(Find<QPushButton>(m_screen, "Ptr3"), Qt::LeftButton);
    QCOMPARE(m_msgs->last().text, QString("No data to print. Calculate."));
}

// The two balances stay apart in colour (blue bars, a red line) and in
// black and white (grey bars, a black dashed line, every pixel grey).
void TestCdnMortExtras::chartReadableInColourAndBlackAndWhite()
{
    open(Mortgage::Mortgages);
    QVERIFY(inDialog([](CdnMortExtras* d) {
        TypeIn(d, "InExtra", "300");
        Press(d, "Accept");
    }));
    calculate();
    QTest::mouseClick(Find<QPushButton>(m_screen, "Graphs"), Qt::LeftButton);
    auto* chart = qobject_cast<ChartScreen*>(TopLevel("Form1"));
    QVERIFY(chart);
    Charts::ChartControl* graph = chart->graph();
    const ChartPoints two = graph->points();
    QCOMPARE(two.values.size(), 25);
    QCOMPARE(two.secondValues.size(), 25);
    ChartPoints one = two;
    one.secondValues.clear();
    auto image = [graph](const ChartPoints& p, int style) {
        graph->setPoints(p);
        graph->setColourStyle(style);
        graph->setKind(Charts::Bars2D);
        graph->draw();
        return graph->renderImage(graph->size()).convertToFormat(QImage::Format_RGB32);
    };
    auto red = [](QColor c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; };
    const QImage colour = image(two, 1);
    QVERIFY(Count(colour, red) > 300);
    QCOMPARE(Count(image(one, 1), red), 0);
    const QImage grey = image(two, 0);
    QVERIFY(AllGrey(grey));
    const QImage greyOne = image(one, 0);
    int differ = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            differ += grey.pixel(x, y) != greyOne.pixel(x, y) && qGray(grey.pixel(x, y)) < 80 ? 1 : 0;
    QVERIFY2(differ > 300, qPrintable(QString::number(differ)));
    LeaveChart(m_screen);
}

QTEST_MAIN(TestCdnMortExtras)
#include "tst_cdnmortextras.moc"
