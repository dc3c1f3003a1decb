/*
 * Puts a confirmation in front of each growth report. Once the user agrees, RunPrintout gets a
 * translated title and a callback that writes the matching report to the printer it is handed. The
 * callbacks hold their arguments by reference, so the inputs, results and lists must stay alive
 * for as long as a callback can run.
 */
#include "calc/growth/GrowthPrintouts.h"

#include <QCoreApplication>

#include "common/Messages.h"
#include "common/Printing.h"
#include "common/SharedState.h"

void PrintSavingsReport(QWidget* parent, const Savings::Input& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QCoreApplication::translate("CalcInpt", "Investment Growth Calculation"),
                    [&](TextPrinter& p) { WriteSavingsReport(p, in, result); });
}

void PrintSavingsComparisons(QWidget* parent, const QList<Savings::ComparisonEntry>& comparisons)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QCoreApplication::translate("CalcInpt", "Investment Growth Comparisons"),
                    [&](TextPrinter& p) { WriteSavingsComparisons(p, comparisons); });
}

void PrintCapitalReport(QWidget* parent, const Capital::Input& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QCoreApplication::translate("CalCaptl", "Amount of Annual Investment Required"),
                    [&](TextPrinter& p) { WriteCapitalReport(p, in, result); });
}

void PrintComparisons(QWidget* parent, const QList<CompoundEntry>& entries)
{
    // Tests the shared entry count, not the list passed in, and does so before the confirmation,
    // so nobody is asked to continue with an empty printout.
    if (State().RowCount == 0) {
        ShowMessage(parent, QCoreApplication::translate("FindComp", "No data to print."),
                    QCoreApplication::translate("FindComp", "Help"));
        return;
    }
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QCoreApplication::translate("FindComp", "Annual Compounding Comparisons"),
                    [&](TextPrinter& p) { WriteCompoundComparisons(p, entries); });
}
