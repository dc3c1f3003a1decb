#pragma once
// What a screen hands the chart screen: the points of the chart it asks
// for, as its own results give them. QtCore only.
#include <QList>
#include <QString>
#include <QStringList>
#include "common/Currency.h"

// What one chart shows: a title, a value-axis title (empty when none is set),
// one label and one value per point.
struct ChartPoints {
    QString title;
    QString axisTitle;
    QStringList labels;
    QList<Currency> values;
    // The year charts label their points with numbers (the year or month).
    bool numberLabels = false;
    // A second series over the same points (a loan's balance without its
    // extra payments beside the bars of the balance with them): empty for a
    // chart of one series. The two-dimensional bars draw it as a line and
    // name both series in a legend.
    QList<Currency> secondValues;
    QString seriesName;
    QString secondName;
};
