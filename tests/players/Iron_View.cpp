#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    const auto Hand = Kid.Hand();
    if (!Hand)
        return;

    const auto On_Board = Kid.See("IV_Basket_Use_Cloth_*");
    if (!On_Board) {
        Kid.Down(*Hand);
        Kid.Slide_To(Kid.Hand().value_or(*Hand), 0.5);
    } else if (const auto Iron = Kid.See("IV_Iron_Thumb.png")) {
        Kid.Down(Iron->At);
        Kid.Rub({On_Board->At - Vec2{70, 50}, On_Board->At + Vec2{70, -50}},
                [&] { return !Kid.See("IV_Iron_Use.png"); });
    }
    Kid.Up();
}

const Enrolled Ironing({.Scene = "Iron_View", .Level = 8, .Move = Move});

} // namespace
} // namespace tindrel
