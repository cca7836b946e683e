/*
 * Takes the tool where the hand's way begins and rubs to and fro between shoe and starting place,
 * with empty hands as the sign to stop.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    const auto [Tool, Shoe] = *Way;
    Kid.Down(Kid.On_Hand(Tool));
    Kid.Rub(
        {Shoe, Tool}, [&] { return Kid.Holds_Nothing(); }, 8);
    Kid.Up();
}

const Enrolled Shoes({.Scene = "Shoes_Clean", .Level = 10, .Move = Move});

} // namespace
} // namespace tindrel
