#pragma once
// How the fund book has done up to a valuation date: per fund and for the
// whole book the money put in and taken out, the value at the current
// prices typed on the price screen, the total gain in money and in percent
// of the money put in, the money-weighted annual return of the dated cash
// flows and, per fund, the time-weighted annual return. Logic only (no
// widgets): the screen shows the texts made here, the printout prints them.
//
// Cash flows are seen from the user's side. A record's book value is its
// cash effect (positive: paid by the user, negative: received), so money put
// in is the positive book values (purchases, cash fees, a sale whose
// commission was more than it brought) and money taken out the negative ones
// (sales, cash dividends). Dividend shares and unit fees move shares but no
// cash.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include "common/ChartData.h"
#include "common/Currency.h"

namespace Performance {

// Why a return (or the gain in percent) has no figure.
enum class NoRate {
    None,            // it has one
    NothingBack,     // every cash flow is money put in
    NothingIn,       // no money was put in
    OneDay,          // every flow falls on one day: no time passed
    SeveralRates,    // more than one rate makes the flows sum to zero
    NoneFits,        // no rate makes them sum to zero
    AboveRange,      // the rate is above +100,000 % a year
    BelowRange,      // the rate is below -99.99 % a year (or everything was lost)
    SharesBelowZero, // more shares went out than had come in
    OutBeforeIn,     // money or shares came back before any money went in
    PerFundOnly,     // the whole book has no time-weighted return
};

// A return a year (0.1 = 10 %), or a gain as a part of the money put in.
struct Rate {
    double value = 0;
    NoRate why = NoRate::None;
    bool exists() const { return why == NoRate::None; }
};

// The rates given a figure: -99.99 % .. +100,000 % a year.
constexpr double LowestRate = -0.9999;
constexpr double HighestRate = 1000.0;

// A dated cash flow from the user's side: negative = money put in,
// positive = money back (the current value on the valuation date included).
struct Flow {
    QDate date;
    double amount = 0;
};

// The money-weighted annual return: the rate r that makes the sum of every
// amount / (1 + r)^(days after the first flow / 365) zero. Flows of the same
// day count as one. The solver is bracketed within the rates given a figure
// (Newton steps in ln(1 + r), bisection where a step would leave the
// bracket or does not shrink it fast enough) and stops once 1 + r is known
// to 1e-10 relative; a rate that may not be the only one is checked.
Rate MoneyWeightedRate(const QVector<Flow>& flows);

// One record of a fund, as the returns read it.
struct Record {
    QDate date;
    Currency price;     // per share; 0 for cash dividends and cash fees
    Currency shares;    // positive in, negative out
    Currency bookValue; // positive paid by the user, negative received
};

// The time-weighted annual return of one fund: its value is chained from
// record to record, the holding valued at each record's own price (a cash
// dividend or cash fee, which has none, at the fund's price before it) and
// at `currentPrice` on the valuation date. Each record's cash counts at its
// moment: a purchase's base is the holding before it plus what it cost, a
// sale's or cash dividend's end is the holding after it plus what it
// brought. What a record does while nothing is held (a cash dividend or a
// fee after everything was sold) belongs to the holding that ended; a fee
// before the first purchase counts with it. The chained growth is made a
// rate a year over the days from the first record to the valuation date
// (to the last record when nothing is held any more). Records of one date
// keep their order.
Rate TimeWeightedRate(QVector<Record> records, Currency currentPrice, const QDate& valuationDate);

// One row of the table.
struct Figures {
    QString name;
    Currency moneyIn;
    Currency moneyOut;
    Currency value; // shares held x current price
    Currency gain;  // value + money out - money in
    Rate gainPart;  // gain / money in
    Rate moneyWeighted;
    Rate timeWeighted;
};

// A fund's row from its records. Throws CalcError when an amount overflows.
Figures FundFigures(const QString& name, const QVector<Record>& records, Currency currentPrice,
                    const QDate& valuationDate);

struct Table {
    QDate valuationDate;
    QVector<Figures> funds; // funds 1..RowCount in order
    Figures total;          // the whole book
};

// The book in the shared tables, for the checks before a table is made.
// The first record (1..RecCount) whose date does not read as a date, or 0.
int RecordWithoutDate();
// The latest date of the book's records (invalid when there is none).
QDate LastRecordDate();
// The first fund (1..RowCount, with a name) that holds shares without a
// current price above 0, or 0 when every fund can be valued.
int FundWithoutPrice();
// The valuation date's check: empty when `date` can be used, else the
// message ("not before the last record's date").
QString ValuationDateProblem(const QDate& date);
// The valuation date a table starts with: today, or the last record's date
// when a record lies after today.
QDate DefaultValuationDate(const QDate& today);

// The table of the book in the shared tables, at the prices in FundTotals'
// price column. Throws CalcError when an amount overflows.
Table Compute(const QDate& valuationDate);

// What a cell shows for a missing figure ("n/a: nothing back yet").
QString NoRateText(NoRate why);
// A rate or part in percent with two decimals ("37.34%"), or why there is none.
QString RateText(const Rate& r);

// The grid's heading row and its rows 1..: one per fund, two empty rows,
// then the total row ("Total:", amounts with the currency symbol).
QStringList Headings();
QVector<QStringList> GridRows(const Table& t, const QString& currSym);
// The grid row of the totals: RowCount + 3.
int TotalsGridRow(int funds);

// The chart's points: each fund's money-weighted return in percent (0 where
// there is none), labelled with the fund's name, under the chart's title.
ChartPoints ChartOf(const Table& t);
QString ChartTitle();

QString Caption();               // the window's caption and the printout's name
extern const QString ScreenName; // the window's object name

} // namespace Performance
