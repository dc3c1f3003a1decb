#include "common/QtTextPrinter.h"

#include <algorithm>
#include <cmath>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// Room around the text. With 12-point "Courier New" 80 columns are 8 inches,
// which just fits a letter-size page between these margins.
const QMarginsF kMarginsInch(0.25, 0.25, 0.25, 0.25);
}

QFont DefaultPrinterFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(10);
    f.setBold(false);
    return f;
}

PrintTarget::PrintTarget() = default;
PrintTarget::PrintTarget(PrintTarget&&) noexcept = default;
PrintTarget& PrintTarget::operator=(PrintTarget&&) noexcept = default;
PrintTarget::~PrintTarget() = default;

PrintTarget SystemPrinterTarget(const QString& jobName)
{
    PrintTarget t;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return t;
    t.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    t.printer->setDocName(jobName);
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
    // The lines per page are worked out for an 11-inch page.
    t.printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         kMarginsInch, QPageLayout::Inch));
    return t;
}

QtTextPrinter::QtTextPrinter(PrintTarget target)
    : m_printer(std::move(target.printer)), m_pdfPath(target.pdfPath)
{
    if (!m_printer || !m_printer->isValid() || !m_painter.begin(m_printer.get()))
        throw PrinterError("the print job could not be started");
    const QRect paintRect = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    m_pageHeight = paintRect.height();
    m_pageWidth = paintRect.width();
    applyFont(DefaultPrinterFont());
}

QtTextPrinter::~QtTextPrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

void QtTextPrinter::checkActive() const
{
    if (m_ended || !m_painter.isActive())
        throw PrinterError("the print job is not active");
}

void QtTextPrinter::applyFont(const QFont& font)
{
    m_font = font;
    if (m_fitColumns > 0 && m_pageWidth > 0) {
        // Shrink in small steps until the widest line fits the paper.
        for (int step = 0; step < 40; ++step) {
            const QFontMetricsF fm(m_font, m_printer.get());
            const double needed = m_fitColumns * fm.averageCharWidth();
            if (needed <= m_pageWidth || m_font.pointSizeF() <= 4)
                break;
            const double points = m_font.pointSizeF() * std::max(0.5, m_pageWidth / needed) * 0.99;
            m_font.setPointSizeF(std::max(4.0, points));
        }
    }
    m_painter.setFont(m_font);
    const QFontMetricsF fm(m_font, m_printer.get());
    m_charWidth = fm.averageCharWidth();
    m_lineHeight = fm.height();
    m_ascent = fm.ascent();
}

void QtTextPrinter::fitColumns(int columns)
{
    m_fitColumns = columns;
    applyFont(m_font);
}

int QtTextPrinter::column() const
{
    return m_charWidth > 0 ? int(std::lround(m_x / m_charWidth)) + 1 : 1;
}

void QtTextPrinter::ensurePage()
{
    checkActive();
    if (m_pagePending) {
        if (!m_printer->newPage())
            throw PrinterError("the page could not be ejected");
        m_pagePending = false;
        m_x = 0;
        m_y = 0;
    }
    // A line that would run off the bottom of the paper goes on a fresh
    // sheet rather than being lost.
    if (m_pageHeight > 0 && m_y > 0 && m_y + m_lineHeight > m_pageHeight) {
        if (!m_printer->newPage())
            throw PrinterError("the page could not be ejected");
        ++m_page;
        m_y = 0;
    }
}

void QtTextPrinter::printText(const QString& text)
{
    ensurePage();
    const double advance = QFontMetricsF(m_font, m_printer.get()).horizontalAdvance(text);
    if (!text.trimmed().isEmpty()) {
        m_painter.drawText(QPointF(m_x, m_y + m_ascent), text);
        QString ink = text;
        while (ink.endsWith(QLatin1Char(' ')))
            ink.chop(1);
        m_rightmost = std::max(m_rightmost, m_x + QFontMetricsF(m_font, m_printer.get()).horizontalAdvance(ink));
    }
    m_x += advance;
}

void QtTextPrinter::tab(int column)
{
    ensurePage();
    const double target = (column < 1 ? 0 : column - 1) * m_charWidth;
    if (m_x > target + m_charWidth * 0.01) {
        m_y += m_lineHeight;
        ensurePage();
    }
    m_x = target;
}

void QtTextPrinter::endLine()
{
    ensurePage();
    m_x = 0;
    m_y += m_lineHeight;
}

void QtTextPrinter::newPage()
{
    checkActive();
    if (m_pagePending) {
        // The page started before is ejected empty.
        if (!m_printer->newPage())
            throw PrinterError("the page could not be ejected");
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
    m_pagePending = false;
    if (!m_painter.end())
        throw PrinterError("the print job could not be finished");
}

double QtTextPrinter::textHeight(const QString& text)
{
    checkActive();
    Q_UNUSED(text); // every text of one font has the height of its line
    const QFontMetricsF fm(m_font, m_printer.get());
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
