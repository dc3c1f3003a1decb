#include "common/PersonalSettings.h"

#include "common/SharedState.h"

void ReadPersonalSettings()
{
    // The settings file reader; until it exists the defaults stand.
    SharedState& s = State();
    if (s.CurrSym.isEmpty())
        s.CurrSym = QStringLiteral("$");
}
