/*
 * Turns a calculation's figures into chart points, with one label for each value. Both functions
 * stretch a single entry to two bars, one with the total row and the other with an empty bar.
 */
#include "calc/CalcResult.h"

#include "common/NumberFormat.h"

ChartPoints PeriodChart(const PeriodTable& t, const QString& title, ChartedValue value)
{
    ChartPoints p;
    p.title = title;
    p.numberLabels = true;
    const int n = int(t.rows.size());
    if (n == 0)
        return p;
    // The table's rows and its total row, in the order the grid shows them.
    auto row = [&t, n](int k) -> const PeriodRow& { return k <= n ? t.rows[k - 1] : t.total; };
    const int points = n == 1 ? 2 : n;
    // With a start of 100 and balances of 110 and 121, EndOfPeriod draws 110, 121 and
    // StartOfPeriod draws 100, 110. In a one-period table k = 2 lies past n, so row(2) is the
    // total row.
    for (int k = 1; k <= points; ++k) {
        p.labels.append(PlainText(Currency::fromInt(row(k).number)));
        if (value == ChartedValue::EndOfPeriod)
            p.values.append(row(k).balance);
        else
            p.values.append(k == 1 ? t.start : row(k - 1).balance);
    }
    return p;
}

ChartPoints ComparisonPoints(const QString& title, const QString& axisTitle, const QStringList& labels,
                             const QList<Currency>& values)
{
    ChartPoints p{.title = title, .axisTitle = axisTitle, .labels = labels, .values = values};
    if (p.labels.size() == 1) {
        p.labels.append(QString());
        p.values.append(Currency());
    }
    return p;
}
