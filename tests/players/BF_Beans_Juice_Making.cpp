#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    if (Hand && Kid.See("BJM_Blender_On.png"))
        Kid.Tap("BJM_Blender_On.png");
    else if (Hand)
        Kid.Carry_To_Hand(*Hand);
}

const Enrolled Beans({.Scene = "BF_Beans_Juice_Making", .Level = 9, .Move = Move});

} // namespace
} // namespace tindrel
