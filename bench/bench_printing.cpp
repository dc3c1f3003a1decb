// The 480-month loan report: built to the recording printer, and written as a PDF.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include "calc/retire/RetireReports.h"
#include "common/QtTextPrinter.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

namespace {
// A 40-year loan of 100,000.00 at 10%, month by month, as Calculate gives it.
const Mortgage::Input kLoan{Mortgage::Loan, Currency::fromInt(100000), Currency::fromInt(10), Currency::fromInt(480),
                            QStringLiteral("      Monthly"), QStringLiteral("$")};

CalcResult CalculateLoan()
{
    // The symbol and the table are set after the reset and before Calculate, which is handed this
    // same State.
    ResetState();
    State().CurrSym = QStringLiteral("$");
    State().ValTable.allocate(5, 500);
    return Mortgage::Calculate(kLoan, State());
}

void LoanReportRecorded(benchmark::State& st)
{
    // Calculated once before the loop, so only building the report is timed.
    const CalcResult loan = CalculateLoan();
    for (auto _ : st) {
        // A new printer for each pass keeps the pages of earlier reports out of this one.
        RecordingPrinter p;
        WriteMortgageReport(p, kLoan, loan);
        benchmark::DoNotOptimize(p.pages());
    }
}
BENCHMARK(LoanReportRecorded)->Unit(benchmark::kMillisecond);

void LoanReportPdf(benchmark::State& st)
{
    const CalcResult loan = CalculateLoan();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("loan.pdf"));
    for (auto _ : st) {
        // The printer is made and destroyed inside the pass, so its setup and teardown count in
        // the time. Each pass writes to the same path.
        QtTextPrinter p(PdfTarget(path, QStringLiteral("Monthly Payments on a Loan")));
        WriteMortgageReport(p, kLoan, loan);
    }
}
BENCHMARK(LoanReportPdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // A platform already chosen in the environment is kept. This must come before QGuiApplication,
    // which picks its platform while being constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
