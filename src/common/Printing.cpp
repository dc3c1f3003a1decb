#include "common/Printing.h"

#include "common/Messages.h"

int StartupPageLines()
{
    return 59;
}

bool ConfirmPrintout(QWidget* parent)
{
    return AskYesNo(parent, QStringLiteral("Continue with Printout."), QStringLiteral("Printer"));
}

void PrintImage(QWidget*, const QImage&, const QString&)
{
    // Printing is not built yet.
}
