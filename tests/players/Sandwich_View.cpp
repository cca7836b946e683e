#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    const auto Item = Kid.See("MEV_Plate_Item_*");
    if (!Hand || !Item || !Item->Box.contains(*Hand))
        return;
    Kid.Down(*Hand);

    // What she holds rides above her finger.
    const Vec2 Below_Bread = Kid.See("MEV_Big_Plate.png")->Middle() - Kid.Spot({0, 50});
    const auto Knife_Is_Gone = [&] { return !Kid.See("MEV_Plate_Move_Item_6.png"); };
    if (Knife_Is_Gone())
        Kid.Slide_To(Below_Bread);
    else
        Kid.Rub({Below_Bread + Vec2{0, 70}, Below_Bread + Vec2{140, 70}}, Knife_Is_Gone);
    Kid.Up();
}

const Enrolled Sandwich({.Scene = "Sandwich_View", .Level = 3, .Move = Move});

} // namespace
} // namespace tindrel
