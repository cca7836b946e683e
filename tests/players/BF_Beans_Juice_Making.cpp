/*
 * Plays BF_Beans_Juice_Making in level 9 by carrying what the hand taps.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Beans({.Scene = "BF_Beans_Juice_Making", .Level = 9, .Move = Carry_What_The_Hand_Taps});

} // namespace
} // namespace tindrel
