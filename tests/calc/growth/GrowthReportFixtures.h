#pragma once
// The growth calculators' results as their screens hand them to the
// printouts, and the reports written from them into a recording.
#include <cmath>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include "calc/growth/GrowthReports.h"
#include "common/NumberFormat.h"
#include "common/TextPrinter.h"

namespace GrowthFixture {

using Pages = RecordingPrinter::Document;

inline const QString kRule78 = QString(78, QLatin1Char('_'));

// What the next report is written from.
inline Savings::Input g_savings;
inline Capital::Input g_capital;
inline CalcResult g_result;
inline QList<Savings::ComparisonEntry> g_comparisons;
inline QList<CompoundEntry> g_compound;

// A year table of n rows as the savings and capital calculators give it.
inline void FillYears(int n)
{
    g_result = CalcResult();
    for (int y = 1; y <= n; ++y)
        g_result.periods.rows.append({.number = y,
                                      .paidIn = Currency::fromInt(1000),
                                      .interest = Currency::fromDouble(y * 10.5),
                                      .balance = Currency::fromInt(y * 1100)});
    g_result.periods.total = {.number = n,
                              .paidIn = Currency::fromInt(1000 * n),
                              .interest = Currency::fromInt(100 * n),
                              .balance = Currency::fromInt(1100 * n)};
}

inline void PlanningInputs(int years)
{
    g_savings = {.mode = Savings::Planning,
                 .firstAmount = Currency::fromInt(100),
                 .rate = Currency::fromInt(10),
                 .years = Currency::fromInt(years)};
}

// The worked example: 100.00 a year at 10% for 3 years.
inline void Savings3Years()
{
    PlanningInputs(3);
    g_result = CalcResult();
    const double rows[3][3] = {{100, 10, 110}, {100, 21, 231}, {100, 33.1, 364.1}};
    for (int y = 1; y <= 3; ++y)
        g_result.periods.rows.append({.number = y,
                                      .paidIn = Currency::fromDouble(rows[y - 1][0]),
                                      .interest = Currency::fromDouble(rows[y - 1][1]),
                                      .balance = Currency::fromDouble(rows[y - 1][2])});
    g_result.periods.total = {.number = 3,
                              .paidIn = Currency::fromInt(300),
                              .interest = Currency::fromDouble(64.1),
                              .balance = Currency::fromDouble(364.1)};
}

inline void CapitalInputs(double capital, double rate, int years)
{
    g_capital = {.capital = Currency::fromDouble(capital), .rate = Currency::fromDouble(rate), .years = Currency::fromInt(years)};
}

// `count` comparisons; comparison i has a term of i years and a final value of 1000 * i.
inline void FillComparisons(int count)
{
    g_comparisons.clear();
    for (int k = 1; k <= count; ++k)
        g_comparisons.append({k, Currency::fromInt(10000), Currency::fromInt(1000), Currency::fromInt(20), Currency(),
                              Currency(), Currency::fromInt(10000 + 1000 * k), Currency::fromInt(1000 * k)});
}

// The compound rate finder's printed block of one entry.
inline QString CompoundBlock(const QString& name, int term, double cost, double value)
{
    const QString crlf = QStringLiteral("\r\n");
    const double rate = std::exp(std::log(value / cost) / term) - 1;
    const double gain = (value - cost) / cost;
    QString b;
    if (!name.isEmpty())
        b += crlf + QLatin1Char(' ') + name;
    b += crlf + RightJustify(Format(double(term), QStringLiteral("###")), 5) + QString(6, QLatin1Char(' '))
         + RightJustify(QStringLiteral("$") + Format(cost, QStringLiteral("####,,###.00")), 14)
         + QString(5, QLatin1Char(' '))
         + RightJustify(QStringLiteral("$") + Format(value, QStringLiteral("####,,###.00")), 14)
         + QString(7, QLatin1Char(' ')) + RightJustify(Format(rate, QStringLiteral("#,,###.0000%")), 12)
         + QString(4, QLatin1Char(' ')) + RightJustify(Format(gain, QStringLiteral("#,,###.0000%")), 12) + crlf;
    b += QLatin1Char(' ') + kRule78 + QLatin1Char(' ') + crlf;
    return b;
}

// Entry k of the compound rate finder as the finder composes it.
inline CompoundEntry CompoundPrinted(int k, const QString& name, int term, double cost, double value)
{
    return ComposeCompoundEntry(Currency::fromDouble(cost), Currency::fromDouble(value), Currency::fromInt(term), name,
                                k, QStringLiteral("$"));
}

// `count` entries without a name; entry k has a term of k years.
inline void FillCompound(int count)
{
    g_compound.clear();
    for (int k = 1; k <= count; ++k)
        g_compound.append(CompoundPrinted(k, QString(), k, 1000, 1000 + 100.0 * k));
}

// The four reports, written from the fixtures above.
inline void SavingsReport(TextPrinter& p)
{
    WriteSavingsReport(p, g_savings, g_result);
}
inline void CapitalReport(TextPrinter& p)
{
    WriteCapitalReport(p, g_capital, g_result);
}
inline void SavingsComparisons(TextPrinter& p)
{
    WriteSavingsComparisons(p, g_comparisons);
}
inline void CompoundComparisons(TextPrinter& p)
{
    WriteCompoundComparisons(p, g_compound);
}

} // namespace GrowthFixture
