#pragma once
// Printing services shared by every printout.
class QImage;
class QString;
class QWidget;

// Lines per page measured in the default printer's font, or 59 when there is
// no printer. Run once after the main menu is up.
int StartupPageLines();

// The confirmation prompt "Continue with Printout." (Yes/No, title "Printer");
// true when the user answers Yes.
bool ConfirmPrintout(QWidget* parent);

// Prints a drawn image (a chart) scaled onto one page of the default printer,
// or into the PDF fallback when there is no printer. `name` names the printout.
void PrintImage(QWidget* parent, const QImage& image, const QString& name);
