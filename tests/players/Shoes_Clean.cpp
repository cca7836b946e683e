#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    const auto [Tool, Shoe] = *Way;
    Kid.Down(Tool);
    // The HUD is hidden for as long as a tool is in use.
    Kid.Rub(
        {Shoe, Tool}, [&] { return Kid.See("Settings.png").has_value(); }, 8);
    Kid.Up();
}

const Enrolled Shoes({.Scene = "Shoes_Clean", .Level = 10, .Move = Move});

} // namespace
} // namespace tindrel
