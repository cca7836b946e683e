#include "tests/support/play.h"

namespace tindrel {
namespace {

// A tap is a carry that picks nothing up.
const Enrolled Juice({.Scene = "Juice_View", .Level = 3, .Move = Carry_As_The_Hand_Shows});

} // namespace
} // namespace tindrel
