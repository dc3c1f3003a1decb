#include "common/Dates.h"

#include <QLocale>

QString ShortDateFormat()
{
    const QLocale loc = QLocale::system();
    if (loc.language() == QLocale::C)
        return QStringLiteral("MM/dd/yyyy");
    QString f = loc.dateFormat(QLocale::ShortFormat);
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
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    return d;
}
