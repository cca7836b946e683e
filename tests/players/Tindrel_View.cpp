#include "tests/support/play.h"

namespace tindrel {
namespace {

void Rub_Until_Done(Child& Kid, Vec2 Place)
{
    const Vec2 Side{25, 0};
    Kid.Rub({Place - Side, Place + Side}, [&] { return Kid.Holds_Nothing(); });
}

void Move(Child& Kid)
{
    // The oil has no hint once its rub has begun.
    if (const auto Oil = Kid.See("TDV_Spread_oil.png")) {
        const auto Hand = Kid.Hand();
        Kid.Down(Hand ? Kid.On_Hand(*Hand) : Oil->At);
        Rub_Until_Done(Kid, Oil->At);
        return Kid.Up();
    }
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    const Vec2 From = Kid.On_Hand(Way->first);
    if (Way->first == Way->second)
        return Kid.Tap(From);

    // The towel is rubbed where it arrives; anything else is let go as she aims.
    Kid.Down(From);
    Kid.Slide_To(Kid.Let_Go_At(From, Kid.On_Hand(Way->second)));
    if (Kid.See("TDV_Panel_Item_Move_1.png"))
        Rub_Until_Done(Kid, Way->second);
    Kid.Up();
}

const Enrolled Newborn({.Scene = "Tindrel_View", .Level = 7, .Move = Move});

} // namespace
} // namespace tindrel
