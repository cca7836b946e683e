// The move that the players of both scenes with sorting baskets make.
#pragma once

#include "tests/support/Child.h"

namespace tindrel {

// Takes what the hand points at, and carries it to where the hand points then.
inline void Sort_One_Thing(Child& Kid)
{
    const auto Thing = Kid.Hand();
    if (!Thing)
        return;
    Kid.Down(*Thing);
    Kid.Slide_To(Kid.Hand().value_or(*Thing));
    Kid.Up();
}

} // namespace tindrel
