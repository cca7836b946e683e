/*
 * Offers four tools one after the other, each dragged from the panel to the mother's mouth or
 * chest. Current picks the row in Tools, the thumb and the move, so one set of touch handlers
 * serves them all. When the tool in Proxy meets its goal, Use_Tool ends the drag and starts that
 * tool's move, which plays by itself and ends in Enable_Tool. That offers the next tool or, after
 * the last, hands over to the doctor's scene.
 */
#include "levels/mother/Mom_CheckUp_View.h"

#include "levels/mother/Mom_Doctor_View.h"
#include "shell/characters/Mother_Face.h"

namespace tindrel {
namespace {

// Zone is what the tool has to meet, and Hint is where the hand points. The hint lies inside the
// zone: the mouth's spans x 300 to 350 and y 792 to 842, with the hint at {322.56, 807.78}.
struct Target
{
    Rect Zone;
    Vec2 Hint;
};

constexpr Target Mouth{{300, 792, 50, 50}, {322.56, 807.78}};
constexpr Target Chest{{306, 618, 100, 100}, {349.87, 690.88}};

// From_Finger shifts the tool away from the touch, both when it is picked up and while it follows.
// Way_Back_Time is how long a dropped tool takes to return.
struct Tool_Entry
{
    const char* Thumb;
    const char* In_Hand;
    Vec2 Place; // on the panel
    Target Goal;
    Vec2 From_Finger{};
    Seconds Way_Back_Time = 0.5;
};

// The rows are looked up by Tool, so they must keep the order of that enum.
constexpr Tool_Entry Tools[]{
    {"MCV_Thermometer.png", "MCV_Thermometer_Use.png", {185.17, 382.82}, Mouth},
    {"MCV_Medicine_Bottle.png", "MCV_Medicine_Use.png", {448, 428.05}, Mouth},
    {"MCV_Glass.png", "MCV_Glass_Use.png", {640, 427.2}, Mouth},
    {"MCV_Stetoscope.png", "MCV_Stetoscope_Use.png", {900, 379.41}, Chest, {-250, -600}, 0},
};

constexpr Slide Monitor_Slide{Glide::Even, nullptr, 0.3};

} // namespace

// The build

bool Mom_CheckUp_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = false, .Hand_Z = 2, .Panel_Z = 2}, MCV_Hand, MCV_Stn);
    Add_Background(*this, "MCV_BG.jpg");
    Sprite* const Mom = Add_Prop(*this, "MCV_Character.png", {326, 416});
    Eyelids = Add_Part(*Mom, "MCV_Open_Eye.png", Vec2{310.33, 1701.79});
    Lips = Add_Part(*Mom, "MCV_Normal_Lips.png", Vec2{301.8, 1644.91});
    Create_Panel();
    Create_Monitor();
    Proxy.Create(2);
    // Made a part of the proxy, so the number moves with the thermometer.
    Temperature.Create(*Proxy, {104.11, 44.05}, 92, black);
    Temperature.Set_Shown(false);
    Open_Close_Eye();
    schedule(1, &Mom_CheckUp_View::Panel_Entry_Effect);
    Frame.Start(*this);
    return true;
}

void Mom_CheckUp_View::Create_Panel()
{
    // Starts below the view and slides up by 500, from y -280 to y 220.
    Panel = Add_Prop(*this, "TDV_Panel.png", {320, -280});
    Panel_Motion.Attach(*Panel, {0, 500});
    for (int Each = Thermometer; Each < Tool_Count; ++Each) {
        Thumbs[Each] = Add_Part(*Panel, Tools[Each].Thumb, Tools[Each].Place);
        // Only the tool on offer is white.
        Thumbs[Each]->set_colour(Each == Current ? white : Tool_Grey);
    }
}

void Mom_CheckUp_View::Create_Monitor()
{
    Sprite* const Monitor = Add_Prop(*this, "MCV_Stetoscrope_Machine.png", {-415.52, 406.72});
    Monitor_Motion.Attach(*Monitor, {500, 0});
    Add_Part(*Monitor, "MCV_Stetoscrope_Machine_1.png", Vec2{65, 115});
    Monitor_Screen = Add_Part(*Monitor, "MCV_Stetoscrope_Machine_2.png", Vec2{117.76, 108.05});
}

// The panel, the hints and the face

void Mom_CheckUp_View::Panel_Entry_Effect()
{
    Panel_Motion.Slide_In();
    schedule(0.6, &Mom_CheckUp_View::Indication_Show);
}

void Mom_CheckUp_View::Indication_Show()
{
    // The thumb is a part of the panel, so its place is turned into the layer's space first.
    MCV_Hand->Tap(Thumbs[Current]->position_in(*this), 0, From_Above);
}

void Mom_CheckUp_View::Expression_Show()
{
    Mother::Smile(*Lips, "MCV_Happy.png", "MCV_Normal_Lips.png");
}

void Mom_CheckUp_View::Open_Close_Eye()
{
    Eyelids->run(Blinking("MCV_Close_Eye.png", "MCV_Open_Eye.png"));
}

Action Mom_CheckUp_View::Lips_Take(const char* Picture)
{
    // Only the pointer is kept until the action runs, so Picture must live that long. The callers
    // pass string literals.
    return call([this, Picture] { Mother::Make_Face(*Lips, Picture); });
}

Action Mom_CheckUp_View::Then(void (Mom_CheckUp_View::*Step)())
{
    return call([this, Step] { (this->*Step)(); });
}

// Touches

void Mom_CheckUp_View::onTouchesBegan()
{
    // A panel still sliding in would carry the thumb away from the place touched.
    if (!PopupOpen && !Proxy.Busy() && !Panel->busy() && Frame.Can_Take_Tool(*Thumbs[Current]))
        Click_Common_Action();
}

void Mom_CheckUp_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Tools[Current].From_Finger);
    if (Proxy.Meets(Tools[Current].Goal.Zone))
        Use_Tool();
}

void Mom_CheckUp_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    Tool_End();
    // Half a second is also the usual way back, so the hint comes as the thumb is filled again.
    schedule(0.5, &Mom_CheckUp_View::Indication_Show);
}

// Using a tool

void Mom_CheckUp_View::Click_Common_Action()
{
    const Tool_Entry& Taken = Tools[Current];
    // A hint that is still due would point back at the thumb after the tool was taken.
    unschedule(&Mom_CheckUp_View::Indication_Show);
    audio().play("Tap_Button.mp3");
    Proxy.Pick_Up(*Thumbs[Current], Taken.In_Hand, {.Anchor = {0.5, 0}, .At = Frame.Touch_Pos() + Taken.From_Finger});
    // The proxy carries every tool, but only the thermometer shows a number.
    Temperature.Set_Shown(Current == Thermometer);
    MCV_Hand->Tap(Taken.Goal.Hint, 0, From_Above);
}

void Mom_CheckUp_View::Use_Tool()
{
    using Self = Mom_CheckUp_View;
    // In the order of Tool, like Tools.
    static constexpr std::array Moves{&Self::Thermometer_Move, &Self::Medicine_Move, &Self::Glass_Move,
                                      &Self::Stetoscope_Move};
    // Comes first, so that further moves and the release find nothing held and can't send the tool
    // back during its move.
    Proxy.Let_Go();
    MCV_Hand->HideHand();
    (this->*Moves[Current])();
}

void Mom_CheckUp_View::Thermometer_Move()
{
    const Action Beep =
        sequence(Lips_Take("MCV_TM_LipS.png"), call([this] { Temperature.Count_Up(); }), sound("beep_01.mp3"));
    // The beeps run on the layer beside the proxy's own move, five of them with a second after
    // each.
    run(wait(0.3), repeat(5, sequence(Beep, wait(1))));
    Proxy->run(Use_In_Mouth({228, 770}, sequence(wait(5), Then(&Mom_CheckUp_View::Expression_Show))),
               call([this] { Temperature.Set_Shown(false); }), hide(), Then(&Mom_CheckUp_View::Enable_Tool));
}

void Mom_CheckUp_View::Medicine_Move()
{
    Proxy->run(move_to(0.3, {320, 804}), Lips_Take("MCV_TM_LipS.png"), sound("Pill_Eat.mp3"), scale_to(1, 0), wait(0.5),
               Then(&Mom_CheckUp_View::Expression_Show), Then(&Mom_CheckUp_View::Enable_Tool));
}

void Mom_CheckUp_View::Glass_Move()
{
    // The wait of 3 s matches Frame_Animation, which shows pictures 1 to 6 for 0.5 s each on the
    // same proxy.
    Proxy->run(move_to(0.3, {280, 740}), Lips_Take("MCV_Drink_Lips.png"), Then(&Mom_CheckUp_View::Frame_Animation),
               wait(3), Then(&Mom_CheckUp_View::Expression_Show), rotate_by(0.2, -100), move_by(0.5, {-500, 0}),
               Then(&Mom_CheckUp_View::Enable_Tool));
}

void Mom_CheckUp_View::Frame_Animation()
{
    Sound.Loop("snd_drink_syrup.mp3");
    Proxy->run(Frames("MCV_Glass_", 1, 6, 0.5), call([this] { Sound.Stop(); }));
}

void Mom_CheckUp_View::Stetoscope_Move()
{
    // The heartbeat begins once the monitor is in place. Its 13 rounds of two pictures at 0.1 s
    // take 2.6 s and end within the 5 s that the tool stays on the chest.
    Monitor_Motion.Slide_In(Monitor_Slide, [this] { Machine_Animation(); });
    Proxy->run(move_to(0.3, {139.09, -1.17}), wait(5), Then(&Mom_CheckUp_View::Expression_Show),
               move_by(0.5, {1500, 0}), call([this] { Monitor_Motion.Slide_Out(Monitor_Slide); }),
               Then(&Mom_CheckUp_View::Enable_Tool));
}

void Mom_CheckUp_View::Machine_Animation()
{
    Mother::Make_Face(*Lips, "MCV_Drink_Lips.png");
    Sound.Loop("heartbeat.mp3");
    Monitor_Screen->run(repeat(13, Frames("MCV_Stetoscrope_Machine_", 3, 2, 0.1)), call([this] { Sound.Stop(); }));
}

// Putting it down

void Mom_CheckUp_View::Tool_End()
{
    MCV_Hand->HideHand();
    Proxy.Send_Back(*Thumbs[Current], {.Time = Tools[Current].Way_Back_Time});
}

void Mom_CheckUp_View::Enable_Tool()
{
    // Everything up to the check for the last tool still concerns the one just used, so Current
    // moves on only after it.
    Thumbs[Current]->set_visible(true);
    Thumbs[Current]->set_colour(Tool_Grey);
    Frame.Praise({319.15, 831.68}, 0.2, 1);
    if (Current == Stethoscope)
        return View_Done();

    Current = static_cast<Tool>(Current + 1);
    Thumbs[Current]->set_colour(white);
    Indication_Show();
}

void Mom_CheckUp_View::View_Done()
{
    Frame.Celebrate();
    // No more touches in the 2 s before the next scene.
    scene().set_input(false);
    Frame.Hand_Over_After(2, Mom_Doctor_View::createScene);
}

} // namespace tindrel
