// Solving a 480-month loan for its rate, with extra payments, as the user
// waits for it: from the click on "&Calculate" to the repainted table (the
// first click of a visit of the screen, a repeated click, and the first
// click of a freshly started program), the click alone (the solve, the two
// schedules and the grid taking the texts, before any paint), and beside
// them the arithmetic alone and the rate search alone.
//
//   build-bench/bench/bench_loansolve                 (offscreen)
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/bench_loansolve
#include "UserWait.h"

#include <memory>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include "calc/retire/CdnMort.h"
#include "calc/retire/LoanSolve.h"
#include "calc/retire/MortgageCalc.h"
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

int g_messages = 0;

// 200,000 over 480 months at 1,200.00 a month (the rate comes out at
// 6.70 %), with 25.00 a month extra from month 13 and a single payment
// of 500.00 at the end of each of the first twelve years: the table runs 405 months.
LoanOptions Options()
{
    LoanOptions o;
    o.solve = Mortgage::Solve::Rate;
    o.payment = Currency::fromInt(1200);
    o.extras.monthly = Currency::fromInt(25);
    o.extras.from = 13;
    for (int k = 1; k <= Mortgage::MaxOneOffs; ++k)
        o.extras.oneOffs.append({12 * k, Currency::fromInt(500)});
    return o;
}

void Fresh()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
}

std::unique_ptr<CdnMort> Screen()
{
    Fresh();
    auto s = std::make_unique<CdnMort>(Mortgage::Loan);
    // The amount and the term as typed: the boxes show what they hold (the
    // button re-reads the box that has the focus).
    State().InVals(1) = Currency::fromInt(200000);
    State().InVals(3) = Currency::fromInt(480);
    s->findChild<QLineEdit*>(QStringLiteral("InPrincipal"))->setText(QStringLiteral("  $200,000.00"));
    s->findChild<QComboBox*>(QStringLiteral("InTerm"))->setEditText(QStringLiteral("480"));
    s->setOptions(Options());
    return s;
}

Mortgage::Input Input()
{
    const LoanOptions o = Options();
    Mortgage::Input in;
    in.mode = Mortgage::Loan;
    in.principal = Currency::fromInt(200000);
    in.rate = Currency::fromInt(10);
    in.term = Currency::fromInt(480);
    in.compounding = QStringLiteral("      Monthly");
    in.currSym = QStringLiteral("$");
    in.solve = o.solve;
    in.payment = o.payment;
    in.extras = o.extras;
    return in;
}

QAbstractButton* CalcButton(CdnMort* s)
{
    return s->button(CalculatorFrame::Calc);
}

QWidget* View(CdnMort* s)
{
    return s->grid()->viewport();
}

// One visit: the screen built, shown and painted, then its first Calculate.
double FirstOfVisit(std::unique_ptr<CdnMort>& screen)
{
    screen = Screen();
    QWidget* view = View(screen.get());
    UserWait::ShowAndSettle(screen.get(), view);
    QAbstractButton* b = CalcButton(screen.get());
    return UserWait::ClickToPaint([b] { b->click(); }, [view] { return view; });
}

void Check(benchmark::State& st)
{
    if (g_messages)
        st.SkipWithError("the calculation showed a message");
    else if (State().RowCount != 405)
        st.SkipWithError(("not the table of 405 months: " + std::to_string(State().RowCount)).c_str());
}

void BM_FirstOfVisit(benchmark::State& st)
{
    g_messages = 0;
    std::unique_ptr<CdnMort> screen;
    for (auto _ : st) {
        const double ms = FirstOfVisit(screen);
        if (ms < 0) {
            st.SkipWithError("the grid was not repainted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
    Check(st);
}

// Calculate clicked again and again on the same screen; `repainted`: timed
// to the grid's repaint, else to the end of the click.
void BM_Clicks(benchmark::State& st, bool repainted)
{
    g_messages = 0;
    std::unique_ptr<CdnMort> screen;
    FirstOfVisit(screen);
    QAbstractButton* b = CalcButton(screen.get());
    QWidget* view = View(screen.get());
    for (auto _ : st) {
        double ms = 0;
        if (repainted) {
            ms = UserWait::ClickToPaint([b] { b->click(); }, [view] { return view; });
        } else {
            ms = UserWait::AfterPause([b] { b->click(); });
            UserWait::PaintLog log;
            if (!UserWait::UntilPainted(log, view))
                ms = -1;
        }
        if (ms < 0) {
            st.SkipWithError("the grid was not repainted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
    Check(st);
}

// The arithmetic alone: the rate search, both schedules and the grid texts.
void BM_Arithmetic(benchmark::State& st)
{
    Fresh();
    State().ValTable.allocate(5, 500);
    const Mortgage::Input in = Input();
    for (auto _ : st)
        benchmark::DoNotOptimize(Mortgage::CalculateLoan(in, State()));
    Check(st);
}

// The rate search alone, with the iterations it took.
void BM_RateSearch(benchmark::State& st)
{
    int steps = 0, halvings = 0;
    for (auto _ : st) {
        const std::optional<double> j = LoanSolve::AnnualRateFor(200000, 1200, 480, 12, 1, &steps);
        benchmark::DoNotOptimize(j);
    }
    // The same bracket halved without Newton's steps, for comparison.
    auto f = [](double j) { return LoanSolve::Amount(1200, LoanSolve::MonthlyRate(j, 12, 1), 480) - 200000; };
    const auto halved = LoanSolve::FindRoot(f, [](double) { return NAN; }, 0, LoanSolve::AnnualRate(0.006, 12, 1),
                                            LoanSolve::RateTolerance);
    halvings = halved ? halved->iterations : -1;
    st.counters["steps"] = steps;
    st.counters["bisection steps"] = halvings;
}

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
    UserWait::RegisterFresh("LoanRate480Extras/FirstInFreshProcess", [] {
        std::unique_ptr<CdnMort> screen;
        return FirstOfVisit(screen);
    });
    benchmark::RegisterBenchmark("LoanRate480Extras/FirstOfVisit", BM_FirstOfVisit)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    TenTimesTen(benchmark::RegisterBenchmark("LoanRate480Extras/Repeated", BM_Clicks, true));
    TenTimesTen(benchmark::RegisterBenchmark("LoanRate480Extras/CalculateAndFill", BM_Clicks, false));
    benchmark::RegisterBenchmark("LoanRate480Extras/ArithmeticOnly", BM_Arithmetic)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("LoanRate480/RateSearch", BM_RateSearch)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    return UserWait::Main(argc, argv, RegisterAll);
}
