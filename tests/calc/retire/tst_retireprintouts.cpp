/*
 * Prints reports through the calculators' own buttons and print functions and compares the pages
 * with what was calculated. Most printing goes to a RecordingPrinter, which keeps the lines as
 * text; one mortgage is also written to a PDF, measured and read back. SetTestPrinter puts the
 * recorder in place of a real printer and MessageRecorder takes the message boxes, so both must be
 * set up before a print button or print function is used. The calculation comes first in each
 * test, since the reports are written from its result.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "RetireReportFixtures.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/MortgageCalc.h"
#include "calc/retire/RetirePrintouts.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/QtTextPrinter.h"
#include "common/SharedState.h"
#include "TestSupport.h"

// The retirement and loan calculators' "To Printer" buttons, and a report
// on paper. The report lines are tested in tst_retirereports.
namespace {
using namespace RetireFixture;
} // namespace

class TestRetirePrintouts : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }
    // The printer set in a test is a local variable of that test. Qt Test calls cleanup after each
    // test function, also after a failed check has left it early, so the pointer does not outlive
    // the object for the next test.
    void cleanup() { SetTestPrinter(nullptr); }

    void bigMortgageEveryDigit();
    void mortgageTextsFromScreen();
    void entryPoints();
};

// A 12.5 million mortgage over 40 years: its results are wider than the
// report's fields. Every digit is printed, on the lines and in the columns
// the report has, and the widest line still lies on the paper.
void TestRetirePrintouts::bigMortgageEveryDigit()
{
    // The test calls Mortgage::Calculate without a screen, so it sizes the tables and sets the
    // currency sign and the font itself.
    State().InVals.allocate(5);
    State().ValTable.allocate(5, 500);
    State().CurrSym = QStringLiteral("$");
    State().PtrFont = 3; // bold 12-point "Courier New": 80 columns on the page
    const Mortgage::Input in{.mode = Mortgage::Mortgages,
                             .principal = C(12500000),
                             .rate = C(10),
                             .term = C(40),
                             .compounding = QStringLiteral(" SemiAnnually"),
                             .currSym = "$"};
    const CalcResult r = Mortgage::Calculate(in, State());
    QCOMPARE(r.message, QString());
    QCOMPARE(State().RowCount, int16_t(40));
    const SharedState& s = State();
    // The 40 years take rows 1 to 40 of ValTable, so the totals are in row 41.
    const QString all = QStringLiteral("$") + Format(s.ValTable(5, 41), QStringLiteral("###,,###.00"));
    // Guards the example itself: with a shorter total the checks below would pass without showing
    // that wide figures are kept whole.
    QVERIFY(all.size() > 13);
    // The result box shows the whole total.
    QCOMPARE(r.boxes.value(Mortgage::AllPaymentsBox).trimmed(), all);

    // Joins the pages into one list. The fixed indexes below count from the top of page 1, and
    // lines.last() is the total line at the end of the last page.
    const QStringList lines = [&] {
        QStringList l;
        RecordingPrinter p;
        p.setTextHeight(240);
        WriteMortgageReport(p, in, r);
        for (const QStringList& page : p.pages())
            l += page;
        return l;
    }();
    QCOMPARE(lines.at(4), Cols({{2, QStringLiteral("Amount of Mortgate")}, {47, QStringLiteral("$12,500,000.00")}}));
    QCOMPARE(lines.at(16), Cols({{2, QStringLiteral("Total of All Payments")}, {47, all}}));
    // Cols counts positions from 1 and mid from 0, so the field at column 47 starts at index 46.
    QCOMPARE(lines.at(12).mid(46).trimmed(), r.boxes.value(Mortgage::MonthPIBox).trimmed());
    QCOMPARE(lines.at(14).mid(46).trimmed(), r.boxes.value(Mortgage::TotYearBox).trimmed());
    // Year 1 and the total line: each amount whole, each in its column.
    auto money = [&](int col, int row) { return Format(s.ValTable(col, row), QStringLiteral("####,,###.00")); };
    const QString year1 = Cols({{2, QStringLiteral("  1")}, {15, RightJustify(money(2, 1), 14)},
                                {40, RightJustify(money(3, 1), 14)}, {63, RightJustify(money(4, 1), 14)}});
    QVERIFY2(lines.contains(year1), qPrintable(year1));
    // After 40 years the whole principal is repaid, so the total line must show $12,500,000.00 and
    // a balance of $.00.
    const QString total = Cols({{2, QStringLiteral("Total:")}, {15, RightJustify("$" + money(2, 41), 14)},
                                {40, QStringLiteral("$12,500,000.00")}, {63, QStringLiteral("          $.00")}});
    QCOMPARE(lines.last(), total);

    // On paper: the PDF holds every figure, and nothing is drawn past the margin.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mortgage.pdf"));
    // The report is wrapped in a callable because it is needed twice: WidestLine takes it for the
    // column width, and then it is written to the PDF printer.
    const auto body = [&in, &r](TextPrinter& p) { WriteMortgageReport(p, in, r); };
    {
        QtTextPrinter printer(PdfTarget(pdf, QStringLiteral("Mortgage Table")));
        // The width has to be set before the first line is written.
        printer.fitColumns(WidestLine(body));
        body(printer);
        // A lower bound too: without it an almost empty or very small page would pass the margin
        // check.
        QVERIFY(printer.rightmostDrawn() > printer.pageWidth() * 0.8);
        QVERIFY2(printer.rightmostDrawn() <= printer.pageWidth(),
                 qPrintable(QStringLiteral("%1 > %2").arg(printer.rightmostDrawn()).arg(printer.pageWidth())));
    }
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Where pdftotext is not installed, the PDF's text is not checked and the test still passes on
    // the checks above.
    if (!tool.isEmpty()) {
        QProcess run;
        run.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(60000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        for (const QString& figure : {all, QStringLiteral("$12,500,000.00"), "$" + money(2, 41), money(2, 1),
                                      money(3, 1), money(4, 1), r.boxes.value(Mortgage::MonthPIBox).trimmed(), r.boxes.value(Mortgage::TotYearBox).trimmed()})
            QVERIFY2(text.contains(figure), qPrintable(figure));
    }
}

void TestRetirePrintouts::mortgageTextsFromScreen()
{
    // Through the screen's button: the printout shows the compounding chosen
    // and the result boxes as the screen shows them.
    CdnMort screen(Mortgage::Mortgages);
    screen.show();
    auto* period = Find<QComboBox>(&screen, QStringLiteral("Comperiod"));
    period->setCurrentIndex(2);
    QCOMPARE(period->currentText(), QStringLiteral("    Quarterly"));
    QTest::mouseClick(Find<QPushButton>(&screen, QStringLiteral("Calc4")), Qt::LeftButton);
    const QString payment = Find<QLabel>(&screen, QStringLiteral("InMonthPI"))->text();
    // An empty payment would make the comparison below one of blanks with blanks.
    QVERIFY(!payment.trimmed().isEmpty());

    MessageRecorder messages;
    RecordingPrinter p;
    p.setTextHeight(240);
    SetTestPrinter(&p);
    QTest::mouseClick(Find<QPushButton>(&screen, QStringLiteral("Ptr3")), Qt::LeftButton);
    // One message came up, and as no answer was queued the recorder's default let the printout go
    // on.
    QCOMPARE(messages.count(), 1);
    // The screen's text has 13 characters and the field 14, so one more blank stands in front of
    // it on paper.
    QCOMPARE(p.pages().at(0).at(10), Cols({{2, QStringLiteral("Compounding Periods")}, {47, QStringLiteral("     Quarterly")}}));
    QCOMPARE(p.pages().at(0).at(12), Cols({{2, QStringLiteral("Monthly Principal and Interest Payment")},
                                           {47, RightJustify(payment, 14)}}));
    QCOMPARE(p.pages().at(0).at(16), Cols({{2, QStringLiteral("Total of All Payments")},
                                           {47, RightJustify(Find<QLabel>(&screen, QStringLiteral("AllPayments"))->text(), 14)}}));
}

void TestRetirePrintouts::entryPoints()
{
    // fill prepares the fixture, entry starts the printout with its question, and report writes
    // the same lines directly. The members are plain function pointers, so the lambdas cannot
    // capture anything and reach their data through the fixture's globals.
    struct Case {
        const char* name;
        void (*fill)();
        void (*entry)();
        void (*report)(TextPrinter&);
    };
    const auto income = [] { PrintIncomeReport(nullptr, g_income, g_result); };
    const Case cases[] = {
        {"percentage", PercentageExample, income, IncomeReport},
        {"fixed", FixedExample, income, IncomeReport},
        {"401k", [] { PlanKInputs(0, 0, 5); FillSynthetic(PlanKAmounts, 5); },
         [] { PrintPlanKReport(nullptr, g_planK, g_result); }, PlanKReport},
    };
    for (const Case& c : cases) {
        // init runs once for the whole test function, so each case resets the state itself.
        FreshState();
        c.fill();
        // As the calculation leaves it: one row counted per year made.
        State().RowCount = int16_t(g_result.periods.rows.size());
        MessageRecorder messages;
        RecordingPrinter p;
        p.setTextHeight(240);
        SetTestPrinter(&p);
        // Holds for one message. The first entry is refused and must not start a document; the
        // second gets the default answer and prints.
        messages.answerNext(MsgAnswer::No);
        c.entry();
        QVERIFY2(p.documents().isEmpty(), c.name);
        QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
        QCOMPARE(messages.last().title, QStringLiteral("Printer"));
        c.entry();
        QCOMPARE(p.docsEnded(), 1);
        // Going through the entry point must give the same pages as calling the report function
        // directly.
        QCOMPARE(p.pages(), PrintRecorded(c.report));
        // Printing changes nothing the screen shows.
        QCOMPARE(int(State().RowCount), TableRowsOn(p.allLines()).size());
    }
}

// The screen test needs widgets, hence the main function with a full GUI application.
QTEST_MAIN(TestRetirePrintouts)
#include "tst_retireprintouts.moc"
