#include "tests/support/play.h"

namespace tindrel {
namespace {

void Sweep(Child& Kid, const Rect& Dust)
{
    // The HUD is hidden for as long as the broom is in use.
    const auto Put_Down = [&] { return Kid.Scene() != "Garden_Cleaning_View" || Kid.See("Settings.png"); };
    Kid.Down(Kid.See("GCV_Broom.png")->At);
    Kid.Move(Kid.Finger());
    if (Put_Down())
        return;
    const Vec2 Corner = Dust.origin() + Kid.Finger() - Kid.See("GCV_Broom.png")->Box.origin();
    Kid.Scrub({Corner.x, Corner.y, Dust.width - 100, Dust.height}, Put_Down, 40, 60);
    Kid.Up();
}

void Move(Child& Kid)
{
    if (const auto Dust = Kid.See("GCV_Floor_Dust.png"); Dust && Kid.Hand() && Kid.See("GCV_Broom.png"))
        Sweep(Kid, Dust->Box);
    else
        Copy_The_Hand(Kid);
}

const Enrolled Garden({.Scene = "Garden_Cleaning_View", .Level = 2, .Move = Move});

} // namespace
} // namespace tindrel
