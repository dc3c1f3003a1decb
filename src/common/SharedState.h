#pragma once
// The one program-wide record through which the screens hand data to each
// other. Every field starts at zero, empty text or an unallocated table.
#include <cstdint>
#include <optional>
#include <QString>
#include "common/Tables.h"

// The screen that opened the chart screen, which decides what it draws.
enum class ChartOrigin : int16_t {
    FundBook = 0,          // the investment manager
    SavingsGrowth = 1,     // CalcInpt, either mode
    IncomeEndOfYear = 2,   // retirement income, values at the end of each year
    IncomeStartOfYear = 3, // retirement income, values at the start of each year
    MortgageLoan = 4,
    CapitalRequired = 5,
    CompoundRate = 6,
    PlanK = 7, // the 401(k) projection
    Performance = 8, // the fund book's returns a year, a bar per fund
};

// The variant of the open calculator: the screen sets it when it opens (the
// retirement income screen whenever its option changes), and the chart screen
// and the printouts read it back.
enum class ScreenVariant : int16_t {
    None = 0,
    SavingsPlanning,
    SavingsComparison,
    Mortgage,
    Loan,
    IncomePercentage,
    IncomeFixedAmount,
};

struct SharedState {
    CurrencyTable2 ValTable; // result table (column, row), columns 0..5
    MixedTable2 RecTags;     // investment manager: code, date per record
    CurrencyTable2 FundTotals;
    TextTable2 NameTable;
    MixedTable2 AssetRows;
    MixedTable2 LiabRows;
    int16_t AssetCount = 0;
    int16_t LiabCount = 0;
    TextTable1 PrintTitles;
    TextTable1 PrintHeads;
    Currency GrandTotal;
    int16_t RecCount = 0;
    int16_t SelFund = 0;
    int16_t RowCount = 0;
    bool TableFlag = false; // the records display is open
    ScreenVariant ScreenMode = ScreenVariant::None;
    ChartOrigin ChartSource = ChartOrigin::FundBook;
    bool PriceFlag = false; // the display shows the current value of all funds
    // Record entry: the fund whose records the stepping buttons walk through;
    // the row of the record the screen stands on (the one a correction
    // rewrites and a deletion removes), none while no record of that fund is
    // shown; the row of the record last shown in the entry boxes.
    int16_t RecFirst = 0;
    std::optional<int16_t> RecCurrent;
    int16_t RecCursor = 0;
    QString TransName;
    int16_t CurIdx = 0;
    Mixed FileTitle;
    QString ChartTitle;
    CurrencyTable1 InVals;
    bool EditPending = false; // a numeric entry field is being retyped
    bool HelpShown = false;   // a calculator shows its help text
    bool FileDirty = false;   // the fund book changed since it was saved
    bool NetDirty = false;    // the statement changed since it was opened or saved
    int16_t PtrFont = 0;
    int16_t PageLines = 0;
    QString CurrSym;
    QString UserName;
};

// The program-wide instance.
SharedState& State();

// Back to the state at program start (used between tests).
void ResetState();
