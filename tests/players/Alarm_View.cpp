/*
 * Plays Alarm_View in level 10 by copying the hand.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

const Enrolled Alarm({.Scene = "Alarm_View", .Level = 10, .Move = Copy_The_Hand});

} // namespace
} // namespace tindrel
