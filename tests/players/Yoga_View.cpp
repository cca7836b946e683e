#include "tests/support/play.h"

namespace tindrel {
namespace {

// Where the thing in her hand belongs: on its dark shape, or else where the hand points.
std::optional<Vec2> Target(Child& Kid)
{
    for (const Seen& Item : Kid.See_All("YV_Item_*"))
        if (Item.Tint != white)
            return Item.At;
    Kid.Wait_For_Hand(1);
    return Kid.Hand();
}

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    if (!Hand)
        return;
    Kid.Down(*Hand);
    if (const auto Goal = Kid.Holds_Nothing() ? std::nullopt : Target(Kid))
        Kid.Slide_To(*Goal);
    Kid.Up();
}

const Enrolled Yoga({.Scene = "Yoga_View", .Level = 2, .Move = Move});

} // namespace
} // namespace tindrel
