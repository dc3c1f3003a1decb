#pragma once
// Valuing the fund book at the current prices typed on the price screen:
// per fund (FundTotals rows 1..RowCount) and in total (row 31) the shares
// held, book cost, current price, current total, gain or loss, gain or loss
// percent and gross book value. Logic only (no widgets).
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/Currency.h"

namespace CurrentValue {

QString EmptyFundMessage();    // title "Help"
QString MissingPriceMessage(); // title MissingPriceTitle
QString MissingPriceTitle();
QString RowLimitMessage(); // title "Help"
QString Caption();         // the display's caption for the table

// The first fund with a name but no record (1..RowCount), or 0.
int FindEmptyFund();

// The price screen's start: a fresh FundTotals (columns 0..8) unless fund 1
// has a price; then every sum of rows 1..31 zeroed, the prices kept.
void PrepareTotals();

// Columns 0, 1, 3, 4, 5 and 6 of rows 1..31 set to 0; column 2 (the prices) stays.
void ResetSums();

// Adds every record into its fund's shares held, book cost and gross book
// value, then checks the prices: the first fund with a name that holds
// shares without a price above 0 is returned (the sums are then reset);
// 0 when every fund can be valued. Throws CalcError on overflow.
int SumRecords();

// The current value table's headings (row 0 of the display's grid).
QStringList Headings(const QString& currSym);

// Current total, gain or loss and percent per fund and in total, from the
// sums and the prices. Returns the texts of grid rows 1..RowCount + 3 (the
// totals row last, two empty rows above it). Throws CalcError on overflow.
QVector<QStringList> Compute();

// The price typed so far, as stored: the leading number of `typed`.
// Throws CalcError when it does not fit an amount.
Currency PriceFromTyped(const QString& typed);

} // namespace CurrentValue
