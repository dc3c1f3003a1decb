/*
 * Counts printed lines and breaks pages by the height of the printer's text. SetupPrinter stores
 * the lines a page holds in the shared PageLines; PageCounter reads it after each line and has
 * BreakPage end a full page, which runs SetupPrinter again for the next one.
 */
#include "common/PrintPages.h"

#include <cmath>
#include "common/Currency.h"
#include "common/PrintColumns.h"
#include <QCoreApplication>
#include "common/SharedState.h"
#include "common/TextPrinter.h"

int LinesPerPage(double twips)
{
    return LinesPerPage(twips, 15840.0);
}

// Eight lines are held back: 240 twips on a page of 15840 gives 66 - 8 = 58. The negated tests
// also refuse a NaN, and 32767 is the most the int16_t PageLines can hold.
int LinesPerPage(double twips, double pageTwips)
{
    if (!(twips > 0) || !(pageTwips > 0))
        throw CalcError("no line height");
    const double lines = std::nearbyint(pageTwips / twips - 8.0); // ties to even
    if (!(lines >= 1) || lines > 32767)
        throw CalcError("no usable lines per page");
    return int(lines);
}

void SetupPrinter(TextPrinter& printer)
{
    SharedState& s = State();
    try {
        printer.endLine();
        if (s.PtrFont >= 1 && s.PtrFont <= 3)
            printer.setFont(QStringLiteral("Courier New"), 9 + s.PtrFont, true);
        // The lines are counted on the paper the printout is on.
        s.PageLines = int16_t(LinesPerPage(printer.textHeight(QStringLiteral("abc")), printer.pageHeightTwips()));
    } catch (const PrinterError&) {
    } catch (const CalcError&) {
    }
}

void EndPrintout(TextPrinter& printer)
{
    printer.newPage();
    printer.endDoc();
}

void BreakPage(TextPrinter& printer)
{
    printer.endLine();
    printer.endLine();
    printer.tab(40);
    printer.print(QCoreApplication::translate("PrintPages", "Page"));
    printer.printNumber(printer.page());
    printer.endLine();
    printer.newPage();
    SetupPrinter(printer);
}

PageCounter::PageCounter(TextPrinter& printer, int start, int restart, Headings headings)
    : m_printer(printer), m_counter(start), m_restart(restart), m_headings(std::move(headings))
{}

void PageCounter::lineDone()
{
    ++m_counter;
    // Read afresh for each line, since BreakPage may change it; the test below also keeps a zero
    // out of the remainder.
    const int lines = State().PageLines;
    if (lines <= 0 || m_counter % lines != 0)
        return;
    BreakPage(m_printer);
    if (m_headings)
        m_headings(m_printer);
    m_counter = m_restart;
}

int WidestLine(const std::function<void(TextPrinter&)>& body)
{
    SharedState& s = State();
    const int16_t pageLines = s.PageLines;
    RecordingPrinter recording;
    int widest = 0;
    try {
        body(recording);
        widest = recording.widestLine();
    } catch (const PrinterError&) {
    } catch (const CalcError&) {
    }
    // A body that calls SetupPrinter changes PageLines for the recording, so the real count is put
    // back, also after a caught error, which returns 0.
    s.PageLines = pageLines;
    return widest;
}

QString Rule(int n)
{
    return QString(n, QLatin1Char('_'));
}

// A long text pushes the value right: 25 characters from column 2 end at 26, so an 8-character
// figure with column 20 and width 10 ends at 35 instead of 29.
void PrintInputLine(TextPrinter& printer, const QString& text, int column, const QString& value, int width)
{
    PrintColumns columns({{2, 0}, {column, width}});
    const PrintColumns::Line line{{0, text}, {1, value}};
    columns.fit(line);
    columns.print(printer, line);
    printer.endLine();
    printer.endLine();
}
