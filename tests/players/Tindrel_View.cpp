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
        Kid.Down(Kid.Hand().value_or(Oil->At));
        Rub_Until_Done(Kid, Oil->At);
        return Kid.Up();
    }
    const auto Way = Kid.Watch_Hand();
    if (!Way)
        return;
    const auto [From, To] = *Way;
    if (From == To)
        return Kid.Tap(From);

    Kid.Down(From);
    Kid.Slide_To(To);
    if (Kid.See("TDV_Panel_Item_Move_1.png"))
        Rub_Until_Done(Kid, To);
    Kid.Up();
}

const Enrolled Newborn({.Scene = "Tindrel_View", .Level = 7, .Move = Move});

} // namespace
} // namespace tindrel
