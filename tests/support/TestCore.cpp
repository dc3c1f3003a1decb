/*
 * Counts beeps through a handler held for a BeepCounter's lifetime, and resets shared state for
 * tests.
 */
#include "TestCore.h"

#include "common/NumberFormat.h"
#include "common/SharedState.h"

BeepCounter::BeepCounter()
{
    SetBeepHandler([this] { ++m_count; });
}

BeepCounter::~BeepCounter()
{
    SetBeepHandler(nullptr);
}

void FreshState()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    State().PageLines = 59;
}
