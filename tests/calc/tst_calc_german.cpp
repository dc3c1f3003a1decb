/*
 * Drives the calculator screens and one printed report with the German catalogue installed,
 * comparing texts and figures with literal expectations. The catalogue is loaded once before the
 * first test and English is put back after the last, while shared state, message recorder and
 * screen are renewed around each test. Tests find widgets by object name, which does not depend on
 * the language, then type, click and read back grids, labels and recorded messages. Printouts are
 * captured as lines of text, so headings can be checked by column against the figures below them.
 */
#include <QComboBox>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include "TestSupport.h"
#include "app/Translations.h"
#include "calc/growth/CalcInpt.h"
#include "calc/growth/FindComp.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "calc/retire/PlanK.h"
#include "common/Grid.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "retire/RetireReportFixtures.h"

// The calculators in German: the catalogue built beside the program puts
// the screens' captions, labels, buttons and messages into German, and the
// catalogue's source leaves no text untranslated.
class TestCalcGerman : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void loanScreenInGerman();
    void incomeOptionsInGerman();
    void mortgageReportInGerman();
    void helpOpensInGerman();
    void savingsInGerman();
    void savingsComparisonsInGerman();
    void compoundRateInGerman();
    void planKInGerman();

private:
    // Created by init() and deleted by cleanup(), so counts in a test include only its own
    // messages.
    MessageRecorder* m_msgs = nullptr;
    // Owns the screen under test. Each test that opens one stores it here at once, so that
    // cleanup() deletes it even when a check fails halfway.
    QWidget* m_screen = nullptr;
};

namespace {

// The path hangs on the current directory, so starting the test from another folder makes
// initTestCase() fail.
QStringList Folders()
{
    // The tests run in the build folder, where the program stands.
    return {QDir::current().filePath(QStringLiteral("translations"))};
}

} // namespace

// The catalogue has to be in place before the first screen is built. If this check fails, Qt Test
// runs none of the test functions, so a missing catalogue shows up as one failure.
void TestCalcGerman::initTestCase()
{
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
}

void TestCalcGerman::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
}

// Runs after each test, whether it passed or not.
void TestCalcGerman::cleanup()
{
    // The recording printers are local variables of the tests and are already destroyed when this
    // runs, so the pointer to them must be dropped before anything could print again.
    SetTestPrinter(nullptr);
    delete m_screen;
    m_screen = nullptr;
    delete m_msgs;
    m_msgs = nullptr;
}

// Undoes the installation made in initTestCase().
void TestCalcGerman::cleanupTestCase()
{
    InstallTranslation(QStringLiteral("en"), Folders());
}

void TestCalcGerman::loanScreenInGerman()
{
    // The typed pointer is kept beside m_screen because monthlyPaymentText() belongs to CdnMort
    // and not to QWidget.
    auto* screen = new CdnMort(Mortgage::Loan);
    m_screen = screen;
    screen->show();
    QApplication::setActiveWindow(screen);
    QCOMPARE(screen->windowTitle(), QString("Monatliche Raten eines Darlehens"));
    QCOMPARE(Find<QLabel>(screen, "Label1")->text(), QString(" Darlehensbetrag."));
    QCOMPARE(Find<QLabel>(screen, "Label3")->text(), QString(" Laufzeit (Monate)."));
    QCOMPARE(Find<QPushButton>(screen, "Calc4")->text(), QString("&Berechnen"));
    QCOMPARE(Find<QPushButton>(screen, "ExitButt")->text(), QString("Zurück zum &Menü"));
    QCOMPARE(Find<Grid>(screen, "Grid4")->text(0, 0), QString("Monat Nr."));

    // A term past the limit: the message and its title in German.
    QPushButton* calc = Find<QPushButton>(screen, "Calc4");
    // Captures the button pointer by value and can be called repeatedly, once for each change of
    // the inputs.
    auto calculate = [calc] {
        FocusOn(calc);
        QTest::mouseClick(calc, Qt::LeftButton);
    };
    // The compounding choices shown in German still choose the periods:
    // semi-annual compounding asks less a month than monthly.
    auto* comp = Find<QComboBox>(screen, "Comperiod");
    QCOMPARE(comp->itemText(0), QString("    Monatlich"));
    QCOMPARE(comp->itemText(3), QString(" Halbjährlich"));
    calculate();
    QCOMPARE(screen->monthlyPaymentText().trimmed(), QString("$879.16"));
    // Selects by position, so the choice does not depend on the German wording. The payment then
    // drops from $879.16 to $878.22.
    comp->setCurrentIndex(3);
    calculate();
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(screen->monthlyPaymentText().trimmed(), QString("$878.22"));
    // 481 months is one more than 40 * 12 = 480, the smallest term that breaks the limit.
    TypeInto(Find<QComboBox>(screen, "InTerm"), QStringLiteral("481"), Find<QComboBox>(screen, "Comperiod"));
    calculate();
    // The two valid calculations before it left the count at 0, so this single message belongs to
    // the refused term.
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QString("Falsche Eingabe, höchstens 40 Jahre."));
    QCOMPARE(m_msgs->last().title, QString("Monatliche Raten eines Darlehens"));
}

// Covers captions set while the screen is in use as well as those set when it opens: choosing
// Option2 replaces the text of Label4, and the replacement must be German too.
void TestCalcGerman::incomeOptionsInGerman()
{
    m_screen = new Income;
    m_screen->show();
    QCOMPARE(m_screen->windowTitle(), QString("Berechnung des Ruhestandseinkommens"));
    QCOMPARE(Find<QRadioButton>(m_screen, "Option1")->text(), QString("Prozentsatz"));
    QCOMPARE(Find<QLabel>(m_screen, "Label4")->text(), QString(" Jahresentnahme in (%)   des aktuellen Werts."));
    Find<QRadioButton>(m_screen, "Option2")->click();
    QCOMPARE(Find<QLabel>(m_screen, "Label4")->text(), QString(" Monatlich entnommener      Betrag."));
}

// The ends of the words (or numbers) of a printed line, by column.
static QList<int> Ends(const QString& line)
{
    // Each end is the column just past the last character, so "ab  cd" gives 2 and 6. A heading of
    // two words gives two ends, and callers pick the index of its last word.
    QList<int> ends;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\S+")).globalMatch(line))
        ends.append(int(m.capturedEnd()));
    return ends;
}

// The printed line that starts (after its blanks) with `start`; empty when none does.
static QString LineStarting(const QStringList& lines, const QString& start)
{
    // Returns the first match with its leading blanks kept, since Ends() needs the true columns.
    // Callers pass "1 " with the blank so that lines starting with 10 or 1,000 do not match.
    for (const QString& l : lines)
        if (l.trimmed().startsWith(start))
            return l;
    return QString();
}

// The cells of a grid row.
static QStringList Row(Grid* g, int row)
{
    // Takes the cells exactly as stored, including padding blanks, so expected lists must contain
    // the same blanks.
    QStringList l;
    for (int c = 0; c < g->columnCount(); ++c)
        l << g->text(row, c);
    return l;
}

// Gives the button the focus before clicking, so that a box still being edited is left first.
static void Click(QWidget* screen, const char* name)
{
    QPushButton* b = Find<QPushButton>(screen, QString::fromLatin1(name));
    QVERIFY(b);
    FocusOn(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Opens no screen: the fixtures put inputs, table rows and result boxes into place, and the report
// is printed from them. This tests the report's wording and layout apart from the calculation.
void TestCalcGerman::mortgageReportInGerman()
{
    using namespace RetireFixture;
    // The compounding choice is passed as the English " SemiAnnually", yet the page must print it
    // as Halbjährlich.
    MortgageInputs(Mortgage::Mortgages, 500, 10, 2, QStringLiteral(" SemiAnnually"));
    // The rows agree with each other: 500 - 237.56 leaves 262.44, and the last row adds up the
    // interest, 39.31 + 14.43 = 53.74.
    FillRows(LoanAmounts, {{1, 39.31, 237.56, 262.44}, {2, 14.43, 262.44, 0}, {2, 53.74, 500, 0}});
    // Also consistent with the rows: 23.07 * 12 = 276.84 for a year, and 500 + 53.74 = 553.74 in
    // all.
    Boxes(QStringLiteral("      $23.07"), QStringLiteral("     $276.84"), QStringLiteral("     $553.74"));
    const Pages pages = PrintRecorded(MortgageReport);
    QCOMPARE(pages.size(), 1);
    const QStringList& page = pages.at(0);
    QCOMPARE(page.at(2), Cols({{32, QStringLiteral(" Hypothekentabelle")}}));
    QCOMPARE(page.at(4), Cols({{2, QStringLiteral("Hypothekenbetrag")}, {47, QStringLiteral("       $500.00")}}));
    QCOMPARE(page.at(10), Cols({{2, QStringLiteral("Zinsperioden")}, {47, QStringLiteral("  Halbjährlich")}}));
    // The table's German heading stands over its columns: each heading ends
    // where the amounts below it end.
    const QString heading = page.at(19);
    // Each heading is a single word here, so heading and figures have the same number of ends and
    // can be compared index by index.
    QCOMPARE(heading.simplified(), QString("Jahr Zinsen Tilgung Restschuld"));
    const QString row = page.at(22);
    QCOMPARE(row.simplified(), QString("1 39.31 237.56 262.44"));
    // The first column is left out because "Jahr" and the year number need not end at the same
    // place.
    QCOMPARE(Ends(heading).mid(1), Ends(row).mid(1));
    // A zero amount prints as $.00, with no digit before the point.
    QCOMPARE(page.at(26).simplified(), QString("Summe: $53.74 $500.00 $.00"));
}

// The help button opens the help in German too, and closes it again.
void TestCalcGerman::helpOpensInGerman()
{
    m_screen = new CdnMort(Mortgage::Mortgages);
    // isVisible() is true only when the parent window is shown too, so the checks below need this.
    m_screen->show();
    auto* help = Find<QPlainTextEdit>(m_screen, "TxtBox");
    Click(m_screen, "Help4");
    QVERIFY(help->isVisible());
    QVERIFY(help->toPlainText().contains(QString(" Die Tabelle zeigt am Ende jedes Jahres")));
    // Printing is disabled while the help is open.
    QVERIFY(!Find<QPushButton>(m_screen, "Ptr3")->isEnabled());
    // The same button works as a toggle: the second click hides the help and brings the grid back.
    Click(m_screen, "Help4");
    QVERIFY(!help->isVisible());
    QVERIFY(Find<Grid>(m_screen, "Grid4")->isVisible());
}

void TestCalcGerman::savingsInGerman()
{
    auto* screen = new CalcInpt(Savings::Planning);
    m_screen = screen;
    screen->show();
    QCOMPARE(screen->windowTitle(), QString("Berechnungen des Anlagewachstums"));
    QCOMPARE(Find<QLabel>(screen, "Label5")->text(), QString(" Einmalbetrag, zu Beginn angelegt."));
    QCOMPARE(Find<QLabel>(screen, "Label6")->text(), QString(" Für Anlagen im Laufe eines Jahres:"));
    QCOMPARE(Find<QPushButton>(screen, "SmalSav")->text(), QString("&Jahr"));
    QCOMPARE(Find<QPushButton>(screen, "Prt")->text(), QString("&Drucken"));
    QCOMPARE(Find<QPushButton>(screen, "Calc")->text(), QString("&Berechnen"));
    auto* grid = Find<Grid>(screen, "Grid1");
    // The runs of blanks inside these headings are part of the translated texts and must match
    // exactly.
    QCOMPARE(Row(grid, 0), QStringList({" Jahr Nr.", "     Jährliche    Anlage", " Zins/Wachstum  aufgezinst",
                                        "        Aktueller        Wert"}));

    // The figures are the program's own, in any language.
    Click(screen, "Calc");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(ShownText(Find(screen, "InInvest")), QString("    $1,000.00"));
    // Worked from the values the screen starts with: 1,000 grows by 200, which is 20%, to 1,200.
    QCOMPARE(Row(grid, 1), QStringList({"1", "1,000.00", "200.00", "1,200.00"}));
    // The sum stands in row 27, two below the 25th year: 25 * 1,000 = 25,000 paid in, plus
    // 541,377.32 growth, gives 566,377.32.
    QCOMPARE(Row(grid, 27), QStringList({"Summe:", "$25,000.00", "$541,377.32", "$566,377.32"}));
    QCOMPARE(State().InVals(2), Currency::fromInt(1000));

    // The printout: its title, an entry line and the year table's heading
    // over its columns, as in English.
    RecordingPrinter printer;
    // Printing is diverted to the recorder before the click, and cleanup() removes it again.
    SetTestPrinter(&printer);
    Click(screen, "Prt");
    QCOMPARE(printer.docsEnded(), 1);
    const QStringList lines = printer.allLines();
    QCOMPARE(lines.at(2).trimmed(), QString("Berechnung des Anlagewachstums"));
    const QString lumpSum = LineStarting(lines, "Einmalbetrag, zu Beginn angelegt");
    QCOMPARE(lumpSum.simplified(), QString("Einmalbetrag, zu Beginn angelegt $.00"));
    const QString heading = LineStarting(lines, "Jahr ");
    QCOMPARE(heading.simplified(), QString("Jahr Jährl. Anlage Zinsen/Wachstum Aktueller Wert"));
    const QString first = LineStarting(lines, "1 ");
    QCOMPARE(first.simplified(), QString("1 1,000.00 200.00 1,200.00"));
    const QList<int> headingEnds = Ends(heading), rowEnds = Ends(first);
    // Six words make up four headings, because "Jährl. Anlage" and "Aktueller Wert" have two each.
    // Indexes 2, 3 and 5 are therefore the last words of the three amount columns, compared with
    // the figures' ends after the year.
    QCOMPARE(headingEnds.size(), 6);
    QCOMPARE((QList<int>{headingEnds[2], headingEnds[3], headingEnds[5]}), rowEnds.mid(1));
    QVERIFY(LineStarting(lines, "Summe:").simplified().startsWith(QString("Summe: $25,000.00")));

    // Past the limit: the message and its title in German.
    TypeInto(Find(screen, "InTerm"), QStringLiteral("51"), Find<QPushButton>(screen, "Calc"));
    // Counted afresh because printing may have recorded a message of its own; only the increase by
    // one matters.
    const int before = m_msgs->count();
    Click(screen, "Calc");
    QCOMPARE(m_msgs->count(), before + 1);
    QCOMPARE(m_msgs->last().text, QString("Falsche Eingabe, höchstens 50 Jahre."));
    QCOMPARE(m_msgs->last().title, QString("Berechnungen des Anlagewachstums"));
    // The refused 51 is still stored as the entry; the limit stops the calculation and not the
    // input.
    QCOMPARE(State().InVals(4), Currency::fromInt(51));
}

void TestCalcGerman::savingsComparisonsInGerman()
{
    auto* screen = new CalcInpt(Savings::Comparison);
    m_screen = screen;
    screen->show();
    QCOMPARE(screen->windowTitle(), QString("Vergleiche des Anlagewachstums"));
    auto* grid = Find<Grid>(screen, "Grid1");
    QCOMPARE(grid->text(0, 0), QString("End- jahr"));
    QCOMPARE(grid->text(0, 1), QString("Einmal- anlage"));
    QCOMPARE(grid->text(0, 7), QString("Aktueller  Wert"));
    // Each click adds one row, so 22 clicks fill the table and the next one must be refused.
    for (int k = 1; k <= 22; ++k)
        Click(screen, "Calc");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(grid->text(22, 0), QString("25"));
    Click(screen, "Calc");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QString("Höchstens 22 Einträge"));
    QCOMPARE(m_msgs->last().title, QString("Hilfe"));
    // The row name made for the table is German as well, with the row number at its end.
    QCOMPARE(State().NameTable(0, 22), QString("Zeile  22"));
}

void TestCalcGerman::compoundRateInGerman()
{
    auto* screen = new FindComp;
    m_screen = screen;
    screen->show();
    QCOMPARE(screen->windowTitle(), QString("Jährlichen Zinseszinssatz finden"));
    QCOMPARE(Find<QLabel>(screen, "Label1")->text(), QString(" Kaufpreis Ihrer Anlage."));
    QCOMPARE(Find<QLabel>(screen, "Label4")->text(), QString(" Wahlweise: Name Ihrer Anlage."));
    QCOMPARE(Find<QPushButton>(screen, "Printr")->text(), QString("&Drucken "));
    auto* grid = Find<Grid>(screen, "Grid3");
    QCOMPARE(grid->text(0, 1), QString("Laufzeit in Jahren"));
    QCOMPARE(grid->text(0, 5), QString("Gewinn/ Verlust gesamt"));

    // The boxes start empty, so this click brings up the message about the three required numbers
    // before anything is typed.
    Click(screen, "Calc1");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QString("Alle drei Felder müssen Zahlen enthalten"));
    QCOMPARE(m_msgs->last().title, QString("Hilfe"));

    TypeInto(Find(screen, "InCost"), QStringLiteral("1000"), nullptr);
    TypeInto(Find(screen, "InValNow"), QStringLiteral("2000"), nullptr);
    TypeInto(Find(screen, "InTerm"), QStringLiteral("5"), nullptr);
    TypeInto(Find(screen, "NamInv"), QStringLiteral("Fonds"), nullptr);
    Click(screen, "Calc1");
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(ShownText(Find(screen, "InCost")), QString("       $1,000.00"));
    // Doubling in 5 years needs a yearly rate of 2^(1/5) - 1 = 14.8698%, shown here to three
    // decimals and in the printout to four. The total gain is (2,000 - 1,000) / 1,000 = 100%.
    QCOMPARE(Row(grid, 1), QStringList({"Fonds", "5", "$1,000.00", "$2,000.00", "14.870%", "100.00%"}));

    Click(screen, "Graph");
    QCOMPARE(State().ChartTitle, QString("Vergleiche des jährlichen Zinseszinswachstums"));
    QCOMPARE(State().NameTable(0, 1), QString("Zeile  1"));
    // The chart is closed before the printing part begins, so it does not outlive the check of its
    // title.
    DeleteOpenCharts();

    // The printout's headings stand over their figures as the English ones do.
    RecordingPrinter printer;
    SetTestPrinter(&printer);
    Click(screen, "Printr");
    QCOMPARE(printer.docsEnded(), 1);
    const QStringList lines = printer.allLines();
    QCOMPARE(lines.at(2).trimmed(), QString("Vergleiche jährlicher Verzinsung"));
    // The heading takes two printed lines, found by their first words; the second one carries the
    // column ends compared below.
    const QString heading1 = LineStarting(lines, "Laufzeit");
    const QString heading2 = LineStarting(lines, "Jahre");
    QCOMPARE(heading1.simplified(), QString("Laufzeit Kosten der Aktueller o. Verzinst mit Gesamtrate(%)"));
    QCOMPARE(heading2.simplified(), QString("Jahre Anlage Zukunftswert Jahresrate(%) über Laufzeit"));
    // The name stands on a line of its own and its figures on the line after it, hence the + 1.
    const QString figures = lines.at(lines.indexOf(LineStarting(lines, "Fonds")) + 1);
    QCOMPARE(figures.simplified(), QString("5 $1,000.00 $2,000.00 14.8698% 100.0000%"));
    // Heading words outnumber the figures, so each figure's end only has to occur among the
    // heading's ends. The term in the first column is skipped.
    for (int end : Ends(figures).mid(1))
        QVERIFY2(Ends(heading2).contains(end), qPrintable(heading2 + QLatin1Char('\n') + figures));
    // Longer German words must not push a heading past 80 columns.
    QVERIFY(heading1.size() <= 80 && heading2.size() <= 80);

    TypeInto(Find(screen, "InTerm"), QStringLiteral("61"), nullptr);
    Click(screen, "Calc1");
    QCOMPARE(m_msgs->last().text, QString("Falsche Eingabe, höchstens 60 Jahre."));
    QCOMPARE(m_msgs->last().title, QString("Jährlichen Zinseszinssatz finden"));
    // The refused term of 61 adds no row; only the one from the valid calculation remains.
    QCOMPARE(screen->gridRowCount(), 1);
}

void TestCalcGerman::planKInGerman()
{
    auto* screen = new PlanK;
    m_screen = screen;
    screen->show();
    QCOMPARE(screen->windowTitle(), QString("401(k)-Berechnungen des Anlagewachstums"));
    QCOMPARE(Find<QLabel>(screen, "Label1")->text(), QString(" Aktueller Stand des 401(k)-Kontos."));
    QCOMPARE(Find<QLabel>(screen, "Label8")->text(), QString(" Jahre bis zum Ruhestand."));
    QCOMPARE(Find<QPushButton>(screen, "Exitbut1")->text(), QString("Zurück zum &Menü"));
    QCOMPARE(Find<QPushButton>(screen, "Graphs")->text(), QString("&Grafik zeigen"));
    auto* grid = Find<Grid>(screen, "Grid7");
    QCOMPARE(grid->text(0, 1), QString("  Jahres-   gehalt"));
    QCOMPARE(grid->text(0, 2), QString(" Beiträge gesamt"));

    // Pairs with the list of names below by position, so both must keep the same length and order.
    const QStringList typed = {"100", "500", "5", "4", "4", "10", "3", "3"};
    const QStringList names = {"InCurrBal",  "InCurrSal",  "InCntrbRate", "InCompRate",
                               "InAnnSalRaise", "InRetnRate", "InInflRate", "InNumYears"};
    for (int i = 0; i < names.size(); ++i)
        TypeInto(Find(screen, names[i]), typed[i], nullptr);
    Click(screen, "Calc");
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(ShownText(Find(screen, "InCurrSal")), QString("      $500.00"));
    // The first year is in row 2. Contributions are 500 * (5% + 4%) = 45, growth is (100 + 45) *
    // 10% = 14.50, and the sum of 159.50 less 3% inflation gives 154.715, shown as 154.72.
    QCOMPARE(Row(grid, 2), QStringList({"1", "500.00", "45.00", "14.50", "154.72"}));
    // The salary column has no total, so its cell is empty.
    QCOMPARE(Row(grid, 6), QStringList({"Summe:", "", "$240.47", "$40.88", "$281.36"}));

    RecordingPrinter printer;
    SetTestPrinter(&printer);
    Click(screen, "Prt");
    QCOMPARE(printer.docsEnded(), 1);
    const QStringList lines = printer.allLines();
    QCOMPARE(lines.at(2).trimmed(), QString("Anlagewachstum - 401K-Plan"));
    QCOMPARE(LineStarting(lines, "Ihr aktuelles Jahresgehalt").simplified(),
             QString("Ihr aktuelles Jahresgehalt $500.00"));
    const QString heading = LineStarting(lines, "Jahr ");
    QCOMPARE(heading.simplified(), QString("Jahr Jahresgehalt Beiträge Zins/Wachstum Aktueller Wert"));
    const QString first = LineStarting(lines, "1 ");
    QCOMPARE(first.simplified(), QString("1 500.00 45.00 14.50 154.72"));
    // Each German heading ends where its English one does (the salary, the
    // interest and the value over the ends of their figures).
    const QList<int> de = Ends(heading);
    // The English heading is written out here as the reference for the columns, since only German
    // is installed during the test.
    const QList<int> en = Ends(QStringLiteral("  Year   Annual Salary   Contributions   Interest/Growth    Current Value"));
    // The indexes pick the last word of each heading: "Aktueller Wert" ends at 5 in German, while
    // "Annual Salary" ends at 2 and "Current Value" at 6 in English.
    QCOMPARE((QList<int>{de[0], de[1], de[2], de[3], de[5]}), (QList<int>{en[0], en[2], en[3], en[4], en[6]}));
    const QList<int> figures = Ends(first);
    // The contributions figure, index 2, is left out, as only the other three amount columns are
    // expected to end with their headings.
    QCOMPARE((QList<int>{figures[1], figures[3], figures[4]}), (QList<int>{de[1], de[3], de[5]}));

    TypeInto(Find(screen, "InNumYears"), QStringLiteral("51"), nullptr);
    Click(screen, "Calc");
    QCOMPARE(m_msgs->count(), 2); // the printout's question, then the limit
    QCOMPARE(m_msgs->last().text, QString("Falsche Eingabe, höchstens 50 Jahre."));
    QCOMPARE(m_msgs->last().title, QString("401(k)-Berechnungen des Anlagewachstums"));
}

// Each test program has its own main(), so the language installed here does not reach the other
// tests.
QTEST_MAIN(TestCalcGerman)
#include "tst_calc_german.moc"
