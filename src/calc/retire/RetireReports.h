#pragma once
// The retirement and loan calculators' reports, written to a TextPrinter
// from the calculation they are given, from the printer set-up to the end
// of the printout. They change nothing but PageLines. QtCore and QtGui only;
// the "To Printer" buttons that send them to the printer are RetirePrintouts.h.
#include "calc/CalcResult.h"
#include "calc/retire/IncomeCalc.h"
#include "calc/retire/MortgageCalc.h"
#include "calc/retire/PlanKCalc.h"

class TextPrinter;

// Retirement income, either option: its entries and year table.
void WriteIncomeReport(TextPrinter& printer, const IncomeInput& in, const CalcResult& result);
// The 401(k): its entries, the opening balance and the year table.
void WritePlanKReport(TextPrinter& printer, const PlanKInput& in, const CalcResult& result);
// Mortgages and loans: the entries, the compounding chosen, the three result
// boxes as the calculation gave their texts, and the table of years or months.
void WriteMortgageReport(TextPrinter& printer, const Mortgage::Input& in, const CalcResult& result);
// The same from a calculation with its solving and extras: its entries as
// solved (the value worked out in its place), what was solved for, the
// extra payments, the table with their column, and below its total line
// the savings against the loan without them. With no extras and the
// payment solved for, the report above.
void WriteMortgageReport(TextPrinter& printer, const Mortgage::LoanResult& loan);
