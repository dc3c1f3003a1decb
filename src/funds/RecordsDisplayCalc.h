#pragma once
// The records display's table: the records of the chosen fund (SelFund) or
// of the whole book, their totals and the average cost per share; and a
// single fund's value at a typed price. Logic only (no widgets).
#include <QString>
#include <QStringList>
#include <QVector>

namespace RecordsView {

QString CannotCalculateMessage(); // title "Error"

QStringList Headings();

struct Fill {
    int shown = 0;             // records shown (n)
    int gridRows = 25;         // n + 11 when n > 13, else 25
    QVector<QStringList> rows; // grid rows 1..n + 4: the records, the totals, the average
};

// Fills row 31 of FundTotals with the totals of the records shown (shares,
// book value, book value other than sales, commission, cash dividend) and
// GrandTotal with the average cost per share; TableFlag set; CurIdx = the
// grid row of the average line (n + 4). Throws CalcError on overflow.
Fill ShowRecords();

struct FundValue {
    bool computed = false;     // false: the figures could not be calculated
    QVector<QStringList> rows; // grid rows b + 2 .. b + 5, columns 2..5
};

// The chosen fund's current value at the price typed (`typed`, read by its
// leading number), from the totals of ShowRecords. PrintHeads(1) receives the
// printable block, or stays empty when the figures cannot be calculated.
FundValue ShowFundValue(const QString& typed);

} // namespace RecordsView
