#include "calc/retire/RetirePrintouts.h"

#include "common/Printing.h"

void PrintIncomeReport(QWidget* parent, const IncomeInput& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Retirement Income Calculation"),
                    [&](TextPrinter& p) { WriteIncomeReport(p, in, result); });
}

void PrintPlanKReport(QWidget* parent, const PlanKInput& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QStringLiteral("Investment Growth - 401K Plan"),
                    [&](TextPrinter& p) { WritePlanKReport(p, in, result); });
}

void PrintMortgageReport(QWidget* parent, const Mortgage::Input& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent,
                    in.mode == Mortgage::Loan ? QStringLiteral("Monthly Payments on a Loan")
                                              : QStringLiteral("Mortgage Table"),
                    [&](TextPrinter& p) { WriteMortgageReport(p, in, result); });
}
