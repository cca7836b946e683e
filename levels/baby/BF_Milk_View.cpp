/*
 * Runs a scene in which a bottle is filled from a packet and a jug, closed and shaken. Current
 * steps from Packet_Due through Jug_Due and Shake_Due to Shaken. Proxy carries the packet or the
 * jug, and as soon as it meets the bottle the matching pour begins without waiting for the finger
 * to lift. Callbacks at the end of each pour start what follows: the first brings the jug, the
 * second closes the bottle and sends it to be shaken.
 */
#include "levels/baby/BF_Milk_View.h"

#include "shell/mechanics/Kitchen.h"

namespace tindrel {
namespace {

using namespace Kitchen;

constexpr Vec2 Bottle_Place{187.73, 439.14};
constexpr Vec2 Shaking_Place{312.32, 430.61};
constexpr Vec2 Cap_Aside{382.29, 0}; // in the bottle's space
constexpr Seconds Hint_Delay = 0.12;

} // namespace

bool BF_Milk_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, BF_MP_Hand, BF_MP_Stn);
    Add_Background(*this, "SV_Bg.png");
    Create_Bottle();
    Packet = Add_Prop(*this, Packet_Picture, Packet_Place + Off_Right);
    Jug = Add_Prop(*this, Water_Jug_Picture, Water_Jug_Place + Off_Right);
    Proxy.Create();
    schedule(0.5, &BF_Milk_View::Enter_Effect);
    Frame.Start(*this);
    return true;
}

void BF_Milk_View::Create_Bottle()
{
    Bottle = Add_Prop(*this, "BF_Milk_Bottle_Back.png", Bottle_Place - Off_Right);
    Milk = Add_Fill(*Bottle, "BF_Milk.png", {}, {.Z = 1});
    Water = Add_Fill(*Bottle, "BF_Water.png", {}, {.Z = 1});
    Bottle_Front = Add_Part(*Bottle, "BF_Milk_Bottle_Up.png", {}, {.Z = 1});
    Cap = Add_Part(*Bottle, "BF_Cap.png", {}, {.Z = 1});
    Add_Part(*Bottle, "BF_Bottle_Shadow.png", Vec2{129.71, 36.37}, {.Z = -1});
    // This copy of the front belongs to the scene and not to the bottle, so it lines up only while
    // the bottle stands at Bottle_Place. Close_Bottle moves the bottle after the copy is hidden
    // again.
    Cover_Front = Add_Prop(*this, Bottle_Front->file(), Bottle_Place, {.Z = 3, .Hidden = true});
}

void BF_Milk_View::Enter_Effect()
{
    const auto Open_Bottle = [this] {
        Point_At(*Packet, 0.6);
        Cap->run(sound("Tool_Exit.mp3"), jump_to(0.5, Cap_Aside, 100));
    };
    audio().play("PanelIn.mp3");
    Bottle->run(move_to(0.5, Bottle_Place));
    // The last wait keeps the packet's own actions running while the cap jumps off for 0.5 s and
    // the hint's delay of 0.6 s passes.
    Packet->run(Come_In(), wait(0.5), call(Open_Bottle), wait(0.6));
}

Vec2 BF_Milk_View::Hint_Point(const Sprite& Item)
{
    return Item.position() + Vec2{0, 100};
}

void BF_Milk_View::Point_At(const Sprite& Item, Seconds Delay)
{
    BF_MP_Hand->Tap(Hint_Point(Item), Delay, From_Above);
}

// Touches

void BF_Milk_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Any_Busy({Jug, Packet, Bottle}))
        return;
    // The hand points at the top of each, so its finger counts too.
    if (Frame.Can_Take(*Packet, Hint_Point(*Packet)))
        Take(*Packet, Packet_Picture);
    else if (Frame.Can_Take(*Jug, Hint_Point(*Jug)))
        Take(*Jug, Lifted_Water_Jug);
    else if (Current == Shake_Due && Frame.Touches(*Bottle, Shaking_Place))
        Shake();
}

void BF_Milk_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    if (!Proxy.Meets(*Bottle))
        return;
    BF_MP_Hand->HideHand();
    // Both pours change Current themselves, so the choice has to be made before either is called.
    Current == Packet_Due ? Pour_Packet() : Pour_Water();
}

void BF_Milk_View::onTouchesEnded()
{
    // The pointer is copied into the callback, which runs after this method has returned. Current
    // stays as it was, so the same item can be tried again.
    Sprite* const Missed = Current == Jug_Due ? Jug : Packet;
    if (Proxy.Held())
        Proxy.Send_Back(*Missed, {.Silent = true, .Then = [this, Missed] { Point_At(*Missed, Hint_Delay); }});
}

void BF_Milk_View::Take(Sprite& Item, const std::string& Picture)
{
    Proxy.Pick_Up(Item, Picture);
    BF_MP_Hand->Tap(Bottle_Place + Vec2{0, 25}, Hint_Delay, From_Above);
}

// The milk

void BF_Milk_View::Pour_Packet()
{
    Current = Jug_Due;
    Bottle->set_z(1);
    // The jug is called in only from this callback, so it can't arrive before the packet has been
    // emptied.
    Tip_Packet(Proxy, {296, 583.36}, [this] {
        Appriciation();
        Proxy->set_z(2);
        Particle(*this, Bottle_Place, 0.5, false, 1);
        WaterJug_Come();
    });
    Frame_Animation();
}

void BF_Milk_View::Frame_Animation()
{
    Milk->run(progress_to(5, 100));
    Add_Milk_Stream(*Bottle, {130, 320});
}

// The water

void BF_Milk_View::WaterJug_Come()
{
    audio().play("PanelIn.mp3");
    Jug->run(Come_In(), wait(0.5), call([this] { Point_At(*Jug, Hint_Delay); }));
}

void BF_Milk_View::Pour_Water()
{
    // Start covers the jug with the second front and Upright takes that front away, so the two
    // must stay paired around the pour. The water needs 1.2 s to rise, less than the 1.5 s given
    // to Pour_Jug.
    const auto Start = [this] {
        Put_Jug_Inside(true);
        Jug_Frame_Animation();
        Water->run(progress_to(1.2, 100));
    };
    const auto Upright = [this] {
        Put_Jug_Inside(false);
        audio().play("Tool_Exit.mp3");
    };
    Current = Shake_Due;
    Proxy.Let_Go();
    Proxy->run(move_to(0.5, {295, 580}), Pour_Jug(Start, 1.5, Upright), call([this] { Close_Bottle(); }));
}

void BF_Milk_View::Jug_Frame_Animation()
{
    Run_Jug_Frames(*Proxy, Pour_Sound, 0.3);
}

// The jug is drawn over the bottle, so a second front over the jug puts its stream inside.
void BF_Milk_View::Put_Jug_Inside(bool Inside)
{
    // One front is shown while the other is hidden, so the bottle keeps exactly one.
    Cover_Front->set_visible(Inside);
    Bottle_Front->set_visible(!Inside);
}

// The shake

void BF_Milk_View::Close_Bottle()
{
    Frame.Praise(Bottle_Place, 0, 1);
    // The cap lands after 0.5 s and the bottle leaves at 1 s, so it is closed before it moves. The
    // hand points at Shaking_Place once the bottle is there, at 1.5 s.
    Cap->run(sound("Tool_Exit.mp3"), jump_to(0.5, Bottle->size().middle(), 150));
    Bottle->run(wait(1), move_to(0.5, Shaking_Place),
                call([this] { BF_MP_Hand->Tap(Shaking_Place, 0.15, From_Above); }));
}

void BF_Milk_View::Shake()
{
    Frame.Accept_Tap();
    // Leaving Shake_Due keeps another tap from starting a second shake.
    Current = Shaken;
    Water->run(fade_out(2));
    // Five jumps of 0.5 s make 2.5 s, and the water has faded after 2 s, which leaves the milk
    // alone in view. View_Done follows at 3 s.
    Bottle->run(repeat(5, sequence(sound("shake_salt.mp3"), jump_by(0.5, {}, 100, 2))));
    schedule(3, &BF_Milk_View::View_Done);
}

} // namespace tindrel
