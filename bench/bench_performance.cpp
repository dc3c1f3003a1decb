// The performance table of a full book (30 funds, 1000 records of every
// code over 30 years) as the user waits for it: from the fund menu's
// "&Performance" click to the new screen's table on the screen (in this
// process, and as the first of a fresh program), and from the screen's
// "&Calculate" click to the repainted table (each click after a short
// pause, see UserWait.h); beside them the returns alone (every fund's
// money-weighted and time-weighted returns and the book's totals) and with
// the table's texts.
//
//   build-bench/bench/bench_performance               (offscreen)
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-bench/bench/bench_performance
#include "UserWait.h"

#include <memory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/Performance.h"
#include "funds/PerformanceScreen.h"

namespace {

int g_messages = 0;
const QDate Valuation(2021, 1, 4);

// 30 funds of 33 or 34 records each, in date order within a fund and
// interleaved across the book: a purchase first, then purchases, sales (of
// at most half the shares held), dividend shares, cash dividends, cash fees
// and unit fees, at prices that wander; every fund priced at the end.
void FillBook()
{
    SharedState& s = State();
    s.RowCount = Book::MaxFunds;
    s.RecCount = 0;
    uint32_t seed = 20240601;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    struct Fund {
        double price;
        double held = 0;
        QDate date;
    };
    std::vector<Fund> funds;
    for (int n = 1; n <= s.RowCount; ++n) {
        s.NameTable(Col::Fund::Name, n) = QStringLiteral("Fund number %1").arg(n);
        s.NameTable(Col::Fund::Number, n) = NumberWithBlank(n);
        funds.push_back({5.0 + next(50), 0, QDate(1990, 1, 1).addDays(next(400))});
    }
    for (int r = 1; r <= Book::MaxEntryRecords; ++r) {
        const int n = 1 + (r - 1) % Book::MaxFunds;
        Fund& f = funds[size_t(n - 1)];
        f.date = f.date.addDays(1 + next(640));
        f.price = std::max(0.5, f.price * (0.85 + next(400) / 1000.0));
        const Currency price = Currency::fromDouble(f.price);
        QString code;
        Currency shares, comm, cash;
        const uint32_t pick = next(100);
        if (f.held == 0 || pick < 30) {
            code = QStringLiteral("B");
            shares = Currency::fromInt(10 + next(200));
            comm = Currency::fromInt(next(30));
        } else if (pick < 45) {
            code = QStringLiteral("S");
            shares = Currency::fromDouble(std::floor(f.held / 2));
            comm = Currency::fromInt(next(30));
        } else if (pick < 60) {
            code = QStringLiteral("D");
            shares = Currency::fromInt(1 + next(10));
        } else if (pick < 80) {
            code = QStringLiteral("C");
            cash = Currency::fromInt(10 + next(300));
        } else if (pick < 90) {
            code = QStringLiteral("F");
            comm = Currency::fromInt(5 + next(40));
        } else {
            code = QStringLiteral("U");
            shares = Currency::fromDouble(std::min(std::floor(f.held / 10), 5.0));
        }
        if ((code == QLatin1String("S") || code == QLatin1String("U")) && shares.isZero())
            code = QStringLiteral("D"), shares = Currency::fromInt(1);
        const bool traded = code == QLatin1String("B") || code == QLatin1String("S") || code == QLatin1String("D")
            || code == QLatin1String("U");
        StoreRecord(r, n, code, std::min(f.date, Valuation), traded ? price : Currency(), shares, comm, cash);
        f.held += (code == QLatin1String("S") || code == QLatin1String("U") ? -1 : 1) * shares.toDouble();
        s.RecCount = int16_t(r);
    }
    for (int n = 1; n <= s.RowCount; ++n)
        s.FundTotals(Col::Value::Price, n) = Currency::fromDouble(funds[size_t(n - 1)].price * 1.05);
}

// The fund menu with the book in memory (the menu makes the book's tables
// afresh when it is built, so the book is filled after it).
std::unique_ptr<FundMenu> MenuWithBook()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    auto menu = std::make_unique<FundMenu>();
    FillBook();
    UserWait::ShowAndSettle(menu.get(), nullptr);
    return menu;
}

PerformanceScreen* Shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == Performance::ScreenName && w->isVisible())
            return qobject_cast<PerformanceScreen*>(w);
    return nullptr;
}

QWidget* TableView()
{
    PerformanceScreen* s = Shown();
    return s ? s->grid()->viewport() : nullptr;
}

// The menu's click until the new screen's table is on the screen.
double FromMenu(FundMenu* menu)
{
    auto* b = menu->findChild<QPushButton*>(QStringLiteral("Performance"));
    const double ms = UserWait::ClickToPaint([b] { b->click(); }, TableView);
    // Back to the menu for the next click; the screen left is deleted (the
    // program's event loop would do it, the benchmark has none running).
    if (PerformanceScreen* s = Shown()) {
        s->findChild<QPushButton*>(QStringLiteral("ExitBut"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ms;
}

void BM_FromMenu(benchmark::State& st)
{
    g_messages = 0;
    std::unique_ptr<FundMenu> menu = MenuWithBook();
    for (auto _ : st) {
        const double ms = FromMenu(menu.get());
        if (ms < 0) {
            st.SkipWithError("the table was not painted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
    if (g_messages)
        st.SkipWithError("a message was shown");
}

void BM_CalculateRepeated(benchmark::State& st)
{
    g_messages = 0;
    std::unique_ptr<FundMenu> menu = MenuWithBook();
    menu->findChild<QPushButton*>(QStringLiteral("Performance"))->click();
    QPointer<PerformanceScreen> screen = Shown();
    if (!screen) {
        st.SkipWithError("no performance screen");
        return;
    }
    UserWait::ShowAndSettle(screen, screen->grid()->viewport());
    QPushButton* calc = screen->findChild<QPushButton*>(QStringLiteral("Calc"));
    QWidget* view = screen->grid()->viewport();
    for (auto _ : st) {
        const double ms = UserWait::ClickToPaint([calc] { calc->click(); }, [view] { return view; });
        if (ms < 0) {
            st.SkipWithError("the table was not repainted");
            break;
        }
        st.SetIterationTime(ms / 1000.0);
    }
    delete screen.data();
    if (g_messages)
        st.SkipWithError("a message was shown");
}

void BM_Returns(benchmark::State& st, bool texts)
{
    ResetState();
    CreateBookTables();
    FillBook();
    for (auto _ : st) {
        const Performance::Table t = Performance::Compute(Valuation);
        if (texts)
            benchmark::DoNotOptimize(Performance::GridRows(t, QStringLiteral("$")));
        else
            benchmark::DoNotOptimize(t.total.moneyWeighted.value);
    }
    // What the book gives: how many returns have a figure.
    const Performance::Table t = Performance::Compute(Valuation);
    int figures = 0;
    for (const Performance::Figures& f : t.funds)
        figures += int(f.moneyWeighted.exists()) + int(f.timeWeighted.exists());
    st.counters["figures"] = figures;
    st.counters["records"] = State().RecCount;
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
    UserWait::RegisterFresh("Performance/FromMenuInFreshProcess", [] {
        std::unique_ptr<FundMenu> menu = MenuWithBook();
        return FromMenu(menu.get());
    });
    TenTimesTen(benchmark::RegisterBenchmark("Performance/FromMenu", BM_FromMenu));
    TenTimesTen(benchmark::RegisterBenchmark("Performance/CalculateRepeated", BM_CalculateRepeated));
    benchmark::RegisterBenchmark("Performance/ReturnsOnly", BM_Returns, false)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Performance/ReturnsAndTexts", BM_Returns, true)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    return UserWait::Main(argc, argv, RegisterAll);
}
