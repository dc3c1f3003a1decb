/*
 * Beeps are counted by a handler that captures the counter, so the destructor must clear it. The
 * rest resets the shared state and turns a recorded report into pages and row numbers.
 */
#include "TestCore.h"

#include <QRegularExpression>
#include "common/NumberFormat.h"
#include "common/SharedState.h"

BeepCounter::BeepCounter()
{
    SetBeepHandler([this] { ++m_count; });
}

BeepCounter::~BeepCounter()
{
    SetBeepHandler(nullptr);
}

void FreshState()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    State().PageLines = 59;
}

QList<int> TableRowsOn(const QStringList& page)
{
    // The number is right-aligned in columns 2 to 4 and at least four blanks must follow it.
    static const QRegularExpression row(QStringLiteral("^ ([ \\d]{2}\\d) {4,}\\S"));
    QList<int> rows;
    for (const QString& l : page)
        if (const auto m = row.match(l); m.hasMatch())
            rows << m.captured(1).trimmed().toInt();
    return rows;
}

QList<int> Range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

RecordingPrinter::Document PrintRecorded(void (*report)(TextPrinter&), double lineHeight)
{
    RecordingPrinter p;
    p.setTextHeight(lineHeight);
    report(p);
    return p.pages();
}
