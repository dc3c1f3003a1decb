#pragma once
// The growth calculators' reports, written to a TextPrinter from the
// calculation they are given, from the printer set-up to the end of the
// printout. They change nothing but PageLines. QtCore and QtGui only; the
// "To Printer" buttons that send them to the printer are GrowthPrintouts.h.
#include <QList>
#include "calc/CalcResult.h"
#include "calc/growth/CapitalCalc.h"
#include "calc/growth/CompoundCalc.h"
#include "calc/growth/SavingsCalc.h"

class TextPrinter;

// The savings growth calculator in planning mode: its entries and year table.
void WriteSavingsReport(TextPrinter& printer, const Savings::Input& in, const CalcResult& result);
// The savings comparisons made, 1..15 on the first page, the rest on the second.
void WriteSavingsComparisons(TextPrinter& printer, const QList<Savings::ComparisonEntry>& comparisons);
// The capital required calculator: its entries and year table.
void WriteCapitalReport(TextPrinter& printer, const Capital::Input& in, const CalcResult& result);
// The compound rate finder's entries, each on the page its number gives.
void WriteCompoundComparisons(TextPrinter& printer, const QList<CompoundEntry>& entries);
