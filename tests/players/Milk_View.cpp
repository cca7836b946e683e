/*
 * Plays the level 3 milk scene by carrying what the hand taps.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Milk({.Scene = "Milk_View", .Level = 3, .Move = Carry_What_The_Hand_Taps});

} // namespace
} // namespace tindrel
