#include "tests/support/play.h"

namespace tindrel {
namespace {

// Any movement stirs. The hand swings over the pan until the spoon first moves, and does not come back after a
// pause; then she stirs over the pan all the same.
void Stir(Child& Kid, const Seen& Pan, const Child::Condition& Stirred)
{
    std::vector<Vec2> Way{Pan.At, Pan.At - Vec2{150, 0}};
    Kid.Wait_For_Hand(1);
    if (const auto Ends = Kid.Watch_Swing(); Ends && Kid.Hand()) {
        Way = {Kid.On_Hand(Ends->first), Kid.On_Hand(Ends->second)};
        Kid.Down(Kid.On_Hand(*Kid.Hand()));
    } else {
        Kid.Down(Way.front());
    }
    Kid.Rub(Way, Stirred);
    Kid.Up();
}

void Move(Child& Kid)
{
    const auto Pan = Kid.See("Soup_View_Pan_Back.png");
    const auto Stirred = [&] {
        const auto Spoon = Kid.See("Soup_Spoon.png");
        return !Pan || !Spoon || !Pan->Box.contains(Spoon->At);
    };
    if (!Stirred())
        return Stir(Kid, *Pan, Stirred);
    // Every tool's hand shows where it goes once it is taken; the knob's leads nowhere.
    Carry_What_The_Hand_Taps(Kid);
}

const Enrolled Soup({.Scene = "Soup_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
