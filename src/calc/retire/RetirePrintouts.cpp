/*
 * Puts a confirmation before the retirement and loan reports and, on Yes, hands RunPrintout the
 * document title and a lambda that writes the report. The lambdas hold references to the caller's
 * entries and result, so they must run before the print function returns.
 */
#include "calc/retire/RetirePrintouts.h"

#include <QCoreApplication>

#include "common/Printing.h"

void PrintIncomeReport(QWidget* parent, const IncomeInput& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QCoreApplication::translate("Income", "Retirement Income Calculation"),
                    [&](TextPrinter& p) { WriteIncomeReport(p, in, result); });
}

void PrintPlanKReport(QWidget* parent, const PlanKInput& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, QCoreApplication::translate("PlanK", "Investment Growth - 401K Plan"),
                    [&](TextPrinter& p) { WritePlanKReport(p, in, result); });
}

namespace {
// Modes other than Loan are named a mortgage table, the same split WriteMortgage makes for the
// title it prints on the report.
QString MortgageDocument(Mortgage::Mode mode)
{
    return mode == Mortgage::Loan ? QCoreApplication::translate("CdnMort", "Monthly Payments on a Loan")
                                  : QCoreApplication::translate("CdnMort", "Mortgage Table");
}
} // namespace

void PrintMortgageReport(QWidget* parent, const Mortgage::Input& in, const CalcResult& result)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, MortgageDocument(in.mode), [&](TextPrinter& p) { WriteMortgageReport(p, in, result); });
}

void PrintMortgageReport(QWidget* parent, const Mortgage::LoanResult& loan)
{
    if (ConfirmPrintout(parent))
        RunPrintout(parent, MortgageDocument(loan.solved.mode), [&](TextPrinter& p) { WriteMortgageReport(p, loan); });
}
