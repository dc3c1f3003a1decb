#pragma once
// The printer as a text device: items are printed at the current position,
// a move to column k places the next item there, and lines and pages follow
// one another. Columns count from 1; a column is the average character width
// of the current font. Every report writes to this interface, so the same
// report goes to the real printer, to a PDF, or into a recording for tests.
#include <stdexcept>
#include <QList>
#include <QString>
#include <QStringList>

// A print operation that failed (no printer, a job that could not be
// started, a page that could not be ejected). The printout that meets it is
// abandoned; the program goes on.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const char* what) : std::runtime_error(what) {}
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;

    // Prints a text item at the current position. A line end inside the
    // text (CR LF, LF or CR) ends the line there, as it does on paper.
    void print(const QString& text);
    // Prints a number as an item: a blank (the place of the sign) or "-"
    // before it and a blank after it, so 1 prints as " 1 ".
    void printNumber(long long value);

    // Moves to column k; when the position is already past column k, to
    // column k of the next line.
    virtual void tab(int column) = 0;
    // The column the next item on the current line would start in (1 at the
    // start of a line).
    virtual int column() const = 0;
    // Prints a field that starts at column k. A field before it on the same
    // line that came out wider than its room (an amount with more digits than
    // the report's column holds) pushes it right: it then starts one blank
    // after that field, instead of on the next line, so every figure of the
    // line stays whole and in order.
    void printAt(int column, const QString& text);
    // Ends the current line; on an empty line this prints an empty line.
    virtual void endLine() = 0;
    // Starts a new page. The page appears only once something is printed on
    // it, so ending the document right after a new page leaves no empty page.
    virtual void newPage() = 0;
    // Ends the document: the job is sent.
    virtual void endDoc() = 0;
    // The current page number, 1 on the first page.
    virtual int page() const = 0;
    // The height of a text in the current font, in 1/1440 inch.
    virtual double textHeight(const QString& text) = 0;
    virtual void setFont(const QString& name, double points, bool bold) = 0;
    // The height of the paper, in 1/1440 inch: 11 inches unless the printer
    // knows its own paper.
    virtual double pageHeightTwips() const { return 15840.0; }

protected:
    // One piece of text without line ends, at the current position.
    virtual void printText(const QString& text) = 0;
};

// Keeps every page as lines of text. Used by the tests and the benchmarks;
// it can also be told to fail like a broken printer.
class RecordingPrinter : public TextPrinter {
public:
    using Page = QStringList;
    using Document = QList<Page>;

    // The height every text has in the recording: 24 twips per point of the
    // font size (10 points: 240 twips, 11 points: 264), unless fixed here.
    void setTextHeight(double twips) { m_fixedHeight = twips; }
    // From the n-th operation on (counting from 0) every operation throws
    // PrinterError; -1 never fails.
    void failAfter(int operations) { m_failAfter = operations; }
    // textHeight alone throws PrinterError.
    void failTextHeight(bool fail) { m_failHeight = fail; }

    void tab(int column) override;
    int column() const override { return int(m_line.size()) + 1; }
    void endLine() override;
    void newPage() override;
    void endDoc() override;
    int page() const override { return m_page; }
    double textHeight(const QString& text) override;
    void setFont(const QString& name, double points, bool bold) override;

    // The widest line of every document so far, in columns.
    int widestLine() const;

    // The pages of the last (or the current) document.
    Document pages() const;
    // Every document ended so far, and the current one if it has begun.
    QList<Document> documents() const;
    // All lines of the last document, pages joined.
    QStringList allLines() const;
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool fontBold() const { return m_fontBold; }
    int docsEnded() const { return m_docsEnded; }

protected:
    void printText(const QString& text) override;

private:
    void operation();
    void begin();
    void materialisePage();

    QList<Document> m_docs;
    QString m_line;
    bool m_inDoc = false;
    bool m_pagePending = false;
    int m_page = 1;
    int m_docsEnded = 0;
    int m_ops = 0;
    int m_failAfter = -1;
    bool m_failHeight = false;
    double m_fixedHeight = 0;
    QString m_fontName = QStringLiteral("Default");
    double m_fontSize = 10;
    bool m_fontBold = false;
};
