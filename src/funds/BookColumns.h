#pragma once
// The columns of the investment manager's shared tables, named by what they
// hold (the tables are indexed (column, row)).
namespace Col {

// ValTable: one transaction record per row.
namespace Rec {
enum : int { Fund = 0, Price = 1, Shares = 2, Commission = 3, CashDividend = 4, BookValue = 5 };
}
// RecTags: the record's transaction code and its date.
namespace Tag {
enum : int { Code = 0, Date = 1 };
}
// NameTable: a fund's name and its number as text (" 3"; "31" for All Records).
namespace Fund {
enum : int { Name = 0, Number = 1 };
}
// FundTotals behind the current value of all funds: one fund per row, the
// sums in the totals row. The price is what the user typed for the fund.
namespace Value {
enum : int { Shares = 0, BookCost = 1, Price = 2, Total = 3, Gain = 4, GainPercent = 5, BoughtCost = 6 };
}
// FundTotals' totals row under one fund's records (the records display).
namespace RecTotal {
enum : int { Shares = 0, BookValue = 1, BoughtBookValue = 2, Commission = 4, CashDividend = 5 };
}

} // namespace Col
