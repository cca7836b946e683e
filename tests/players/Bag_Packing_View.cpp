/*
 * Plays Bag_Packing_View in level 2 by copying the hand.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Garden_Bag({.Scene = "Bag_Packing_View", .Level = 2, .Move = Copy_The_Hand});

} // namespace
} // namespace tindrel
