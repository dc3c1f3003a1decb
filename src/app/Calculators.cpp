/*
 * Describes each main menu button as a row of a table fixed at compile time and gives the rest of
 * the program read-only views of it. A row carries a function that builds a calculator screen
 * (`make`) or one that acts on the menu (`act`), so whoever handles a click needs no knowledge of
 * the concrete screens. The build first checks that the rows fit the window, then copies the
 * calculator rows into a second table. The lookups at the end hand out spans and pointers into
 * these tables or the caller's own rows and allocate nothing.
 */
#include "app/Calculators.h"

#include <array>
#include <cstring>
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "calc/growth/CalCaptl.h"
#include "calc/growth/CalcInpt.h"
#include "calc/growth/FindComp.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "calc/retire/PlanK.h"
#include "funds/FundMenu.h"
#include "networth/DispNet.h"

namespace {

// A new calculator screen T, built with `mode` (its variant) when it takes one.
template <typename T, auto... mode>
CalculatorFrame* New()
{
    // With no mode the pack is empty and this is `new T()`; with one it is, say, `new
    // CalcInpt(Savings::Planning)`. Having the mode as a template argument makes each variant a
    // plain function, which is what the `make` pointer can hold. The caller receives the new
    // object as a bare pointer.
    return new T(mode...);
}

// Opens a new working screen T.
template <typename T>
void Opens(MenuMain* m)
{
    // A fresh screen is made on every call and handed straight to the menu; nothing is kept here.
    m->openScreen(new T);
}

// The compound rate finder opens with no investment: its help's first example.
constexpr TypedEntry kCompoundExample[] = {{"InCost", "1000"}, {"InValNow", "2000"}, {"InTerm", "5"}};

// Fields must be given in the order MenuRow declares them, and those left out keep their defaults:
// About has no `form`, so it stays nullptr. Row order within a column sets the place: Savings is
// at 1320 twips, Plan401K one step lower at 1890. QT_TRANSLATE_NOOP only marks a caption for the
// translators; the text stored here is still untranslated.
constexpr MenuRow kMenu[] = {
    // The left column: the calculators.
    {.name = "Savings",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "Planning your &Savings"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "CalcInpt",
     .make = New<CalcInpt, Savings::Planning>,
     .variant = ScreenVariant::SavingsPlanning,
     .chart = ChartOrigin::SavingsGrowth,
     .report = "Investment Growth Calculation"},
    {.name = "Plan401K",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "Planning your &401(k)"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "PlanK",
     .make = New<PlanK>,
     .chart = ChartOrigin::PlanK,
     .report = "Investment Growth - 401K Plan"},
    {.name = "Retirement",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "Planning your &Retirement"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "Income",
     .make = New<Income>,
     .variant = ScreenVariant::IncomePercentage,
     .chart = ChartOrigin::IncomeEndOfYear,
     .report = "Retirement Income Calculation"},
    {.name = "SavingComp",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "Sa&vings Comparisons"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "CalcInpt",
     .make = New<CalcInpt, Savings::Comparison>,
     .variant = ScreenVariant::SavingsComparison,
     .chart = ChartOrigin::SavingsGrowth,
     .report = "Investment Growth Comparisons"},
    {.name = "HowMuch",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "Amount of &Capital Required"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "CalCaptl",
     .make = New<CalCaptl>,
     .chart = ChartOrigin::CapitalRequired,
     .report = "Amount of Annual Investment Required"},
    {.name = "LoanPmt",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&Payment on a Loan"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "CdnMort",
     .make = New<CdnMort, Mortgage::Loan>,
     .variant = ScreenVariant::Loan,
     .chart = ChartOrigin::MortgageLoan,
     .report = "Monthly Payments on a Loan"},
    {.name = "Canadian",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&Mortgages"),
     .column = MenuColumn::Left,
     .opens = MenuOpens::Calculator,
     .form = "CdnMort",
     .make = New<CdnMort, Mortgage::Mortgages>,
     .variant = ScreenVariant::Mortgage,
     .chart = ChartOrigin::MortgageLoan,
     .report = "Mortgage Table"},

    // The right column: the investment manager, the net worth statement, the
    // compound rate finder, the guides, About and the settings.
    {.name = "Manager",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&Investment Manager"),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Screen,
     .form = "FundMenu",
     .act = Opens<FundMenu>},
    {.name = "NetWorth",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&Net Worth"),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Screen,
     .form = "DispNet",
     .act = Opens<DispNet>},
    {.name = "Compound",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&Find Annual Compound Growth"),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Calculator,
     .form = "FindComp",
     .make = New<FindComp>,
     .chart = ChartOrigin::CompoundRate,
     .report = "Annual Compounding Comparisons",
     .example = kCompoundExample},
    {.name = "Getrich",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "How to &Get Rich and Stay Rich"),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Viewer,
     .form = "HelpViewer",
     .act = [](MenuMain* m) { HelpViewer::Open(Guide::WealthGuide, m); }},
    {.name = "HowTo",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&How to Use the Program"),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Viewer,
     .form = "HelpViewer",
     .act = [](MenuMain* m) { HelpViewer::Open(Guide::UserGuide, m); }},
    {.name = "About",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "&About..."),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Message,
     .act = [](MenuMain* m) { ShowAbout(m); }},
    {.name = "InitCurrFont",
     .caption = QT_TRANSLATE_NOOP("MenuMain", "Persona&lize Settings"),
     .column = MenuColumn::Right,
     .opens = MenuOpens::Dialog,
     .form = "SymbolFonts",
     .act = [](MenuMain* m) { SymbolFonts::RunFromMenu(m); }},
};

// Seven rows fill a column: the seventh starts at 1320 + 6 * 570 = 4740 and ends at 5220, above
// the exit button at 5400. An eighth would run from 5310 to 5790 and overlap it.
static_assert(!FindMenuFault(kMenu), "the main menu's buttons overlap or leave its window: more rows in a column "
                                     "than the menu has places for (see Calculators.h)");

// The calculator rows, gathered once from the menu's list.
constexpr std::size_t kCalculatorCount = [] {
    // The rows are counted in a pass of their own because the array below needs its size as a
    // constant. The seven rows on the left and Compound on the right give 8.
    std::size_t n = 0;
    for (const MenuRow& r : kMenu)
        n += r.isCalculator() ? 1 : 0;
    return n;
}();

// Uses the same test as the count, so `n` ends exactly at the array's size. The rows are copies: a
// calculator has a different address here than in kMenu, so compare rows by name, not by pointer.
constexpr auto kCalculators = [] {
    std::array<MenuRow, kCalculatorCount> rows{};
    std::size_t n = 0;
    for (const MenuRow& r : kMenu)
        if (r.isCalculator())
            rows[n++] = r;
    return rows;
}();

} // namespace

std::span<const MenuRow> MenuRows()
{
    // The table lives as long as the program, so the span may be kept.
    return kMenu;
}

std::span<const MenuRow> CalculatorRows()
{
    // Compound comes last, after the calculators of the left column.
    return kCalculators;
}

const MenuRow* FindMenuRow(std::span<const MenuRow> rows, const char* name)
{
    // The comparison is exact, case included, and the first match wins. A null `name` matches
    // nothing, but each row must have a name, since strcmp cannot take null. The result points
    // into the caller's rows and is valid only as long as they are. Searching CalculatorRows() for
    // "About" gives nullptr.
    for (const MenuRow& r : rows)
        if (name && std::strcmp(r.name, name) == 0)
            return &r;
    return nullptr;
}
