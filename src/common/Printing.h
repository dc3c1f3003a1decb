#pragma once
// Printing services shared by every printout: the confirmation prompt, the
// choice between the default printer and a PDF file, the print preview; the
// set-up of the printer, the end of a printout and the page counter with its
// page footer are in PrintPages.h.
#include <functional>
#include <QString>
#include "common/PrintPages.h"

class QImage;
class QPrinter;
class QWidget;
class TextPrinter;

// Lines per page measured in the default printer's font, or 59 when there is
// no printer.
int StartupPageLines();

// The printer is not asked at start: start-up calls this once, and the first
// printout (the first time PageLines is needed) measures PageLines with
// StartupPageLines before it begins. Until then PageLines is 59.
void MeasurePageLinesOnFirstUse();
// Runs the measurement MeasurePageLinesOnFirstUse left waiting, once; does
// nothing when none is waiting.
void EnsurePageLines();

// The confirmation prompt "Continue with Printout." (Yes/No, title "Printer");
// true when the user answers Yes.
bool ConfirmPrintout(QWidget* parent);

// Runs one text printout: `body` writes the whole report (SetupPrinter ...
// EndPrintout). With a printer it is shown in the print preview, whose Print
// button opens the print dialog (printer, copies, pages; printing to a PDF
// file is one of its printers). With no printer it goes to a PDF file in the
// user's documents folder under "Pelbrook Printouts";
// `reportName` names the job and the file. After a PDF a message tells where
// it is and the desktop's PDF viewer opens it. A printer failure abandons
// the rest of the printout with a message; it never ends the program.
void RunPrintout(QWidget* parent, const QString& reportName, const std::function<void(TextPrinter&)>& body);

// Prints a drawn image (a chart) scaled onto one page: through the print
// preview and dialog when there is a printer, else into the PDF fallback.
// `name` names the printout.
void PrintImage(QWidget* parent, const QImage& image, const QString& name);

// The folder the PDF printouts go to.
QString PrintoutFolder();

// Switches for the tests; the program never sets them.
// While set, every text printout is written to `printer` instead.
void SetTestPrinter(TextPrinter* printer);
// While true, the system's printers are never used: printouts become PDFs.
void SetPdfOnly(bool pdfOnly);
// While set, `printer` stands for the system's default printer (it is not
// owned); the print preview then opens as it does for a real printer.
void SetTestSystemPrinter(QPrinter* printer);
// While set, a finished PDF is handed to `hook` instead of the PDF viewer.
void SetPdfViewerHook(std::function<void(const QString& path)> hook);
// While set, the lines per page are asked of `measure` instead of the printer.
void SetPageLinesMeasure(std::function<int()> measure);
