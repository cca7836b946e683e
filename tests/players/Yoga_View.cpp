#include "tests/support/play.h"

namespace tindrel {
namespace {

// Where the thing in her hand belongs: on its dark shape, or else where the hand points, as she aims.
std::optional<Vec2> Target(Child& Kid, Vec2 From)
{
    for (const Seen& Item : Kid.See_All("YV_Item_*"))
        if (Item.Tint != white)
            return Item.At;
    Kid.Wait_For_Hand(1);
    if (const auto Hand = Kid.Hand())
        return Kid.Let_Go_At(From, Kid.On_Hand(*Hand));
    return std::nullopt;
}

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    if (!Hand)
        return;
    const Vec2 From = Kid.On_Hand(*Hand);
    Kid.Down(From);
    if (const auto Goal = Kid.Holds_Nothing() ? std::nullopt : Target(Kid, From))
        Kid.Slide_To(*Goal);
    Kid.Up();
}

const Enrolled Yoga({.Scene = "Yoga_View", .Level = 2, .Move = Move});

} // namespace
} // namespace tindrel
