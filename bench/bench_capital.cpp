// A 100-year capital required calculation with its grid fill, as the
// "&Calculate" button runs it.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include "calc/growth/CalCaptl.h"
#include "calc/growth/CapitalCalc.h"
#include "common/SharedState.h"

static void BM_CapitalCalculate100Years(benchmark::State& st)
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    CalCaptl screen;
    screen.show();
    // Set after the screen is built, so that only the years (element 3) change and the other
    // inputs stay as the screen opened with them.
    State().InVals(3) = Currency::fromInt(100);
    for (auto _ : st) {
        screen.calculate();
        benchmark::DoNotOptimize(State().RowCount);
    }
    // One row per year is expected; checked once after the loop, so it sees the last calculation
    // only and costs no measured time.
    if (State().RowCount != 100)
        st.SkipWithError("calculation failed");
}
BENCHMARK(BM_CapitalCalculate100Years)->Unit(benchmark::kMicrosecond);

// The arithmetic and the texts alone, without the grid.
static void BM_CapitalLogic100Years(benchmark::State& st)
{
    ResetState();
    SharedState& s = State();
    s.CurrSym = QStringLiteral("$");
    s.ValTable.allocate(5, 101);
    // Positional: capital 100000, rate 20, years 100, then the currency sign.
    const Capital::Input in{Currency::fromInt(100000), Currency::fromInt(20), Currency::fromInt(100), s.CurrSym};
    for (auto _ : st) {
        CalcResult r = CalculateCapital(in, s);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CapitalLogic100Years)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform when constructed; replaces any value
    // already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
