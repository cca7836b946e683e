#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    const auto Item = Kid.See("MEV_Plate_Item_*");
    if (!Hand || !Item || !Item->Box.contains(*Hand))
        return;
    if (Item->File != "MEV_Plate_Item_6.png")
        return Kid.Carry_To_Hand(Kid.On_Hand(*Hand));

    // The hand swings over the bread until the knife gets there.
    Kid.Down(Kid.On_Hand(*Hand));
    if (Kid.Wait_For_Hand(0.5)) {
        const Vec2 Left = *Kid.Hand();
        Kid.Wait(1);
        Kid.Rub({Kid.Hand().value_or(Left), Left}, [&] { return !Kid.See("MEV_Plate_Move_Item_6.png"); });
    }
    Kid.Up();
}

const Enrolled Sandwich({.Scene = "Sandwich_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
