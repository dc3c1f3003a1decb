#include "funds/RecordsReport.h"

#include <QCoreApplication>

#include <cmath>
#include "common/NumberFormat.h"
#include "common/PrintColumns.h"
#include "common/PrintPages.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/BookColumns.h"
#include "funds/TransactionCodes.h"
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
// A page break, and the two empty lines a new page of this report starts with.
void BreakReportPage(TextPrinter& p)
{
    BreakPage(p);
    p.endLine();
    p.endLine();
}

// A fund's part of the total value, cut (not rounded) to two decimals and
// written as a plain number: 33.33, 50, .5 (33,33 and ,5 in the comma styles).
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
    t.replace(QLatin1Char('.'), DecimalMark(CurrentNumberStyle()));
    return t;
}
} // namespace

void WriteCurrentValueReport(TextPrinter& p)
{
    SharedState& s = State();
    const auto& t = s.FundTotals;
    const QString& cs = s.CurrSym;
    At(p, 30, QCoreApplication::translate("RecordsReport", "Current Value of all Funds."));
    p.endLine();
    p.endLine();
    At(p, 2,
       QCoreApplication::translate("RecordsReport",
                                   "  Name of     Number         Book    Current      Current       Gain/    Gain/"));
    p.endLine();
    At(p, 2,
       QCoreApplication::translate("RecordsReport",
                                   "     Fund     Shares         Cost      Price        Total      Loss ")
           + cs + QCoreApplication::translate("RecordsReport", "   Loss %"));
    p.endLine();
    Rule(p);
    p.endLine();
    // The funds' figures and the totals in one set of columns: the total of
    // the shares (after "Total:"), then the funds' shares, book cost, price,
    // total value, gain and gain in percent.
    enum { TotalLabel, TotalShares, Shares, Book, Price, Value, Gain, Percent };
    PrintColumns columns({{2, 0}, {9, 11}, {10, 12}, {23, 12}, {38, 8}, {47, 12}, {60, 11}, {72, 8}});
    QList<PrintColumns::Line> funds;
    for (int i = 1; i <= s.RowCount; ++i) {
        funds.append({{Shares, RightJustify(Format(t(0, i), QStringLiteral("##,,###.0000")), 12)},
                      {Book, RightJustify(Format(t(1, i), QStringLiteral("####,,###.00")), 12)},
                      {Price, RightJustify(Format(t(2, i), QStringLiteral("###.00")), 8)},
                      {Value, RightJustify(Format(t(3, i), QStringLiteral("###,,###.00")), 12)},
                      {Gain, RightJustify(Format(t(4, i), QStringLiteral("##,,###.00")), 11)},
                      {Percent, RightJustify(Format(t(5, i), QStringLiteral("##.00")), 7) + QLatin1Char('%')}});
        columns.fit(funds.last());
    }
    const QString money = QStringLiteral("###,,###.00");
    const PrintColumns::Line totals{
        {TotalLabel, QCoreApplication::translate("RecordsReport", "Total:")},
        {TotalShares, RightJustify(Format(t(0, TotalsRow), QStringLiteral("###,,###.0000")), 11)},
        {Book, RightJustify(cs + Format(t(1, TotalsRow), money), 12)},
        {Value, RightJustify(cs + Format(t(3, TotalsRow), money), 12)},
        {Gain, RightJustify(cs + Format(t(4, TotalsRow), money), 11)},
        {Percent, RightJustify(Format(t(5, TotalsRow), QStringLiteral("##0.00")), 7) + QLatin1Char('%')}};
    columns.fit(totals);

    int v = 10;
    for (int i = 1; i <= s.RowCount; ++i) {
        At(p, 2,
           s.NameTable(Col::Fund::Name, i) + QStringLiteral(" (") + ShareText(t(3, i), t(3, TotalsRow))
               + QStringLiteral("%)"));
        p.endLine();
        p.endLine();
        columns.print(p, funds[i - 1]);
        p.endLine();
        p.endLine();
        v += 4;
        const int lines = s.PageLines;
        bool full = false;
        for (int k = 0; k < 4 && lines > 0; ++k)
            full = full || (v + k) % lines == 0;
        if (full) {
            BreakReportPage(p);
            v = 3;
        }
    }
    Rule(p);
    p.endLine();
    columns.print(p, totals);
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
    At(p, 2,
       QCoreApplication::translate("RecordsReport",
                                   "Trans-           Trade    Share   Number     Comm     Div.    Cash        Book"));
    p.endLine();
    At(p, 2,
       QCoreApplication::translate("RecordsReport",
                                   "action            Date    Price   Shares     Fees   Shares    Div.       Value"));
    p.endLine();
    Rule(p);
    p.endLine();
    for (int c : {0, 1, 4, 5})
        t(c, TotalsRow) = Currency();
    s.GrandTotal = Currency();
    // The records and the totals in one set of columns: the type, the date,
    // the price, the total of the shares (a column of its own, ending one
    // before the records' shares), then shares, commission, dividend shares,
    // cash dividend and book value.
    enum { Type, Date, Price, TotalShares, Shares, Commission, DivShares, Cash, Book };
    PrintColumns columns({{2, 0}, {14, 0}, {24, 9}, {30, 11}, {33, 9}, {42, 9}, {51, 9}, {60, 9}, {69, 11}});
    // Every record is read first, so the columns fit all of them and the totals.
    QList<PrintColumns::Line> records;
    Currency divShares;
    for (int r = 1; r <= s.RecCount; ++r) {
        if (!FundView::RecordShown(r))
            continue;
        s.CurIdx = int16_t(r);
        SetTransName();
        const Currency dv = FundView::DivShareValue(r);
        records.append(
            {{Type, Trans::Shown(s.TransName)},
             {Date, FundView::DateText(s.RecTags(Col::Tag::Date, r))},
             {Price, RightJustify(Format(s.ValTable(Col::Rec::Price, r), QStringLiteral("##,,##0.00")), 9)},
             {Shares, RightJustify(Format(s.ValTable(Col::Rec::Shares, r), QStringLiteral("##,,##0.000")), 9)},
             {Commission, RightJustify(Format(s.ValTable(Col::Rec::Commission, r), QStringLiteral("##,,##0.00")), 9)},
             {DivShares, RightJustify(Format(dv, QStringLiteral("##,,##0.00")), 9)},
             {Cash, RightJustify(Format(s.ValTable(Col::Rec::CashDividend, r), QStringLiteral("#,,##0.00")), 9)},
             {Book, RightJustify(Format(s.ValTable(Col::Rec::BookValue, r), QStringLiteral("###,,##0.00")), 11)}});
        columns.fit(records.last());
        divShares += dv;
        t(4, TotalsRow) += s.ValTable(Col::Rec::Commission, r);
        t(5, TotalsRow) += s.ValTable(Col::Rec::CashDividend, r);
        t(0, TotalsRow) += s.ValTable(Col::Rec::Shares, r);
        t(1, TotalsRow) += s.ValTable(Col::Rec::BookValue, r);
    }
    if (t(0, TotalsRow) > HalfCent)
        s.GrandTotal = Currency::fromDouble(t(1, TotalsRow).toDouble() / t(0, TotalsRow).toDouble());
    const QString money = QStringLiteral("##,,###.00");
    const PrintColumns::Line totals{
        {Type, QCoreApplication::translate("RecordsReport", "Total:")},
        {TotalShares, RightJustify(Format(t(0, TotalsRow), QStringLiteral("###,,###.000")), 11)},
        {Commission, RightJustify(cs + Format(t(4, TotalsRow), money), 9)},
        {DivShares, RightJustify(cs + Format(divShares, money), 9)},
        {Cash, RightJustify(cs + Format(t(5, TotalsRow), money), 9)},
        {Book, RightJustify(cs + Format(t(1, TotalsRow), QStringLiteral("###,,###.00")), 11)}};
    columns.fit(totals);

    PageCounter counter(p, 10, 3, [](TextPrinter& pr) {
        pr.endLine();
        pr.endLine();
    });
    for (const PrintColumns::Line& record : records) {
        columns.print(p, record);
        p.endLine();
        counter.lineDone();
    }
    Rule(p);
    p.endLine();
    p.endLine();
    columns.print(p, totals);
    p.endLine();
    p.endLine();
    p.endLine();
    PrintColumns average({{2, 0}, {28, 12}});
    const PrintColumns::Line averageLine{
        {0, QCoreApplication::translate("RecordsReport", "Average Cost per Share   =")},
        {1, RightJustify(cs + Format(s.GrandTotal, QStringLiteral("##,,###.0000")), 12)}};
    average.fit(averageLine);
    average.print(p, averageLine);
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
