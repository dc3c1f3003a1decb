#include "funds/NamInput.h"

#include "common/SharedState.h"

void ShowNamInput(QWidget*, const QString&)
{
    // Not built yet: answers as Cancel.
    State().DlgText = QStringLiteral("1");
}
