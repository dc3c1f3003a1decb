/*
 * Values the fund book from the records and prices held in shared state. The figures live in
 * FundTotals, with a row for each fund and row 31 for the totals. The calls have a fixed order:
 * PrepareTotals sizes the table and clears the sums, SumRecords adds the records in and checks the
 * prices, and Compute derives totals, gains and percents and returns them as display text.
 * SumRecords and Compute add to what the cells already hold, so the sums have to be reset before a
 * new run.
 */
#include "funds/CurrentValueCalc.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundView.h"
#include "funds/TransactionCodes.h"

namespace CurrentValue {

namespace Value = Col::Value;

QString EmptyFundMessage()
{
    // The texts in this namespace are looked up under the context "FundTableScreen", so their
    // translations have to be filed there.
    return QCoreApplication::translate(
        "FundTableScreen",
        "You have Added a Fund Name but have not entered a record in it. Either delete the Fund name or add a "
        "record. I cannot work with an empty Fund.");
}

QString MissingPriceMessage()
{
    return QCoreApplication::translate("FundTableScreen", "Check missing entry");
}

QString MissingPriceTitle()
{
    return QCoreApplication::translate("FundTableScreen", "Entry Error");
}

QString RowLimitMessage()
{
    return QCoreApplication::translate("FundTableScreen", "30 Row limit.");
}

QString Caption()
{
    return QCoreApplication::translate("FundTableScreen", "Current Value of all Funds");
}

namespace {
// The price screen takes prices in rows 1 to 30 only, which leaves this row free for the totals.
constexpr int TotalsRow = 31;

// gain / base x 100 as an amount. A percent beyond what an amount holds is
// shown at the largest amount of its sign rather than failing the table.
Currency Percent(Currency gain, Currency base)
{
    // The base must not be zero, which the callers test first. A gain of 50 on a base of 200 gives
    // 25.
    const double pct = gain.toDouble() / base.toDouble() * 100.0;
    // Comparing with the limit first keeps a value that no amount can hold out of fromDouble.
    const double limit = double(std::numeric_limits<int64_t>::max()) / double(Currency::Scale);
    if (pct >= limit)
        return Currency::fromRaw(std::numeric_limits<int64_t>::max());
    if (pct <= -limit)
        return Currency::fromRaw(-std::numeric_limits<int64_t>::max());
    return Currency::fromDouble(pct);
}

// Amounts carry four decimals, so 50 raw units make 0.005. A book cost below this is not used as
// the base of a percent when there is a bought cost to use instead.
const Currency HalfCent = Currency::fromRaw(50); // 0.005
} // namespace

// Looks through the records for each named fund's number and stops at the first match. Rows
// without a name are passed over.
int FindEmptyFund()
{
    const SharedState& s = State();
    for (int n = 1; n <= s.RowCount; ++n) {
        if (s.NameTable(Col::Fund::Name, n).isEmpty())
            continue;
        const int number = int(ReadNumber(s.NameTable(Col::Fund::Number, n)));
        bool found = false;
        for (int r = 1; r <= s.RecCount && !found; ++r)
            found = s.ValTable(Col::Rec::Fund, r) == Currency::fromInt(number);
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
        // The prices of rows 1 to 30 are carried over the reallocation through this copy. The
        // bounds test below covers an old table that was smaller or empty.
        const CurrencyTable2 before = s.FundTotals;
        s.FundTotals.allocate(8, TotalsRow);
        for (int i = 1; i < TotalsRow; ++i)
            if (before.inBounds(Value::Price, i))
                s.FundTotals(Value::Price, i) = before(Value::Price, i);
    }
    ResetSums();
}

void ResetSums()
{
    // Also the clean-up after a failed sum: a table too small (or released)
    // has no cells to clear there.
    SharedState& s = State();
    // The price column is left out because it is the user's input, while the other columns can be
    // worked out again. Row 31 is included because Compute adds into it.
    for (int i = 1; i <= TotalsRow; ++i)
        for (int c : {Value::Shares, Value::BookCost, Value::Total, Value::Gain, Value::GainPercent, Value::BoughtCost})
            if (s.FundTotals.inBounds(c, i))
                s.FundTotals(c, i) = Currency();
}

int SumRecords()
{
    SharedState& s = State();
    for (int r = 1; r <= s.RecCount; ++r) {
        const int i = FundView::FundOf(r);
        // A record whose fund number has no row in the table is left out of the sums.
        if (i < 1 || i > s.RowCount)
            continue;
        s.FundTotals(Value::Shares, i) += s.ValTable(Col::Rec::Shares, r);
        s.FundTotals(Value::BookCost, i) += s.ValTable(Col::Rec::BookValue, r);
        // Sales are kept out of the bought cost. If a purchase books 1000 and a sale -1000, the
        // book cost ends at 0 but the bought cost stays 1000.
        if (!Trans::IsSale(s.RecTags(Col::Tag::Code, r).toString()))
            s.FundTotals(Value::BoughtCost, i) += s.ValTable(Col::Rec::BookValue, r);
    }
    // The prices are checked after the last record is in, since a fund whose shares add up to zero
    // needs none.
    for (int i = 1; i <= s.RowCount; ++i) {
        if (s.NameTable(Col::Fund::Name, i).isEmpty())
            continue;
        if (!(s.FundTotals(Value::Price, i) > Currency()) && !s.FundTotals(Value::Shares, i).isZero()) {
            ResetSums();
            return i;
        }
    }
    return 0;
}

QStringList Headings(const QString& currSym)
{
    return {QCoreApplication::translate("FundTableScreen", "    Name of      Fund/Company"),
            QCoreApplication::translate("FundTableScreen", "Number of Shares"),
            QCoreApplication::translate("FundTableScreen", "   Book     Cost "),
            QCoreApplication::translate("FundTableScreen", "  Current     Price "),
            QCoreApplication::translate("FundTableScreen", "Current   Total "),
            QCoreApplication::translate("FundTableScreen", "Gain or  Loss ") + currSym,
            QCoreApplication::translate("FundTableScreen", "Gain or   Loss %")};
}

QVector<QStringList> Compute()
{
    SharedState& s = State();
    auto& t = s.FundTotals;
    for (int i = 1; i <= s.RowCount; ++i) {
        t(Value::Total, i) = Product(t(Value::Shares, i), t(Value::Price, i));
        t(Value::Gain, i) = t(Value::Total, i) - t(Value::BookCost, i);
        // Without a book cost there is nothing to divide by, so the percent is set to 100 unless
        // the next test finds a bought cost.
        if (t(Value::BookCost, i).isZero())
            t(Value::GainPercent, i) = Currency::fromInt(100);
        else
            t(Value::GainPercent, i) = Percent(t(Value::Gain, i), t(Value::BookCost, i));
        // A book cost under half a cent, negative ones included, gives way to the bought cost.
        // With book cost 0, bought cost 1000 and gain 250, the percent becomes 25 instead of 100.
        if (t(Value::BookCost, i) < HalfCent && !t(Value::BoughtCost, i).isZero())
            t(Value::GainPercent, i) = Percent(t(Value::Gain, i), t(Value::BoughtCost, i));
        // Price and percent are not added up, as their sums would mean nothing.
        for (int c : {Value::Total, Value::Shares, Value::BookCost, Value::Gain, Value::BoughtCost})
            t(c, TotalsRow) += t(c, i);
    }
    // The overall percent comes from the totals, not from the funds' percents. When the total book
    // cost is exactly zero, it keeps the zero that the reset left.
    if (!t(Value::BookCost, TotalsRow).isZero()) {
        const Currency base = t(Value::BookCost, TotalsRow) < HalfCent ? t(Value::BoughtCost, TotalsRow)
                                                                       : t(Value::BookCost, TotalsRow);
        // Purchases and cash dividends that cancel out leave no base: no percent.
        t(Value::GainPercent, TotalsRow) = base.isZero() ? Currency() : Percent(t(Value::Gain, TotalsRow), base);
    }

    const QString money = QStringLiteral("####,,###.00");
    const QString shares = QStringLiteral("####,,###.0000");
    const QString& cs = s.CurrSym;
    QVector<QStringList> rows;
    for (int i = 1; i <= s.RowCount; ++i)
        rows.append({s.NameTable(Col::Fund::Name, i), Format(t(Value::Shares, i), shares),
                     Format(t(Value::BookCost, i), money), cs + Format(t(Value::Price, i), money),
                     Format(t(Value::Total, i), money), Format(t(Value::Gain, i), money),
                     Format(t(Value::GainPercent, i), money) + QLatin1Char('%')});
    rows.append(QStringList());
    rows.append(QStringList());
    rows.append({QCoreApplication::translate("FundTableScreen", "Total:"), Format(t(Value::Shares, TotalsRow), shares),
                 cs + Format(t(Value::BookCost, TotalsRow), money), QString(),
                 cs + Format(t(Value::Total, TotalsRow), money), cs + Format(t(Value::Gain, TotalsRow), money),
                 Format(t(Value::GainPercent, TotalsRow), money) + QLatin1Char('%')});
    return rows;
}

Currency PriceFromTyped(const QString& typed)
{
    return Currency::fromDouble(ReadTypedNumber(typed));
}

} // namespace CurrentValue
