#include "tests/support/play.h"

namespace tindrel {
namespace {

constexpr Vec2 Mouth{365, 745};

void Move(Child& Kid)
{
    if (Kid.See("MEV_Popup.png"))
        return Kid.Tap("MEV_Popup.png");
    // No hand shows the way for the second and the third spoonful.
    for (const char* Dish : {"MEV_Table_Item_*", "MEV_Table_Blank_Spoon.png"})
        if (const auto Served = Kid.See(Dish))
            return Kid.Drag(Served->At, Kid.Spot(Mouth));
}

const Enrolled Meal({.Scene = "Mom_Eating_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
