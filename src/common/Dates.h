#pragma once
// The user's short date: the system locale's short date order, always with
// a four-digit year (a two-digit year would lose the century when a date is
// written and read back). Where the locale gives no order (the C locale),
// month/day/year is used: "01/15/1996".
#include <QDate>
#include <QString>

QString ShortDateFormat();
QString ShortDate(const QDate& d);
// Reads a text in the short date order; an invalid QDate when it is not a date.
// A two-digit year typed by the user is taken as 1950..2049.
QDate ReadShortDate(const QString& text);

// A date as it comes back from the user's short date text: ShortDate, then
// ReadShortDate. Where the short date order is numeric (day, month and a
// four-digit year) that is the date itself for the years 1..9999, and no
// text is made; other dates and orders still go through the text. Made once
// for a pass over many dates.
class ShortDateTrip {
public:
    ShortDateTrip();
    QDate operator()(const QDate& d) const;

private:
    bool m_same = false;
};
