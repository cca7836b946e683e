#include "tests/support/play.h"

namespace tindrel {
namespace {

constexpr Seconds Hands_Round = 2.2;

// The way from the finger to the part of the tool that does the work.
Vec2 Reach(const Child& Kid)
{
    if (const auto Plucker = Kid.See("MSV_Plucker*"))
        return Plucker->Box.origin() + Vec2{15, 15} - Kid.Finger();
    if (const auto Steamer = Kid.See("MSV_Steamer.png"))
        return {0, Steamer->Box.top() - Kid.Finger().y};
    return {0, Kid.See("MSV_Towel.png") ? 50 : 0};
}

// All the way that the hand shows for the tool that is held. Of the stray hairs it points at only one.
std::vector<Vec2> Way_To_Go(Child& Kid)
{
    std::vector<Vec2> Way;
    if (Kid.See("MSV_Plucker*")) {
        for (const Seen& Hair : Kid.See_All("MSV_Eyebrow_hair.png"))
            Way.push_back(Hair.At);
        return Way;
    }
    for (const Seconds End = Kid.Time() + Hands_Round; Kid.Time() < End; Kid.Wait(0.05))
        if (const auto Hand = Kid.Hand())
            Way.push_back(*Hand);
    return Way;
}

void Move(Child& Kid)
{
    const auto Hand_Is_Empty = [&] { return Kid.Holds_Nothing(); };
    const auto Offered = Kid.Hand();
    if (!Offered)
        return;
    Kid.Down(*Offered);
    if (!Hand_Is_Empty()) {
        std::vector<Vec2> Way = Way_To_Go(Kid);
        for (Vec2& Point : Way)
            Point = Point - Reach(Kid);
        if (!Way.empty())
            Kid.Rub(Way, Hand_Is_Empty);
    }
    Kid.Up();
}

const Enrolled Spa({.Scene = "Mom_Spa_View", .Level = 4, .Move = Move});

} // namespace
} // namespace tindrel
