/*
 * Plays the level 2 garden scene by copying the hand.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Garden({.Scene = "Garden_Cleaning_View", .Level = 2, .Move = Copy_The_Hand});

} // namespace
} // namespace tindrel
