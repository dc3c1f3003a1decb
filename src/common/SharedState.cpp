/*
 * Builds the record on first use; a reset assigns over it, so held references stay valid.
 */
#include "common/SharedState.h"

SharedState& State()
{
    static SharedState s;
    return s;
}

void ResetState()
{
    State() = SharedState();
}
