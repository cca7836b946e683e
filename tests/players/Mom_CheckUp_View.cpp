#include "tests/support/play.h"

namespace tindrel {
namespace {

// The hand points at the tool, and then at the place where it is wanted.
void Move(Child& Kid)
{
    const auto Tool = Kid.Hand();
    if (!Tool)
        return;
    Kid.Down(*Tool);
    if (const auto Goal = Kid.Hand())
        Kid.Slide_To(*Goal);
    Kid.Up();
}

const Enrolled Check_Up({.Scene = "Mom_CheckUp_View", .Level = 6, .Move = Move, .Stands_Apart = true});

} // namespace
} // namespace tindrel
