// The 480-month loan report: built to the recording printer, and written as a PDF.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include "calc/retire/RetirePrintouts.h"
#include "common/QtTextPrinter.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

namespace {
// Times one mortgage report two ways over the same prepared loan: into an in-memory recording
// printer, and out to a PDF on disk. FillLoan puts the schedule into the shared state once per
// benchmark, and WriteMortgageReport then runs repeatedly with these fixed texts. Comparing the
// two results separates the cost of building the report from that of the PDF output.
const MortgageScreenTexts kTexts{QStringLiteral("      Monthly"), QStringLiteral("     $848.14"),
                                 QStringLiteral("  $10,177.68"), QStringLiteral(" $407,107.20")};

// A 40-year loan of 100,000.00 at 10%, month by month, as Calculate leaves it.
void FillLoan()
{
    SharedState& s = State();
    ResetState();
    s.CurrSym = QStringLiteral("$");
    s.ScreenMode = ScreenVariant::Loan;
    s.InVals.allocate(5);
    s.ValTable.allocate(5, 500);
    s.InVals(1) = Currency::fromInt(100000);
    s.InVals(2) = Currency::fromInt(10);
    s.InVals(3) = Currency::fromInt(480);
    const double i = 0.1 / 12;
    // Level payment of an annuity, about 849.15 here; the first month splits into 833.33 interest
    // and 15.81 principal.
    const double m = 100000 * i / (1 - std::pow(1 + i, -480));
    double b = 100000, ti = 0, tp = 0;
    // The running balance stays in double and only the stored cells become Currency, so converting
    // a cell never feeds into later months.
    for (int k = 1; k <= 480; ++k) {
        const double h = b * i, l = m - h;
        b -= l;
        ti += h;
        tp += l;
        s.ValTable(1, k) = Currency::fromInt(k);
        s.ValTable(2, k) = Currency::fromDouble(h);
        s.ValTable(3, k) = Currency::fromDouble(l);
        s.ValTable(4, k) = Currency::fromDouble(b);
    }
    // The totals sit one row past the last month, and RowCount leaves them out.
    s.ValTable(1, 481) = Currency::fromInt(480);
    s.ValTable(2, 481) = Currency::fromDouble(ti);
    s.ValTable(3, 481) = Currency::fromInt(100000);
    s.RowCount = 480;
}

void LoanReportRecorded(benchmark::State& st)
{
    FillLoan();
    for (auto _ : st) {
        // A new printer each pass keeps pages from piling up across iterations.
        RecordingPrinter p;
        WriteMortgageReport(p, kTexts);
        benchmark::DoNotOptimize(p.pages());
    }
}
BENCHMARK(LoanReportRecorded)->Unit(benchmark::kMillisecond);

void LoanReportPdf(benchmark::State& st)
{
    FillLoan();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("loan.pdf"));
    for (auto _ : st) {
        // Constructed and destroyed inside the loop, so the timing includes opening and finishing
        // the file, which every pass writes at the same path.
        QtTextPrinter p(PdfTarget(path, QStringLiteral("Monthly Payments on a Loan")));
        WriteMortgageReport(p, kTexts);
    }
}
BENCHMARK(LoanReportPdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform on construction; a platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the arguments it recognizes before the benchmark library parses the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
