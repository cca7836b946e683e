#include "tests/support/play.h"

namespace tindrel {
namespace {

constexpr Vec2 Mouth{365, 745};

void Move(Child& Kid)
{
    if (Kid.Hand()) {
        if (const auto Way = Kid.Watch_Hand())
            Kid.Drag(Way->first, Way->second);
        return;
    }
    // No hand shows the way for the second and the third spoonful.
    const auto Spoon = Kid.See("MEV_Table_Blank_Spoon.png");
    if (Spoon && !Kid.Wait_Until([&] { return Kid.Hand().has_value(); }, 1.5))
        Kid.Drag(Spoon->At, Kid.Spot(Mouth));
}

const Enrolled Meal({.Scene = "Mom_Eating_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
