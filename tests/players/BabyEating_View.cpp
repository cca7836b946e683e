#include "tests/support/play.h"

namespace tindrel {
namespace {

// She takes what the hand points at. If it comes along with her finger, the hand shows her the mouth.
void Move(Child& Kid)
{
    if (Kid.Hand())
        Carry_As_The_Hand_Shows(Kid);
    // There is no hint between two spoonfuls.
    else if (const auto Soup = Kid.See("BJM_Beans_Frame_5.png"))
        Kid.Carry_To_Hand(Soup->Middle());
}

const Enrolled Feeding({.Scene = "BabyEating_View", .Level = 9, .Move = Move});

} // namespace
} // namespace tindrel
