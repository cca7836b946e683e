#include "tests/support/play.h"

namespace tindrel {
namespace {

// The hand swings over the gel. She puts her finger on it and goes to and fro along its way until the gel is in.
void Rub_Gel(Child& Kid)
{
    const auto Ends = Kid.Watch_Swing();
    const auto Now = Kid.Hand();
    if (!Ends || !Now)
        return;
    const std::vector<Vec2> Way{Kid.On_Hand(Ends->first), Kid.On_Hand(Ends->second)};
    Kid.Down(Kid.On_Hand(*Now));
    Kid.Rub(Way, [&] { return !Kid.See("TDV_Spread_oil_Rub_Hand.png"); });
    Kid.Up();
}

// The balloons come with no hand: she pops the first that has risen, on its skin.
void Move(Child& Kid)
{
    if (const auto Balloon = Kid.See("MDV_Bubble_*"); Balloon && Balloon->Box.top() > 200 && Balloon->Box.top() < 900)
        return Kid.Tap(Vec2{Balloon->Middle().x, Balloon->Box.top() - 80});
    if (!Kid.Hand())
        return;
    if (Kid.See("MDV_Gel_Stomach.png"))
        return Rub_Gel(Kid);
    // The gel bottle's hand shows where it goes once it is taken; every other tap leads nowhere.
    Carry_What_The_Hand_Taps(Kid);
}

const Enrolled Doctor({.Scene = "Mom_Doctor_View", .Level = 6, .Move = Move});

} // namespace
} // namespace tindrel
