/*
 * Plays the level 6 check-up by carrying what the hand taps.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Tools({.Scene = "Mom_CheckUp_View", .Level = 6, .Move = Carry_What_The_Hand_Taps, .Stands_Apart = true});

} // namespace
} // namespace tindrel
