#pragma once
// Helpers for the logic tests, which need no window: counting beeps, a fresh
// program state, the printed lines of a report.
#include <initializer_list>
#include <utility>
#include <QList>
#include <QString>
#include <QStringList>
#include "common/TextPrinter.h"

// Counts beeps while alive.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    int m_count = 0;
};

// Fresh program state with "$" as the currency symbol.
void FreshState();

// A printed line: each text starts at its column (columns count from 1).
inline QString Cols(std::initializer_list<std::pair<int, QString>> pieces)
{
    QString line;
    for (const auto& [col, text] : pieces) {
        line = line.leftJustified(col - 1, QLatin1Char(' '));
        line += text;
    }
    return line;
}

// The numbers of a report's table lines on a page: lines whose column 2
// holds a number of up to three digits, followed by a figure.
QList<int> TableRowsOn(const QStringList& page);

// The pages `report` writes into a recording whose lines are `lineHeight`
// twips high (240: 58 lines a page).
RecordingPrinter::Document PrintRecorded(void (*report)(TextPrinter&), double lineHeight = 240);

// The numbers from..to.
QList<int> Range(int from, int to);

// The footer of a printed page: "Page" and the number item at column 40.
inline QString Footer(int page)
{
    return Cols({{40, QStringLiteral("Page %1 ").arg(page)}});
}
