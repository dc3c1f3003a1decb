#pragma once
// The growth calculators' "To Printer" buttons. Each is called by its
// screen's button once the screen's own nothing-to-print check passed, with
// the calculation the screen shows; it asks "Continue with Printout." itself
// and prints on Yes. The reports are GrowthReports.h.
#include <QList>
#include "calc/growth/GrowthReports.h"

class QWidget;

void PrintSavingsReport(QWidget* parent, const Savings::Input& in, const CalcResult& result);
void PrintSavingsComparisons(QWidget* parent, const QList<Savings::ComparisonEntry>& comparisons);
void PrintCapitalReport(QWidget* parent, const Capital::Input& in, const CalcResult& result);
// The compound rate finder's printout; it makes its own "No data to print." check.
void PrintComparisons(QWidget* parent, const QList<CompoundEntry>& entries);
