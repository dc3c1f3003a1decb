/*
 * Splits printed text into pieces and line ends for whichever printer is behind the interface, and
 * implements the one that records. The recorder gathers the current line separately and adds it to
 * a page only when the line ends, a tab passes it, or the page or document closes. Documents open
 * by themselves at the first operation that needs one, and a new page stays pending until
 * something lands on it.
 */
#include "common/TextPrinter.h"

// Only non-empty pieces are sent on, and text after the last line end leaves its line open: "a",
// CR LF, "b" becomes a, a line end, then b.
void TextPrinter::print(const QString& text)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        if (i > start)
            printText(text.mid(start, i - start));
        endLine();
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        printText(text.mid(start));
}

void TextPrinter::printNumber(long long value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    print((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' '));
}

void TextPrinter::printAt(int k, const QString& text)
{
    const int at = column();
    // With k 10 and the position at 13, the item starts in column 14, leaving column 13 blank. At
    // the start of a line there is no field to clear, so k is passed on as it is.
    tab(at > k && at > 1 ? at + 1 : k);
    print(text);
}

// ---------------------------------------------------------------------------

void RecordingPrinter::operation()
{
    // Each operation calls this before changing anything, so a failed one leaves the recording
    // untouched. The count does not advance on a throw, so later operations fail too: with a limit
    // of 2, two succeed and the third and later ones throw.
    if (m_failAfter >= 0 && m_ops >= m_failAfter)
        throw PrinterError("printer failure");
    ++m_ops;
}

void RecordingPrinter::begin()
{
    if (m_inDoc)
        return;
    m_docs.append(Document{Page{}});
    m_inDoc = true;
    m_pagePending = false;
    m_page = 1;
    m_line.clear();
}

void RecordingPrinter::materialisePage()
{
    begin();
    if (m_pagePending) {
        m_docs.last().append(Page{});
        m_pagePending = false;
    }
}

void RecordingPrinter::printText(const QString& text)
{
    operation();
    materialisePage();
    m_line += text;
}

void RecordingPrinter::tab(int column)
{
    operation();
    materialisePage();
    const int target = column < 1 ? 0 : column - 1;
    // Column 5 means 4 characters before it: a line of 4 stays as it is, a line of 6 is ended and
    // the next one starts with 4 blanks.
    if (m_line.size() > target) {
        m_docs.last().last().append(m_line);
        m_line.clear();
    }
    if (m_line.size() < target)
        m_line += QString(target - m_line.size(), QLatin1Char(' '));
}

void RecordingPrinter::endLine()
{
    operation();
    materialisePage();
    m_docs.last().last().append(m_line);
    m_line.clear();
}

void RecordingPrinter::newPage()
{
    operation();
    begin();
    if (m_pagePending) {
        // A page that was started and left empty before the next one.
        m_docs.last().append(Page{});
    } else if (!m_line.isEmpty()) {
        m_docs.last().last().append(m_line);
        m_line.clear();
    }
    // The page number rises at once, although the page itself is added later.
    m_pagePending = true;
    ++m_page;
}

// Stores an unfinished line and drops a page still pending. Called with nothing printed, it still
// records a document of one empty page.
void RecordingPrinter::endDoc()
{
    operation();
    begin();
    if (!m_line.isEmpty()) {
        if (m_pagePending)
            materialisePage();
        m_docs.last().last().append(m_line);
        m_line.clear();
    }
    m_pagePending = false;
    m_inDoc = false;
    m_page = 1;
    ++m_docsEnded;
}

double RecordingPrinter::textHeight(const QString&)
{
    operation();
    if (m_failHeight)
        throw PrinterError("printer failure");
    return m_fixedHeight > 0 ? m_fixedHeight : 24.0 * m_fontSize;
}

void RecordingPrinter::setFont(const QString& name, double points, bool bold)
{
    operation();
    m_fontName = name;
    m_fontSize = points;
    m_fontBold = bold;
}

RecordingPrinter::Document RecordingPrinter::pages() const
{
    if (m_docs.isEmpty())
        return {};
    // Works on a copy, so the unfinished line can be shown without ending it in the recording.
    Document d = m_docs.last();
    if (m_inDoc && !m_line.isEmpty() && !m_pagePending)
        d.last().append(m_line);
    return d;
}

QList<RecordingPrinter::Document> RecordingPrinter::documents() const
{
    return m_docs;
}

QStringList RecordingPrinter::allLines() const
{
    QStringList all;
    for (const Page& p : pages())
        all += p;
    return all;
}

int RecordingPrinter::widestLine() const
{
    // Starts from the line still being built, which no page holds yet.
    qsizetype widest = m_line.size();
    for (const Document& d : m_docs)
        for (const Page& p : d)
            for (const QString& line : p)
                widest = std::max(widest, line.size());
    return int(widest);
}
