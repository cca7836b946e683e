/*
 * Runs the making of the juice as a chain of steps, from taking the cap off the jug to filling a
 * glass. Step decides which touch counts, which hint is shown and which ingredient is due. An
 * action either calls End_Step, so that Enter_Tool_Effect brings in the next thing after a delay,
 * or sets Step itself when nothing new has to come in. Ingredients are dragged with Proxy, while
 * the jug is moved directly and tracked by Jug_Held.
 */
#include "levels/mother/Juice_View.h"

#include "shell/mechanics/Kitchen.h"

namespace tindrel {
namespace {

using namespace Kitchen;

// On the worktop
constexpr Vec2 Bowl_Place{512.85, 443.41};
constexpr Vec2 Glass_Place{512, 480};
constexpr Vec2 Top_Of_Jug{314.88, 655.04};
constexpr Vec2 Above_Glass{499.2, 598.72};

// Where the hand points
constexpr Vec2 Cap_Aside_Hint{139, 450};
constexpr Vec2 Handle_Hint{325, 495};
constexpr Vec2 Jug_Hint{304.64, 644.8};
constexpr Vec2 Pour_Hint_End{500.05, 470.72};
constexpr Vec2 Above_Source{0, 50};

// In the blender
constexpr Vec2 Jug_Place{98, 383};

// In its jug
constexpr Vec2 Jug_Middle{161, 171};
constexpr Vec2 Cap_On_Jug{159, 167};
// The cap is still a part of the jug when it jumps here, so this is in the jug's space, unlike
// Cap_Aside_Hint.
constexpr Vec2 Cap_Beside_Blender{-150, -200};
// One spot for each fruit step, so there must be as many as steps from First_Fruit to Last_Fruit.
// Step 3 takes index 2, {192, 135.36}.
constexpr Vec2 Fruit_Spots[]{{186.88, 81.6},   {170.67, 81.6},   {192, 135.36},  {167.25, 160.1},
                             {195.41, 179.73}, {174.93, 138.77}, {187.73, 78.18}};

constexpr const char* Fruit_Picture = "JV_Fruit_%d.png";
constexpr const char* Bowl_Picture = "JV_Bowl_Fruit_%d.png";

// Something has landed in it or on it.
Action Bump(Seconds Delay)
{
    // The delay lets the falling thing arrive first: a fruit falls for 0.15 s, and the jug dips
    // after 0.25 s. The two moves cancel out, so the target ends where it began.
    return sequence(wait(Delay), move_by(0.1, {0, -8}), call(Buzz), move_by(0.1, {0, 8}));
}

} // namespace

// The build

bool Juice_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 5, .Panel_Z = 5}, JV_Hand, JV_stn);
    Add_Background(*this, "SV_Bg.png");
    Create_Blender();
    // The bowl, the water jug, the packet and the glass wait off to the right until their step
    // brings them in.
    Bowl = Add_Prop(*this, "", Bowl_Place + Off_Right);
    Water_Jug = Add_Prop(*this, Water_Jug_Picture, Water_Jug_Place + Off_Right);
    Packet = Add_Prop(*this, Packet_Picture, Packet_Place + Off_Right);
    Create_Glass();
    Proxy.Create(1);
    schedule(0.5, &Juice_View::Tap_Indication_Show);
    Frame.Start(*this);
    return true;
}

// What goes into the jug is made a part of it, so it dips and travels with the jug. The jug's
// front has z 1 to lie over the fruits and the liquids. The handle belongs to the blender and
// stays behind when the jug is lifted.
void Juice_View::Create_Blender()
{
    Blender = Add_Prop(*this, "JV_Blender.png", {325, 331}, {.Anchor = {0.5, 0}});
    Jug = Add_Part(*Blender, "JV_Blender_Jug_Back.png", Jug_Place);
    // Pushed in the order of the steps, which Drop_Fruit relies on for its index.
    for (int Each = First_Fruit; Each <= Last_Fruit; ++Each)
        Fruits.push_back(Add_Part(*Jug, Numbered(Fruit_Picture, Each), Vec2{180.05, 305}, {.Hidden = true}));
    Water_Level = Add_Fill(*Jug, "JV_Blender_Jug_Water.png", Jug_Middle);
    Milk_Level = Add_Fill(*Jug, "JV_Blender_Jug_Milk.png", Jug_Middle);
    Juice_Level = Add_Fill(*Jug, "JV_Blender_Jug_Juice_1.png", Jug_Middle);
    Cap = Add_Part(*Jug, "JV_Blender_Cap.png", Cap_On_Jug);
    Pouring_Water_Jug = Add_Part(*Jug, Lifted_Water_Jug, Vec2{520, 380}, {.Hidden = true});
    Add_Part(*Jug, "JV_Blender_Jug_Up.png", Jug_Middle, {.Z = 1});
    Handle = Add_Part(*Blender, "JV_Blender_Handle.png", Vec2{134.83, 101.22}, {.Anchor = {0.5, 0}});
}

void Juice_View::Create_Glass()
{
    Glass = Add_Prop(*this, "JV_Back_Glass.png", Glass_Place + Off_Right);
    Juice_In_Glass = Add_Fill(*Glass, "JV_Glass_Juice.png", {}, {.Z = 1});
    Stream = Add_Particles(*Glass, "Juice_Liquid.plist", Glass->size().middle() + Vec2{-20, 180}, 1);
    Add_Part(*Glass, "JV_Front_Glass.png", {}, {.Z = 1});
    Add_Part(*Glass, "MEV_Glass_Shadow.png", Vec2{70, 19.3}, {.Z = -1});
}

// Steps and hints

Juice_View::Ingredient Juice_View::Due_Ingredient() const
{
    // Meant for the fruits, the water and the milk only, since any other step would fall through
    // to the bowl.
    if (Step == Add_Water)
        return {Water_Jug, Water_Jug_Place, Lifted_Water_Jug};
    if (Step == Add_Milk)
        return {Packet, Packet_Place, Packet_Picture};
    // In step 4 the bowl is touched, but the hand gets JV_Fruit_4.png.
    return {Bowl, Bowl_Place, Numbered(Fruit_Picture, Step)};
}

void Juice_View::Enter_Tool_Effect()
{
    audio().play("PanelIn.mp3");
    // Counted up first, so that the bowl's picture and Due_Ingredient below already belong to the
    // new step.
    ++Step;
    Step_Done = false;
    if (Fruits_Turn())
        Bowl->set_picture(Numbered(Bowl_Picture, Step));
    (Step == Fill_Glass ? Glass : Due_Ingredient().Source)->run(Come_In());
    schedule(0.5, &Juice_View::Indication_Show);
}

// The next thing comes after the delay, and brings its own hint.
void Juice_View::End_Step(Seconds Delay)
{
    // Set at once, so that a second tap during the delay can't end the step again and skip the
    // next one.
    Step_Done = true;
    schedule(Delay, &Juice_View::Enter_Tool_Effect);
}

void Juice_View::Tap_Indication_Show()
{
    // Points to where the thing in hand has to go, or to the cap when it is to come off.
    JV_Hand->Tap(Step == Fill_Glass ? Above_Glass : Top_Of_Jug, 0.3, From_Above);
}

void Juice_View::Indication_Show()
{
    // Open_Jug has no case of its own, because init schedules Tap_Indication_Show for it.
    switch (Step) {
    case Close_Jug:
        return JV_Hand->Tap(Cap_Aside_Hint, 0, From_Above);
    case Blend:
        return JV_Hand->Tap(Handle_Hint, 0, From_Above);
    case Open_Jug_Again:
        return Tap_Indication_Show();
    case Fill_Glass:
        return JV_Hand->Lead(Jug_Hint, Pour_Hint_End, 0, From_Above);
    default:
        return JV_Hand->Tap(Due_Ingredient().Place + Above_Source, 0, From_Above);
    }
}

// The hand is the drop zone, and a hint that fell due now would carry it off.
void Juice_View::Cancel_Hints()
{
    JV_Hand->HideHand();
    unschedule(&Juice_View::Tap_Indication_Show);
    unschedule(&Juice_View::Indication_Show);
}

// Touches

void Juice_View::onTouchesBegan()
{
    // Juice_Level is busy for 3.4 s after the blender starts, 3 s of filling and two waits of 0.2
    // s, so the handle can't stop it earlier. The jug is busy while it dips or slides home.
    if (PopupOpen || Step_Done || Jug_Held || Proxy.Busy() || Any_Busy({Juice_Level, Jug}))
        return;
    switch (Step) {
    case Open_Jug:
    case Close_Jug:
    case Open_Jug_Again:
        if (Frame.Touches(*Cap, Step == Close_Jug ? Cap_Aside_Hint : Top_Of_Jug))
            Tap_Cap();
        break;
    case Blend:
        if (Frame.Touches(*Handle, Handle_Hint))
            Tap_Handle();
        break;
    case Fill_Glass:
        if (Frame.Touches(*Jug, Jug_Hint))
            Take_Jug();
        break;
    default:
        if (const Ingredient Due = Due_Ingredient(); Frame.Can_Take(*Due.Source, Due.Place + Above_Source))
            Click_Common_Action(*Due.Source, Due.In_Hand);
    }
}

void Juice_View::onTouchesMoved()
{
    // Pour_Juice clears Jug_Held, so the rest of the drag and the release leave the pouring jug
    // alone.
    if (Jug_Held) {
        Carry_Jug();
        // The jug's box is in the blender's space, and is compared as it is.
        if (Jug->box().meets(Hand_Zone(Frame)))
            Pour_Juice();
    } else if (Proxy.Held()) {
        Proxy.Follow(Above_Finger);
        if (Proxy.Meets(Hand_Zone(Frame)))
            Drop_Ingredient();
    }
}

void Juice_View::onTouchesEnded()
{
    if (Jug_Held)
        Put_Jug_Back();
    else if (Proxy.Held())
        Put_Ingredient_Back();
}

// The cap and the handle

void Juice_View::Tap_Cap()
{
    Cancel_Hints();
    audio().play("Tap_Button.mp3");
    audio().play("Tool_Exit.mp3");
    if (Step == Open_Jug)
        Take_Cap_Off();
    else if (Step == Close_Jug)
        Put_Cap_On();
    else
        Put_Cap_Aside();
}

void Juice_View::Take_Cap_Off()
{
    Buzz();
    Cap->run(jump_to(0.5, Cap_Beside_Blender, 300));
    End_Step(0.5);
}

void Juice_View::Put_Cap_On()
{
    // The cap lands after 0.5 s, and the blender dips at 0.51 s. Nothing has to come in for
    // blending, so Step is set here and only the hint is scheduled.
    Cap->run(jump_to(0.5, Cap_On_Jug, 300));
    Blender->run(Bump(0.51));
    Step = Blend;
    schedule(0.5, &Juice_View::Indication_Show);
}

// It stays behind when the jug is lifted.
void Juice_View::Put_Cap_Aside()
{
    Buzz();
    Cap->set_parent(*this);
    // Outside the blender the cap no longer inherits its scale, and its position now counts in the
    // layer's space.
    Cap->set_scale(Item_Scale);
    Cap->set_position({320, 631.14});
    Cap->run(jump_to(0.5, {98.13, 399.89}, 100));
    End_Step(0.5);
}

void Juice_View::Tap_Handle()
{
    Frame.Accept_Tap();
    Buzz();
    Blending = !Blending;
    if (Blending)
        Start_Blender();
    else
        Stop_Blender();
}

void Juice_View::Start_Blender()
{
    audio().play("Tool_Exit.mp3");
    Handle->run(rotate_by(0.2, -15));
    Sound.Loop("blender.mp3");
    Juice_Level->run(progress_to(3, 100), wait(0.2), take_picture("JV_Blender_Jug_Juice_1.png"), wait(0.2),
                     take_picture("JV_Blender_Jug_Juice_2.png"));
    Blender->run(wait(0.2), forever(scale_to(0.06, Vec2{Item_Scale, Item_Scale + 0.01}), scale_to(0.06, Item_Scale)));
    // The juice is ready by then, and while Step is still Blend the hint asks for the tap that
    // stops the blender.
    schedule(5, &Juice_View::Indication_Show);
}

void Juice_View::Stop_Blender()
{
    Sound.Stop();
    // Only the juice may be left in the jug, or the rest would come into view when its level falls
    // in Pour_Juice.
    for (Sprite* Fruit : Fruits)
        Fruit->set_visible(false);
    Milk_Level->set_visible(false);
    Water_Level->set_visible(false);
    Handle->run(rotate_by(0.2, 15));
    Blender->stop_actions();
    // The endless stretching can be cut off halfway, so the scale is put back by hand.
    Blender->set_scale(Item_Scale);
    Step = Open_Jug_Again;
    schedule(0.5, &Juice_View::Indication_Show);
    Sparkle_Over_Blender(0.2);
}

// The ingredients

void Juice_View::Click_Common_Action(Sprite& Source, const std::string& Picture)
{
    Cancel_Hints();
    Proxy.Pick_Up(Source, Picture, {.Hides_Item = !Fruits_Turn()});
    Proxy->set_z(Blender->z() + 1);
    if (Fruits_Turn())
        Bowl->set_picture("JV_Empty_Bowl.png");
    Tap_Indication_Show();
}

void Juice_View::Put_Ingredient_Back()
{
    // Run after the way back, so the bowl isn't full again while its fruit is still in the air.
    const auto Offer_Again = [this] {
        if (Fruits_Turn())
            Bowl->set_picture(Numbered(Bowl_Picture, Step));
        Indication_Show();
    };
    const Ingredient Due = Due_Ingredient();
    Proxy.Send_Back(*Due.Source, {.Silent = true, .To = Due.Place, .Then = Offer_Again});
}

void Juice_View::Drop_Ingredient()
{
    JV_Hand->HideHand();
    // The milk keeps the proxy, because Tip_Packet pours with it. The water and the fruits go on
    // with parts of the jug instead.
    if (Step == Add_Milk)
        return Pour_Milk();
    Proxy.Put_Away();
    if (Step == Add_Water)
        Pour_Water();
    else
        Drop_Fruit();
}

void Juice_View::Drop_Fruit()
{
    Fruits[Step - First_Fruit]->run(show(), move_to(0.15, Fruit_Spots[Step - First_Fruit]));
    Particle(*this, Blender->position() + Vec2{0, 100}, 0, false, 1);
    audio().play("PanelIn.mp3");
    Bowl->run(Go_Out());
    Jug->run(Bump(0.25));
    End_Step(0.5);
}

void Juice_View::Pour_Water()
{
    const auto Start = [this] {
        Jug_Frame_Animation();
        Water_Level->run(progress_to(3, 100));
    };
    Pouring_Water_Jug->run(show(), wait(0.3), place({370, 380}), Pour_Jug(Start, 3),
                           call([this] { Sparkle_Over_Blender(0.5); }));
    // Closes touches at once and outlasts the 3 s in which the water rises.
    End_Step(5);
}

void Juice_View::Jug_Frame_Animation()
{
    Run_Jug_Frames(*Pouring_Water_Jug, Sound, 1);
}

void Juice_View::Pour_Milk()
{
    Blender->set_z(1);
    Tip_Packet(Proxy, {428, 710}, [this] {
        Appriciation();
        Sparkle_Over_Blender(0.5);
    });
    Frame_Animation();
    // No new thing is needed to close the jug, so End_Step is left out. Step_Done stays false, and
    // onTouchesBegan has to go by Proxy.Busy() while the packet is tipped.
    Step = Close_Jug;
    schedule(5, &Juice_View::Indication_Show);
}

void Juice_View::Frame_Animation()
{
    Milk_Level->run(progress_to(3, 100));
    Add_Milk_Stream(*Jug, {180, 250}, &Sound);
}

void Juice_View::Sparkle_Over_Blender(Seconds Delay)
{
    Particle(*this, Blender->position() + Vec2{0, 150}, Delay, false, 1);
}

// Into the glass

void Juice_View::Take_Jug()
{
    Cancel_Hints();
    audio().play("Tap_Button.mp3");
    // As a part of the jug it would travel along.
    Pouring_Water_Jug->set_visible(false);
    Jug_Held = true;
    Carry_Jug();
    Tap_Indication_Show();
    JV_stn->Hide_All_Btn();
}

// The jug stays a part of the blender, so it moves at the blender's scale, and beside the finger.
void Juice_View::Carry_Jug()
{
    Jug->set_position(Frame.Touch_Pos() - Vec2{150, 0});
}

void Juice_View::Let_Jug_Go()
{
    Jug_Held = false;
    JV_stn->Show_All_Btn();
}

void Juice_View::Put_Jug_Back()
{
    Let_Jug_Go();
    // The jug is busy on its way, so it can't be taken again before it is home.
    Jug->run(move_to(0.2, Jug_Place), call([this] { Indication_Show(); }));
}

void Juice_View::Pour_Juice()
{
    Let_Jug_Go();
    // No Enter_Tool_Effect follows, so this closes onTouchesBegan for the rest of the scene.
    Step_Done = true;
    JV_Hand->HideHand();
    // The blender got z 1 in Pour_Milk, so 2 puts the glass in front of it and of the jug it
    // carries.
    Glass->set_z(2);
    const auto Start = [this] {
        Sound.Loop(Pouring_Sound);
        Stream->restart();
        // The jug empties and the glass fills in the same 3 s.
        Juice_Level->fill_downwards();
        Juice_Level->run(spawn(scale_to(3, 0), move_by(3, {105, 115})));
        Juice_In_Glass->run(progress_to(3, 100));
    };
    Jug->set_position({320, 550});
    Jug->run(rotate_by(0.3, 90), call(Start), wait(3), call([this] { Sound.Stop(); }), rotate_by(0.3, -90),
             move_to(0.5, Jug_Place));
    // The jug needs 0.3 + 3 + 0.3 + 0.5 = 4.1 s to pour and go home, so the praise comes just
    // after it.
    run(wait(4.2), call([this] {
            Frame.Praise(Glass_Place, 0.5, 3);
            schedule(1.5, &Juice_View::View_Done);
        }));
}

void Juice_View::View_Done()
{
    Frame.Return_To_Hub(3);
}

} // namespace tindrel
