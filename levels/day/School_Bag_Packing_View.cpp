/*
 * Runs the packing scene in three stages: the thumbnail is dragged to the bag's place, the closed
 * bag is tapped open, and the things are dropped in. The touch handlers offer each touch to Bag
 * and Proxy, and Holds_Bag remembers which kind of drag is under way. Each drop schedules
 * View_Done, which either lets the packing go on or shuts the bag and hands over to the sandwich
 * scene.
 */
#include "levels/day/School_Bag_Packing_View.h"

#include "levels/mother/Sandwich_View.h"

namespace tindrel {
namespace {

using Self = School_Bag_Packing_View;

constexpr Vec2 Item_Places[]{{581.12, 934.08}, {506.88, 933.22}, {442.88, 932.37}, {454.83, 837.65},
                             {482.13, 835.94}, {510.29, 836.8},  {535.04, 840.21}, {569.17, 837.65},
                             {450.56, 748.9},  {517.95, 735.13}, {581.12, 734.4}};
constexpr Vec2 Bag_Place{341.33, 445.97};

} // namespace

bool School_Bag_Packing_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, SBPV_Hand, SBPV_stn);
    Add_Background(*this, "SBPV_BG.jpg");
    Thumbnail = Add_Prop(*this, "Bag_THUMB.png", {325.97, 766.82});
    // The list is sized first because the loop fills it from the back: picture 11 goes to
    // Items[10], picture 1 to Items[0].
    Bag.Items.resize(std::size(Item_Places));
    for (int Number = std::ssize(Item_Places); Number >= 1; --Number)
        Bag.Items[Number - 1] = Add_Prop(*this, Numbered("SBPV_Item_%d.png", Number), Item_Places[Number - 1]);
    Bag.Back = Add_Prop(*this, "SBPV_Bag_open_1.png", Bag_Place, {.Z = 1, .Hidden = true});
    Bag.Front = Add_Prop(*this, "SBPV_Bag_open_2.png", Bag_Place, {.Z = 2, .Hidden = true});
    Flap = Add_Prop(*this, "SBPV_Bag_3.png", {342.19, 510.82}, {.Z = 3, .Hidden = true});
    Bag.Closed = Add_Prop(*this, "SBPV_Bag_Close.png", Bag_Place, {.Hidden = true});
    Proxy.Create(3);

    schedule(0.5, &Self::Indiacation_Show);
    Frame.Lock_Input(0.6);
    Frame.Start(*this);
    return true;
}

void School_Bag_Packing_View::Indiacation_Show()
{
    if (Thumbnail->visible())
        SBPV_Hand->Lead(Thumbnail->position(), Bag_Place, 0, 0);
    else
        Bag.Show_Hint();
}

// Touches

void School_Bag_Packing_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy())
        return;
    // Cleared at each new touch, or Miss would treat a dropped item as the bag after an earlier
    // bag drag.
    Holds_Bag = false;
    if (Bag.Try_To_Take_Item()) {
        // The last drop may still have View_Done waiting for its 0.3 seconds. Taking another item
        // calls it off, and the next successful drop schedules it again.
        unschedule(&Self::View_Done);
    } else if (Frame.Can_Take(*Thumbnail)) {
        Take_Bag();
    } else if (Bag.Try_To_Open()) {
        Bag_Action();
        Indiacation_Show();
    }
}

void School_Bag_Packing_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Bag.Carry();
    // The bag settles as soon as it meets its place, without waiting for the finger to lift. The
    // closed bag is still hidden then, but already marks the target.
    if (Holds_Bag && Proxy.Meets(*Bag.Closed))
        Place_Bag();
}

void School_Bag_Packing_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    if (Bag.Catches())
        Bag_Item_Create();
    else
        Miss();
}

// The steps

void School_Bag_Packing_View::Take_Bag()
{
    Holds_Bag = true;
    Proxy.Pick_Up(*Thumbnail, Bag.Closed->file());
}

void School_Bag_Packing_View::Place_Bag()
{
    Proxy.Put_Away();
    Bag.Closed->set_visible(true);
    Indiacation_Show();
}

void School_Bag_Packing_View::Bag_Action()
{
    Flap->set_visible(true);
    Flap->run(Frames("SBPV_Bag_", 2, 3, 0.1), hide());
}

void School_Bag_Packing_View::Bag_Item_Create()
{
    Bag.Drop_In();
    Bag.Sparkle();
    Indiacation_Show();
    schedule(0.3, &Self::View_Done);
}

void School_Bag_Packing_View::Miss()
{
    // Either drag can end here, and each has its own way home.
    if (Holds_Bag)
        Proxy.Send_Back(*Thumbnail);
    else
        Bag.Send_Item_Back();
    schedule(0.2, &Self::Indiacation_Show);
}

void School_Bag_Packing_View::View_Done()
{
    // True means that there is more to pack, so the ending below runs only after the last item.
    if (Bag.Next_Item())
        return;
    Appriciation();
    Bag.Shut();
    Frame.Celebrate(1, 3);
    Frame.Hand_Over_After(1, Sandwich_View::createScene);
}

} // namespace tindrel
