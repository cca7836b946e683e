/*
 * Runs one shop from the data in a Shop. Build stocks the shelves, draws a random order of wishes
 * and sends the mother in; after that Thinking_Popup_Open_Close alternates between opening the
 * bubble on a new wish and closing it. Buy_Item accepts the wanted thing alone and calls the
 * shop's Deliver, which has to reach Drop_In_Trolley, since nothing else schedules View_Done.
 * Wish_Pos ties these together.
 */
#include "levels/mother/Shop_View.h"

#include "shell/mechanics/random_order.h"

namespace tindrel {
namespace {

// She and her trolley wait one walk to the right of where they will stand.
constexpr double Mother_X = 1565;
constexpr double Trolley_X = 1397;
constexpr Vec2 Walk{-1000, 0};
constexpr Seconds Walk_Time = 5;
constexpr Seconds First_Wish = 5.1;
constexpr Seconds Start_Guard = 5.3;
constexpr Seconds Between_Wishes = 1.1;

constexpr Vec2 Hint_End{352.43, 349.54};

Vec2 Spot_Of(const Shelf_Place& Place)
{
    // With a share of 0.5 and a margin of 120, the place moves 60 to the left; a share of 0 leaves
    // it alone.
    return Place.At - Vec2{Place.Gap_Share * Level_Gap_Width(), 0};
}

} // namespace

// The build

bool Shop_View::Build(const Shop& Which, Hand_Indication*& Scene_Hand, Setting_Panel*& Scene_Panel, Callback Delivery)
{
    // Just the address is kept, so the Shop has to outlive the scene.
    Kind = &Which;
    Deliver = std::move(Delivery);
    Frame.Open({.Direction = 1, .Hand_Z = 1, .Panel_Z = 1}, Scene_Hand, Scene_Panel);
    Background = Add_Background(*this, Kind->Background);
    Fill_Shelves();
    Create_Shopper();
    Proxy.Create();
    Enter_All_Slot_Maintain();
    Random_Animation();
    // The shelves must be filled by now, for their count sets the length of the order.
    Wish_Order = generateRandom(static_cast<int>(Items.size()));
    Entry_Effect();
    Frame.Start(*this);
    return true;
}

void Shop_View::Fill_Shelves()
{
    const auto& Stand = Kind->Stand;
    if (Stand)
        Add_Prop(*this, Stand->Picture, Spot_Of(Stand->Place));
    Layer& Shelves = *add<Layer>();
    Shelves.set_visible(!Stand);

    // The lower number is drawn in front, for it is the one that a touch takes.
    Items.resize(Kind->Places.size());
    for (int Number = static_cast<int>(Items.size()); Number >= 1; --Number)
        Items[Number - 1] =
            Add_Prop(Shelves, Stand ? Stand->Zone_Picture : Picture_Of(Number), Spot_Of(Kind->Places[Number - 1]));
}

void Shop_View::Create_Shopper()
{
    Mom = Mother::Add(*this, {Mother_X, Kind->Mother_Y}, Kind->Mother_Scale);
    Trolley = Add_Prop(*this, "TCV_Trolly_back.png", {Trolley_X, Kind->Trolley_Y}, {.Scale = Kind->Mother_Scale});
    Add_Part(*Trolley, "TCV_Trolly_front.png", {}, {.Z = 1});
    Bubble.Create(*this, "TCV_Think_Popup.png", Kind->Bubble_Place);
}

void Shop_View::Entry_Effect()
{
    Walk_Left();
    schedule(First_Wish, &Shop_View::Thinking_Popup_Open_Close);
    // This wait moves nothing: it keeps Background busy, which onTouchesBegan checks. At 5.3
    // seconds it outlasts the first wish at 5.1, so nothing can be held while Wish_Pos is still -1
    // and Wanted_Item would read outside Wish_Order.
    Background->run(wait(Start_Guard));
}

void Shop_View::Walk_Left()
{
    Mom->run(move_by(Walk_Time, Walk));
    Trolley->run(move_by(Walk_Time, Walk));
}

// Her wishes

void Shop_View::Thinking_Popup_Open_Close()
{
    Bubble->stop_actions();
    if (Bubble.Is_Open()) {
        Bubble.Close();
    } else {
        // Closing leaves Wish_Pos on the thing just bought, and View_Done counts on that.
        ++Wish_Pos;
        Bubble.Open(Picture_Of(Wanted_Item()));
    }
    Indiacation_Show();
}

// Between two wishes there is nothing to point at.
void Shop_View::Indiacation_Show()
{
    Frame.Hand->HideHand();
    if (Bubble.Is_Open())
        Frame.Hand->Lead(Hint_Start(), Hint_End, 0.3, 0);
}

Vec2 Shop_View::Hint_Start() const
{
    return Spot_Of({Item(Wanted_Item()).position(), Kind->Hint_Gap_Share});
}

// Touches

void Shop_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Background->busy())
        return;
    const Sprite* const Wanted = Bubble.Is_Open() ? &Item(Wanted_Item()) : nullptr;
    const Sprite* const Taken = Frame.Thing_To_Take(Items, Wanted, Wanted ? Hint_Start() : Vec2{});
    if (Taken)
        Take_Item(static_cast<int>(std::ranges::find(Items, Taken) - Items.begin()) + 1);
}

void Shop_View::onTouchesMoved()
{
    if (Proxy.Held())
        Proxy.Follow(Above_Finger);
}

void Shop_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    // The thing rides above the finger, so a finger where the hand's way ends counts too.
    if (Picked_Item == Wanted_Item() && (Proxy.Meets(Trolley_Opening()) || Frame.Is_At_Way_End(Hint_End)))
        Buy_Item();
    else
        Put_Item_Back();
}

// Shopping

Rect Shop_View::Trolley_Opening() const
{
    const Rect Box = Trolley->box();
    // A trolley with its middle at x 400 and its top at y 380 gives a zone from x 300 to 500 and
    // from y 280 to 380.
    return {Box.middle().x - 100, Box.top() - 100, 200, 100};
}

void Shop_View::Take_Item(int Number)
{
    Picked_Item = Number;
    Proxy.Pick_Up(Item(Number), Picture_Of(Number));
}

void Shop_View::Buy_Item()
{
    Proxy.Put_Away();
    // Drop_In_Trolley takes its picture from Wanted_Item, so the delivery has to come before the
    // next wish raises Wish_Pos.
    Deliver();
    Thinking_Popup_Open_Close();
    if (!Is_Last_Wish())
        schedule(Between_Wishes, &Shop_View::Thinking_Popup_Open_Close);
}

void Shop_View::Put_Item_Back()
{
    Proxy.Send_Back(Item(Picked_Item));
    Indiacation_Show();
}

void Shop_View::Drop_In_Trolley(const Fall& How)
{
    audio().play("Tool_Exit.mp3");
    const int Turn = chance().between(How.Least_Turn, 360);
    const Vec2 Rest{chance().between(120, 470), 375};
    Tumble_Into(*Trolley, Picture_Of(Wanted_Item()), 400, Rest, Turn);
    Particle(*this, How.Burst_Place, 0.2, false, 2);
    // Check_Delay has to stay below Between_Wishes, or the next wish would open first and
    // View_Done would count one too many.
    schedule(How.Check_Delay, &Shop_View::View_Done);
}

void Shop_View::View_Done()
{
    if (Is_Last_Wish())
        Walk_Left();
    // Wish_Pos counts from 0, so a shop with five deliveries ends at 4. The walk out is a separate
    // matter and waits for the end of Wish_Order.
    if (Wish_Pos == Kind->Deliveries_To_End - 1) {
        Frame.Celebrate(0);
        (Frame.Panel->*Kind->Level_End)();
    }
}

} // namespace tindrel
