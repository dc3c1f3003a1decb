#pragma once
// How the screens of the investment manager hand over to each other.
class QString;
class QWidget;

// Shows the fund menu again (the exits of the manager's screens end with it).
void ShowFundMenu();

// "&Display Data" after the fund menu's "No Records in Memory" check:
// the fund chooser; on a choice the menu hides and the records
// display opens.
// A fund chosen that has no records answers "<name> has no records to
// display." (title "Help") and the menu stays.
void OpenRecordsDisplay(QWidget* fundMenu);
QString NoFundRecordsText(const QString& fundName);

// "&Compute Current Value" after the fund menu's "No Records in Memory"
// check: the empty-fund check, then (when it passes) the menu hides and the
// price screen opens.
void OpenCurrentValue(QWidget* fundMenu);
