/*
 * Lets the child drag a milk packet to a glass, then pours, serves the glass and returns to the
 * hub. Enter_Effect brings both things in, the touch handlers move the packet with Proxy, and Pour
 * starts the tipping and the filling side by side. Serve_Glass follows as the callback of
 * Tip_Packet.
 */
#include "levels/mother/Milk_View.h"

#include "shell/mechanics/Kitchen.h"

namespace tindrel {
namespace {

using namespace Kitchen;

constexpr Vec2 Glass_Place{187.73, 439.14};
constexpr Vec2 Above_Glass{296, 583.36};
constexpr Vec2 Serving_Place{322.56, 434.88};
// The hand points at the packet's top.
constexpr Vec2 Packet_Hint = Packet_Place + Vec2{0, 100};

} // namespace

bool Milk_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 1, .Panel_Z = 2}, MP_Hand, MP_Stn);
    Add_Background(*this, "SV_Bg.png");
    // The glass waits on the left and the packet on the right, so they come in from opposite
    // sides.
    Glass = Add_Prop(*this, "MEV_Milk_Glass_Back.png", Glass_Place - Off_Right);
    Milk = Add_Fill(*Glass, "MEV_Milk.png", {}, {.Z = 1});
    Add_Part(*Glass, "MEV_Milk_Glass_Up.png", {}, {.Z = 1});
    Add_Part(*Glass, "MEV_Glass_Shadow.png", Vec2{52.05, 19.3}, {.Z = -1});
    Packet = Add_Prop(*this, Packet_Picture, Packet_Place + Off_Right);
    Proxy.Create();
    schedule(0.5, &Milk_View::Enter_Effect);
    Frame.Start(*this);
    return true;
}

void Milk_View::Enter_Effect()
{
    audio().play("PanelIn.mp3");
    Glass->run(move_to(0.5, Glass_Place));
    Packet->run(Come_In(), call([this] { Point_At_Packet(); }));
}

void Milk_View::Point_At_Packet()
{
    MP_Hand->Tap(Packet_Hint, 0.12, From_Above);
}

void Milk_View::onTouchesBegan()
{
    if (!PopupOpen && !Proxy.Busy() && Frame.Can_Take(*Packet, Packet_Hint))
        Take_Packet();
}

void Milk_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow();
    // The glass itself is the drop zone here, not the hint's hand.
    if (Proxy.Meets(*Glass))
        Pour();
}

void Milk_View::onTouchesEnded()
{
    // The hint returns to the packet only after the way back.
    if (Proxy.Held())
        Proxy.Send_Back(*Packet, {.Silent = true, .Then = [this] { Point_At_Packet(); }});
}

void Milk_View::Take_Packet()
{
    Proxy.Pick_Up(*Packet, Packet_Picture);
    MP_Hand->Tap(Glass_Place + Vec2{0, 25}, 0.12, From_Above);
}

void Milk_View::Pour()
{
    MP_Hand->HideHand();
    Glass->set_z(1);
    Tip_Packet(Proxy, Above_Glass, [this] { Serve_Glass(); });
    Frame_Animation();
}

void Milk_View::Frame_Animation()
{
    Milk->run(progress_to(3, 100));
    Add_Milk_Stream(*Glass, {50, 170});
}

void Milk_View::Serve_Glass()
{
    Glass->run(move_to(0.2, Serving_Place));
    Frame.Praise(Serving_Place, 0.5, 1);
    // Leaves the glass 0.2 s to reach its place and the praise some time to be seen.
    schedule(1, &Milk_View::View_Done);
}

void Milk_View::View_Done()
{
    Frame.Return_To_Hub();
}

} // namespace tindrel
