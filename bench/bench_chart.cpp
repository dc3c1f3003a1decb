// Opening the chart screen on a loan of 480 months (480 points), from the
// "Show Graph" click to the chart's first paint, and the first switch to the
// three-dimensional view (offscreen unless QT_QPA_PLATFORM says otherwise,
// e.g. xcb under xvfb-run). The chart module
// is loaded from the build by the first chart, as in the program: the first
// chart of a fresh process includes its loading.
#include "UserWait.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPushButton>
#include <QStackedLayout>
#include "../tests/charts/ChartFixtures.h"
#include "app/AppNavigator.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

namespace {

void InstallNavigator()
{
    SetChartModuleFolders({QStringLiteral(PELBROOK_CHART_MODULE_DIR)});
    InstallAppNavigator();
}
Q_COREAPP_STARTUP_FUNCTION(InstallNavigator)

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The chart screen shown, and its chart.
QWidget* FindForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible())
            return w;
    return nullptr;
}

QWidget* Graph(QWidget* form)
{
    return form->findChild<QWidget*>(QStringLiteral("Graph1"));
}

// Waits until `target` was painted (the paint event has been handled when
// processEvents returns).
void UntilPainted(QWidget* target, PaintWatch& watch)
{
    while (!watch.painted)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    (void)target;
}

void BM_OpenLoanChart(benchmark::State& st)
{
    QWidget caller;
    caller.show();
    QCoreApplication::processEvents();
    for (auto _ : st) {
        st.PauseTiming();
        ResetState();
        State().CurrSym = QStringLiteral("$");
        Fixture::Loan(480);
        st.ResumeTiming();

        OpenChartScreen(&caller, Fixture::Given());
        QWidget* form = FindForm();
        auto* view = Graph(form)->findChild<QGraphicsView*>();
        PaintWatch watch;
        view->viewport()->installEventFilter(&watch);
        UntilPainted(view->viewport(), watch);

        st.PauseTiming();
        view->viewport()->removeEventFilter(&watch);
        delete form;
        caller.show();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLoanChart)->Unit(benchmark::kMillisecond);

// The switch to the three-dimensional view of the same chart (painted bars
// on this platform).
void BM_Loan3DView(benchmark::State& st)
{
    QWidget caller;
    caller.show();
    ResetState();
    State().CurrSym = QStringLiteral("$");
    Fixture::Loan(480);
    OpenChartScreen(&caller, Fixture::Given());
    QWidget* form = FindForm();
    QCoreApplication::processEvents();
    auto* d3 = form->findChild<QPushButton*>(QStringLiteral("ThreeDee"));
    auto* d2 = form->findChild<QPushButton*>(QStringLiteral("Sav2D"));
    for (auto _ : st) {
        d3->click();
        Graph(form)->repaint();
        st.PauseTiming();
        d2->click();
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
    delete form;
}
BENCHMARK(BM_Loan3DView)->Unit(benchmark::kMillisecond);

// The chart view the user looks at: the 2D chart's graphics view, or the
// page of the three-dimensional view.
const QWidget* ShownChart(QWidget* form)
{
    if (!form)
        return nullptr;
    auto* stack = Graph(form)->findChild<QStackedLayout*>();
    QWidget* page = stack ? stack->currentWidget() : nullptr;
    if (auto* view = qobject_cast<QGraphicsView*>(page))
        return view->viewport();
    if (page) {
        if (auto* view = page->findChild<QGraphicsView*>())
            return view->viewport();
    }
    return page;
}

// The first "Show Graph" of the program's run, on the loan's 480 months (or
// on the chart `load` fills): from the click until the chart is painted.
double FirstOpen(
    QWidget*& caller, const std::function<void()>& load = [] { Fixture::Loan(480); })
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    load();
    caller = new QWidget;
    UserWait::ShowAndSettle(caller, caller);
    return UserWait::ClickToPaint([caller] { OpenChartScreen(caller, Fixture::Given()); },
                                  [] { return ShownChart(FindForm()); });
}

// The "Drawing 3D chart..." note the three-dimensional view shows while the
// OpenGL graph is being made; nullptr when there is none or it is hidden.
const QWidget* DrawingNote(QWidget* form)
{
    auto* note = Graph(form)->findChild<QWidget*>(QStringLiteral("Drawing3D"));
    return note && note->isVisible() ? note : nullptr;
}

// Paints of a widget after its chart is drawn (no note shown over it).
class DrawnPaintWatch : public QObject {
public:
    explicit DrawnPaintWatch(QWidget* form) : m_form(form) {}
    bool drawn = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !DrawingNote(m_form))
            drawn = true;
        return false;
    }

private:
    QWidget* m_form;
};

// The first switch to 3D of the run, on the chart just opened: the OpenGL
// graph is made then (on the offscreen platform the painted bars). What
// is measured: the click alone, until the view is first painted (the note
// while the graph is made), and until the bars are drawn.
enum class SwitchFigure { ClickReturns, FirstPaint, Drawn };

double FirstSwitchTo3D(SwitchFigure figure, const std::function<void()>& load)
{
    QWidget* caller = nullptr;
    if (FirstOpen(caller, load) < 0)
        return -1.0;
    QWidget* form = FindForm();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    auto* d3 = form->findChild<QPushButton*>(QStringLiteral("ThreeDee"));
    switch (figure) {
    case SwitchFigure::ClickReturns:
        return UserWait::AfterPause([d3] { d3->click(); });
    case SwitchFigure::FirstPaint:
        return UserWait::ClickToPaint([d3] { d3->click(); }, [form] { return ShownChart(form); });
    case SwitchFigure::Drawn:
        break;
    }
    UserWait::Pause();
    QElapsedTimer t;
    t.start();
    d3->click();
    auto* page = const_cast<QWidget*>(ShownChart(form));
    if (!page)
        return -1.0;
    DrawnPaintWatch watch(form);
    page->installEventFilter(&watch);
    while (!watch.drawn) {
        if (t.elapsed() > 5000)
            return -1.0;
        QCoreApplication::processEvents();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

void RegisterAll()
{
    UserWait::RegisterFresh("FirstOpenLoanChart/FreshProcess", [] {
        QWidget* caller = nullptr;
        return FirstOpen(caller);
    });
    const std::function<void()> loan = [] { Fixture::Loan(480); };
    const std::function<void()> savings = [] { Fixture::SavingsPlanning(); };
    // The long row (480 bars) is drawn without smoothed edges, the short
    // one (3 bars) with them.
    for (const auto& [chart, load] : {std::pair{"Loan480", loan}, std::pair{"Savings3", savings}}) {
        const std::string stem = std::string("FirstSwitchTo3D/") + chart;
        UserWait::RegisterFresh(stem + "/ClickReturns/FreshProcess",
                                [load] { return FirstSwitchTo3D(SwitchFigure::ClickReturns, load); });
        UserWait::RegisterFresh(stem + "/FirstPaint/FreshProcess",
                                [load] { return FirstSwitchTo3D(SwitchFigure::FirstPaint, load); });
        UserWait::RegisterFresh(stem + "/Drawn/FreshProcess",
                                [load] { return FirstSwitchTo3D(SwitchFigure::Drawn, load); });
    }
}

} // namespace

int main(int argc, char** argv)
{
    return UserWait::Main(argc, argv, RegisterAll);
}
