#pragma once
// The parts of the printing services that only write to a TextPrinter: the
// lines per page, the start and end of a printout, the page counter and the
// lines every report is made of. They need no printer and no window, so the
// reports written with them are core code (QtCore and QtGui).
#include <functional>
#include <QString>

class TextPrinter;

// Lines per page for a line height in 1/1440 inch: 15840 / height - 8 (an
// 11-inch page), to the nearest integer, ties to even. Throws CalcError for a
// height that gives no usable count (0 or less).
int LinesPerPage(double twips);
// The same rule on a paper `pageTwips` high instead of 11 inches: a page of
// 15840 twips gives the count above.
int LinesPerPage(double twips, double pageTwips);

// Start of every printout and of every page after a break: an empty line,
// the user's printer font, and PageLines measured in that font. A failing
// step ends the set-up quietly; PageLines then keeps its value.
void SetupPrinter(TextPrinter& printer);

// End of every printout: a new page, then the end of the document (the new
// page is never printed empty).
void EndPrintout(TextPrinter& printer);

// A page break of the tabular printouts: two empty lines, "Page" and the
// page number at column 40, a new page and SetupPrinter.
void BreakPage(TextPrinter& printer);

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

// The widest line `body` prints, in columns, found by writing the report
// once into a recording (PageLines is left as it was). RunPrintout gives it
// to the printer, which picks a smaller font when that line would not fit
// the paper; 0 when the report cannot be written.
int WidestLine(const std::function<void(TextPrinter&)>& body);

// A rule of n underscores.
QString Rule(int n);
// An input line of a calculator's report: the description at column 2, the
// value at `column`, right-justified to `width`, then an empty line. A value
// wider than that ends where the others do, as long as a blank stays after
// the description.
void PrintInputLine(TextPrinter& printer, const QString& text, int column, const QString& value, int width = 14);
