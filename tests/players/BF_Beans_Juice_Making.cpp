#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    if (const auto Hand = Kid.Hand())
        Kid.Carry_To_Hand(*Hand);
}

const Enrolled Beans({.Scene = "BF_Beans_Juice_Making", .Level = 9, .Move = Move});

} // namespace
} // namespace tindrel
