/*
 * Plays the level 10 prayer scene by copying the hand.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Prayer({.Scene = "Prayer_View", .Level = 10, .Move = Copy_The_Hand});

} // namespace
} // namespace tindrel
