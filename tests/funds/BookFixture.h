#pragma once
// A small invented fund book for the display and report tests, written
// straight into the shared tables as the fund menu holds a book.
#include <QDate>
#include <QString>
#include "common/SharedState.h"

namespace DisplayBook {

inline Currency Amt(double v) { return Currency::fromDouble(v); }

// Empty book tables as the fund menu creates them.
inline void CreateTables()
{
    SharedState& s = State();
    s.ValTable.allocate(5, 1002);
    s.RecTags.allocate(1, 1002);
    s.FundTotals.allocate(6, 31);
    s.NameTable.allocate(1, 31);
    s.PrintTitles.allocate(3);
    s.PrintHeads.allocate(3);
    s.NameTable(0, 31) = QStringLiteral("All Records");
    s.NameTable(1, 31) = QStringLiteral("31");
    s.RecCount = 0;
    s.RowCount = 0;
}

inline int AddFund(const QString& name)
{
    SharedState& s = State();
    const int n = ++s.RowCount;
    s.NameTable(0, n) = name;
    s.NameTable(1, n) = QStringLiteral(" %1").arg(n);
    return n;
}

// One record with the fields as record entry stores them.
inline void AddRecord(int fund, const QString& code, QDate date, double price, double shares, double commission,
                      double cash, double book)
{
    SharedState& s = State();
    const int r = ++s.RecCount;
    s.ValTable(0, r) = Currency::fromInt(fund);
    s.ValTable(1, r) = Amt(price);
    s.ValTable(2, r) = Amt(shares);
    s.ValTable(3, r) = Amt(commission);
    s.ValTable(4, r) = Amt(cash);
    s.ValTable(5, r) = Amt(book);
    s.RecTags(0, r) = code;
    s.RecTags(1, r) = date;
}

// Three funds, every transaction code:
//   Growth Fund:  B 10 @ 10 + 5 (105), D 5 @ 20 (0), S 5 @ 12 + 2 (-58)
//   Acme Corp:    B 40 @ 2.50 (100), F 25 (25)
//   Income Trust: B 20 @ 50 + 10 (1010), C 100 (-100), U 1 @ 50 (0)
inline void Fill()
{
    CreateTables();
    AddFund(QStringLiteral("Growth Fund"));
    AddFund(QStringLiteral("Acme Corp"));
    AddFund(QStringLiteral("Income Trust"));
    AddRecord(1, "B", QDate(1996, 1, 15), 10, 10, 5, 0, 105);
    AddRecord(2, "B", QDate(1996, 2, 1), 2.5, 40, 0, 0, 100);
    AddRecord(1, "D", QDate(1996, 3, 1), 20, 5, 0, 0, 0);
    AddRecord(3, "B", QDate(1996, 3, 10), 50, 20, 10, 0, 1010);
    AddRecord(3, "C", QDate(1996, 4, 1), 0, 0, 0, 100, -100);
    AddRecord(1, "S", QDate(1996, 6, 30), 12, -5, 2, 0, -58);
    AddRecord(2, "F", QDate(1996, 7, 1), 0, 0, 25, 0, 25);
    AddRecord(3, "U", QDate(1996, 8, 1), 50, -1, 0, 0, 0);
}

} // namespace DisplayBook
