/*
 * Picks one move from the pictures in sight: carrying while both baskets show, hanging up a washed
 * cloth while the door is open, and copying the hand otherwise.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

// Carries a washed cloth to the shadow that blinks for it on the line.
void Hang_Up(Child& Kid, Vec2 Cloth)
{
    std::optional<Vec2> Place;
    const auto Shadow_Shows = [&] {
        // The search does not stop at a match, so of several tinted shadows the last one counts.
        for (const Seen& Each : Kid.See_All("CWM_Hanger_Cloth_*"))
            if (Each.Tint != white)
                Place = Each.At;
        return Place.has_value();
    };
    Kid.Down(Cloth);
    if (Kid.Wait_Until(Shadow_Shows, 0.3))
        Kid.Slide_To(*Place, 0.5);
    Kid.Up();
}

void Move(Child& Kid)
{
    if (Kid.See("RCV_Toy_Basket_Up1.png") && Kid.See("RCV_Cloth_Basket_Up1.png"))
        return Carry_What_The_Hand_Taps(Kid);
    if (const auto Washed = Kid.See("CWM_Move_Cloth_*"); Washed && Kid.See("CWM_Open_Door.png"))
        return Hang_Up(Kid, Kid.Hand() ? Kid.On_Hand(*Kid.Hand()) : Washed->At);
    Copy_The_Hand(Kid);
}

const Enrolled Laundry({.Scene = "Cloth_Wash_View", .Level = 8, .Move = Move});

} // namespace
} // namespace tindrel
