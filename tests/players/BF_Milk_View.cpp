#include "tests/support/play.h"

namespace tindrel {
namespace {

// The hand points from just above the jug, so she presses a little below its fingertip.
void Move(Child& Kid)
{
    if (const auto Hand = Kid.Hand())
        Kid.Carry_To_Hand(*Hand - Vec2{0, 30});
}

const Enrolled Bottle({.Scene = "BF_Milk_View", .Level = 9, .Move = Move});

} // namespace
} // namespace tindrel
