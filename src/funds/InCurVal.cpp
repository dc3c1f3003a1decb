#include "funds/InCurVal.h"

#include "common/SharedState.h"

void ShowInCurVal(QWidget*)
{
    // Not built yet: answers as Cancel.
    State().DlgText.clear();
}
