/*
 * Writes and reads dates in one format taken from the system locale. Reading tries that exact
 * format first and then looser ones, and ShortDateTrip skips the text altogether where the round
 * trip would give the same date back.
 */
#include "common/Dates.h"

#include <QLocale>

QString ShortDateFormat()
{
    const QLocale loc = QLocale::system();
    if (loc.language() == QLocale::C)
        return QStringLiteral("MM/dd/yyyy");
    QString f = loc.dateFormat(QLocale::ShortFormat);
    // M/d/yy becomes M/d/yyyy; without the check, a yyyy already there would grow to eight
    // letters.
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

QString ShortDate(const QDate& d)
{
    return d.isValid() ? d.toString(ShortDateFormat()) : QString();
}

QDate ReadShortDate(const QString& text)
{
    const QString t = text.trimmed();
    const QString f = ShortDateFormat();
    QDate d = QDate::fromString(t, f);
    if (d.isValid())
        return d;
    // Single-digit days and months, and two-digit years, as users type them.
    QString loose = f;
    loose.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
    d = QDate::fromString(t, loose);
    if (d.isValid())
        return d;
    QString shortYear = loose;
    shortYear.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    d = QDate::fromString(t, shortYear);
    // Qt reads a two-digit year as 19xx, so 49 gives 1949 and becomes 2049, while 50 stays 1950. A
    // year typed in four digits was accepted above and is not moved.
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    return d;
}

namespace {
// Whether the order is numeric only: each of day (d or dd), month (M or MM)
// and year (yyyy) once, nothing else but separators.
bool NumericOrder(const QString& f)
{
    int day = 0, month = 0, year = 0;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f.at(i);
        qsizetype run = 1;
        while (i + run < f.size() && f.at(i + run) == c)
            ++run;
        // dd.MM.yyyy passes; d MMM yyyy fails at its run of three M.
        if (c == QLatin1Char('d') && run <= 2)
            ++day;
        else if (c == QLatin1Char('M') && run <= 2)
            ++month;
        else if (c == QLatin1Char('y') && run == 4)
            ++year;
        else if (c.isLetter() || c == QLatin1Char('\''))
            return false;
        i += run;
    }
    return day == 1 && month == 1 && year == 1;
}
} // namespace

// The order is examined once, here; a locale change afterwards is not noticed.
ShortDateTrip::ShortDateTrip() : m_same(NumericOrder(ShortDateFormat())) {}

QDate ShortDateTrip::operator()(const QDate& d) const
{
    if (m_same && d.isValid() && d.year() >= 1 && d.year() <= 9999)
        return d;
    return ReadShortDate(ShortDate(d));
}
