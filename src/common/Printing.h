#pragma once
// Printing services shared by every printout: the set-up of the printer, the
// end of a printout, the confirmation prompt, the page counter with its page
// footer, and the choice between the default printer and a PDF file.
#include <functional>
#include <QString>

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

// Lines per page for a line height in 1/1440 inch: 15840 / height - 8 (an
// 11-inch page), to the nearest integer, ties to even. Throws CalcError for a
// height that gives no usable count (0 or less).
int LinesPerPage(double twips);
// The same rule on a paper `pageTwips` high instead of 11 inches: a page of
// 15840 twips gives the count above.
int LinesPerPage(double twips, double pageTwips);

// The confirmation prompt "Continue with Printout." (Yes/No, title "Printer");
// true when the user answers Yes.
bool ConfirmPrintout(QWidget* parent);

// Start of every printout and of every page after a break: an empty line,
// the user's printer font, and PageLines measured in that font. A failing
// step ends the set-up quietly; PageLines then keeps its value.
void SetupPrinter(TextPrinter& printer);

// End of every printout: a new page, then the end of the document (the new
// page is never printed empty).
void EndPrintout(TextPrinter& printer);

// The page counter of the tabular printouts. After each table line call
// lineDone(): when the counter reaches a multiple of PageLines the page is
// broken: two empty lines, "Page" and the page number at column 40, a new
// page, SetupPrinter, the report's repeated headings, and the counter
// restarts.
class PageCounter {
public:
    using Headings = std::function<void(TextPrinter&)>;
    PageCounter(TextPrinter& printer, int start, int restart, Headings headings);
    void lineDone();
    int value() const { return m_counter; }

private:
    TextPrinter& m_printer;
    int m_counter;
    int m_restart;
    Headings m_headings;
};

// Runs one text printout: `body` writes the whole report (SetupPrinter ...
// EndPrintout). With a printer it is shown in the print preview, whose Print
// button opens the print dialog (printer, copies, pages; printing to a PDF
// file is one of its printers). With no printer it goes to a PDF file in the
// user's documents folder under "Pelbrook Printouts";
// `reportName` names the job and the file. After a PDF a message tells where
// it is and the desktop's PDF viewer opens it. A printer failure abandons
// the rest of the printout with a message; it never ends the program.
void RunPrintout(QWidget* parent, const QString& reportName, const std::function<void(TextPrinter&)>& body);

// The widest line `body` prints, in columns, found by writing the report
// once into a recording (PageLines is left as it was). RunPrintout gives it
// to the printer, which picks a smaller font when that line would not fit
// the paper; 0 when the report cannot be written.
int WidestLine(const std::function<void(TextPrinter&)>& body);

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
