#include "common/PrintColumns.h"

#include <algorithm>
#include "common/TextPrinter.h"

namespace {

// The characters of a figure after its leading blanks.
int Visible(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return int(text.size() - blanks);
}

} // namespace

PrintColumns::PrintColumns(QList<Column> columns) : m_columns(std::move(columns)), m_extra(m_columns.size(), 0) {}

void PrintColumns::fit(const Line& line)
{
    // `shift` is how far the columns before the piece's have moved; `end` is
    // the last column the piece before took (0 at the start of the line).
    int shift = 0;
    int next = 0;
    int end = 0;
    bool first = true;
    for (const auto& [index, text] : line) {
        if (index < next || index >= m_columns.size())
            continue;
        for (; next < index; ++next)
            shift += m_extra[next];
        const Column& c = m_columns[index];
        int& extra = m_extra[index];
        if (c.width > 0) {
            const int edge = c.column + c.width - 1 + shift + extra;
            const int visible = Visible(text);
            const int needed = visible == 0 ? end : (first ? 0 : end + 1) + visible;
            if (edge < needed)
                extra += needed - edge;
            end = c.column + c.width - 1 + shift + extra;
        } else {
            const int start = c.column + shift + extra;
            const int needed = first ? 1 : end + 2;
            if (start < needed)
                extra += needed - start;
            const int at = c.column + shift + extra;
            // An empty label takes no room, but what follows starts no
            // earlier than its column.
            end = text.isEmpty() ? at - 2 : at + int(text.size()) - 1;
        }
        first = false;
    }
}

PrintColumns::Line PrintColumns::placed(const Line& line) const
{
    Line out;
    int shift = 0;
    int next = 0;
    int position = 1; // where the printer stands after the pieces so far
    for (const auto& [index, text] : line) {
        if (index < next || index >= m_columns.size())
            continue;
        for (; next < index; ++next)
            shift += m_extra[next];
        const Column& c = m_columns[index];
        QString piece = text;
        int start = c.column + shift + m_extra[index];
        if (c.width > 0) {
            start = c.column + c.width - 1 + shift + m_extra[index] - int(piece.size()) + 1;
            // The room of a figure may reach into the piece before it; the
            // figure itself keeps its blank (fit saw to that).
            int drop = std::max(0, position - start);
            drop = std::min(drop, int(piece.size()) - Visible(piece));
            piece.remove(0, drop);
            start += drop;
        }
        start = std::max(start, 1);
        out.append({start, piece});
        position = std::max(position, start + int(piece.size()));
    }
    return out;
}

void PrintColumns::print(TextPrinter& printer, const Line& line) const
{
    for (const auto& [start, piece] : placed(line))
        printer.printAt(start, piece);
}

QString PrintColumns::text(const Line& line) const
{
    QString out;
    for (const auto& [start, piece] : placed(line)) {
        if (out.size() < start - 1)
            out += QString(start - 1 - out.size(), QLatin1Char(' '));
        out += piece;
    }
    return out;
}
