// The statement's printout: both lists side by side, their totals and the
// net worth.
#include "networth/NetWorth.h"

#include <QCoreApplication>
#include <algorithm>
#include "common/NumberFormat.h"
#include "common/PrintColumns.h"
#include "common/PrintPages.h"
#include "common/TextPrinter.h"
#include "networth/NetWorthParts.h"

namespace NetWorth {

namespace {

using namespace Parts;

void At(TextPrinter& p, int column, const QString& text)
{
    p.printAt(column, text);
}

} // namespace

void WriteStatementReport(TextPrinter& p, const QString& header, const Totals& totals)
{
    const SharedState& s = State();
    SetupPrinter(p);
    const int m = std::min<int>(MaxLines, std::max(s.AssetCount, s.LiabCount));
    p.endLine();
    At(p, 2, header);
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 32, QCoreApplication::translate("NetWorthReport", "NET WORTH STATEMENT"));
    p.endLine();
    p.endLine();
    p.endLine();
    const QString assets = QCoreApplication::translate("NetWorthReport", "ASSETS");
    const QString liabilities = QCoreApplication::translate("NetWorthReport", "LIABILITIES");
    At(p, 2, assets);
    At(p, 42, liabilities);
    p.endLine();
    At(p, 2, QString(assets.size(), QLatin1Char('_')));
    At(p, 42, QString(liabilities.size(), QLatin1Char('_')));
    p.endLine();
    p.endLine();
    // The lines and the totals in one set of columns: asset descriptions,
    // their amounts, liability descriptions, their amounts; a total ends
    // where the amounts above it do.
    enum { AssetText, AssetAmount, LiabilityText, LiabilityAmount };
    PrintColumns columns({{2, 0}, {28, 12}, {42, 0}, {68, 12}});
    // A half of a line is printed only where its list has that line; an
    // empty amount prints nothing.
    auto half = [](PrintColumns::Line& line, const MixedTable2& rows, int k, int text, int amount) {
        line.append({text, Text(rows(Line::Description, k)).left(25)});
        const Mixed& value = rows(Line::Amount, k);
        if (!IsEmpty(value))
            line.append({amount, RightJustify(AmountShown(AmountOf(value), AmountPattern), 12)});
    };
    QList<PrintColumns::Line> lines;
    for (int k = 1; k <= m; ++k) {
        PrintColumns::Line line;
        if (k <= s.AssetCount)
            half(line, s.AssetRows, k, AssetText, AssetAmount);
        if (k <= s.LiabCount)
            half(line, s.LiabRows, k, LiabilityText, LiabilityAmount);
        lines.append(line);
        columns.fit(line);
    }
    const PrintColumns::Line totalLine{
        {AssetText, QCoreApplication::translate("NetWorthReport", "Total Assets")},
        {AssetAmount, RightJustify(s.CurrSym + Format(totals.assets, AmountPattern), 13)},
        {LiabilityText, QCoreApplication::translate("NetWorthReport", "Total Liabilities")},
        {LiabilityAmount, RightJustify(s.CurrSym + Format(totals.liabilities, AmountPattern), 13)}};
    columns.fit(totalLine);
    for (const PrintColumns::Line& line : lines) {
        columns.print(p, line);
        p.endLine();
    }
    p.endLine();
    p.endLine();
    p.endLine();
    columns.print(p, totalLine);
    p.endLine();
    p.endLine();
    p.endLine();
    PrintColumns net({{30, 0}, {42, 14}});
    const PrintColumns::Line netLine{{0, QCoreApplication::translate("NetWorthReport", "Net Worth =")},
                                     {1, RightJustify(s.CurrSym + Format(totals.netWorth, AmountPattern), 14)}};
    net.fit(netLine);
    net.print(p, netLine);
    p.endLine();
    EndPrintout(p);
}

} // namespace NetWorth
