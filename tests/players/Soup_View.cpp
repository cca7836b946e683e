#include "tests/support/play.h"

#include <algorithm>

namespace tindrel {
namespace {

// Watches the hand swing once to and fro, and tells where it turns.
std::optional<std::pair<Vec2, Vec2>> Watch_Swing(Child& Kid)
{
    std::vector<Vec2> Seen_At;
    for (const Seconds End = Kid.Time() + 2; Kid.Time() < End && Kid.Hand(); Kid.Frame())
        Seen_At.push_back(*Kid.Hand());
    if (Seen_At.empty())
        return std::nullopt;
    const auto [Left, Right] = std::ranges::minmax(Seen_At, {}, &Vec2::x);
    return std::pair{Left, Right};
}

// Any movement stirs. The hand swings over the pan until the spoon first moves, and does not come back after a
// pause; then she stirs over the pan all the same.
void Stir(Child& Kid, const Seen& Pan, const Child::Condition& Stirred)
{
    std::vector<Vec2> Way{Pan.At, Pan.At - Vec2{150, 0}};
    Kid.Wait_For_Hand(1);
    if (const auto Ends = Watch_Swing(Kid); Ends && Kid.Hand()) {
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
