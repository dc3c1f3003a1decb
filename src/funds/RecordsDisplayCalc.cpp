/*
 * Builds the text rows of a record list with its totals, and values the listed holding at a typed
 * price. ShowRecords takes the records that FundView::RecordShown accepts, formats one row for
 * each and sums them into one row of the shared FundTotals, with the average share cost in
 * GrandTotal. ShowFundValue does not go through the records again: it reads that totals row, so
 * ShowRecords must have run first for the same selection. Both work on the shared state, and
 * ShowFundValue also leaves a printable block in PrintHeads(1).
 */
#include "funds/RecordsDisplayCalc.h"

#include <QCoreApplication>

#include <cmath>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/FundView.h"
#include "funds/TransactionCodes.h"

namespace RecordsView {

namespace Total = Col::RecTotal;

QString CannotCalculateMessage()
{
    return QCoreApplication::translate("FundTableScreen", "Cannot calculate.");
}

namespace {
// The row of FundTotals that ShowRecords fills and ShowFundValue reads back; both must use the
// same one.
constexpr int TotalsRow = 31;
// Raw units are ten-thousandths, so 50 is 0.005. Share and book totals are compared with it so
// that a rounding remainder does not count as a holding.
const Currency HalfCent = Currency::fromRaw(50); // 0.005
const QString CrLf = QStringLiteral("\r\n");
} // namespace

// The order must match the cells ShowRecords appends for each record, as the two are tied only by
// position.
QStringList Headings()
{
    return {QCoreApplication::translate("FundTableScreen", "Type of Transaction"),
            QCoreApplication::translate("FundTableScreen", "Date of Transaction"),
            QCoreApplication::translate("FundTableScreen", "Price of Each Share"),
            QCoreApplication::translate("FundTableScreen", "Number of Shares"),
            QCoreApplication::translate("FundTableScreen", "Commission or Fees"),
            QCoreApplication::translate("FundTableScreen", "Div. Shares Value"),
            QCoreApplication::translate("FundTableScreen", "Cash Dividend"),
            QCoreApplication::translate("FundTableScreen", "   Book    Value")};
}

Fill ShowRecords()
{
    SharedState& s = State();
    auto& t = s.FundTotals;
    Fill f;
    for (int r = 1; r <= s.RecCount; ++r)
        if (FundView::RecordShown(r))
            ++f.shown;
    const int n = f.shown;
    // Up to 14 records give 25 rows; beyond that the grid grows with the list, so 20 records give
    // 31.
    f.gridRows = n > 13 ? n + 11 : 25;

    s.TableFlag = true;
    // The totals outlive the call, so without this reset a second call would add to the sums of
    // the first.
    for (int c : {Total::Shares, Total::BookValue, Total::BoughtBookValue, Total::Commission, Total::CashDividend})
        t(c, TotalsRow) = Currency();
    s.GrandTotal = Currency();
    Currency divShares;

    const QString four = QStringLiteral("####,,###.0000");
    const QString two = QStringLiteral("####,,###.00");
    for (int r = 1; r <= s.RecCount; ++r) {
        if (!FundView::RecordShown(r))
            continue;
        // SetTransName takes no argument: the record is passed through CurIdx and the name comes
        // back in TransName, so this must come before the row is built.
        s.CurIdx = int16_t(r);
        SetTransName();
        const Currency dv = FundView::DivShareValue(r);
        divShares += dv;
        f.rows.append({Trans::Shown(s.TransName), FundView::DateText(s.RecTags(Col::Tag::Date, r)),
                       Format(s.ValTable(Col::Rec::Price, r), four), Format(s.ValTable(Col::Rec::Shares, r), four),
                       Format(s.ValTable(Col::Rec::Commission, r), two), Format(dv, two),
                       Format(s.ValTable(Col::Rec::CashDividend, r), two),
                       Format(s.ValTable(Col::Rec::BookValue, r), two)});
        t(Total::Shares, TotalsRow) += s.ValTable(Col::Rec::Shares, r);
        t(Total::BookValue, TotalsRow) += s.ValTable(Col::Rec::BookValue, r);
        // Sales stay out of this sum, which ShowFundValue uses as the base of the percentage once
        // the remaining book value is gone.
        if (!Trans::IsSale(s.RecTags(Col::Tag::Code, r).toString()))
            t(Total::BoughtBookValue, TotalsRow) += s.ValTable(Col::Rec::BookValue, r);
        t(Total::Commission, TotalsRow) += s.ValTable(Col::Rec::Commission, r);
        t(Total::CashDividend, TotalsRow) += s.ValTable(Col::Rec::CashDividend, r);
    }

    // Average cost is book value over shares: 1250.00 for 100 shares gives 12.5000. The test also
    // keeps a zero share total from being a divisor.
    if (t(Total::Shares, TotalsRow) > HalfCent)
        s.GrandTotal = Currency::fromDouble(t(Total::BookValue, TotalsRow).toDouble()
                                            / t(Total::Shares, TotalsRow).toDouble());
    // A book value that is used up or negative gives an average of zero, even when shares remain.
    if (t(Total::BookValue, TotalsRow) < HalfCent)
        s.GrandTotal = Currency();

    const QString& cs = s.CurrSym;
    const QString three = QStringLiteral("###,,###.00");
    f.rows.append(QStringList());
    // The date and price cells stay empty, as neither column has a meaningful sum.
    f.rows.append({QCoreApplication::translate("FundTableScreen", "Total:"), QString(), QString(),
                   Format(t(Total::Shares, TotalsRow), four), cs + Format(t(Total::Commission, TotalsRow), three),
                   cs + Format(divShares, three), cs + Format(t(Total::CashDividend, TotalsRow), three),
                   cs + Format(t(Total::BookValue, TotalsRow), two)});
    f.rows.append(QStringList());
    f.rows.append({QCoreApplication::translate("FundTableScreen", "Average per"),
                   QCoreApplication::translate("FundTableScreen", "share cost = "), cs + Format(s.GrandTotal, four)});
    // The n records plus the four rows appended after them, two of them blank, so CurIdx ends as
    // the number of rows.
    s.CurIdx = int16_t(n + 4);
    return f;
}

FundValue ShowFundValue(const QString& typed)
{
    SharedState& s = State();
    FundValue v;
    // Cleared before anything can return early, so a failed calculation does not leave the
    // previous block to be printed.
    if (s.PrintHeads.inBounds(1))
        s.PrintHeads(1) = QString();
    const auto& t = s.FundTotals;
    double price = ReadTypedNumber(typed);
    // A price beyond what an amount holds is no price to value a fund at.
    if (!Currency::tryFromDouble(price))
        return v;
    double value = 0, gain = 0, pct = 0;
    try {
        const Currency shares = t(Total::Shares, TotalsRow);
        const Currency book = t(Total::BookValue, TotalsRow);
        value = shares.toDouble() * price;
        gain = value - book.toDouble();
        // True when exactly one of shares and book value is zero. With a gain this skips the
        // division below, which matters when shares are held at a book value of zero.
        const bool z = shares.isZero() != book.isZero();
        // In the ordinary case, 100 shares with a book value of 1000 at a price of 12 give a value
        // of 1200, a gain of 200 and 20 percent.
        if ((gain != 0) != z)
            pct = CheckedDouble(100.0 * gain / book.toDouble());
        // With no book value left, the gain is measured against what was put in. If all shares are
        // sold, 1000 was bought and the book value stands at -200, the gain is 200 and the result
        // 20 percent.
        if (book < HalfCent) {
            pct = CheckedDouble(100.0 * gain / t(Total::BoughtBookValue, TotalsRow).toDouble());
            if (value == 0)
                price = 0;
        }
        // The result is dropped; the call is made for the CalcError it can raise, which returns v
        // before any rows are filled.
        CheckedDouble(value);
    } catch (const CalcError&) {
        return v;
    }
    v.computed = true;

    const QString& cs = s.CurrSym;
    const QString money = QStringLiteral("####,,###.00");
    v.rows = {
        {QCoreApplication::translate("FundTableScreen", "Current   "),
         QCoreApplication::translate("FundTableScreen", "Total      "),
         QCoreApplication::translate("FundTableScreen", "Gain or   "),
         QCoreApplication::translate("FundTableScreen", "Gain or   ")},
        {QCoreApplication::translate("FundTableScreen", "Price   "),
         QCoreApplication::translate("FundTableScreen", "Value    "),
         QCoreApplication::translate("FundTableScreen", "Loss ") + cs + QStringLiteral("   "),
         QCoreApplication::translate("FundTableScreen", "Loss %   ")},
        {QString(11, QLatin1Char('_')), QString(11, QLatin1Char('_')), QString(10, QLatin1Char('_')),
         QString(10, QLatin1Char('_'))},
        {cs + Format(price, money), cs + Format(value, money), cs + Format(gain, money),
         Format(pct, QStringLiteral("###.00")) + QLatin1Char('%')},
    };

    if (s.PrintHeads.inBounds(1)) {
        const QString blanks12(12, QLatin1Char(' '));
        QString block = CrLf + CrLf + CrLf;
        block += QCoreApplication::translate(
                     "FundTableScreen",
                     " Current Price                   Value                Gain $            Gain %")
            + CrLf;
        block += QLatin1Char(' ') + QString(77, QLatin1Char('_')) + CrLf + CrLf;
        // The price has four decimals here but two in the grid rows above. The widths line the
        // figures up under the heading text, so change them together.
        block += QString(5, QLatin1Char(' ')) + RightJustify(cs + Format(price, QStringLiteral("#,,###.0000")), 9)
            + blanks12 + RightJustify(cs + Format(value, money), 12) + blanks12
            + RightJustify(cs + Format(gain, QStringLiteral("###,,###.00")), 10) + blanks12
            + RightJustify(Format(pct, QStringLiteral("##0.00")), 6) + QLatin1Char('%') + CrLf;
        s.PrintHeads(1) = block;
    }
    return v;
}

} // namespace RecordsView
