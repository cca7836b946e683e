#include "tests/support/play.h"

namespace tindrel {
namespace {

// To and fro along the hand's way, for a while.
void Vacuum(Child& Kid)
{
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    Kid.Down(Kid.On_Hand(Way->first));
    Kid.Rub(
        {Way->second, Way->first}, [&] { return Kid.Holds_Nothing(); }, 3);
    Kid.Up();
}

// Takes the tool under the hand, and rubs where the hand points then, for as long as one mess takes.
void Wipe(Child& Kid, Vec2 Tool)
{
    Kid.Down(Tool);
    if (!Kid.Holds_Nothing() && Kid.Wait_For_Hand(0.5)) {
        const Vec2 Mess = *Kid.Hand();
        Kid.Rub(
            {Mess - Vec2{20, 0}, Mess + Vec2{20, 0}}, [&] { return Kid.Holds_Nothing(); }, 7);
    }
    Kid.Up();
}

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    if (!Hand)
        return;
    if (Kid.See("RCV_Toy_Basket_Up.png"))
        Kid.Carry_To_Hand(Kid.On_Hand(*Hand));
    else if (Kid.See("RCV_Vaccum_Cleaner.png"))
        Vacuum(Kid);
    else if (Kid.See("RCV_Broom.png") || Kid.See("RCV_Towel.png"))
        Wipe(Kid, Kid.On_Hand(*Hand));
    else
        Kid.Tap(Kid.On_Hand(*Hand));
}

const Enrolled Room({.Scene = "Room_Cleaning_View", .Level = 5, .Move = Move});

} // namespace
} // namespace tindrel
