/*
 * Builds a sandwich of seven layers, one drag at a time. Step names the layer that is due:
 * Offer_Item slides it in on the small plate, a touch lifts it onto the proxy, and a release over
 * the big plate shows the matching sprite in Layers. Item_Entry_Exit then raises Step and brings
 * the next one. The spread goes another way, growing denser while the knife moves over the plate,
 * with no release needed.
 */
#include "levels/mother/Sandwich_View.h"

#include "levels/day/Shoes_Clean.h"
#include "shell/mechanics/Kitchen.h"

namespace tindrel {
namespace {

using namespace Kitchen;

// On the big plate, from the bottom slice up.
constexpr Vec2 Layer_Places[]{{282.45, 171.2},  {281.6, 192.53}, {296.11, 191.68}, {285.87, 201.92},
                              {289.28, 213.01}, {294.4, 196.8},  {287.57, 226.66}};
constexpr Vec2 Small_Plate_Place{506.88, 428.05};

constexpr const char* On_Small_Plate = "MEV_Plate_Item_%d.png";
constexpr const char* In_Hand = "MEV_Plate_Move_Item_%d.png";

constexpr Vec2 To_Drop_Hint{0, 25}; // from the big plate
constexpr Size Drop_Box{40, 40};
constexpr double Hand_Scale = 0.3;
constexpr int Morning_Level = 10;

} // namespace

// The build and the small plate

bool Sandwich_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 1, .Panel_Z = 2}, SV_Hand, SV_Stn);
    Background = Add_Background(*this, "SV_Bg.png");
    Big_Plate = Add_Prop(*this, "MEV_Big_Plate.png", {-319.09, 434.02});
    for (int Each = 1; Each <= Top_Slice; ++Each) {
        const Vec2 Place = Layer_Places[Each - 1];
        // The spread starts transparent and not hidden, because Spread_Cheese raises its opacity
        // bit by bit. The others are switched on whole in Lay_Item.
        Layers[Each] = Each == Spread ? Add_Part(*Big_Plate, "MEV_Spread_Cheese.png", Place, {.Opacity = 0})
                                      : Add_Part(*Big_Plate, Numbered(In_Hand, Each), Place, {.Hidden = true});
    }
    Cheese_Box = Add_Prop(*this, "MEV_CheeseBox.png", Small_Plate_Place, {.Hidden = true});
    Small_Plate = Add_Prop(*this, "MEV_Small_Plate.png", Small_Plate_Place + Off_Right);
    Item = Add_Part(*Small_Plate, Numbered(On_Small_Plate, Step), Vec2{157.87, 110});
    Proxy.Create();
    schedule(0.5, &Sandwich_View::Enter_Effect);
    Frame.Start(*this);
    return true;
}

void Sandwich_View::Enter_Effect()
{
    Big_Plate->run(move_by(0.5, {500, 0}));
    Offer_Item();
}

void Sandwich_View::Item_Entry_Exit()
{
    ++Step;
    // The tub of cheese stands on the worktop by itself.
    Small_Plate->set_opacity(Step == Spread ? 0 : 255);
    audio().play("PanelIn.mp3");
    Small_Plate->run(Go_Out(), call([this] { Offer_Item(); }));
}

void Sandwich_View::Offer_Item()
{
    audio().play("PanelIn.mp3");
    // The picture changes while the plate is away, so the swap is not seen. The item was hidden
    // when it was picked up and has to be shown again.
    Item->set_picture(Numbered(On_Small_Plate, Step));
    Item->set_visible(true);
    Small_Plate->run(Come_In(), call([this] { Point_At(Small_Plate_Place); }));
}

void Sandwich_View::Point_At(Vec2 Place)
{
    SV_Hand->TapEffect(Place, 0.12, Hand_Scale, endless, From_Above);
}

// Touches

void Sandwich_View::onTouchesBegan()
{
    // Item_Entry_Exit raises Step before the plate has left, so a touch during the slide would
    // lift the next layer too early.
    if (!PopupOpen && !Proxy.Busy() && !Small_Plate->busy() && Frame.Can_Take(*Item))
        Take_Item();
}

void Sandwich_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    if (Step == Spread)
        Spread_Cheese();
}

void Sandwich_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    if (Step != Spread && Is_Over_Plate())
        Lay_Item();
    else
        Put_Item_Back();
}

// The layers

void Sandwich_View::Take_Item()
{
    Proxy.Pick_Up(*Item, Numbered(In_Hand, Step));
    if (Step != Spread)
        return Point_At(Big_Plate->position() + To_Drop_Hint);
    Cheese_Box->set_visible(true);
    SV_Hand->TowWayMove({101.55, 458.77}, {265.39, 458.77}, From_Above, 0.2, Hand_Scale, endless);
}

void Sandwich_View::Spread_Cheese()
{
    // Just this corner of the knife's box spreads; the rest of the picture may cross the plate
    // without effect.
    const Rect Knife_Tip{Proxy->box().x, Proxy->box().y, 15, 10};
    if (!Knife_Tip.meets(Big_Plate->box()))
        return;
    SV_Hand->HideHand();
    Sound.Rub(*Background, Cream_Sound);
    Sprite& Cheese = *Layers[Spread];
    // From 0 in steps of 5, the cheese needs 51 moves over the plate to reach 255. Letting go
    // midway loses nothing, for Put_Item_Back leaves the opacity alone.
    Cheese.set_opacity(Cheese.opacity() + 5);
    if (Cheese.opacity() < 255)
        return;

    Proxy.Put_Away();
    Frame.Praise(Big_Plate->position(), 0.2, 1);
    Cheese_Box->run(Go_Out(), hide());
    Item_Entry_Exit();
}

// The layer rides above the finger. A child may aim with either: the layer at the plate, or her finger at the hand.
bool Sandwich_View::Is_Over_Plate() const
{
    // Two boxes of 40 meet when their middles are less than 40 apart on both axes. The plate
    // stands at x 180.91 after its entry, so a layer at x 215 is near enough and one at 225 is
    // not.
    const auto Near = [](Vec2 A, Vec2 B) { return Rect::around(A, Drop_Box).meets(Rect::around(B, Drop_Box)); };
    const Vec2 Middle = Big_Plate->position();
    return Near(Proxy->position(), Middle) || Near(Frame.Touch_Pos(), Middle + To_Drop_Hint);
}

void Sandwich_View::Lay_Item()
{
    SV_Hand->HideHand();
    Buzz();
    Proxy.Put_Away();
    Layers[Step]->set_visible(true);
    Particle(*this, Big_Plate->position(), 0.2, false, 1);
    if (Step == Top_Slice) {
        Appriciation();
        Small_Plate->run(Carry_Off());
        Big_Plate->run(wait(1), move_by(0.5, {175, 0}));
        schedule(1, &Sandwich_View::View_Done);
    } else {
        Item_Entry_Exit();
    }
    audio().play("Tool_Exit.mp3");
}

void Sandwich_View::Put_Item_Back()
{
    Proxy.Send_Back(*Item, {.Then = [this] { Point_At(Small_Plate_Place); }});
    if (Step == Spread)
        Cheese_Box->run(wait(0.2), hide());
}

void Sandwich_View::View_Done()
{
    // Played as level 10 the sandwich leads on to Shoes_Clean; otherwise it goes straight back to
    // the hub.
    if (Selected_Level != Morning_Level)
        return Frame.Return_To_Hub();
    Frame.Celebrate();
    Frame.Hand_Over_After(1.3, Shoes_Clean::createScene);
}

} // namespace tindrel
