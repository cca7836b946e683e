/*
 * Runs a cooking scene in which two things are dragged to a bowl and a switch is tapped. Current
 * holds the step, and the touch handlers choose by it what may be taken, dropped or tapped. A
 * touch hands the due item to Proxy, which follows the finger until it meets the hand's zone; that
 * starts Pour_Beans or Put_Blender_In. Those two and Blend move Current on before they start their
 * animations, and timed calls bring in the blender and leave the scene.
 */
#include "levels/baby/BF_Beans_Juice_Making.h"

#include "shell/mechanics/Kitchen.h"

namespace tindrel {
namespace {

using namespace Kitchen;

constexpr Vec2 Bowl_Place{191.15, 414.4};
constexpr Vec2 Serving_Place{320, 450};
constexpr Vec2 Beans_Place{489.81, 401.6};
constexpr Vec2 Blender_Place{489.81, 500};
constexpr Vec2 Switch_Place{200, 630};
constexpr int Bean_Count = 8;
constexpr Seconds Hint_Delay = 0.12;

// Once round the bowl, in its space.
Action Stir()
{
    // The points are absolute, so each later round starts where the last one ended. One round
    // takes 4 x 0.2 = 0.8 s.
    return sequence(move_to(0.2, {261.97, 372.58}), move_to(0.2, {184.32, 295.78}), move_to(0.2, {99.84, 364.9}),
                    move_to(0.2, {180.05, 401.6}));
}

} // namespace

bool BF_Beans_Juice_Making::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, BF_BJM_Hand, BF_BJM_Stn);
    Add_Background(*this, "SV_Bg.png");
    Create_Bowl();
    // The props start a screen's shift away from their places, and Enter_Effect and Blender_Enter
    // bring them in.
    Beans = Add_Prop(*this, "BJM_Beans_Thumb.png", Beans_Place + Off_Right);
    Blender = Add_Prop(*this, "BJM_Blender.png", Blender_Place + Off_Right);
    Proxy.Create();
    schedule(1, &BF_Beans_Juice_Making::Enter_Effect);
    Frame.Start(*this);
    return true;
}

void BF_Beans_Juice_Making::Create_Bowl()
{
    Bowl = Add_Prop(*this, "Soup_Bowl_Back.png", Bowl_Place - Off_Right);
    Content = Add_Part(*Bowl, "BJM_Beans_Frame_1.png", Vec2{185.17, 85.86}, {.Anchor = {0.5, 0}});
    // The jar belongs to the bowl and stays hidden until Put_Blender_In swaps it for the dragged
    // blender. Both switches are parts of the jar, so they travel with it.
    Jar = Add_Part(*Bowl, "BJM_Blender_Bowl.png", Vec2{184.32, 351.25}, {.Z = 1, .Hidden = true});
    On_Switch = Add_Part(*Jar, "BJM_Blender_On.png", Vec2{40.11, 371.73}, {.Z = 1});
    Off_Switch = Add_Part(*Jar, "BJM_Blender_Off.png", Vec2{39.25, 397.33}, {.Z = 1});
    Add_Part(*Bowl, "Soup_Bowl_Front.png", {}, {.Z = 1});
}

void BF_Beans_Juice_Making::Enter_Effect()
{
    audio().play("PanelIn.mp3");
    Beans->run(Come_In());
    Bowl->run(back_out(move_to(0.5, Bowl_Place)));
    schedule(1, &BF_Beans_Juice_Making::First_Hint);
}

void BF_Beans_Juice_Making::Point_At_Item(Seconds Delay)
{
    BF_BJM_Hand->Tap(Item_Due().position(), Delay, From_Above);
}

void BF_Beans_Juice_Making::Praise()
{
    Frame.Praise(Bowl_Place, 0, 3);
}

// Touches

void BF_Beans_Juice_Making::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy() || Any_Busy({Beans, Blender}))
        return;
    if (Frame.Can_Take(Item_Due()))
        Take_Item();
    else if (Current == Switch_Due && Touches_Switch())
        Blend();
}

void BF_Beans_Juice_Making::onTouchesMoved()
{
    if (Proxy.Held()) {
        Proxy.Follow(Above_Finger);
        if (Proxy.Meets(Hand_Zone(Frame)))
            Current == Beans_Due ? Pour_Beans() : Put_Blender_In();
    }
}

void BF_Beans_Juice_Making::onTouchesEnded()
{
    // Current has not moved on after a miss, so Item_Due is still the thing that was held, and the
    // hint points at it again once it is back.
    if (Proxy.Held())
        Proxy.Send_Back(Item_Due(), {.Silent = true, .Then = [this] { Point_At_Item(Hint_Delay); }});
}

void BF_Beans_Juice_Making::Take_Item()
{
    // That hint would take the drop zone off the bowl.
    unschedule(&BF_Beans_Juice_Making::First_Hint);
    Proxy.Pick_Up(Item_Due(), Current == Beans_Due ? "BJM_Beans_Use.png" : Blender->file());
    // Fill_Bowl has raised the bowl to 1 by now, so the blender is carried at 2, in front of it.
    if (Current == Blender_Due)
        Proxy->set_z(Bowl->z() + 1);
    BF_BJM_Hand->Tap(Bowl_Place + Vec2{0, 25}, Hint_Delay, From_Above);
}

// The beans

void BF_Beans_Juice_Making::Pour_Beans()
{
    BF_BJM_Hand->HideHand();
    Current = Blender_Due;
    Proxy.Let_Go();
    // Move, wait and exit take 0.2 + 3 + 0.3 = 3.5 s, which is when Blender_Enter is due. Change
    // these times together.
    Proxy->run(move_to(0.2, {274.77, 500}), call([this] { Fill_Bowl(); }), wait(3), call([this] { Praise(); }),
               move_by(0.3, Off_Right));
    schedule(3.5, &BF_Beans_Juice_Making::Blender_Enter);
}

void BF_Beans_Juice_Making::Fill_Bowl()
{
    Bowl->set_z(1);
    Bean_Frame_Animation();
    // Each bean starts at x 335 and jumps 210 to 260 to the left, so it lands between x 75 and
    // 125, at y 145. The contents start to rise after 0.24 s, the length of one jump.
    for (int Turn = 1; Turn <= Bean_Count; ++Turn)
        Add_Part(*Bowl, "BJM_Beans.png", Vec2{335, 295}, {.Hidden = true})
            ->run(Drop_In_Turn(Turn, jump_by(0.24, {-chance().between(210, 260), -150}, 100)));
    Content->run(wait(0.24), move_by(2, {0, 35}));
}

void BF_Beans_Juice_Making::Bean_Frame_Animation()
{
    Proxy->run(Frames("BJM_Beans_Use_", 1, Bean_Count, 0.2));
}

// The blender

void BF_Beans_Juice_Making::Blender_Enter()
{
    audio().play("PanelIn.mp3");
    Blender->run(Come_In(), call([this] { Point_At_Item(0.6); }));
}

void BF_Beans_Juice_Making::Put_Blender_In()
{
    BF_BJM_Hand->HideHand();
    Current = Switch_Due;
    Proxy.Let_Go();
    // The jar must be visible before the hand points at its switch, so both wait for the dragged
    // blender to arrive and hide.
    Proxy->run(move_to(0.3, {197.12, 550.93}), hide(), call([this] {
                   Jar->set_visible(true);
                   BF_BJM_Hand->Tap(Switch_Place, 0, From_Above);
                   Praise();
               }));
}

bool BF_Beans_Juice_Making::Touches_Switch() const
{
    // The hand covers the switch, so a touch on its zone counts as well as one on the hand while
    // it points there.
    return Frame.Touches(Hand_Zone(Frame)) || Frame.Is_On_Hand_At(Switch_Place);
}

void BF_Beans_Juice_Making::Blend()
{
    const auto Switch_Off = [this] {
        On_Switch->set_colour(white);
        Off_Switch->set_colour(Tool_Grey);
    };
    const auto Serve = [this] {
        Praise();
        Bowl->run(wait(0.6), move_to(0.5, Serving_Place));
    };
    Frame.Accept_Tap();
    Current = Blending;
    On_Switch->set_colour(Tool_Grey);
    Frame_Animation();
    // Five rounds take 4 s, and the switch goes off at that point. Serve runs at 5 s and the bowl
    // arrives 1.1 s later, at 6.1 s, before View_Done at 8 s.
    Jar->run(sound("MIXTURE_ON_OFF.mp3"), repeat(5, Stir()), call(Switch_Off), wait(1), call(Serve),
             move_by(0.5, {-1000, 50}));
    schedule(8, &BF_Beans_Juice_Making::View_Done);
}

void BF_Beans_Juice_Making::Frame_Animation()
{
    Content->run(wait(0.3), sound("Blending_Start.mp3"), Frames("BJM_Beans_Frame_", 1, 5, 0.7),
                 sound("Blending_End.mp3"));
}

} // namespace tindrel
