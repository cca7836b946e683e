#include "tests/support/play.h"

namespace tindrel {
namespace {

// She taps what the hand points at. If it comes along with her finger, the hand shows her the mouth.
void Move(Child& Kid)
{
    std::optional<Vec2> Offered = Kid.Hand();
    // There is no hint between two spoonfuls, and a sliding one may be anywhere on its way.
    for (const char* Dish : {"BE_Milk_Fill.png", "BJM_Beans_Frame_5.png"})
        if (const auto Full = Kid.See(Dish))
            Offered = Full->Middle();
    if (Offered)
        Kid.Carry_To_Hand(*Offered);
}

const Enrolled Feeding({.Scene = "BabyEating_View", .Level = 9, .Move = Move});

} // namespace
} // namespace tindrel
