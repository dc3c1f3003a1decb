#pragma once
// Every input starts from the same shared state. Building it (allocating and
// clearing the program's full-size tables) costs more than most inputs, so it
// is built once and copied: a copy into tables of the same size reuses their
// memory instead of allocating and clearing them again.
#include "common/SharedState.h"

template <typename Build>
inline void StartFrom(Build build)
{
    static const SharedState fresh = [&] {
        ResetState();
        build();
        return State();
    }();
    State() = fresh;
}
