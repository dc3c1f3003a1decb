// Every calculator's "&Calculate" (each one of the menu's list, Calculators.h)
// as the user waits for it: from the click to the grid's repaint, on the
// first click of a fresh program, on the first click of a new visit of the
// screen, and on a repeated click (each click after a short pause, see
// UserWait.h); the click itself (the arithmetic and the grid taking its
// texts, before any paint); beside them the arithmetic and the grid texts
// alone, the floor, after the same pause and back to back. At the end a line
// per calculator gives each figure as a multiple of the arithmetic after a
// pause.
//
//   build-bench/bench/bench_calculate                 (offscreen)
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/bench_calculate
#include "UserWait.h"

#include <QAbstractButton>
#include <cstdio>
#include <cstring>
#include <map>
#include <QMessageBox>
#include <QPushButton>
#include "app/Calculators.h"
#include "calc/growth/CapitalCalc.h"
#include "calc/growth/CompoundCalc.h"
#include "calc/growth/SavingsCalc.h"
#include "calc/retire/IncomeCalc.h"
#include "calc/retire/MortgageCalc.h"
#include "calc/retire/PlanKCalc.h"
#include "calc/CalculatorFrame.h"
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

int g_messages = 0;

// A calculator of the menu, as timed here.
struct Calculator {
    std::string name;
    const MenuRow* row;
    // After the screen is built: the inputs of a long table (none: the
    // screen's own).
    std::function<void()> inputs;
    // Clicks a screen takes before it must be built again (the comparison
    // screens collect at most 22 rows); 0 for no limit.
    int clicksPerVisit;
    // The same calculation without the screen (after the screen is built);
    // none: its arithmetic is not timed alone.
    std::function<void()> arithmetic;

    // Builds the screen with the inputs of a long table.
    CalculatorFrame* make() const;
};

void Fresh()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
}

void SavingsInputs()
{
    SharedState& s = State();
    s.InVals(1) = Currency::fromInt(10000);
    s.InVals(2) = Currency::fromInt(1000);
    s.InVals(3) = Currency::fromInt(10);
    s.InVals(4) = Currency::fromInt(50);
    s.InVals(5) = Currency::fromInt(3);
    s.InVals(6) = Currency::fromInt(5);
}

// The arithmetic alone takes its inputs as the screens' fields hold them
// (their InVals elements, set by the inputs above).
Savings::Input SavingsInputOf(int mode)
{
    const SharedState& s = State();
    return {.mode = mode,
            .lumpSum = s.InVals(1),
            .firstAmount = s.InVals(2),
            .rate = s.InVals(3),
            .years = s.InVals(4),
            .inflation = s.InVals(5),
            .increase = s.InVals(6),
            .currSym = s.CurrSym};
}

Capital::Input CapitalInput()
{
    const SharedState& s = State();
    return {.capital = s.InVals(1), .rate = s.InVals(2), .years = s.InVals(3), .currSym = s.CurrSym};
}

Compound::Input CompoundInput()
{
    const SharedState& s = State();
    return {.cost = s.InVals(1), .value = s.InVals(2), .term = s.InVals(3), .name = QString(), .currSym = s.CurrSym};
}

IncomeInput IncomePercentageInput()
{
    const SharedState& s = State();
    return {.option = IncomeOption::Percentage,
            .capital = s.InVals(1),
            .rate = s.InVals(2),
            .drawn = s.InVals(3),
            .years = s.InVals(4),
            .currSym = s.CurrSym};
}

PlanKInput PlanKInputOf()
{
    const SharedState& s = State();
    return {.balance = s.InVals(1),
            .salary = s.InVals(2),
            .ownRate = s.InVals(3),
            .companyRate = s.InVals(4),
            .raise = s.InVals(5),
            .growth = s.InVals(6),
            .inflation = s.InVals(7),
            .years = s.InVals(8),
            .currSym = s.CurrSym};
}

void SavingsArithmetic(int mode)
{
    TextGrid grid(mode == Savings::Comparison ? Savings::ComparisonRows : Savings::PlanningRows, 8);
    int16_t count = 0;
    grid.show(Savings::Calculate(SavingsInputOf(mode), count, State()));
    benchmark::DoNotOptimize(grid.text(1, 0));
    if (mode == Savings::Comparison)
        for (int i = 0; i <= State().PrintHeads.upper(); ++i)
            State().PrintHeads(i).clear();
}

Mortgage::Input MortgageInput(Mortgage::Mode mode)
{
    Mortgage::Input in;
    in.mode = mode;
    in.principal = State().InVals(1);
    in.rate = State().InVals(2);
    in.term = State().InVals(3);
    in.compounding = mode == Mortgage::Loan ? QStringLiteral("      Monthly") : Mortgage::CompoundingList().first();
    in.currSym = State().CurrSym;
    return in;
}

// What is timed beside each menu row's screen: the inputs of its longest
// table and its arithmetic alone, under the name its figures are reported by.
// A calculator not listed is timed with the inputs its screen opens with.
struct LongTable {
    const char* row;
    const char* name;
    std::function<void()> inputs;
    int clicksPerVisit;
    std::function<void()> arithmetic;
};

const std::vector<LongTable>& LongTables()
{
    static const std::vector<LongTable> all = {
        {"Savings", "Savings50Years", SavingsInputs, 0, [] { SavingsArithmetic(Savings::Planning); }},
        {"SavingComp", "SavingsComparison", SavingsInputs, 20, [] { SavingsArithmetic(Savings::Comparison); }},
        {"HowMuch", "Capital100Years", [] { State().InVals(3) = Currency::fromInt(100); }, 0,
         [] { benchmark::DoNotOptimize(CalculateCapital(CapitalInput(), State())); }},
        {"Compound", "CompoundRate",
         [] {
             State().InVals(1) = Currency::fromInt(1000);
             State().InVals(2) = Currency::fromInt(2000);
             State().InVals(3) = Currency::fromInt(5);
         },
         20,
         [] {
             SharedState& s = State();
             benchmark::DoNotOptimize(AddCompoundEntry(CompoundInput(), s));
             s.RowCount = 0;
             for (int i = 0; i <= s.PrintHeads.upper(); ++i)
                 s.PrintHeads(i).clear();
         }},
        {"Retirement", "Income50Years", [] { State().InVals(4) = Currency::fromInt(50); }, 0,
         [] {
             benchmark::DoNotOptimize(CalculateIncome(IncomePercentageInput(), State()));
         }},
        {"Plan401K", "PlanK50Years", [] { State().InVals(8) = Currency::fromInt(50); }, 0,
         [] { benchmark::DoNotOptimize(CalculatePlanK(PlanKInputOf(), State())); }},
        {"LoanPmt", "Loan480Months", [] { State().InVals(3) = Currency::fromInt(480); }, 0,
         [] { benchmark::DoNotOptimize(Mortgage::Calculate(MortgageInput(Mortgage::Loan), State())); }},
        {"Canadian", "Mortgage50Years", [] { State().InVals(3) = Currency::fromInt(50); }, 0,
         [] { benchmark::DoNotOptimize(Mortgage::Calculate(MortgageInput(Mortgage::Mortgages), State())); }},
    };
    return all;
}

// Every calculator of the menu, in menu order.
const std::vector<Calculator>& Calculators()
{
    static const std::vector<Calculator> all = [] {
        std::vector<Calculator> list;
        for (const MenuRow& row : CalculatorRows()) {
            Calculator c{row.name, &row, nullptr, 0, nullptr};
            for (const LongTable& t : LongTables())
                if (std::strcmp(t.row, row.name) == 0)
                    c = {t.name, &row, t.inputs, t.clicksPerVisit, t.arithmetic};
            list.push_back(c);
        }
        return list;
    }();
    return all;
}

CalculatorFrame* Calculator::make() const
{
    Fresh();
    CalculatorFrame* w = row->make();
    if (inputs)
        inputs();
    return w;
}

QAbstractButton* Button(CalculatorFrame* screen)
{
    return screen->button(CalculatorFrame::Calc);
}

QWidget* GridView(CalculatorFrame* screen)
{
    return screen->grid()->viewport();
}

// One visit: the screen built, shown and painted, then its first Calculate.
double FirstOfVisit(const Calculator& c, std::unique_ptr<CalculatorFrame>& screen)
{
    screen.reset(c.make());
    QWidget* view = GridView(screen.get());
    UserWait::ShowAndSettle(screen.get(), view);
    QAbstractButton* b = Button(screen.get());
    return UserWait::ClickToPaint([b] { b->click(); }, [view] { return view; });
}

void BM_FirstOfVisit(benchmark::State& st, const Calculator* c)
{
    g_messages = 0;
    std::unique_ptr<CalculatorFrame> screen;
    for (auto _ : st) {
        const double ms = FirstOfVisit(*c, screen);
        if (ms < 0) {
            st.SkipWithError("the grid was not repainted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
    if (g_messages)
        st.SkipWithError("the calculation showed a message");
}

// What a repeated click is timed to.
enum class Until {
    Repainted, // the grid repainted on the screen
    ClickDone, // the click returned: the calculation and the grid taking its result, no paint
};

// The same screen's Calculate clicked again and again (the comparison
// screens built anew when they are full).
void BM_Clicks(benchmark::State& st, const Calculator* c, Until until)
{
    g_messages = 0;
    std::unique_ptr<CalculatorFrame> screen;
    FirstOfVisit(*c, screen);
    int clicks = 1;
    for (auto _ : st) {
        if (c->clicksPerVisit && clicks >= c->clicksPerVisit) {
            FirstOfVisit(*c, screen);
            clicks = 1;
        }
        QAbstractButton* b = Button(screen.get());
        QWidget* view = GridView(screen.get());
        double ms = 0;
        if (until == Until::Repainted) {
            ms = UserWait::ClickToPaint([b] { b->click(); }, [view] { return view; });
        } else {
            ms = UserWait::AfterPause([b] { b->click(); });
            // The paint the click asked for, outside the time, before the next click.
            UserWait::PaintLog log;
            if (!UserWait::UntilPainted(log, view))
                ms = -1;
        }
        ++clicks;
        if (ms < 0) {
            st.SkipWithError("the grid was not repainted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
    if (g_messages)
        st.SkipWithError("the calculation showed a message");
}

// The arithmetic alone, back to back, and (the floor the clicks are set
// against) after the same pause as each click.
void BM_Arithmetic(benchmark::State& st, const Calculator* c, bool paused)
{
    std::unique_ptr<CalculatorFrame> screen(c->make());
    for (auto _ : st) {
        if (!paused) {
            c->arithmetic();
            continue;
        }
        st.SetIterationTime(UserWait::AfterPause(c->arithmetic) / 1000.0);
    }
}

// Keeps every median as it is reported, for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                const std::string name = r.run_name.function_name;
                const auto slash = name.find('/');
                m_medians[name.substr(0, slash)][name.substr(slash + 1)] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedians in ms, and as multiples of the arithmetic alone after a pause (arith; \"hot\":\n"
                    "the arithmetic back to back):\n");
        std::printf("%-18s %10s %10s %10s %10s %10s %10s %8s %8s\n", "calculator", "fresh", "visit", "repeated",
                    "fill", "arith", "hot", "rep/ar", "fill/ar");
        for (const Calculator& c : Calculators()) {
            const auto it = m_medians.find(c.name);
            if (it == m_medians.end())
                continue;
            auto ms = [&](const char* k) {
                const auto f = it->second.find(k);
                return f == it->second.end() ? -1.0 : f->second;
            };
            const double ar = ms("ArithmeticAfterPause");
            auto ratio = [ar](double v) { return ar > 0 && v >= 0 ? v / ar : -1.0; };
            std::printf("%-18s %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %8.2f %8.2f\n", c.name.c_str(),
                        ms("FirstInFreshProcess"), ms("FirstOfVisit"), ms("Repeated"), ms("CalculateAndFill"), ar,
                        ms("ArithmeticOnly"), ratio(ms("Repeated")), ratio(ms("CalculateAndFill")));
        }
        std::fflush(stdout);
    }

private:
    // Calculator, then figure, in milliseconds.
    std::map<std::string, std::map<std::string, double>> m_medians;
};

// A figure timed by hand: ten timings in each of ten repetitions.
void TenTimesTen(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(10)->ReportAggregatesOnly(true);
}

void RegisterAll()
{
    SetMessageHook([](QMessageBox&) {
        ++g_messages;
        return MsgAnswer::Ok;
    });
    for (const Calculator& c : Calculators()) {
        UserWait::RegisterFresh(c.name + "/FirstInFreshProcess", [&c] {
            std::unique_ptr<CalculatorFrame> screen;
            return FirstOfVisit(c, screen);
        });
        benchmark::RegisterBenchmark((c.name + "/FirstOfVisit").c_str(), BM_FirstOfVisit, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
        TenTimesTen(benchmark::RegisterBenchmark((c.name + "/Repeated").c_str(), BM_Clicks, &c, Until::Repainted));
        TenTimesTen(
            benchmark::RegisterBenchmark((c.name + "/CalculateAndFill").c_str(), BM_Clicks, &c, Until::ClickDone));
        if (!c.arithmetic)
            continue;
        TenTimesTen(benchmark::RegisterBenchmark((c.name + "/ArithmeticAfterPause").c_str(), BM_Arithmetic, &c, true));
        benchmark::RegisterBenchmark((c.name + "/ArithmeticOnly").c_str(), BM_Arithmetic, &c, false)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
    }
}

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    return UserWait::Main(argc, argv, RegisterAll, &reporter);
}
