// The 480-month loan: Calculate with the fill of its 484 grid rows.
#include <benchmark/benchmark.h>
#include <QApplication>
#include "calc/retire/CdnMort.h"
#include "calc/retire/MortgageCalc.h"
#include "common/SharedState.h"

namespace {

CdnMort* LoanScreen()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    auto* s = new CdnMort(Mortgage::Loan);
    s->show();
    State().InVals(3) = Currency::fromInt(480);
    return s;
}

// The whole button action on a grid that already has its 484 rows
// (calculating again after a change).
void BM_LoanCalculate480(benchmark::State& st)
{
    CdnMort* s = LoanScreen();
    s->calculate();
    for (auto _ : st) {
        s->calculate();
        QApplication::processEvents();
    }
    if (State().RowCount != 480)
        st.SkipWithError("not calculated");
    delete s;
}
BENCHMARK(BM_LoanCalculate480)->Unit(benchmark::kMillisecond);

// The first calculation of a visit: the grid grows from 25 to 484 rows.
void BM_LoanCalculate480FreshGrid(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        CdnMort* s = LoanScreen();
        QApplication::processEvents();
        st.ResumeTiming();
        s->calculate();
        QApplication::processEvents();
        st.PauseTiming();
        delete s;
        st.ResumeTiming();
    }
}
BENCHMARK(BM_LoanCalculate480FreshGrid)->Unit(benchmark::kMillisecond);

// The arithmetic and the grid texts alone.
void BM_LoanArithmetic480(benchmark::State& st)
{
    ResetState();
    State().ValTable.allocate(5, 500);
    Mortgage::Input in;
    in.mode = Mortgage::Loan;
    in.principal = Currency::fromInt(10000);
    in.rate = Currency::fromInt(10);
    in.term = Currency::fromInt(480);
    in.compounding = QStringLiteral("      Monthly");
    in.currSym = QStringLiteral("$");
    for (auto _ : st)
        benchmark::DoNotOptimize(Mortgage::Calculate(in, State()));
}
BENCHMARK(BM_LoanArithmetic480)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
