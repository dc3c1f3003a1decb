// Any keys typed as current prices: on the price screen (one fund's price
// cell, key by key as the screen takes them) and as the answer of the price
// dialog of the records display. A price is the amount the typed number
// reads as, shown again to the cent; too many digits refuse the key; the
// value of the book at those prices is either shown or refused with a
// message, never a crash.
//
// Input: byte 0 bit 0: the price screen (keys: the other bytes, 8 is
// Backspace, 9 moves to the next fund's price), else the records display
// (the answer: the other bytes as UTF-8).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QDate>
#include <QString>
#include "FreshState.h"
#include "common/Currency.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/CurrentValueCalc.h"
#include "funds/RecordsDisplayCalc.h"

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// Two funds, records as record entry stores them.
void SmallBook()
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
    const struct {
        int fund;
        const char* code;
        double price, shares, commission, cash, book;
    } records[] = {
        {1, "B", 10, 100, 5, 0, 1005},     {1, "S", 12, -40, 5, 0, -475}, {1, "D", 11, 2, 0, 0, 0},
        {2, "B", 0.5, 20000, 0, 0, 10000}, {2, "C", 0, 0, 0, 120, -120},  {2, "F", 0, 0, 10, 0, 10},
    };
    s.RowCount = 2;
    s.NameTable(0, 1) = QStringLiteral("Growth");
    s.NameTable(1, 1) = QStringLiteral(" 1");
    s.NameTable(0, 2) = QStringLiteral("Income");
    s.NameTable(1, 2) = QStringLiteral(" 2");
    s.RecCount = 0;
    for (const auto& r : records) {
        const int n = ++s.RecCount;
        s.ValTable(0, n) = Currency::fromInt(r.fund);
        s.ValTable(1, n) = Currency::fromDouble(r.price);
        s.ValTable(2, n) = Currency::fromDouble(r.shares);
        s.ValTable(3, n) = Currency::fromDouble(r.commission);
        s.ValTable(4, n) = Currency::fromDouble(r.cash);
        s.ValTable(5, n) = Currency::fromDouble(r.book);
        s.RecTags(0, n) = QString::fromLatin1(r.code);
        s.RecTags(1, n) = QDate(1996, 1, n);
    }
}

// The price cell: digits and "." only, each key added to what was typed.
void PriceScreen(const uint8_t* data, size_t size)
{
    SharedState& s = State();
    CurrentValue::PrepareTotals();
    int row = 1;
    QString typed;
    for (size_t i = 0; i < size; ++i) {
        const int code = data[i];
        if (code == 9) {
            row = row % 2 + 1;
            typed.clear();
            continue;
        }
        if (code == 8) {
            s.FundTotals(2, row) = Currency();
            typed.clear();
            continue;
        }
        if (code != '.' && (code < '0' || code > '9'))
            continue; // refused with a beep
        const QString next = typed + QChar(code);
        Currency price;
        try {
            price = CurrentValue::PriceFromTyped(next);
        } catch (const CalcError&) {
            continue; // too many digits: refused
        }
        typed = next;
        s.FundTotals(2, row) = price;
        const double read = ReadNumber(typed);
        Require(price.raw() >= 0);
        Require(std::abs(price.toDouble() - read) <= 0.00005 + read * 1e-15);
        const QString shown = Format(price, QStringLiteral("#,,###.00"));
        QString digits = shown;
        digits.remove(QLatin1Char(','));
        Require(std::abs(ReadNumber(digits) - price.toDouble()) <= 0.005 + price.toDouble() * 1e-15);
    }
    try {
        if (CurrentValue::SumRecords() == 0)
            Require(CurrentValue::Compute().size() == s.RowCount + 3);
    } catch (const CalcError&) {
        // "Wrong entry, try again"
    }
}

// The price dialog's answer, as the records display reads it.
void RecordsDisplay(const uint8_t* data, size_t size, int fund)
{
    SharedState& s = State();
    s.SelFund = int16_t(fund);
    try {
        RecordsView::ShowRecords();
    } catch (const CalcError&) {
        return;
    }
    const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const RecordsView::FundValue v = RecordsView::ShowFundValue(answer);
    if (!v.computed) {
        Require(s.PrintHeads(1).isEmpty());
        return;
    }
    Require(v.rows.size() == 4);
    for (const QStringList& r : v.rows)
        Require(r.size() == 4);
    Require(!s.PrintHeads(1).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    StartFrom(SmallBook);
    if (data[0] & 1)
        PriceScreen(data + 1, size - 1);
    else
        RecordsDisplay(data + 1, size - 1, (data[0] >> 1) % 3 == 2 ? 31 : (data[0] >> 1) % 3 + 1);
    return 0;
}
