#pragma once
// The one list of what the main menu offers: a row per button, each in its
// column, the rows of a column from top to bottom in the order listed. The
// calculators are rows of it, with the screen they open and what that screen
// tells the chart screen and the printer. The menu is built from it, and the
// tests and benchmarks that go through every calculator read it, so a
// calculator added here is on the menu and in all of them.
//
// The menu's window keeps its size whatever the list holds: the backdrop
// and every working screen share that size and place. A list whose buttons
// would overlap each other, the banner, the exit button or the user's name,
// or leave the window (an eighth row in a column lands on the exit button),
// is refused when the program is built (a static_assert on FindMenuFault in
// Calculators.cpp): more rows need a new layout, chosen by a person, not
// one squeezed or grown here.
//
// A new calculator is its arithmetic (core, with its own tests), its screen
// (a CalculatorFrame), its ChartOrigin with that origin's case in the chart
// screen's ChartForSource (the build fails without one), its row here and
// its line in the user's guide (a test reads the guide for every caption).
// The tests of what every calculator does alike, and the Calculate
// benchmark, take it from this list.
#include <cstddef>
#include <cstdint>
#include <span>
#include "common/SharedState.h"

class CalculatorFrame;
class MenuMain;

enum class MenuColumn : uint8_t { Left, Right };

// What a menu button brings up.
enum class MenuOpens : uint8_t {
    Calculator, // a calculator screen; the menu hides until its exit
    Screen,     // another working screen; the menu hides until its exit
    Viewer,     // a window beside the menu (the help viewer); the menu stays
    Message,    // a message box; the menu stays
    Dialog,     // a modal dialog; the menu hides until it closes
};

// An entry typed into a calculator's field, named as the field is.
struct TypedEntry {
    const char* field = nullptr;
    const char* text = nullptr;
};

struct MenuRow {
    const char* name = nullptr;    // the button's object name
    const char* caption = nullptr; // its caption, "&" before the access key
    MenuColumn column = MenuColumn::Left;
    MenuOpens opens = MenuOpens::Message;
    // The object name of the window the button brings up; nullptr for a message.
    const char* form = nullptr;
    // What a click does, on every row but a calculator's. A row with neither
    // this nor `make` is shown disabled.
    void (*act)(MenuMain* menu) = nullptr;

    // A calculator: a new screen of it, built in its variant.
    CalculatorFrame* (*make)() = nullptr;
    // ScreenMode while the screen is open.
    ScreenVariant variant = ScreenVariant::None;
    // ChartSource its "&Show Graph" sets, with its entries as it opens.
    ChartOrigin chart = ChartOrigin::FundBook;
    // The title of its printout, as it opens.
    const char* report = nullptr;
    // A worked example of its help text, typed over the entries it opens
    // with; none where those already give a result.
    std::span<const TypedEntry> example{};

    constexpr bool isCalculator() const { return make != nullptr; }
};

// Every menu row, the left column's and the right column's.
std::span<const MenuRow> MenuRows();
// The calculator rows alone, in menu order.
std::span<const MenuRow> CalculatorRows();
// The row whose button is called `name`; nullptr when none is.
const MenuRow* FindMenuRow(std::span<const MenuRow> rows, const char* name);

// A rectangle of the menu's window, in twips.
struct MenuPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool overlaps(const MenuPlace& o) const
    {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
};

namespace MenuLayout {
constexpr int WindowWidth = 9480;
constexpr int WindowHeight = 6360;
// The buttons of a column: the first at Top, one every Step.
constexpr int Top = 1320;
constexpr int Step = 570;
constexpr int ButtonWidth = 4080;
constexpr int ButtonHeight = 480;
constexpr int LeftColumnX = 480;
constexpr int RightColumnX = 4920;
// What stands on the menu besides the rows.
constexpr MenuPlace Banner{600, 150, 8280, 960};
// Centred below both columns, where it stays however many rows there are.
constexpr MenuPlace ExitButton{2700, 5400, ButtonWidth, ButtonHeight};
// The user's name at the foot, at its widest (AppNavigator::showUserName).
constexpr MenuPlace NameLabel{120, 5900, WindowWidth - 240, 330};
} // namespace MenuLayout

// Where the button of rows[index] goes: the next place down its column.
constexpr MenuPlace PlaceOf(std::span<const MenuRow> rows, std::size_t index)
{
    int above = 0;
    for (std::size_t i = 0; i < index; ++i)
        if (rows[i].column == rows[index].column)
            ++above;
    const int x = rows[index].column == MenuColumn::Left ? MenuLayout::LeftColumnX : MenuLayout::RightColumnX;
    return {x, MenuLayout::Top + above * MenuLayout::Step, MenuLayout::ButtonWidth, MenuLayout::ButtonHeight};
}

// The first fault of a menu of `rows`: `what` overlaps `other`, or (other
// nullptr) `what` leaves the window. No fault: what is nullptr.
struct MenuFault {
    const char* what = nullptr;
    const char* other = nullptr;
    constexpr explicit operator bool() const { return what != nullptr; }
};

constexpr MenuFault FindMenuFault(std::span<const MenuRow> rows)
{
    struct Fixed {
        const char* name;
        MenuPlace place;
    };
    constexpr Fixed fixed[] = {
        {"Banner", MenuLayout::Banner}, {"ExitButten", MenuLayout::ExitButton}, {"MyName", MenuLayout::NameLabel}};
    const MenuPlace window{0, 0, MenuLayout::WindowWidth, MenuLayout::WindowHeight};
    auto outside = [&window](const MenuPlace& p) {
        return p.left < window.left || p.top < window.top || p.right() > window.right() || p.bottom() > window.bottom();
    };
    for (const Fixed& f : fixed)
        if (outside(f.place))
            return {f.name, nullptr};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuPlace p = PlaceOf(rows, i);
        if (outside(p))
            return {rows[i].name, nullptr};
        for (const Fixed& f : fixed)
            if (p.overlaps(f.place))
                return {rows[i].name, f.name};
        for (std::size_t j = 0; j < i; ++j)
            if (p.overlaps(PlaceOf(rows, j)))
                return {rows[i].name, rows[j].name};
    }
    return {};
}
