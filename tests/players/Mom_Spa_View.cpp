#include "tests/support/play.h"

namespace tindrel {
namespace {

constexpr Rect Face{250, 560, 240, 270};
constexpr Rect Brows{250, 730, 190, 50};

// The thumbnail that the hand points at.
std::optional<Seen> Offered_Tool(const Child& Kid)
{
    const auto Hand = Kid.Hand();
    for (const Seen& Thumb : Kid.See_All("MSV_Thumb_*"))
        if (Hand && (Thumb.At + Vec2{0, 20} - *Hand).length() < 5)
            return Thumb;
    return std::nullopt;
}

// The way from the finger to the part of the tool that does the work.
Vec2 Reach(const Child& Kid)
{
    if (const auto Plucker = Kid.See("MSV_Plucker*"))
        return Plucker->Box.origin() + Vec2{15, 15} - Kid.Finger();
    if (const auto Steamer = Kid.See("MSV_Steamer.png"))
        return {0, Steamer->Box.top() - Kid.Finger().y};
    return {0, Kid.See("MSV_Towel.png") ? 50 : 0};
}

void Move(Child& Kid)
{
    const auto Tool = Offered_Tool(Kid);
    if (!Tool)
        return;
    Kid.Down(Tool->At);

    // The HUD is hidden for as long as a tool is in use.
    const Rect Area = Kid.See("MSV_Plucker*") ? Brows : Face;
    const Vec2 Corner = Kid.Spot(Area.origin()) - Reach(Kid);
    Kid.Scrub({Corner.x, Corner.y, Area.width, Area.height}, [&] { return Kid.See("Settings.png").has_value(); });
    Kid.Up();
}

const Enrolled Spa({.Scene = "Mom_Spa_View", .Level = 4, .Move = Move});

} // namespace
} // namespace tindrel
