#include "tests/support/play.h"

namespace tindrel {
namespace {

constexpr Vec2 Mouth{365, 745};

void Move(Child& Kid)
{
    if (Kid.Hand())
        return Copy_The_Hand(Kid);
    // No hand shows the way for the second and the third spoonful.
    const auto Spoon = Kid.See("MEV_Table_Blank_Spoon.png");
    if (Spoon && !Kid.Wait_For_Hand(1.5))
        Kid.Drag(Spoon->At, Kid.Spot(Mouth));
}

const Enrolled Meal({.Scene = "Mom_Eating_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
