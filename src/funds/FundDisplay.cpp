#include "funds/FundScreens.h"

#include <QWidget>
#include "common/Messages.h"
#include "common/SharedState.h"
#include "funds/CurrValue.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FunChose.h"
#include "funds/Table1Form.h"

void OpenRecordsDisplay(QWidget* fundMenu)
{
    SharedState& s = State();
    s.ScreenMode = 2;
    ShowFunChose(fundMenu);
    if (s.SelFund == 0) {
        // Nothing opens: the mode meant for the display is not left behind.
        s.ScreenMode = 0;
        return;
    }
    if (fundMenu)
        fundMenu->hide();
    auto* table = new Table1Form;
    table->show();
    table->ShowRecords();
}

void OpenCurrentValue(QWidget* fundMenu)
{
    SharedState& s = State();
    s.ScreenMode = 0;
    if (CurrentValue::FindEmptyFund() != 0) {
        ShowMessage(fundMenu, CurrentValue::EmptyFundMessage, QStringLiteral("Help"));
        s.ScreenMode = 10;
    }
    if (s.ScreenMode == 10) {
        s.ScreenMode = 0;
        return;
    }
    if (fundMenu)
        fundMenu->hide();
    auto* screen = new CurrValue;
    screen->show();
}
