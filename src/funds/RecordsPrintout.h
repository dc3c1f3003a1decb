#pragma once
// The records display's "To &Printer" button; the report is RecordsReport.h.
#include "funds/RecordsReport.h"

class QWidget;

// The question, the header dialog, the printout.
void PrintRecords(QWidget* parent);
