#include "calc/growth/CapitalCalc.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"

namespace {

const QString RowPattern = QStringLiteral("####,,###.00");
const QString TotalPattern = QStringLiteral("####,,##0.00");

// The screen's fixed texts (Capital::Caption and the rest) for the catalogue.
[[maybe_unused]] const char* const ShownTexts[] = {
    QT_TRANSLATE_NOOP("CalCaptl", "Amount of Annual Investment Required"),
    QT_TRANSLATE_NOOP("CalCaptl", "Investment value at end of each Year"),
    QT_TRANSLATE_NOOP("CalCaptl", "Wrong entry, 100 Years limit."),
    QT_TRANSLATE_NOOP("CalCaptl", "Wrong entry, try again"),
    QT_TRANSLATE_NOOP("CalCaptl", "Help"),
};

// 25 rows, or the term plus the heading, the empty row, the total row and
// one spare. A term beyond the limit is refused right after; its grid has
// the rows of the first refused term, so a huge term never makes a huge grid.
int GridRowsFor(const Currency& term)
{
    const double t = term.toDouble();
    if (t + 4 <= Capital::InitialGridRows)
        return Capital::InitialGridRows;
    return int(std::min<double>(std::ceil(t) + 4, Capital::MaxYears + 1 + 4));
}

} // namespace

QString Capital::Shown(const QString& text)
{
    return QCoreApplication::translate("CalCaptl", text.toUtf8().constData());
}

CalcResult CalculateCapital(const Capital::Input& in, SharedState& s)
{
    CalcResult res = CalcResult::Table(Capital::InitialGridRows, {});
    s.RowCount = 0;
    try {
        res.gridRows = GridRowsFor(in.years);
        const double G = in.capital.toDouble();
        const int n = RoundToInt16(in.years);
        if (n > Capital::MaxYears) {
            res.message = Capital::Shown(Capital::YearLimitMessage);
            res.title = Capital::Shown(Capital::Caption);
            return res;
        }
        // Annuity due: each payment P is invested at the start of its year.
        const double r = in.rate.toDouble() / 100.0;
        const double F = CheckedDouble((std::pow(1.0 + r, n) - 1.0) / r);
        const double P = CheckedDouble(G / (F * (1.0 + r)));

        double E = r * P; // year 1's interest, shown as computed
        double V = 0;
        double K = r * P;
        double T = 0;
        double S = 0;
        PeriodTable& years = res.periods;
        for (int y = 1; y <= n; ++y) {
            V = V + P + K;
            T = T + P;
            S = S + K;
            const PeriodRow row{.number = y,
                                .paidIn = Currency::fromDouble(P),
                                .interest = Currency::fromDouble(E),
                                .balance = Currency::fromDouble(V)};
            years.rows.append(row);
            ResultTable::Store(s.ValTable, y, row, ResultTable::Growth);
            res.texts.append({PlainText(Currency::fromInt(y)), Format(row.paidIn, RowPattern),
                              Format(row.interest, RowPattern), Format(row.balance, RowPattern)});
            // Next year's interest: unrounded into the value, in cents in its column.
            K = (V + P) * r;
            E = std::floor(K * 100.0 + 0.5) / 100.0;
        }
        // The total row has no year number.
        years.total = {
            .paidIn = Currency::fromDouble(T), .interest = Currency::fromDouble(S), .balance = Currency::fromDouble(V)};
        ResultTable::Store(s.ValTable, n + 1, years.total, ResultTable::Growth);
        res.texts.append({QString(), QString(), QString(), QString()});
        res.texts.append({QCoreApplication::translate("CalCaptl", "Total:"),
                          in.currSym + Format(years.total.paidIn, TotalPattern),
                          in.currSym + Format(years.total.interest, TotalPattern),
                          in.currSym + Format(years.total.balance, TotalPattern)});
        s.RowCount = int16_t(n);
        s.ChartTitle = Capital::Shown(Capital::ChartTitle);
        res.chart = PeriodChart(years, s.ChartTitle, ChartedValue::EndOfPeriod);
    } catch (const CalcError&) {
        res.message = Capital::Shown(Capital::WrongEntryMessage);
        res.title = Capital::Shown(Capital::WrongEntryTitle);
        s.RowCount = 0;
    }
    return res;
}
