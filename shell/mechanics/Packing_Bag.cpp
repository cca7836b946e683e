/*
 * Tracks packing by the items' opacity: 255 means in place, anything less means held or packed.
 * Taking an item makes it transparent and gives its picture to the shared proxy; the scene then
 * ends the drag with Drop_In, which leaves it transparent, or with Send_Item_Back, which restores
 * it. Both use Last_Taken, so a successful Try_To_Take_Item must come first.
 */
#include "shell/mechanics/Packing_Bag.h"

#include "engine/runtime.h"
#include "shell/effects/praise.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr double Mouth_Size = 80;
// In the space of the bag's back.
constexpr double Fall_Height = 200;
constexpr Vec2 Resting_Place{220, 300};

bool In_Its_Place(const Sprite* Item)
{
    return Item->opacity() == 255;
}

} // namespace

Sprite* Packing_Bag::Next_Item() const
{
    const auto Found = std::ranges::find_if(Items, In_Its_Place);
    return Found == Items.end() ? nullptr : *Found;
}

void Packing_Bag::Show_Hint()
{
    if (Waits_To_Be_Opened())
        Frame.Hand->Tap(Closed->position(), 0.3, 0);
    else if (const Sprite* Item = Next_Item())
        Frame.Hand->Lead(Item->position(), Back->position(), 0.3, 0);
    else
        Frame.Hand->HideHand();
}

bool Packing_Bag::Try_To_Open()
{
    if (!Waits_To_Be_Opened() || !Frame.Touches(*Closed))
        return false;
    audio().play("Tap_Button.mp3");
    Set_Open(true);
    Frame.Praise(Closed->position(), 0.2, 1);
    return true;
}

bool Packing_Bag::Try_To_Take_Item()
{
    const Sprite* const Pointed = Next_Item();
    // Any ready item may be taken, not just the next one; only the next can also be taken by
    // touching the hand.
    const auto Found = Frame.Choose(
        Items, [](const Sprite* Item) { return In_Its_Place(Item) && Scene_Frame::Is_Ready(*Item); }, std::identity{},
        Pointed, Pointed ? Pointed->position() : Vec2{});
    if (Found == Items.end())
        return false;
    Last_Taken = *Found;
    Last_Taken->set_opacity(0);
    Proxy.Pick_Up(*Last_Taken, Last_Taken->file(), {.Hides_Item = false});
    return true;
}

bool Packing_Bag::Catches() const
{
    const Vec2 Middle = Back->position();
    // The mouth is centred on the bag across but starts at its height: at x 300 it spans 260 to
    // 340.
    return Back->visible() && Proxy.Meets({Middle.x - Mouth_Size / 2, Middle.y, Mouth_Size, Mouth_Size});
}

void Packing_Bag::Drop_In()
{
    Proxy.Put_Away();
    Tumble_Into(*Back, Last_Taken->file(), Fall_Height, Resting_Place);
}

void Packing_Bag::Send_Item_Back()
{
    // Copies the pointer, so that taking another item meanwhile cannot restore the wrong one.
    Proxy.Send_Back(*Last_Taken, {.Then = [Item = Last_Taken] { Item->set_opacity(255); }});
}

void Packing_Bag::Sparkle()
{
    Particle(*Front, Front->size().middle(), 0.2, false, 2);
}

void Packing_Bag::Set_Open(bool Open)
{
    Closed->set_visible(!Open);
    Back->set_visible(Open);
    Front->set_visible(Open);
}

} // namespace tindrel
