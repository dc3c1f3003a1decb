#include "funds/RecordsReport.h"

#include <cmath>
#include "common/NumberFormat.h"
#include "common/PrintPages.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/FundView.h"

namespace {
constexpr int TotalsRow = 31;
const Currency HalfCent = Currency::fromRaw(50); // 0.005

void At(TextPrinter& p, int column, const QString& text)
{
    p.printAt(column, text);
}

// The rule under the headings and above the totals.
void Rule(TextPrinter& p)
{
    p.print(QLatin1Char(' ') + QString(78, QLatin1Char('_')));
    p.endLine();
}

// The page footer and the top of the next page (no headings are repeated).
void BreakPage(TextPrinter& p)
{
    p.endLine();
    p.endLine();
    p.tab(40);
    p.print(QStringLiteral("Page"));
    p.printNumber(p.page());
    p.endLine();
    p.newPage();
    SetupPrinter(p);
    p.endLine();
    p.endLine();
}

// A fund's part of the total value, cut (not rounded) to two decimals and
// written as a plain number: 33.33, 50, .5.
QString ShareText(Currency value, Currency total)
{
    double share = 0;
    // A total of 0 or less (shares held below 0) gives no share.
    if (value > Currency() && total > Currency())
        share = value.toDouble() / total.toDouble() * 100.0;
    // The small allowance keeps a share such as 58 (57.999999... in binary) at 58.
    const double cut = std::floor(share * 100.0 + 1e-7) / 100.0;
    QString t = QString::number(cut, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t;
}
} // namespace

void WriteCurrentValueReport(TextPrinter& p)
{
    SharedState& s = State();
    const auto& t = s.FundTotals;
    const QString& cs = s.CurrSym;
    At(p, 30, QStringLiteral("Current Value of all Funds."));
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("  Name of     Number         Book    Current      Current       Gain/    Gain/"));
    p.endLine();
    At(p, 2,
       QStringLiteral("     Fund     Shares         Cost      Price        Total      Loss ") + cs
           + QStringLiteral("   Loss %"));
    p.endLine();
    Rule(p);
    p.endLine();
    int v = 10;
    for (int i = 1; i <= s.RowCount; ++i) {
        At(p, 2,
           s.NameTable(Col::Fund::Name, i) + QStringLiteral(" (") + ShareText(t(3, i), t(3, TotalsRow))
               + QStringLiteral("%)"));
        p.endLine();
        p.endLine();
        At(p, 10, RightJustify(Format(t(0, i), QStringLiteral("##,,###.0000")), 12));
        At(p, 23, RightJustify(Format(t(1, i), QStringLiteral("####,,###.00")), 12));
        At(p, 38, RightJustify(Format(t(2, i), QStringLiteral("###.00")), 8));
        At(p, 47, RightJustify(Format(t(3, i), QStringLiteral("###,,###.00")), 12));
        At(p, 60, RightJustify(Format(t(4, i), QStringLiteral("##,,###.00")), 11));
        At(p, 72, RightJustify(Format(t(5, i), QStringLiteral("##.00")), 7) + QLatin1Char('%'));
        p.endLine();
        p.endLine();
        v += 4;
        const int lines = s.PageLines;
        bool full = false;
        for (int k = 0; k < 4 && lines > 0; ++k)
            full = full || (v + k) % lines == 0;
        if (full) {
            BreakPage(p);
            v = 3;
        }
    }
    Rule(p);
    p.endLine();
    const QString money = QStringLiteral("###,,###.00");
    At(p, 2, QStringLiteral("Total: ") + RightJustify(Format(t(0, TotalsRow), QStringLiteral("###,,###.0000")), 11));
    At(p, 23, RightJustify(cs + Format(t(1, TotalsRow), money), 12));
    At(p, 47, RightJustify(cs + Format(t(3, TotalsRow), money), 12));
    At(p, 60, RightJustify(cs + Format(t(4, TotalsRow), money), 11));
    At(p, 72, RightJustify(Format(t(5, TotalsRow), QStringLiteral("##0.00")), 7) + QLatin1Char('%'));
    p.endLine();
}

void WriteRecordsReport(TextPrinter& p)
{
    SharedState& s = State();
    auto& t = s.FundTotals;
    const QString& cs = s.CurrSym;
    const int16_t savedIdx = s.CurIdx;
    At(p, 32, s.NameTable(Col::Fund::Name, s.SelFund));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Trans-           Trade    Share   Number     Comm     Div.    Cash        Book"));
    p.endLine();
    At(p, 2, QStringLiteral("action            Date    Price   Shares     Fees   Shares    Div.       Value"));
    p.endLine();
    Rule(p);
    p.endLine();
    for (int c : {0, 1, 4, 5})
        t(c, TotalsRow) = Currency();
    s.GrandTotal = Currency();
    Currency divShares;
    PageCounter counter(p, 10, 3, [](TextPrinter& pr) {
        pr.endLine();
        pr.endLine();
    });
    for (int r = 1; r <= s.RecCount; ++r) {
        if (!FundView::RecordShown(r))
            continue;
        s.CurIdx = int16_t(r);
        SetTransName();
        const Currency dv = FundView::DivShareValue(r);
        At(p, 2, s.TransName);
        At(p, 14, FundView::DateText(s.RecTags(Col::Tag::Date, r)));
        At(p, 24, RightJustify(Format(s.ValTable(Col::Rec::Price, r), QStringLiteral("##,,##0.00")), 9));
        At(p, 33, RightJustify(Format(s.ValTable(Col::Rec::Shares, r), QStringLiteral("##,,##0.000")), 9));
        At(p, 42, RightJustify(Format(s.ValTable(Col::Rec::Commission, r), QStringLiteral("##,,##0.00")), 9));
        At(p, 51, RightJustify(Format(dv, QStringLiteral("##,,##0.00")), 9));
        At(p, 60, RightJustify(Format(s.ValTable(Col::Rec::CashDividend, r), QStringLiteral("#,,##0.00")), 9));
        At(p, 69, RightJustify(Format(s.ValTable(Col::Rec::BookValue, r), QStringLiteral("###,,##0.00")), 11));
        p.endLine();
        divShares += dv;
        t(4, TotalsRow) += s.ValTable(Col::Rec::Commission, r);
        t(5, TotalsRow) += s.ValTable(Col::Rec::CashDividend, r);
        t(0, TotalsRow) += s.ValTable(Col::Rec::Shares, r);
        t(1, TotalsRow) += s.ValTable(Col::Rec::BookValue, r);
        counter.lineDone();
    }
    if (t(0, TotalsRow) > HalfCent)
        s.GrandTotal = Currency::fromDouble(t(1, TotalsRow).toDouble() / t(0, TotalsRow).toDouble());
    Rule(p);
    p.endLine();
    p.endLine();
    const QString money = QStringLiteral("##,,###.00");
    At(p, 2, QStringLiteral("Total:"));
    At(p, 30, RightJustify(Format(t(0, TotalsRow), QStringLiteral("###,,###.000")), 11));
    At(p, 42, RightJustify(cs + Format(t(4, TotalsRow), money), 9));
    At(p, 51, RightJustify(cs + Format(divShares, money), 9));
    At(p, 60, RightJustify(cs + Format(t(5, TotalsRow), money), 9));
    At(p, 69, RightJustify(cs + Format(t(1, TotalsRow), QStringLiteral("###,,###.00")), 11));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2,
       QStringLiteral("Average Cost per Share   =")
           + RightJustify(cs + Format(s.GrandTotal, QStringLiteral("##,,###.0000")), 12));
    p.endLine();
    s.CurIdx = savedIdx;
    if (s.PrintHeads.inBounds(1) && !s.PrintHeads(1).isEmpty())
        p.print(s.PrintHeads(1));
}

void WriteRecordsPrintout(TextPrinter& p, const QString& header)
{
    SetupPrinter(p);
    At(p, 2, header);
    p.endLine();
    p.endLine();
    if (State().PriceFlag)
        WriteCurrentValueReport(p);
    else
        WriteRecordsReport(p);
    EndPrintout(p);
}
