/*
 * Runs the four print entry points of the growth calculators against a recording printer and
 * recorded messages. The fixtures fill the global inputs and results, the entry point asks its
 * question, and the pages it prints are compared with those the report function writes when called
 * directly. An empty list of compound entries has to give a plain message in place of the
 * question.
 */
#include <QTest>
#include "GrowthReportFixtures.h"
#include "calc/growth/GrowthPrintouts.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "TestSupport.h"

// The growth calculators' "To Printer" buttons: the question, then the
// report (its lines are tested in tst_growthreports) on Yes only.
namespace {
using namespace GrowthFixture;
} // namespace

class TestGrowthPrintouts : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }
    // The printer set by a test is a local of that test, so the pointer must not outlive it;
    // cleanup() runs after a failed test too.
    void cleanup() { SetTestPrinter(nullptr); }

    void compoundNothingToPrint();
    void entryPointsPrintOnYesOnly();
};

void TestGrowthPrintouts::compoundNothingToPrint()
{
    // Clears the list explicitly, since g_compound is a global that may hold entries of another
    // test.
    FillCompound(0);
    MessageRecorder messages;
    RecordingPrinter p;
    SetTestPrinter(&p);
    PrintComparisons(nullptr, g_compound);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("No data to print."));
    QCOMPARE(messages.last().title, QStringLiteral("Help"));
    QVERIFY(!messages.last().yesNo);
    QVERIFY(p.documents().isEmpty());
}

void TestGrowthPrintouts::entryPointsPrintOnYesOnly()
{
    // Plain function pointers suffice because the lambdas capture nothing: they work on the
    // fixtures' globals.
    struct Case {
        const char* name;
        void (*fill)();
        void (*entry)();
        void (*report)(TextPrinter&);
    };
    const Case cases[] = {
        {"planning", [] { Savings3Years(); }, [] { PrintSavingsReport(nullptr, g_savings, g_result); }, SavingsReport},
        {"capital", [] { Savings3Years(); CapitalInputs(364.1, 10, 3); },
         [] { PrintCapitalReport(nullptr, g_capital, g_result); }, CapitalReport},
        {"comparisons", [] { FillComparisons(3); }, [] { PrintSavingsComparisons(nullptr, g_comparisons); },
         SavingsComparisons},
        {"compound", [] { FillCompound(3); State().RowCount = 3; }, [] { PrintComparisons(nullptr, g_compound); },
         CompoundComparisons},
    };
    for (const Case& c : cases) {
        FreshState();
        c.fill();
        MessageRecorder messages;
        RecordingPrinter p;
        p.setTextHeight(240);
        SetTestPrinter(&p);
        // The No holds for the first call only; the second call, with no answer set, has to print.
        messages.answerNext(MsgAnswer::No);
        c.entry();
        QVERIFY2(p.documents().isEmpty(), c.name);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
        QCOMPARE(messages.last().title, QStringLiteral("Printer"));
        c.entry();
        QCOMPARE(p.docsEnded(), 1);
        QCOMPARE(p.pages(), PrintRecorded(c.report));
    }
}

QTEST_MAIN(TestGrowthPrintouts)
#include "tst_growthprintouts.moc"
