// The statement's printout: both lists side by side, their totals and the
// net worth.
#include "networth/NetWorth.h"

#include <algorithm>
#include "common/NumberFormat.h"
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
    At(p, 32, QStringLiteral("NET WORTH STATEMENT"));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("ASSETS"));
    At(p, 42, QStringLiteral("LIABILITIES"));
    p.endLine();
    At(p, 2, QStringLiteral("______"));
    At(p, 42, QStringLiteral("___________"));
    p.endLine();
    p.endLine();
    // A half of a line is printed only where its list has that line; an
    // empty amount prints nothing.
    auto half = [&p](const MixedTable2& rows, int k, int descColumn, int amountColumn) {
        At(p, descColumn, Text(rows(Line::Description, k)).left(25));
        const Mixed& amount = rows(Line::Amount, k);
        if (!IsEmpty(amount))
            At(p, amountColumn, RightJustify(AmountShown(AmountOf(amount), AmountPattern), 12));
    };
    for (int k = 1; k <= m; ++k) {
        if (k <= s.AssetCount)
            half(s.AssetRows, k, 2, 28);
        if (k <= s.LiabCount)
            half(s.LiabRows, k, 42, 68);
        p.endLine();
    }
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 2, QStringLiteral("Total Assets"));
    At(p, 27, RightJustify(s.CurrSym + Format(totals.assets, AmountPattern), 13));
    At(p, 42, QStringLiteral("Total Liabilities"));
    At(p, 67, RightJustify(s.CurrSym + Format(totals.liabilities, AmountPattern), 13));
    p.endLine();
    p.endLine();
    p.endLine();
    At(p, 30, QStringLiteral("Net Worth = ") + RightJustify(s.CurrSym + Format(totals.netWorth, AmountPattern), 14));
    p.endLine();
    EndPrintout(p);
}

} // namespace NetWorth
