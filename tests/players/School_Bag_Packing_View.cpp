/*
 * Plays the level 10 bag packing by copying the hand.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled School_Bag({.Scene = "School_Bag_Packing_View", .Level = 10, .Move = Copy_The_Hand});

} // namespace
} // namespace tindrel
