/*
 * Cooks a soup in a chain of steps and pours it into a bowl. Step picks the row of Tool_Table, the
 * sprite in Tools and the branch in Use_Tool. A tool is lifted onto the proxy and takes effect as
 * soon as it meets the pointing hand, before any release, while the knob is tapped and the spoon
 * dragged directly. Most steps finish through End_Step, which bars touches until Enter_Tool_Effect
 * raises Step; Step_On_At_Once serves where nothing has to be brought in. Pour_Soup closes the
 * chain.
 */
#include "levels/mother/Soup_View.h"

#include "shell/mechanics/Kitchen.h"

namespace tindrel {
namespace {

using namespace Kitchen;

constexpr Vec2 Pan_Place{266.24, 521.92};
constexpr Vec2 To_Pans_Middle{-70, -20}; // its picture has the handle too
constexpr Vec2 Above_Pan{310, 660};
constexpr Vec2 Vegetables_Place{523.95, 431.46};
constexpr Vec2 Shaker_Place{550, 400};
constexpr Vec2 Bowl_Place{500, 431.46};
constexpr Vec2 Shower_Place{237.23, 602.98};
// The knob with its rim, and where the hand points down at it.
constexpr Rect Knob_Zone{100, 310, 70, 61};
constexpr Vec2 Knob_Hint{137.39, 375};
constexpr double Stove_Scale = Item_Scale * 0.8;

// To_Hint is added to Place both for the pointing hand and for the touch test, so the two stay
// together when a row is changed. Steps that have no tool of their own keep an empty row.
struct Tool_Entry
{
    const char* At_Rest = "";
    const char* In_Hand = "";
    Vec2 Place{};
    Vec2 To_Hint{};
};

// By step
constexpr Tool_Entry Tool_Table[]{
    {},
    {"Soup_View_Pan_Thumb.png", "Soup_View_Pan_Thumb.png", {532.48, 400}},
    {},
    {Water_Jug_Picture, Lifted_Water_Jug, Water_Jug_Place},
    {"Soup_View_Tometo_Bowl.png", "Soup_View_Tomato_Slice.png", Vegetables_Place, {25, 0}},
    {"Soup_View_Onion_Bowl.png", "Soup_View_Onion_Slice.png", Vegetables_Place, {25, 0}},
    {"Soup_View_Garlic_Bowl.png", "Soup_View_Garlic_Slice.png", Vegetables_Place, {25, 0}},
    {"Soup_View_Basil_Bowl.png", "Soup_View_Basil_Leaves.png", Vegetables_Place, {25, 0}},
    {"Soup_View_Salt.png", "Soup_View_Salt.png", Shaker_Place, {0, 50}},
    {"Soup_View_Black_Paper.png", "Soup_View_Black_Paper.png", Shaker_Place, {0, 50}},
    {"Soup_Spoon.png", "Soup_Spoon.png", Shaker_Place, {0, 50}},
    {},
    {},
    {"Soup_View_Pan_Back.png", "Soup_View_Pan_Move.png", Pan_Place, To_Pans_Middle},
};

// In the pan
constexpr Vec2 Pan_Floor{285.01, 30};
constexpr Vec2 Slice_Spots[]{{360.96, 194.24}, {215.89, 173.76}, {290.13, 125.12}, {283.31, 235.2}};
constexpr Rect Spoon_Range{222, 200, 288, 190};

constexpr int Last_Mixture = 9;

} // namespace

// The build

bool Soup_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 1, .Panel_Z = 1}, Soup_Hand, Soup_Stn);
    Add_Background(*this, "SV_Bg.png");
    Sprite& Stove = *Add_Prop(*this, "Soup_View_Stove.png", {193.71, 417.81}, {.Scale = Stove_Scale});
    Flame = Add_Part(Stove, "", Vec2{401.92, 343.57});
    Knob = Add_Part(Stove, "Soup_View_Off.png", Vec2{285.01, 190.82});
    Create_Pan();
    Create_Tools();
    Proxy.Create();
    Salt_Shower = Add_Particles(*this, "Salt_particle.plist", Shower_Place, 1);
    Pepper_Shower = Add_Particles(*this, "Blackpaper_particle.plist", Shower_Place, 1);
    Stream = Add_Particles(*this, "Pan_Liquid_Flow.plist", {495.79, 574.82});
    // Nothing has been done yet, but End_Step also serves as the start: it bars touches and brings
    // in the first tool after 0.3 seconds.
    End_Step(0.3, 1);
    Frame.Start(*this);
    return true;
}

void Soup_View::Create_Pan()
{
    Pan = Add_Prop(*this, Tool_Table[Fill_Bowl].At_Rest, Pan_Place, {.Scale = Stove_Scale, .Hidden = true});
    // Anchored at its bottom edge, the water rises from the pan's floor when Pour_Water scales it
    // from 0 to 1.
    Water = Add_Part(*Pan, "Soup_View_Pan_Water.png", Pan_Floor, {.Scale = 0, .Z = 1, .Anchor = {0.5, 0}});
    Mixture = Add_Part(*Pan, "MEV_Pan_Mixture_1.png", Pan_Floor, {.Z = 1, .Anchor = {0.5, 0}, .Opacity = 0});
    // A slice's index is its step minus Add_Tomato, here and in Drop_Vegetable, so the four
    // vegetables have to remain consecutive steps with the tomato first.
    for (int Each = Add_Tomato; Each <= Add_Basil; ++Each)
        Slices[Each - Add_Tomato] = Add_Part(*Pan, Tool_Table[Each].In_Hand, Vec2{290, 275}, {.Z = 1, .Hidden = true});
    Salt = Add_Part(*Pan, "Soup_Pan_Salt.png", Vec2{293.55, 200}, {.Z = 1, .Opacity = 0});
    Pepper = Add_Part(*Pan, "Soup_Pan_BlackPaper.png", Vec2{290.99, 159.25}, {.Z = 1, .Opacity = 0});
    Splash = Add_Particles(*Pan, "Soup_Water_Splash.plist", {344.75, 124.26});
    Spoon = Add_Part(*Pan, "Soup_Spoon.png", Vec2{536.75, 287.25}, {.Z = 1, .Hidden = true});
    Add_Part(*Pan, "Soup_View_Pan_Up.png", {}, {.Z = 1});
}

void Soup_View::Create_Tools()
{
    for (const Steps Each : {Set_Pan, Add_Water, Add_Tomato, Add_Salt, Add_Pepper, Add_Spoon})
        Tools[Each] = Add_Prop(*this, Tool_Table[Each].At_Rest, Tool_Table[Each].Place + Off_Right);
    Tools[Set_Pan]->set_scale(Stove_Scale);
    // One sprite plays all four vegetable bowls, and Enter_Tool_Effect changes its picture between
    // turns. For the last step the tool is the pan itself, lifted off the stove.
    Tools[Add_Onion] = Tools[Add_Garlic] = Tools[Add_Basil] = Tools[Add_Tomato];
    Tools[Fill_Bowl] = Pan;

    Bowl = Add_Prop(*this, "Soup_Bowl_Back.png", Bowl_Place + Off_Right);
    Soup_In_Bowl = Add_Part(*Bowl, "Bowl_Soup.png", Vec2{180.05, 159.25}, {.Scale = 0, .Anchor = {0.5, 0}});
    Add_Part(*Bowl, "Soup_Bowl_Front.png");
}

// Steps and hints

void Soup_View::Enter_Tool_Effect()
{
    audio().play("PanelIn.mp3");
    ++Step;
    Step_Done = false;
    if (Vegetables_Turn())
        Tools[Step]->set_picture(Tool_Table[Step].At_Rest);
    // On the last step the pan already stands on the stove, so the bowl comes in instead. Where a
    // step has no tool the pointer is null and nothing moves.
    if (Sprite* const Next = Step == Fill_Bowl ? Bowl : Tools[Step])
        Next->run(Come_In());
}

// Next_Hint has to be later than Next_Tool, because Indication_Show reads the Step that
// Enter_Tool_Effect raises. With 0.5 and 1, the next tool sets off after half a second and the
// hand points at it half a second later.
void Soup_View::End_Step(Seconds Next_Tool, Seconds Next_Hint)
{
    Step_Done = true;
    schedule(Next_Tool, &Soup_View::Enter_Tool_Effect);
    schedule(Next_Hint, &Soup_View::Indication_Show);
}

// When the next step needs nothing brought in.
void Soup_View::Step_On_At_Once()
{
    // Step_Done stays false, so the child can act even before the hint appears.
    ++Step;
    schedule(0.2, &Soup_View::Indication_Show);
}

void Soup_View::Indication_Show()
{
    if (Knobs_Turn())
        Soup_Hand->Tap(Knob_Hint, 0, From_Above);
    else if (Step == Stir)
        Soup_Hand->Swing({279.04, 583.36}, {108.37, 558.61}, 0.3);
    else
        Soup_Hand->Tap(Tool_Table[Step].Place + Tool_Table[Step].To_Hint, Step == Fill_Bowl ? 0.3 : 0, From_Above);
}

void Soup_View::Tap_Indication_Show()
{
    // This hint is also the goal of the drag, for onTouchesMoved tests the proxy against the
    // hand's zone. Over the pan the hand points at (196.24, 501.92), which is Pan_Place moved by
    // To_Pans_Middle.
    Soup_Hand->Tap(Step == Fill_Bowl ? Bowl_Place + Vec2{0, 50} : Pan_Place + To_Pans_Middle, 0.3, From_Above);
}

void Soup_View::Sparkle_Over_Pan()
{
    Particle(*this, {200, 515}, 0, false, 1);
}

// Touches

void Soup_View::onTouchesBegan()
{
    if (PopupOpen || Step_Done || Proxy.Busy())
        return;
    if (Knobs_Turn() && Frame.Touches(Knob_Zone, Knob_Hint))
        Turn_Knob();
    else if (Tools[Step] && Frame.Touches(*Tools[Step], Tool_Table[Step].Place + Tool_Table[Step].To_Hint))
        Click_Common_Action(*Tools[Step], Tool_Table[Step].In_Hand);
}

void Soup_View::onTouchesMoved()
{
    if (Proxy.Held()) {
        Proxy.Follow(Above_Finger);
        if (Proxy.Meets(Hand_Zone(Frame)))
            Use_Tool();
    } else if (Step == Stir && !Step_Done) {
        Move_Spoon();
        Thicken_Soup();
    }
}

void Soup_View::onTouchesEnded()
{
    // A tool that is still held at the release has not reached the hand, so it goes back.
    if (Proxy.Held())
        Put_Tool_Back();
}

// The fire

void Soup_View::Turn_Knob()
{
    Buzz();
    Frame.Accept_Tap();
    if (Step == Fire_On) {
        Fire_Sound.Loop("Fire.mp3");
        Knob->set_picture("Soup_View_On.png");
        Frame_Animation();
        // Step_Done lets touches in again after 0.3 seconds; the lock holds them off a little
        // longer, when the next tool has just set off.
        Frame.Lock_Input(0.5);
        End_Step(0.3, 1);
    } else {
        Fire_Sound.Stop();
        Knob->set_picture("Soup_View_Off.png");
        // The flame's frames loop forever, so they have to be stopped as well as hidden.
        Flame->stop_actions();
        Flame->set_visible(false);
        Frame.Lock_Input(0.9);
        End_Step(0.3, 0.8);
    }
}

void Soup_View::Frame_Animation()
{
    Flame->run(forever(Frames("Soup_View_Flame_", 1, 3, 0.2)));
}

// The tools

void Soup_View::Click_Common_Action(Sprite& Tool, const std::string& Picture)
{
    // The hand is the drop zone, and a hint that fell due now would carry it off.
    unschedule(&Soup_View::Indication_Show);
    // A vegetable bowl stays in view while a slice is lifted out of it, which is why
    // Drop_Vegetable has to send it away afterwards. Other tools leave their place as they are
    // picked up.
    Proxy.Pick_Up(Tool, Picture, {.Hides_Item = !Vegetables_Turn()});
    Tap_Indication_Show();
}

void Soup_View::Put_Tool_Back()
{
    Proxy.Send_Back(*Tools[Step],
                    {.Silent = true, .To = Tool_Table[Step].Place, .Then = [this] { Indication_Show(); }});
}

void Soup_View::Use_Tool()
{
    Buzz();
    Soup_Hand->HideHand();
    Proxy.Put_Away();
    switch (Step) {
    case Set_Pan:
        return Put_Pan_On_Stove();
    case Add_Water:
        return Pour_Water();
    case Add_Salt:
        return Season(*Salt_Shower, *Salt);
    case Add_Pepper:
        return Season(*Pepper_Shower, *Pepper);
    case Add_Spoon:
        return Put_Spoon_In();
    case Fill_Bowl:
        return Pour_Soup();
    default:
        return Drop_Vegetable();
    }
}

void Soup_View::Put_Pan_On_Stove()
{
    Pan->set_visible(true);
    Sparkle_Over_Pan();
    Step_On_At_Once();
}

void Soup_View::Pour_Water()
{
    const auto Start = [this] {
        Splash->restart();
        Jug_Frame_Animation();
        Water->run(scale_to(3, 1));
    };
    // Use_Tool has just put the proxy away; it is shown again to act as the jug. The water rises
    // for the same 3 seconds that Pour_Jug is given.
    Proxy->run(show(), move_to(0.3, Above_Pan), Pour_Jug(Start, 3), call([this] { Sparkle_Over_Pan(); }), wait(1));
    End_Step(5, 5.6);
}

void Soup_View::Jug_Frame_Animation()
{
    Run_Jug_Frames(*Proxy, Water_Sound, 1, 0.1);
}

void Soup_View::Drop_Vegetable()
{
    Slices[Step - Add_Tomato]->run(show(), move_to(0.15, Slice_Spots[Step - Add_Tomato]));
    if (Step == Add_Basil)
        Appriciation();
    Sparkle_Over_Pan();
    audio().play("PanelIn.mp3");
    Tools[Step]->run(Go_Out());
    End_Step(0.5, 1);
}

void Soup_View::Season(Particles& Shower, Sprite& Grains)
{
    // Sprinkle runs after Season has returned. Its references lead to particles and a sprite that
    // belong to the scene, not to locals, so they still hold then.
    const auto Sprinkle = [&Shower, &Grains] {
        Shower.restart();
        Grains.run(fade_in(2));
    };
    Proxy->run(show(), Use_Upside_Down(Above_Pan, Shake_Out(Sprinkle)), call([this] { Sparkle_Over_Pan(); }), wait(1));
    End_Step(5, 5.6);
}

// Stirring and serving

void Soup_View::Put_Spoon_In()
{
    Spoon->set_visible(true);
    Mixture->run(wait(5)); // it cooks for this long, however fast it is stirred
    Step_On_At_Once();
}

void Soup_View::Move_Spoon()
{
    Soup_Hand->HideHand();
    Frame.Drag_Within(*Spoon, Spoon_Range);
}

void Soup_View::Thicken_Soup()
{
    // The raw parts fade out as the mixture fades in. At 5 a move, 51 moves take the mixture from
    // 0 to 255 and a fully opaque part from 255 to 0, so both finish together.
    if (Mixture->opacity() < 255) {
        Mixture->set_opacity(Mixture->opacity() + 5);
        for (Sprite* Raw : {Water, Slices[0], Slices[1], Slices[2], Slices[3], Salt, Pepper})
            Raw->set_opacity(Raw->opacity() - 5);
        return;
    }
    // Two waits are caught here: the 5 seconds from Put_Spoon_In, and the 0.2 seconds below, which
    // keep the picture from changing with every move of a fast finger.
    if (Mixture->busy())
        return;
    Mixture->run(wait(0.2));
    // Once the ninth picture has been set, the next move that finds the mixture idle falls through
    // and ends the stirring.
    if (Stir_Count < Last_Mixture)
        return Mixture->set_picture(Numbered("MEV_Pan_Mixture_%d.png", ++Stir_Count));

    Appriciation();
    Sparkle_Over_Pan();
    Spoon->set_position(Far_Away);
    End_Step(0.2, 0.5);
}

void Soup_View::Pour_Soup()
{
    // No tool follows, so End_Step is not called and touches are barred here by hand.
    Step_Done = true;
    const auto Start = [this] {
        Stream->restart();
        Mixture->run(spawn(scale_to(2.8, 0), move_by(2.8, {-250, 185})));
        Soup_In_Bowl->run(scale_to(2.8, 1));
    };
    Pan->set_position({580, 660});
    Pan->set_scale(Item_Scale * 0.5);
    // The pan was hidden when it was picked up, so it is shown first. It tilts for 0.5 seconds,
    // waits 3 while the soup changes vessels in 2.8, and rights itself in 0.5. So it leaves after
    // 4 seconds, ahead of the sparkle at 5 and View_Done at 6.
    Pan->run(show(), rotate_by(0.5, -45), call(Start), wait(3), rotate_by(0.5, 45), call(Appriciation), Carry_Off());
    Particle(*this, Bowl_Place, 5, false, 1);
    schedule(6, &Soup_View::View_Done);
}

void Soup_View::View_Done()
{
    Frame.Return_To_Hub();
}

} // namespace tindrel
