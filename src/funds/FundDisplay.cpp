/*
 * Leads from the fund menu to the record table or the current value screen, hiding the menu only
 * once there is something to show.
 */
#include "funds/FundScreens.h"

#include <QString>
#include <QWidget>
#include "common/Messages.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/CurrValue.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FunChose.h"
#include "funds/FundBook.h"
#include "funds/FundTableScreen.h"

namespace {
// Stops at the first matching row; with RecCount 0 the loop never runs and the answer is false.
bool FundHasRecords(int fund)
{
    const SharedState& s = State();
    for (int r = 1; r <= s.RecCount; ++r)
        if (RecordFund(r) == fund)
            return true;
    return false;
}
} // namespace

QString NoFundRecordsText(const QString& fundName)
{
    return fundName + FundTableScreen::tr(" has no records to display.");
}

void OpenRecordsDisplay(QWidget* fundMenu)
{
    SharedState& s = State();
    ShowFunChose(fundMenu);
    if (s.SelFund == 0)
        return;
    // Row 31 lies above the 30 fund rows, so a scan for it would find no record and wrongly refuse
    // the all-records choice.
    if (s.SelFund != Book::AllRecordsRow && !FundHasRecords(s.SelFund)) {
        // A fund created but never given a record: no table to show.
        ShowMessage(fundMenu, NoFundRecordsText(s.NameTable(Col::Fund::Name, s.SelFund)), FundTableScreen::tr("Help"));
        // Back to 0, so the refused fund does not stay selected in the shared state.
        s.SelFund = 0;
        return;
    }
    if (fundMenu)
        fundMenu->hide();
    auto* table = new FundTableScreen(DisplayView::Records);
    table->show();
    table->ShowRecords();
}

void OpenCurrentValue(QWidget* fundMenu)
{
    // Checked before hiding, so a refusal leaves the menu in view.
    if (CurrentValue::FindEmptyFund() != 0) {
        ShowMessage(fundMenu, CurrentValue::EmptyFundMessage(), FundTableScreen::tr("Help"));
        return;
    }
    if (fundMenu)
        fundMenu->hide();
    auto* screen = new CurrValue;
    screen->show();
}
