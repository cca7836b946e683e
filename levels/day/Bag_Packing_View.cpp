/*
 * Lets the player open a bag and drag five items into it, one of which lies in a drawer that must
 * be opened first. Bag keeps the items and says which is next, Proxy carries the one that is
 * taken, and Indiacation_Show picks the fitting hint after each change. Each drop schedules
 * View_Done, which shuts the bag and moves on only if no item is left.
 */
#include "levels/day/Bag_Packing_View.h"

#include "levels/day/Garden_Cleaning_View.h"

namespace tindrel {
namespace {

constexpr Vec2 Item_Places[]{{563.2, 688.32}, {133.12, 404.16}, {47.79, 461.33}, {458.24, 688.32}, {126.29, 580.8}};
constexpr Vec2 Bag_Place{407.89, 259.09};

} // namespace

bool Bag_Packing_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 1, .Panel_Z = 2}, BPV_Hand, BPV_stn);
    Add_Background(*this, "BPV_BG.jpg");
    Drawer = Add_Prop(*this, "BPV_Drawer_box.png", {122.03, 365.76}, {.Hidden = true});
    Add_Item(1);
    Bag.Back = Add_Prop(*this, "BPV_Bag_open_1.png", {408.75, 258.24}, {.Hidden = true});
    Add_Item(2);
    // Must be read right after Add_Item(2), while that item is still the last in the list.
    Item_In_Drawer = Bag.Items.back();
    Item_In_Drawer->set_visible(false);
    Bag.Front = Add_Prop(*this, "BPV_Bag_open_2.png", Bag_Place, {.Hidden = true});
    for (const int Number : {3, 4, 5})
        Add_Item(Number);
    Bag.Closed = Add_Prop(*this, "BPV_Bag_Close.png", Bag_Place);
    Proxy.Create();

    Indiacation_Show();
    Frame.Start(*this);
    return true;
}

void Bag_Packing_View::Add_Item(int Number)
{
    Bag.Items.push_back(Add_Prop(*this, Numbered("BPV_Item_%d.png", Number), Item_Places[Number - 1]));
}

void Bag_Packing_View::Indiacation_Show()
{
    // The bag's own hint would point at an item that is still hidden, so the hand taps the closed
    // drawer first.
    if (!Bag.Waits_To_Be_Opened() && Bag.Next_Item() == Item_In_Drawer && !Drawer->visible())
        BPV_Hand->Tap(Drawer->position() - Vec2{50, 0}, 0.3, -45);
    else
        Bag.Show_Hint();
}

// Touches

void Bag_Packing_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy())
        return;
    if (Bag.Try_To_Take_Item()) {
        // A drop may have scheduled the end just before, and it should not come while another item
        // is in the hand.
        unschedule(&Bag_Packing_View::View_Done);
        // The hint after a miss would point away from what is in the hand by now.
        unschedule(&Bag_Packing_View::Indiacation_Show);
    } else if (Frame.Touches(*Drawer) && !Drawer->busy()) {
        Tap_Drawer();
    } else if (Bag.Try_To_Open()) {
        Buzz();
        Indiacation_Show();
    }
}

void Bag_Packing_View::onTouchesMoved()
{
    if (Proxy.Held())
        Bag.Carry();
}

void Bag_Packing_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    if (Bag.Catches())
        return Bag_Item_Create();
    Bag.Send_Item_Back();
    schedule(0.5, &Bag_Packing_View::Indiacation_Show);
}

// The steps

void Bag_Packing_View::Tap_Drawer()
{
    // An empty wait that only makes the drawer busy, so that a quick double tap does not open and
    // shut it at once.
    Drawer->run(wait(0.3));
    Set_Drawer_Open(!Drawer->visible());
    Indiacation_Show();
}

void Bag_Packing_View::Set_Drawer_Open(bool Open)
{
    Drawer->set_visible(Open);
    Item_In_Drawer->set_visible(Open);
    audio().play(Open ? "door_open.mp3" : "snd_doorclose.mp3");
}

void Bag_Packing_View::Bag_Item_Create()
{
    audio().play("Tool_Exit.mp3");
    Bag.Drop_In();
    Buzz();
    if (Bag.Taken() == Item_In_Drawer)
        Set_Drawer_Open(false);
    if (!Bag.Next_Item()) {
        Appriciation();
        Bag.Sparkle();
    }
    Indiacation_Show();
    schedule(1.5, &Bag_Packing_View::View_Done);
}

void Bag_Packing_View::View_Done()
{
    // Most drops end here, as there is more to pack.
    if (Bag.Next_Item())
        return;
    Bag.Shut();
    Frame.Celebrate(1, 1);
    Frame.Hand_Over_After(3.2, Garden_Cleaning_View::createScene);
}

} // namespace tindrel
