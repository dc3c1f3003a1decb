#pragma once
// The figures of a printed line as a reader sees them: the runs of
// characters between blanks, and the column each run ends in. Two figures
// printed without a blank between them come out as one run; figures of one
// column that end in the same column are right-aligned.
#include <QList>
#include <QString>
#include <QStringList>

namespace PrintedFigures {

// The runs of characters without a blank, left to right.
inline QStringList Words(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The column (counted from 1) in which each of those runs ends.
inline QList<int> Ends(const QString& line)
{
    QList<int> ends;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line.at(i) != QLatin1Char(' ') && (i + 1 == line.size() || line.at(i + 1) == QLatin1Char(' ')))
            ends << int(i + 1);
    return ends;
}

// The last n entries of a list (the figures after a line's label).
template <typename T> QList<T> Last(const QList<T>& list, qsizetype n)
{
    return list.mid(list.size() - n);
}

} // namespace PrintedFigures
