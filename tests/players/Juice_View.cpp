#include "tests/support/play.h"

namespace tindrel {
namespace {

// A tap is a carry that picks nothing up.
void Move(Child& Kid)
{
    if (const auto Way = Kid.Watch_Hand())
        Kid.Carry_To_Hand(Way->first);
}

const Enrolled Juice({.Scene = "Juice_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
