/*
 * Plays BF_Milk_View in level 9 by carrying what the hand taps.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Bottle({.Scene = "BF_Milk_View", .Level = 9, .Move = Carry_What_The_Hand_Taps});

} // namespace
} // namespace tindrel
