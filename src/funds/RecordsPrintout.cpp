/*
 * Gathers the confirmation, header and name on screen first, then hands RunPrintout a callback
 * that writes the report.
 */
#include "funds/RecordsPrintout.h"

#include <QCoreApplication>
#include "common/NamInput.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"

void PrintRecords(QWidget* parent)
{
    if (!ConfirmPrintout(parent))
        return;
    SharedState& s = State();
    const std::optional<QString> typed = ShowNamInput(
        parent, QCoreApplication::translate("FundTableScreen", " Enter Printout Header"));
    // Cancelling the header dialog doesn't stop the printout; it goes ahead with an empty header.
    const QString header = typed.value_or(QString());
    // WriteRecordsPrintout tests PriceFlag again to pick the report, so both choices must keep
    // matching.
    const QString name = s.PriceFlag ? QCoreApplication::translate("FundTableScreen", "Current Value of all Funds")
                                     : s.NameTable(Col::Fund::Name, s.SelFund);
    RunPrintout(parent, name, [header](TextPrinter& p) { WriteRecordsPrintout(p, header); });
}
