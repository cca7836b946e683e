/*
 * Lets the child drag things from the floor into two baskets and accepts each only at its own.
 * Take makes a thing Held, and the hint, the reach test, the drop and the way back all work on
 * Held, so Take must have succeeded before them. A drop takes the thing off On_Floor and leaves a
 * new sprite with its picture in the basket.
 */
#include "shell/mechanics/Basket_Sorting.h"

#include "engine/runtime.h"
#include "shell/effects/praise.h"

#include <algorithm>

namespace tindrel {
namespace {

// Indexed by Side, the left one first.
constexpr std::array Backs{"RCV_Toy_Basket_Back.png", "RCV_Cloth_Basket_Back.png"};
constexpr double Basket_Y = 185;
constexpr Size Mouth_Size{100, 50};
constexpr Seconds Slide_Time = 0.5;
constexpr double Fall_Height = 100;

Action Glide_To(Basket_Sorting::Side Towards)
{
    return move_by(Slide_Time, {Towards == Basket_Sorting::Left ? -1000 : 1000, 0});
}

} // namespace

Sprite* Basket_Sorting::Add_Thing(const std::string& Format, int Number, Vec2 Place, Side Belongs)
{
    Sprite* const Thing = Add_Prop(Frame.Stage, Numbered(Format, Number), Place);
    Thing->set_tag(Number);
    On_Floor.push_back(Thing);
    // The side stays on record after the thing has left On_Floor, since Drop_Into still asks for
    // it then.
    Sides[Thing] = Belongs;
    return Thing;
}

void Basket_Sorting::Add_Baskets()
{
    for (const Side Each : {Left, Right}) {
        const Basket_Look& Its = With.Baskets[Each];
        Baskets[Each] = Add_Prop(Frame.Stage, Backs[Each], {Its.Parked_X, Basket_Y}, {.Scale = Item_Scale - 0.1});
        Add_Part(*Baskets[Each], Its.Front, {}, {.Z = 1});
    }
}

void Basket_Sorting::Bring_Baskets_In()
{
    // The right basket is parked to the right of its place, so it comes in by moving left, and the
    // left one the other way round.
    Baskets[Right]->run(sound("PanelIn.mp3"), back_out(Glide_To(Left)));
    Baskets[Left]->run(wait(Slide_Time), sound("PanelIn.mp3"), back_out(Glide_To(Right)));
}

void Basket_Sorting::Take_Baskets_Out()
{
    Baskets[Right]->run(sound("PanelIn.mp3"), Set_Off(Right));
    Baskets[Left]->run(wait(Slide_Time), sound("PanelIn.mp3"), Set_Off(Left));
}

Action Basket_Sorting::Set_Off(Side Towards)
{
    return back_in(Glide_To(Towards));
}

bool Basket_Sorting::Take()
{
    // Hidden things stay in the list but cannot be taken.
    const auto Found = Frame.Choose(On_Floor, [](const Sprite* Each) { return Each->visible(); });
    if (Found == On_Floor.end())
        return false;
    Held = *Found;
    Proxy.Pick_Up(*Held, Held->file());
    return true;
}

Vec2 Basket_Sorting::Hint_Point() const
{
    return Baskets[Held_Side()]->position() + Vec2{0, 85};
}

void Basket_Sorting::Point_At_Its_Basket()
{
    Frame.Hand->Tap(Hint_Point(), 0, -110);
}

// The held thing rides above the finger, so that the mouth alone would take only a drop that is a little low.
Sprite* Basket_Sorting::Basket_Reached() const
{
    Sprite* const Own = Baskets[Held_Side()];
    const Rect Box = Own->box();
    const bool At_Mouth = Proxy.Meets(Rect::around({Box.middle().x, Box.top()}, Mouth_Size));
    return At_Mouth || Frame.Is_At_Way_End(Hint_Point()) ? Own : nullptr;
}

void Basket_Sorting::Drop_Into(Sprite& Its_Basket)
{
    Proxy.Put_Away();
    Held->stop_actions();
    // Takes only the pointer out of the list; Held still points to the sprite, whose file, tag and
    // side are read below.
    std::erase(On_Floor, Held);
    audio().play("Tool_Exit.mp3");

    const Vec2 Rest{chance().between(With.Least_X, With.Most_X), chance().between(125, 180)};
    Sprite* const Inside = Tumble_Into(Its_Basket, Held->file(), Fall_Height, Rest);
    Inside->set_tag(Held->tag());
    Inside->run(scale_to(Tumble_Time, With.Baskets[Held_Side()].Scale_Inside));
    Particle(Its_Basket, Inside->position(), 0.2, false, 2);
}

} // namespace tindrel
