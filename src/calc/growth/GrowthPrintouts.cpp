#include "calc/growth/GrowthPrintouts.h"

#include "common/Messages.h"
#include "common/Printing.h"
#include "common/SharedState.h"

void PrintSavingsReport(QWidget* parent, const Savings::Input& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Investment Growth Calculation"),
                    [&](TextPrinter& p) { WriteSavingsReport(p, in, result); });
}

void PrintSavingsComparisons(QWidget* parent, const QList<Savings::ComparisonEntry>& comparisons)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Investment Growth Comparisons"),
                    [&](TextPrinter& p) { WriteSavingsComparisons(p, comparisons); });
}

void PrintCapitalReport(QWidget* parent, const Capital::Input& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Amount of Annual Investment Required"),
                    [&](TextPrinter& p) { WriteCapitalReport(p, in, result); });
}

void PrintComparisons(QWidget* parent, const QList<CompoundEntry>& entries)
{
    if (State().RowCount == 0) {
        ShowMessage(parent, QStringLiteral("No data to print."), QStringLiteral("Help"));
        return;
    }
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Annual Compounding Comparisons"),
                    [&](TextPrinter& p) { WriteCompoundComparisons(p, entries); });
}
