#include "funds/RecordsPrintout.h"

#include "common/NamInput.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"

void PrintRecords(QWidget* parent)
{
    if (!ConfirmPrintout(parent))
        return;
    SharedState& s = State();
    const std::optional<QString> typed = ShowNamInput(parent, QStringLiteral(" Enter Printout Header"));
    const QString header = typed.value_or(QString());
    const QString name = s.PriceFlag ? QStringLiteral("Current Value of all Funds")
                                     : s.NameTable(Col::Fund::Name, s.SelFund);
    RunPrintout(parent, name, [header](TextPrinter& p) { WriteRecordsPrintout(p, header); });
}
