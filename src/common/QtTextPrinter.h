#pragma once
// The text printer on the system's print support: the default printer when
// one exists, otherwise a PDF file.
#include <memory>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include "common/TextPrinter.h"

class QPrinter;

// The font a printout starts in (the printer's own font): the system's
// fixed-width font at 10 points.
QFont DefaultPrinterFont();

// Where a job goes: a configured printer, and the file when it is a PDF.
struct PrintTarget {
    std::unique_ptr<QPrinter> printer;
    QString pdfPath;
    PrintTarget();
    PrintTarget(PrintTarget&&) noexcept;
    PrintTarget& operator=(PrintTarget&&) noexcept;
    ~PrintTarget();
};

// The paper of the user's country: Letter in the United States and Canada,
// A4 everywhere else.
QPageSize LocalePaperSize();

// The system's default printer on its own paper (the locale's when the
// printer names none); a null printer when there is none.
PrintTarget SystemPrinterTarget(const QString& jobName);
// A PDF file at `path` (its folder must exist) on the locale's paper.
PrintTarget PdfTarget(const QString& path, const QString& jobName);

class QtTextPrinter : public TextPrinter {
public:
    // Starts the job; throws PrinterError when it cannot be started.
    explicit QtTextPrinter(PrintTarget target);
    // Prints on a printer owned elsewhere (the print preview's): only the
    // pages of the printer's page range are printed.
    explicit QtTextPrinter(QPrinter& printer);
    ~QtTextPrinter() override;

    // The height of the paper, in 1/1440 inch.
    double pageHeightTwips() const override;

    bool isPdf() const { return !m_pdfPath.isEmpty(); }
    QString pdfPath() const { return m_pdfPath; }

    void tab(int column) override;
    int column() const override;
    void endLine() override;
    void newPage() override;
    void endDoc() override;
    int page() const override { return m_page; }
    double textHeight(const QString& text) override;
    void setFont(const QString& name, double points, bool bold) override;

    // The report's widest line, in columns. Every font the report sets is
    // then made small enough for that line to fit between the margins, so
    // no figure runs off the paper; a report that fits keeps its fonts.
    void fitColumns(int columns);
    // The printable width, and the right end of the widest text drawn so
    // far, in device pixels.
    double pageWidth() const { return m_pageWidth; }
    double rightmostDrawn() const { return m_rightmost; }
    double fontPoints() const { return m_font.pointSizeF(); }

protected:
    void printText(const QString& text) override;

private:
    void start();
    void applyFont(const QFont& font);
    void ensurePage();
    // The current page begins: a new sheet when a page before it was printed.
    void beginSheet();
    bool wanted(int page) const;
    void checkActive() const;

    std::unique_ptr<QPrinter> m_owned;
    QPrinter* m_printer = nullptr;
    QPainter m_painter;
    QString m_pdfPath;
    QFont m_font;
    double m_charWidth = 0;
    double m_lineHeight = 0;
    double m_ascent = 0;
    double m_pageHeight = 0;
    double m_pageWidth = 0;
    double m_rightmost = 0;
    int m_fitColumns = 0;
    double m_x = 0;
    double m_y = 0;
    int m_page = 1;
    bool m_pagePending = false;
    bool m_sheetUsed = false;
    bool m_ended = false;
};
