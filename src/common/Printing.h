#pragma once
// Printing services shared by every printout.
class QWidget;

// Lines per page measured in the default printer's font, or 59 when there is
// no printer. Run once after the main menu is up.
int StartupPageLines();

// The confirmation prompt "Continue with Printout." (Yes/No, title "Printer");
// true when the user answers Yes.
bool ConfirmPrintout(QWidget* parent);
