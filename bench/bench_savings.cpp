// A 50-year savings projection with its grid fill, as the Calculate button runs it.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPushButton>
#include "calc/growth/CalcInpt.h"
#include "calc/growth/SavingsCalc.h"
#include "common/Grid.h"
#include "common/SharedState.h"

namespace {

void Prepare()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
}

// The whole button: ClearResults, the year loop, the 54-row grid written.
void BM_Calculate50Years(benchmark::State& st)
{
    Prepare();
    CalcInpt screen(Savings::Planning);
    // The inputs go straight into the shared state, with no typing into the screen's boxes, and
    // calculate() is called directly instead of through a click.
    State().InVals(1) = Currency::fromInt(10000);
    State().InVals(4) = Currency::fromInt(50);
    State().InVals(5) = Currency::fromInt(3);
    State().InVals(6) = Currency::fromInt(5);
    for (auto _ : st) {
        screen.calculate();
        benchmark::DoNotOptimize(State().RowCount);
    }
    // Checked once after the loop: 50 years must leave a row count of 50, so a calculation that
    // stopped early is reported as an error, not as a fast time.
    if (State().RowCount != 50)
        st.SkipWithError("the projection did not run");
}
BENCHMARK(BM_Calculate50Years)->Unit(benchmark::kMicrosecond);

// The arithmetic and the texts alone, into an in-memory grid.
void BM_Calculate50YearsLogic(benchmark::State& st)
{
    Prepare();
    // No screen is built here, so the tables are allocated by hand before Calculate is given the
    // state.
    Savings::AllocateTables();
    const Savings::Input in{.mode = Savings::Planning,
                            .lumpSum = Currency::fromInt(10000),
                            .firstAmount = Currency::fromInt(1000),
                            .rate = Currency::fromInt(20),
                            .years = Currency::fromInt(50),
                            .increase = Currency::fromInt(5),
                            .currSym = State().CurrSym};
    TextGrid grid(Savings::PlanningRows, 4);
    int16_t count = 0;
    for (auto _ : st) {
        grid.show(Savings::Calculate(in, count, State()));
        // Reading one text back from the grid keeps the compiler from dropping the work that
        // filled it.
        benchmark::DoNotOptimize(grid.text(52, 3));
    }
}
BENCHMARK(BM_Calculate50YearsLogic)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, since the platform is chosen there; any value from
    // the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
