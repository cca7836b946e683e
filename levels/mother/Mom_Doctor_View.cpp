/*
 * Takes the mother through a fixed run of stages, from the blood pressure to the birth behind the
 * curtain, and then lets balloons rise that can be popped. Tool_Entry moves Current on, changes
 * the apparatus and schedules the hint. A touch goes to Touch_Apparatus, which starts the action
 * of the current stage. Apparatus that run by themselves go through Run_Apparatus, which schedules
 * the next Tool_Entry, while the gel is poured and rubbed in by dragging and follows Gel_State as
 * well.
 */
#include "levels/mother/Mom_Doctor_View.h"

#include "shell/characters/Mother_Face.h"

namespace tindrel {
namespace {

struct Hint
{
    Vec2 Point;
    int Rotation = From_Above;
};

// A row is found by the stage less Blood_Pressure, so the rows must keep the order of the stages:
// Gel has row 2, with its hint at {128, 390}. The curtain's row has no Burst.
struct Stage_Entry
{
    Hint Start;
    std::optional<Vec2> Burst{}; // when it is done
};

// From the blood pressure to the curtain.
constexpr Stage_Entry Stages[]{
    {{{124.59, 395}}, Vec2{178.35, 483.52}}, {{{124.59, 388}}, Vec2{182.61, 731.84}},
    {{{128, 390}}, Vec2{430.93, 566.29}},    {{{555, 917}}, Vec2{419.84, 570.56}},
    {{{30, 785}, 30}, Vec2{186.03, 466.45}}, {{{611.84, 608.1}, -240}},
};
constexpr Hint Switch_Hint{{133.97, 310}};

constexpr Rect Machine_Zone{50, 266, 200, 200};
// Lies wholly inside Machine_Zone, so Mask_Is_On has to decide which of the two counts.
constexpr Rect Switch_Zone{120, 285, 100, 100};
constexpr Rect Belly_Zone{372, 537, 50, 50};
// The probe with its holder.
constexpr Rect Probe_Zone{520, 811, 246, 200};
constexpr Rect Drip_Zone{0, 758, 62, 130};
constexpr Rect Curtain_Zone{550, 400, 100, 300};
// The hand swings to and fro over the gel on the belly.
constexpr Vec2 Rub_Swing_From{352.43, 587.62};
constexpr Vec2 Rub_Swing_To{470.19, 597.86};

// Frames count downwards by themselves when the first is the greater.
constexpr auto Reverse_Frame_Animation = Frame_Animation_Use;

// A picture, and the place that goes with it.
struct Pose
{
    const char* File;
    Vec2 Place;
};

constexpr Pose Cuff_On_Arm{"MDV_Bp_Machine_2.png", {239.79, 253.97}};
constexpr Pose Mask_At_Rest{"MDV_Oxigen_Mask.png", {421.55, 66.24}};
constexpr Pose Mask_On_Face{"MDV_Oxigen_Mask_Use.png", {297.81, 490.34}};
// The drip hangs beside the bed's head and below the settings' row, so that a press on the bag is never one on a
// button: the corner's and the fan's buttons stand above y 895.
constexpr Vec2 Hook_Place{52.05, 840};
constexpr Vec2 Bag_Place{26, 822};
constexpr double Bag_Scale = 0.5;
constexpr Pose Tube_At_Rest{"MDV_Drip_Fold.png", {31, 622}};
constexpr Pose Tube_On_Arm{"MDV_Drip_Run.png", {149.33, 625.17}};

constexpr Vec2 Mom_Place{261, 605};
constexpr Vec2 Bed_Place{403.63, 561.17};
constexpr Vec2 Clock_Pivot{157.01, 154.13};
constexpr Vec2 Parked_Bottle{-377.12, 348.69};
// Added to a parked place, it takes the bottle from x -377.12 to 122.88 and the machine from -400
// to 100.
constexpr Vec2 Way_To_Table{500, 0};
// The curtain has five frames that fill the screen. To save memory they are no finer than a background, and leave
// out what would lie beyond its left edge.
constexpr Look Curtain_Look{.Scale = 1, .Anchor = {75 / 660.0, 0.42}};

// Opacity falls in whole numbers, 255 / 51 = 5 a rub, so it reaches 0 on rub 51, just as the bar
// is full. With 50 the division would still give 5, and the gel would have 5 left when the bar was
// full.
constexpr int Gel_Rubs = 51;
constexpr int Balloon_Count = 31;
// A balloon's tag is this plus its index in Balloon_Kinds.
constexpr int First_Balloon_Tag = 100;
// The part of a balloon that pops: it hangs from the top of the picture, and leaves out the string.
constexpr Size Balloon_Skin{100, 210};

void Take_Pose(Sprite& Thing, const Pose& New)
{
    Thing.set_picture(New.File);
    Thing.set_position(New.Place);
}

} // namespace

// The build

bool Mom_Doctor_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 4, .Panel_Z = 4}, MDV_Hand, MDV_Stn);
    Background = Add_Background(*this, "MDV_Bg.jpg");
    Scanner = Add_Prop(*this, "MDV_Sonography_Machine_2.png", {450, 677.22});
    // Without size or opacity until Sonography_Machine_Tool lets it grow.
    Scan = Add_Part(*Scanner, "MDV_Sonography_Baby_Image.png", Vec2{197.97, 955.41}, {.Scale = 0, .Opacity = 0});
    Create_Bed();
    Add_Prop(*this, "MDV_Side_Table.png", {152, 183});
    Create_Machine();
    Create_Drip();
    Probe = Add_Prop(*this, "MDV_Sonography_Move.png", {445.44, 630}, {.Hidden = true});
    Curtain = Add_Prop(*this, "MDV_Curtain_1.png", {Level_Gap_Width() + 55, 587.62}, Curtain_Look);
    Gel_Bottle = Add_Prop(*this, "MDV_Gel_Bottle.png", Parked_Bottle);
    Add_Part(*Gel_Bottle, "MDV_Gel_Bottle_Shadow.png", Vec2{106.67, 12.48}, {.Z = -1});
    Create_Clock();
    Progress.Create(*this);
    Proxy.Create(2);
    Open_Close_Eye();
    schedule(1, &Mom_Doctor_View::Tool_Entry);
    Frame.Start(*this);
    return true;
}

// The order of the calls is the order of the layers: the blanket and the front of the bed lie over
// the mother and the baby, and her hand lies over the blanket.
void Mom_Doctor_View::Create_Bed()
{
    Add_Prop(*this, "MDV_Bed.png", Bed_Place);
    Mom = Add_Prop(*this, "MDV_Character.png", Mom_Place);
    Eyelids = Add_Part(*Mom, "MDV_Close_Eye.png", Vec2{225.8, 756.85});
    Face = Add_Part(*Mom, "MDV_Normal.png", Vec2{392.2, 468.14});
    Baby = Add_Prop(*this, "MDV_Baby_Born.png", {210.77, 474.13}, {.Hidden = true});
    Add_Prop(*this, "MDV_Blenket.png", {365.23, 538.98});
    Add_Prop(*this, "MDV_Bed_Up.png", Bed_Place);
    Mom_Hand = Add_Prop(*this, "MDV_Hand_1.png", Mom_Place);
    Belly_Gel = Add_Prop(*this, "MDV_Gel_Stomach.png", {420.69, 570.56}, {.Scale = 0, .Opacity = 0});
}

// One sprite serves as both the blood pressure and the oxygen machine. The oxygen parts are made
// here but stay hidden until Bring_Oxygen_Machine swaps the two sets.
void Mom_Doctor_View::Create_Machine()
{
    Machine = Add_Prop(*this, "MDV_Machine.png", {-400, 323.94});
    Machine_Motion.Attach(*Machine, Way_To_Table);
    Readouts[0].Create(*Machine, {121.17, 125.97}, 60, white);
    Readouts[1].Create(*Machine, {122.03, 92.69}, 100, white);
    Cuff = Add_Part(*Machine, "MDV_Bp_Machine_1.png", Vec2{104.11, 243.73}, {.Z = -1});
    Mask = Add_Part(*Machine, Mask_At_Rest.File, Mask_At_Rest.Place, {.Z = -1, .Hidden = true});
    Switch = Add_Part(*Machine, "MDV_Machine_Off.png", Vec2{234.67, 56}, {.Hidden = true});
    Gauge = Add_Prop(*Machine, "MDV_Oxigen_Pressure_3.png", {68.27, 100}, {.Hidden = true});
}

void Mom_Doctor_View::Create_Drip()
{
    Add_Prop(*this, "MDV_Glucose_Hook.png", Hook_Place);
    Sprite* const Bag = Add_Prop(*this, "MDV_Glucose_Bottle.png", Bag_Place, {.Scale = Bag_Scale});
    Glucose_Level = Add_Fill(*Bag, "MDV_Glucose.png", Vec2{59.73, 127.68}, {.Scale = Item_Scale, .Z = -1});
    // Full at first, as Gluclose_Tool lets it run down to 0.
    Glucose_Level->set_percent(100);
    Drip_Tube = Add_Prop(*this, Tube_At_Rest.File, Tube_At_Rest.Place);
}

void Mom_Doctor_View::Create_Clock()
{
    Dimmer = Add_Dimmer(*this);
    Clock = Add_Prop(*this, "MDV_Watch.png", {813.17, 604.69});
    // Both hands are anchored at one end, so they turn about the pivot and not about their middle.
    Long_Hand = Add_Part(*Clock, "MDV_Clock_Fork_1.png", Clock_Pivot, {.Anchor = {0.5, 0}});
    Short_Hand = Add_Part(*Clock, "MDV_Clock_Fork_2.png", Clock_Pivot, {.Anchor = {0, 0.5}});
    Add_Part(*Clock, "MDV_Watch_Middle.png", Clock_Pivot);
}

// The stages, the hints and the face

void Mom_Doctor_View::Tool_Entry()
{
    // Current is still the stage just done. The bounds leave out the first call, before which
    // nothing was done, and the curtain, whose empty Burst must not be read.
    if (Current >= Blood_Pressure && Current < Drawing_Curtain)
        Particle(*this, *Stages[Current - Blood_Pressure].Burst, 0, false, 1);
    Current = static_cast<Stage>(Current + 1);
    // Cleared only here, so a running apparatus can't be started twice in its stage.
    Apparatus_Runs = false;

    if (Current == Blood_Pressure) {
        Machine_Motion.Slide_In();
    } else if (Current == Oxygen) {
        // The parts are swapped in the callback, after the machine has slid out.
        Machine_Motion.Slide_Out(Tool_Slide_Out, [this] { Bring_Oxygen_Machine(); });
    } else if (Current == Gel) {
        Machine_Motion.Slide_Out(Tool_Slide_Out);
        Gel_Bottle->run(wait(0.5), sound("PanelIn.mp3"), back_out(move_by(0.5, Way_To_Table)));
    } else if (Current == Sonography) {
        Gel_Bottle->run(sound("Tool_Exit.mp3"), back_out(move_by(0.5, -Way_To_Table)));
    }

    // Nothing has been achieved yet when the first stage opens.
    if (Current != Blood_Pressure)
        Appriciation();
    schedule(Current == Drawing_Curtain ? 0.12 : 1, &Mom_Doctor_View::Indication_Show);
}

void Mom_Doctor_View::Bring_Oxygen_Machine()
{
    Cuff->set_visible(false);
    for (Readout& Each : Readouts)
        Each.Set_Shown(false);
    for (Sprite* Part : {Switch, Mask, Gauge})
        Part->set_visible(true);
    Machine->set_picture("MDV_Oxigen_Machine.png");
    Machine_Motion.Slide_In();
}

void Mom_Doctor_View::Indication_Show()
{
    MDV_Hand->HideHand();
    // Later stages have no row in Stages, so this also guards the lookup below.
    if (Current > Drawing_Curtain)
        return;
    // The oxygen stage has two taps, and the second one is for the switch.
    const Hint& Next = Mask_Is_On ? Switch_Hint : Stages[Current - Blood_Pressure].Start;
    MDV_Hand->Tap(Next.Point, 0, Next.Rotation);
}

void Mom_Doctor_View::Rub_Indication()
{
    MDV_Hand->Swing(Rub_Swing_From, Rub_Swing_To, 0.2);
}

// A quick child starts a step before its hint is due.
void Mom_Doctor_View::Drop_Hint()
{
    unschedule(&Mom_Doctor_View::Indication_Show);
    MDV_Hand->HideHand();
}

void Mom_Doctor_View::Expression_Show(Expression Kind)
{
    if (Kind == Expression::Happy)
        return Mother::Smile(*Face, "MDV_Happy.png", "MDV_Normal.png");
    audio().play("Women_Sad.mp3");
    Mother::Make_Face(*Face, Kind == Expression::Sad ? "MDV_Sad.png" : "MDV_Tired.png");
}

void Mom_Doctor_View::Open_Close_Eye()
{
    Eyelids->run(Blinking("MDV_Close_Eye.png", "MDV_Open_Eye.png"));
}

// Touches

void Mom_Doctor_View::onTouchesBegan()
{
    // These are busy while they move, so no stage can start in the middle of a change. The long
    // hand keeps touches out during the birth.
    if (PopupOpen || Proxy.Busy() || Any_Busy({Progress.Back, Progress.Fill, Machine, Curtain, Long_Hand}))
        return;
    if (!Apparatus_Runs)
        Touch_Apparatus();
    // Before the birth Balloon_Kinds is empty, so this does nothing.
    Pop_Balloon();
}

void Mom_Doctor_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow();
    // The same drag serves for the bottle and for the rubbing hand, and Gel_State tells them
    // apart.
    if (Gel_State == Gel_Step::In_Bottle)
        Gel_Move();
    else
        Rub_Gel();
}

void Mom_Doctor_View::onTouchesEnded()
{
    if (Proxy.Held())
        Tool_End();
}

// The first branch that fits wins, so a touch starts one action at most. The gel has two branches:
// first its bottle is taken, then a rubbing hand, for which the gel itself must stay visible.
void Mom_Doctor_View::Touch_Apparatus()
{
    if (Current == Blood_Pressure && Frame.Touches(Machine_Zone))
        Blood_Pressure_Tool();
    else if (Current == Oxygen && Frame.Touches(Mask_Is_On ? Switch_Zone : Machine_Zone))
        Oxigen_Tool();
    else if (Current == Gel && Gel_State == Gel_Step::In_Bottle &&
             Frame.Touches(*Gel_Bottle, Stages[Gel - Blood_Pressure].Start.Point))
        Take_Gel_Bottle();
    else if (Gel_State == Gel_Step::Poured && Touches_Belly_Gel())
        Proxy.Pick_Up(*Belly_Gel, "TDV_Spread_oil_Rub_Hand.png", {.Hides_Item = false});
    else if (Current == Sonography && Frame.Touches(Probe_Zone, Stages[Sonography - Blood_Pressure].Start.Point))
        Sonography_Machine_Tool();
    else if (Current == Glucose && Frame.Touches(Drip_Zone, Stages[Glucose - Blood_Pressure].Start.Point))
        Gluclose_Tool();
    else if (Current == Drawing_Curtain && Frame.Touches(Curtain_Zone))
        Curtain_Action();
}

// The apparatus that run by themselves

void Mom_Doctor_View::Answer_Tap()
{
    Drop_Hint();
    audio().play("Tap_Button.mp3");
}

// At_End runs when the bar is full, after Delay + Filling. For the scan that is 5.5 s, then the
// bar leaves at 6 s and the next stage begins at 6.5 s. At_End has to come before Next_Stage,
// because it puts back what the next stage builds on. Rest keeps the fill busy, and so holds
// touches off until 7.5 s.
void Mom_Doctor_View::Run_Apparatus(const Timing& Times, Callback At_End)
{
    Apparatus_Runs = true;
    Progress_Entry_Exit(true);
    Progress.Fill->run(wait(Times.Delay), progress_to(Times.Filling, 100), call(std::move(At_End)), wait(Times.Rest));
    schedule("bar out", Times.Bar_Out, [this] { Progress_Entry_Exit(false); });
    schedule(Times.Next_Stage, &Mom_Doctor_View::Tool_Entry);
}

void Mom_Doctor_View::Blood_Pressure_Tool()
{
    Answer_Tap();
    audio().play("Tool_Exit.mp3");
    Take_Pose(*Cuff, Cuff_On_Arm);
    Expression_Show(Expression::Sad);
    Sound.Loop("heartbeat.mp3");
    const auto Count = [this] {
        for (Readout& Each : Readouts)
            Each.Count_Up();
    };
    run(repeat(20, sequence(call(Count), wait(0.3))));

    Run_Apparatus({.Delay = 0, .Filling = 5, .Rest = 1, .Bar_Out = 5.2, .Next_Stage = 5.5}, [this] {
        Expression_Show(Expression::Happy);
        Sound.Stop();
    });
}

void Mom_Doctor_View::Oxigen_Tool()
{
    Answer_Tap();
    if (Mask_Is_On)
        Give_Oxygen();
    else
        Put_Mask_On();
}

void Mom_Doctor_View::Put_Mask_On()
{
    // The switch lies in the zone just tapped, so a quick second tap would turn it on at once.
    Frame.Lock_Input(0.5);
    Expression_Show(Expression::Tired);
    audio().play("Tool_Exit.mp3");
    Take_Pose(*Mask, Mask_On_Face);
    Mask_Is_On = true;
    schedule(0.2, &Mom_Doctor_View::Indication_Show);
}

void Mom_Doctor_View::Give_Oxygen()
{
    // The mother and the mask share one movement, so the mask stays on her face. Each breath goes
    // out and back by the same amount and leaves no shift.
    const Action Breathing = repeat(5, sequence(move_by(0.5, {2, 2}), move_by(0.5, {-2, -2})));
    Mom->run(Breathing);
    Mask->run(Breathing);
    Switch->set_picture("MDV_Machine_On.png");
    Sound.Loop("OxygenMask.mp3");
    Second_Sound.Loop("Pressure.mp3");
    // Eight rounds of three pictures at 0.2 s make 4.8 s, as long as the bar takes to fill.
    Frame_Animation_Use(0, 1, 3, "MDV_Oxigen_Pressure_", *Gauge, 8, 0.2);

    Run_Apparatus({.Delay = 0, .Filling = 4.8, .Rest = 1, .Bar_Out = 5.2, .Next_Stage = 5.5}, [this] {
        Expression_Show(Expression::Happy);
        Sound.Stop();
        Second_Sound.Stop();
        Switch->set_picture("MDV_Machine_Off.png");
        // The breathing lasts 5 s, but the bar is full at 4.8 s. Left running, the last bit of it
        // would push the mask off its resting place.
        Mask->stop_actions();
        Take_Pose(*Mask, Mask_At_Rest);
        // Otherwise Indication_Show would go on pointing at the switch in the stages that follow.
        Mask_Is_On = false;
    });
}

void Mom_Doctor_View::Sonography_Machine_Tool()
{
    Answer_Tap();
    audio().play("Tool_Exit.mp3");
    Probe->set_visible(true);
    Scanner->set_picture("MDV_Sonography_Machine_1.png");
    Sound.Loop("x-ray.mp3");
    // Fully shown after 5.4 s, just before the bar is full at 5.5 s and the picture is hidden
    // again.
    Scan->run(wait(0.5), spawn(fade_in(4.9), scale_to(4.9, 1)));

    Run_Apparatus({.Delay = 0.5, .Filling = 5, .Rest = 2, .Bar_Out = 6, .Next_Stage = 6.5}, [this] {
        Scan->set_visible(false);
        Sound.Stop();
        Probe->set_visible(false);
        Scanner->set_picture("MDV_Sonography_Machine_2.png");
    });
}

void Mom_Doctor_View::Gluclose_Tool()
{
    Answer_Tap();
    audio().play("Tool_Exit.mp3");
    Expression_Show(Expression::Sad);
    Take_Pose(*Drip_Tube, Tube_On_Arm);
    // Waits 0.5 s and drains for 5 s, in step with the bar.
    Glucose_Level->run(wait(0.5), sound("injection.mp3"), sound("CH_Ouch.mp3"), progress_to(5, 0));

    Run_Apparatus({.Delay = 0.5, .Filling = 5, .Rest = 1, .Bar_Out = 6, .Next_Stage = 6}, [this] {
        Expression_Show(Expression::Happy);
        Take_Pose(*Drip_Tube, Tube_At_Rest);
        // Begins at 5.5 s and lasts until 6.7 s, past the change of stage at 6 s.
        Frame.Lock_Input(1.2);
    });
}

// The gel

void Mom_Doctor_View::Take_Gel_Bottle()
{
    Drop_Hint();
    Proxy.Pick_Up(*Gel_Bottle, Gel_Bottle->file());
    MDV_Hand->Tap({430.93, 599.57}, 0, From_Above);
}

void Mom_Doctor_View::Gel_Move()
{
    if (!Proxy.Meets(Belly_Zone))
        return;
    // Ends the drag first, so that further moves and the release can't pour twice or send the
    // bottle back.
    Proxy.Let_Go();
    MDV_Hand->HideHand();
    Expression_Show(Expression::Tired);
    Proxy->run(Use_Upside_Down({441.17, 655.04}, sequence(call([this] { Pour_Gel(); }), wait(2.7))),
               call([this] { Offer_Rubbing(); }));
}

void Mom_Doctor_View::Pour_Gel()
{
    Add_Drops(*this, "MDV_Drop.png", 5, {402, 625}, 70);
    // Spreads for 2 s, within the 2.7 s that the bottle is held upside down.
    Belly_Gel->run(spawn(fade_in(2), scale_to(2, Item_Scale)));
}

// Gel_State changes only now, so rubbing can't begin while the bottle is still pouring. The bottle
// was hidden when it was picked up and is shown again here.
void Mom_Doctor_View::Offer_Rubbing()
{
    Gel_Bottle->set_visible(true);
    Gel_State = Gel_Step::Poured;
    Progress_Entry_Exit(true);
    Rub_Indication();
}

bool Mom_Doctor_View::Touches_Belly_Gel() const
{
    // The swinging hint can be pressed as well as the gel, so its whole path counts.
    return Frame.Touches(*Belly_Gel) || Frame.Is_On_Hand_Between(Rub_Swing_From, Rub_Swing_To);
}

void Mom_Doctor_View::Rub_Gel()
{
    // Each move over the gel is one rub, and moves beside it count for nothing.
    if (!Frame.Touches(*Belly_Gel))
        return;
    MDV_Hand->HideHand();
    Sound.Rub(*Background, Cream_Sound);
    Belly_Gel->set_opacity(Belly_Gel->opacity() - 255 / Gel_Rubs);
    Progress.Rub_At_Once(100.0 / Gel_Rubs);
    if (Belly_Gel->opacity() > 0)
        return;

    // The rubbing hand is put away before the stage ends, so the same drag can't rub on and
    // schedule Tool_Entry again.
    Proxy.Put_Down_At(Far_Away);
    Gel_State = Gel_Step::Rubbed_In;
    Expression_Show(Expression::Happy);
    schedule("bar out", 0.2, [this] { Progress_Entry_Exit(false); });
    schedule(0.3, &Mom_Doctor_View::Tool_Entry);
}

void Mom_Doctor_View::Tool_End()
{
    MDV_Hand->HideHand();
    if (Gel_State == Gel_Step::In_Bottle) {
        // It may have been taken while it was still sliding in.
        Proxy.Send_Back(*Gel_Bottle, {.Time = 0.5, .To = Parked_Bottle + Way_To_Table});
        schedule(0.5, &Mom_Doctor_View::Indication_Show);
    } else {
        // The gel keeps the opacity it has reached, so the next drag goes on from there.
        Proxy.Put_Down_At(Far_Away);
        MDV_Stn->Hide_All_Btn(); // until the gel is rubbed in
        Rub_Indication();
    }
}

// The birth

void Mom_Doctor_View::Curtain_Action()
{
    log_line("Log_0");
    // Set at once, so a second touch can't draw the curtain again. The Tool_Entry scheduled below
    // then moves past Birth.
    Current = Birth;
    Answer_Tap();
    Second_Sound.Play("Carpet_move.mp3");
    Frame_Animation_Use(0, 1, 5, "MDV_Curtain_", *Curtain, 1, 0.2);
    Dimmer->run(wait(0.5), fade_to(1, 220), wait(5), fade_out(0.2));
    Clock->run(wait(0.5), back_out(move_by(0.5, {-500, 0})), wait(5), back_out(move_by(0.5, {500, 0})));
    Short_Hand->run(wait(1), rotate_by(4, 5));
    // The hand starts after 1 s and turns for 4.8 s, so the baby is shown at 5.8 s. The last wait
    // keeps the hand busy, and touches out, until 6.8 s, while the curtain opens. The balloons
    // start after that.
    Long_Hand->run(wait(1), call([this] { Sound.Loop("ClockSound.mp3"); }), rotate_by(4.8, 360),
                   call([this] { Show_Baby(); }), wait(1));

    schedule(6, &Mom_Doctor_View::Tool_Entry);
    schedule(7, &Mom_Doctor_View::View_Done);
    schedule_every(1, &Mom_Doctor_View::Bubble_Come, Balloon_Count, 7);
}

void Mom_Doctor_View::Show_Baby()
{
    Second_Sound.Play("Carpet_move.mp3");
    // Only starts the opening, so the changes below are made while the curtain is still drawn.
    Reverse_Frame_Animation(0, 5, 1, "MDV_Curtain_", *Curtain, 1, 0.2);
    Expression_Show(Expression::Happy);
    Sound.Stop();
    Baby->set_visible(true);
    Mom->set_picture("MDV_Character_After_Born.png");
    Mom_Hand->set_picture("MDV_Hand_2.png");
}

void Mom_Doctor_View::Bubble_Come()
{
    const int Kind = chance().between(1, 3);
    const Vec2 Start{chance().between(100, 550), -600};
    Sprite* const Balloon = Add_Prop(*this, Numbered("MDV_Bubble_%d.png", Kind), Start, {.Scale = 1, .Z = 3});
    // Taken before push_back, so the tag and the kind share an index: the third balloon has tag
    // 102 and Balloon_Kinds[2]. Entries of balloons that are gone stay in the list, since erasing
    // one would shift all later ones.
    Balloon->set_tag(First_Balloon_Tag + static_cast<int>(Balloon_Kinds.size()));
    Balloon_Kinds.push_back(Kind);

    const Seconds To_Right = chance().real(0.5, 1);
    const Seconds To_Left = chance().real(0.5, 1);
    Balloon->run(forever(rotate_to(To_Right, 5), rotate_to(To_Left, -5)));
    // Runs beside the swaying, which has no end of its own, and removes the balloon after its
    // climb.
    Balloon->run(move_by(chance().between(5, 10), {0, 2500}), remove_self());
}

// The newest is in front.
void Mom_Doctor_View::Pop_Balloon()
{
    for (int Each = static_cast<int>(Balloon_Kinds.size()) - 1; Each >= 0; --Each) {
        Node* const Balloon = child_with_tag(First_Balloon_Tag + Each);
        // It was popped, or it has finished its climb and removed itself.
        if (!Balloon)
            continue;
        const Rect Box = Balloon->box();
        // Measured from the top of the box: with the top at y 800 the skin is centred on 695 and
        // reaches down to 590. A touch on the string goes on to the balloons behind.
        if (!Frame.Touches(Rect::around({Box.middle().x, Box.top() - Balloon_Skin.height / 2}, Balloon_Skin)))
            continue;

        const std::string File = Numbered("Bubble_%d.plist", Balloon_Kinds[Each]);
        // Added to the layer and not to the balloon, which is removed below while the burst plays
        // on for a second.
        Particles* const Burst = Add_Particles(*this, File, Frame.Touch_Pos(), 5);
        Burst->restart();
        Burst->run(wait(1), remove_self());
        audio().play("Balloon.mp3");
        // Returning here means that one touch pops one balloon, even where several overlap.
        return Balloon->remove();
    }
}

} // namespace tindrel
