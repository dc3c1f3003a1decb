#pragma once
// The one program-wide record through which the screens hand data to each
// other. Every field starts at zero, empty text or an unallocated table.
#include <cstdint>
#include <QString>
#include "common/Tables.h"

struct SharedState {
    CurrencyTable2 ValTable;      // result table (column, row), columns 0..5
    MixedTable2 RecTags;          // investment manager: code, date per record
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
    int16_t TableFlag = 0;
    int16_t ScreenMode = 0;
    int16_t ChartSource = 0;
    int16_t PriceFlag = 0;
    int16_t RecFirst = 0;
    int16_t RecMode = 0;
    int16_t RecCursor = 0;
    QString TransName;
    int16_t CurIdx = 0;
    Mixed FileTitle;
    QString ChartTitle;
    CurrencyTable1 InVals;
    int16_t EditPending = 0;
    int16_t HelpShown = 0;
    int16_t FileDirty = 0;
    int16_t NetDirty = 0;
    int16_t PtrFont = 0;
    int16_t PageLines = 0;
    QString CurrSym;
    QString UserName;
};

// The program-wide instance.
SharedState& State();

// Back to the state at program start (used between tests).
void ResetState();
