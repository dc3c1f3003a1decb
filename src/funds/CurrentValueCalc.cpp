#include "funds/CurrentValueCalc.h"

#include <cmath>
#include <limits>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/FundView.h"

namespace CurrentValue {

const QString EmptyFundMessage = QStringLiteral(
    "You have Added a Fund Name but have not entered a record in it. Either delete the Fund name or add a "
    "record. I cannot work with an empty Fund.");
const QString MissingPriceMessage = QStringLiteral("Check missing entry");
const QString MissingPriceTitle = QStringLiteral("Entry Error");
const QString RowLimitMessage = QStringLiteral("30 Row limit.");
const QString Caption = QStringLiteral("Current Value of all Funds");

namespace {
constexpr int TotalsRow = 31;

// gain / base x 100 as an amount. A percent beyond what an amount holds is
// shown at the largest amount of its sign rather than failing the table.
Currency Percent(Currency gain, Currency base)
{
    const double pct = gain.toDouble() / base.toDouble() * 100.0;
    const double limit = double(std::numeric_limits<int64_t>::max()) / double(Currency::Scale);
    if (pct >= limit)
        return Currency::fromRaw(std::numeric_limits<int64_t>::max());
    if (pct <= -limit)
        return Currency::fromRaw(-std::numeric_limits<int64_t>::max());
    return Currency::fromDouble(pct);
}

const Currency HalfCent = Currency::fromRaw(50); // 0.005
} // namespace

int FindEmptyFund()
{
    const SharedState& s = State();
    for (int n = 1; n <= s.RowCount; ++n) {
        if (s.NameTable(0, n).isEmpty())
            continue;
        const int number = int(ReadNumber(s.NameTable(1, n)));
        bool found = false;
        for (int r = 1; r <= s.RecCount && !found; ++r)
            found = s.ValTable(0, r) == Currency::fromInt(number);
        if (!found)
            return n;
    }
    return 0;
}

void PrepareTotals()
{
    SharedState& s = State();
    // The prices typed before stay, whatever fund 1 holds; the table only
    // grows to the screen's columns 0..8.
    if (!s.FundTotals.inBounds(8, TotalsRow)) {
        const CurrencyTable2 before = s.FundTotals;
        s.FundTotals.allocate(8, TotalsRow);
        for (int i = 1; i < TotalsRow; ++i)
            if (before.inBounds(2, i))
                s.FundTotals(2, i) = before(2, i);
    }
    ResetSums();
}

void ResetSums()
{
    // Also the clean-up after a failed sum: a table too small (or released)
    // has no cells to clear there.
    SharedState& s = State();
    for (int i = 1; i <= TotalsRow; ++i)
        for (int c : {0, 1, 3, 4, 5, 6})
            if (s.FundTotals.inBounds(c, i))
                s.FundTotals(c, i) = Currency();
}

int SumRecords()
{
    SharedState& s = State();
    for (int r = 1; r <= s.RecCount; ++r) {
        const int i = FundView::FundOf(r);
        if (i < 1 || i > s.RowCount)
            continue;
        s.FundTotals(0, i) += s.ValTable(2, r);
        s.FundTotals(1, i) += s.ValTable(5, r);
        if (s.RecTags(0, r).toString() != QLatin1String("S"))
            s.FundTotals(6, i) += s.ValTable(5, r);
    }
    for (int i = 1; i <= s.RowCount; ++i) {
        if (s.NameTable(0, i).isEmpty())
            continue;
        if (!(s.FundTotals(2, i) > Currency()) && !s.FundTotals(0, i).isZero()) {
            ResetSums();
            return i;
        }
    }
    return 0;
}

QStringList Headings(const QString& currSym)
{
    return {QStringLiteral("    Name of      Fund/Company"), QStringLiteral("Number of Shares"),
            QStringLiteral("   Book     Cost "), QStringLiteral("  Current     Price "),
            QStringLiteral("Current   Total "), QStringLiteral("Gain or  Loss ") + currSym,
            QStringLiteral("Gain or   Loss %")};
}

QVector<QStringList> Compute()
{
    SharedState& s = State();
    auto& t = s.FundTotals;
    for (int i = 1; i <= s.RowCount; ++i) {
        t(3, i) = Product(t(0, i), t(2, i));
        t(4, i) = t(3, i) - t(1, i);
        if (t(1, i).isZero())
            t(5, i) = Currency::fromInt(100);
        else
            t(5, i) = Percent(t(4, i), t(1, i));
        if (t(1, i) < HalfCent && !t(6, i).isZero())
            t(5, i) = Percent(t(4, i), t(6, i));
        for (int c : {3, 0, 1, 4, 6})
            t(c, TotalsRow) += t(c, i);
    }
    if (!t(1, TotalsRow).isZero()) {
        const Currency base = t(1, TotalsRow) < HalfCent ? t(6, TotalsRow) : t(1, TotalsRow);
        // Purchases and cash dividends that cancel out leave no base: no percent.
        t(5, TotalsRow) = base.isZero() ? Currency() : Percent(t(4, TotalsRow), base);
    }

    const QString money = QStringLiteral("####,,###.00");
    const QString shares = QStringLiteral("####,,###.0000");
    const QString& cs = s.CurrSym;
    QVector<QStringList> rows;
    for (int i = 1; i <= s.RowCount; ++i)
        rows.append({s.NameTable(0, i), Format(t(0, i), shares), Format(t(1, i), money),
                     cs + Format(t(2, i), money), Format(t(3, i), money), Format(t(4, i), money),
                     Format(t(5, i), money) + QLatin1Char('%')});
    rows.append(QStringList());
    rows.append(QStringList());
    rows.append({QStringLiteral("Total:"), Format(t(0, TotalsRow), shares), cs + Format(t(1, TotalsRow), money),
                 QString(), cs + Format(t(3, TotalsRow), money), cs + Format(t(4, TotalsRow), money),
                 Format(t(5, TotalsRow), money) + QLatin1Char('%')});
    return rows;
}

Currency PriceFromTyped(const QString& typed)
{
    return Currency::fromDouble(ReadNumber(typed));
}

} // namespace CurrentValue
