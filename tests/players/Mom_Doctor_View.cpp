#include "tests/support/play.h"

namespace tindrel {
namespace {

void Rub_Gel(Child& Kid, const Seen& Gel)
{
    Kid.Down(Gel.At);
    Kid.Rub({Gel.At + Vec2{-40, 0}, Gel.At + Vec2{40, 0}}, [&] { return !Kid.See("TDV_Spread_oil_Rub_Hand.png"); });
    Kid.Up();
}

// The hand points at the probe and at the drip's bag from beside them, and at everything else directly.
Vec2 Pointed_At(const Child& Kid, Vec2 Hand)
{
    if (Hand.y < Kid.Spot({0, 800}).y)
        return Hand;
    return Kid.Spot(Hand.x > 320 ? Vec2{586, 900} : Vec2{100, 865});
}

void Move(Child& Kid)
{
    if (const auto Balloon = Kid.See("MDV_Bubble_*"); Balloon && Balloon->Box.top() > 200 && Balloon->Box.top() < 900)
        return Kid.Tap(Vec2{Balloon->Middle().x, Balloon->Box.top() - 80});
    const auto Hand = Kid.Hand();
    if (!Hand)
        return;
    if (const auto Gel = Kid.See("MDV_Gel_Stomach.png"))
        return Rub_Gel(Kid, *Gel);

    Kid.Down(Pointed_At(Kid, *Hand));
    // With the gel bottle in the finger, the hand shows where it goes.
    if (const auto Goal = Kid.Hand(); Goal && Kid.See("MDV_Gel_Bottle.png"))
        Kid.Slide_To(*Goal);
    Kid.Up();
}

const Enrolled Doctor({.Scene = "Mom_Doctor_View", .Level = 6, .Move = Move});

} // namespace
} // namespace tindrel
