/*
 * Draws a text printout with a painter, keeping the writing position in device pixels: text moves
 * it right and the end of a line moves it down. A new page is at first only noted, and its sheet
 * begins when something is next written, so a page break just before the end of the document
 * leaves no empty sheet. Pages outside the printer's page range are laid out and numbered like the
 * others but not drawn. Once endDoc has run, printing, moving or setting a font throws
 * PrinterError.
 */
#include "common/QtTextPrinter.h"

#include <algorithm>
#include <cmath>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// Room around the text. With 12-point "Courier New" 80 columns are 8 inches,
// which just fits a letter-size page between these margins.
const QMarginsF kMarginsInch(0.25, 0.25, 0.25, 0.25);
} // namespace

QFont DefaultPrinterFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(10);
    f.setBold(false);
    return f;
}

// Defined here, where QPrinter is a complete type: the header only declares it, and the unique_ptr
// member cannot delete it from there.
PrintTarget::PrintTarget() = default;
PrintTarget::PrintTarget(PrintTarget&&) noexcept = default;
PrintTarget& PrintTarget::operator=(PrintTarget&&) noexcept = default;
PrintTarget::~PrintTarget() = default;

QPageSize LocalePaperSize()
{
    const QLocale::Territory t = QLocale().territory();
    return QPageSize(t == QLocale::UnitedStates || t == QLocale::Canada ? QPageSize::Letter : QPageSize::A4);
}

PrintTarget SystemPrinterTarget(const QString& jobName)
{
    PrintTarget t;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return t;
    t.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    t.printer->setDocName(jobName);
    if (!info.defaultPageSize().isValid())
        t.printer->setPageSize(LocalePaperSize());
    t.printer->setPageMargins(kMarginsInch, QPageLayout::Inch);
    return t;
}

PrintTarget PdfTarget(const QString& path, const QString& jobName)
{
    PrintTarget t;
    t.pdfPath = path;
    t.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    t.printer->setOutputFormat(QPrinter::PdfFormat);
    t.printer->setOutputFileName(path);
    t.printer->setDocName(jobName);
    t.printer->setCreator(QStringLiteral("Pelbrook Ver95"));
    t.printer->setPageLayout(QPageLayout(LocalePaperSize(), QPageLayout::Portrait, kMarginsInch, QPageLayout::Inch));
    return t;
}

// Members are set up in the order the class declares them, so m_owned already holds the printer
// when m_printer is taken from it. The painter is declared after both and is therefore destroyed
// before the printer it draws on.
QtTextPrinter::QtTextPrinter(PrintTarget target)
    : m_owned(std::move(target.printer)), m_printer(m_owned.get()), m_pdfPath(target.pdfPath)
{
    start();
}

QtTextPrinter::QtTextPrinter(QPrinter& printer) : m_printer(&printer)
{
    start();
}

void QtTextPrinter::start()
{
    if (!m_printer || !m_printer->isValid() || !m_painter.begin(m_printer))
        throw PrinterError("the print job could not be started");
    const QRect paintRect = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    m_pageHeight = paintRect.height();
    m_pageWidth = paintRect.width();
    // The job opens with a sheet in place, which counts as used only if page 1 is printed. For
    // pages 3 to 4 it stays unused, and page 3 goes onto it without an eject.
    m_sheetUsed = wanted(1);
    applyFont(DefaultPrinterFont());
}

double QtTextPrinter::pageHeightTwips() const
{
    // The whole sheet, margins included, at 20 twips to the point: Letter is 792 points, so 15840.
    // The overflow check in ensurePage uses the smaller printable height instead.
    return m_printer->pageLayout().fullRect(QPageLayout::Point).height() * 20.0;
}

bool QtTextPrinter::wanted(int page) const
{
    if (m_printer->printRange() != QPrinter::PageRange || m_printer->fromPage() <= 0)
        return true;
    return page >= m_printer->fromPage() && page <= m_printer->toPage();
}

void QtTextPrinter::beginSheet()
{
    if (!wanted(m_page))
        return;
    if (m_sheetUsed && !m_printer->newPage())
        throw PrinterError("the page could not be ejected");
    m_sheetUsed = true;
}

QtTextPrinter::~QtTextPrinter()
{
    // A job dropped by an exception never reaches endDoc; the painter is ended here while its
    // printer still exists.
    if (m_painter.isActive())
        m_painter.end();
}

void QtTextPrinter::checkActive() const
{
    if (m_ended || !m_painter.isActive())
        throw PrinterError("the print job is not active");
}

// The width of one column of a printout: the advance of a digit, which in
// a fixed-pitch font is every character's. A font's average character width
// is not always its advance (some fixed-pitch fonts give a smaller one), and
// columns placed by it would fall short of the text printed into them.
static double ColumnWidth(const QFontMetricsF& fm)
{
    const double digit = fm.horizontalAdvance(QLatin1Char('0'));
    return digit > 0 ? digit : fm.averageCharWidth();
}

// Each font goes through here, so the fit holds for the fonts a report sets later too. The size is
// only ever lowered, and the column width and line height are taken from the font that results.
void QtTextPrinter::applyFont(const QFont& font)
{
    m_font = font;
    if (m_fitColumns > 0 && m_pageWidth > 0) {
        // Shrink in small steps until the widest line fits the paper.
        for (int step = 0; step < 40; ++step) {
            const QFontMetricsF fm(m_font, m_printer);
            const double needed = m_fitColumns * ColumnWidth(fm);
            if (needed <= m_pageWidth || m_font.pointSizeF() <= 4)
                break;
            // With 100 columns of 60 pixels on a width of 4800, 12 points become 12 * 0.8 * 0.99,
            // about 9.5. The extra hundredth keeps rounding from leaving the line just too wide.
            // The loop measures again because glyph widths need not shrink exactly with the size.
            const double points = m_font.pointSizeF() * std::max(0.5, m_pageWidth / needed) * 0.99;
            m_font.setPointSizeF(std::max(4.0, points));
        }
    }
    m_painter.setFont(m_font);
    const QFontMetricsF fm(m_font, m_printer);
    m_charWidth = ColumnWidth(fm);
    m_lineHeight = fm.height();
    m_ascent = fm.ascent();
}

void QtTextPrinter::fitColumns(int columns)
{
    m_fitColumns = columns;
    // Starts from the current font, so a later call with fewer columns does not enlarge it again.
    applyFont(m_font);
}

int QtTextPrinter::column() const
{
    // Columns count from 1: at 600 pixels with 60 to a column this is 11. Rounding absorbs small
    // differences in the text's width.
    return m_charWidth > 0 ? int(std::lround(m_x / m_charWidth)) + 1 : 1;
}

void QtTextPrinter::ensurePage()
{
    checkActive();
    if (m_pagePending) {
        m_pagePending = false;
        m_x = 0;
        m_y = 0;
        beginSheet();
    }
    // A line that would run off the bottom of the paper goes on a fresh
    // sheet rather than being lost.
    if (m_pageHeight > 0 && m_y > 0 && m_y + m_lineHeight > m_pageHeight) {
        // m_x is kept, so the text goes on at the same column of the fresh sheet. The page number
        // rises as it does for a break the report asks for.
        ++m_page;
        m_y = 0;
        beginSheet();
    }
}

void QtTextPrinter::printText(const QString& text)
{
    ensurePage();
    const QFontMetricsF fm(m_font, m_printer);
    const double advance = fm.horizontalAdvance(text);
    // On a page outside the range only the drawing is skipped; the position still moves, so later
    // pages break where they would in a full printout.
    if (wanted(m_page) && !text.trimmed().isEmpty()) {
        m_painter.drawText(QPointF(m_x, m_y + m_ascent), text);
        // Trailing blanks move the position but do not count towards the rightmost text.
        QString ink = text;
        while (ink.endsWith(QLatin1Char(' ')))
            ink.chop(1);
        m_rightmost = std::max(m_rightmost, m_x + fm.horizontalAdvance(ink));
    }
    m_x += advance;
}

void QtTextPrinter::tab(int column)
{
    ensurePage();
    const double target = (column < 1 ? 0 : column - 1) * m_charWidth;
    // A column already passed is taken on the next line. With 60 pixels to a column, tab(40) aims
    // at 2340, so from 2400 the text drops one line; the hundredth of a column allows for
    // rounding.
    if (m_x > target + m_charWidth * 0.01) {
        m_y += m_lineHeight;
        ensurePage();
    }
    m_x = target;
}

void QtTextPrinter::endLine()
{
    // On a page still pending this begins the sheet, so an empty line is enough to make the page
    // real.
    ensurePage();
    m_x = 0;
    m_y += m_lineHeight;
}

void QtTextPrinter::newPage()
{
    checkActive();
    // Done before the number rises, so beginSheet tests the range against the empty page's own
    // number.
    if (m_pagePending) {
        // The page started before is ejected empty.
        beginSheet();
    }
    m_pagePending = true;
    m_x = 0;
    m_y = 0;
    ++m_page;
}

void QtTextPrinter::endDoc()
{
    checkActive();
    m_ended = true;
    // A page still pending is dropped here, which is why the page break in EndPrintout costs no
    // paper.
    m_pagePending = false;
    if (!m_painter.end())
        throw PrinterError("the print job could not be finished");
}

double QtTextPrinter::textHeight(const QString& text)
{
    checkActive();
    Q_UNUSED(text); // every text of one font has the height of its line
    const QFontMetricsF fm(m_font, m_printer);
    // Measured in the font after any shrinking, so the lines per page follow the size really
    // printed.
    return fm.height() * 1440.0 / m_printer->resolution();
}

void QtTextPrinter::setFont(const QString& name, double points, bool bold)
{
    checkActive();
    QFont f(name);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    f.setBold(bold);
    applyFont(f);
}
