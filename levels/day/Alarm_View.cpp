/*
 * Shows an alarm clock that grows into view, rings while its hands turn, and then asks for a tap
 * that opens the curtain and leads to Prayer_View. The actions on Minute_Hand set the pace: they
 * start the ringing, end it, and by being busy hold back touches until then.
 */
#include "levels/day/Alarm_View.h"

#include "levels/day/Prayer_View.h"

namespace tindrel {
namespace {

constexpr Vec2 Long_Hands_Root{299.22, 317.97};
constexpr Vec2 Curtain_Hint{300, 920};
constexpr Rect Curtain_Zone{245, 852, 150, 150};
constexpr Seconds Silence_First = 1;

} // namespace

bool Alarm_View::init()
{
    Frame.Open({.Direction = 1, .IS_Print = true, .Hand_Z = 3, .Panel_Z = 3}, AV_Hand, AV_Stn);
    Add_Background(*this, "MA_BG.png");
    Curtain = Add_Background(*this, "MA_Curtain_close.png");
    Clock = Add_Prop(*this, "MA_Clock.png", {313.17, 604.69}, {.Scale = 0});
    Hour_Hand = Add_Part(*Clock, "MA_Clock_Fork_1.png", Vec2{299.22, 307.73}, {.Anchor = {0, 0.5}, .Rotation = 60});
    Minute_Hand = Add_Part(*Clock, "MA_Clock_Fork_2.png", Long_Hands_Root, {.Anchor = {0.5, 0}});
    Second_Hand = Add_Part(*Clock, "MA_Clock_Fork_3.png", Long_Hands_Root, {.Anchor = {0.5, 0}});
    Add_Part(*Clock, "MA_Clock_Middle.png", Vec2{297.81, 306.88});

    schedule(1, &Alarm_View::Enter_Effect);
    Clock->run(back_out(scale_to(1, Item_Scale)));
    Frame.Start(*this);
    return true;
}

void Alarm_View::Enter_Effect()
{
    Second_Hand->run(wait(Silence_First), forever(rotate_by(1, 180)));
    // Four quarter turns of 2 seconds make one full turn in 8, while the hour hand moves on by 30
    // degrees. The last wait keeps this hand busy, and touches refused, for 0.2 seconds after
    // End_Alarm.
    Minute_Hand->run(wait(Silence_First), call([this] { Ringing.Loop("ClockSound.mp3"); }), repeat(4, rotate_by(2, 90)),
                     call([this] { End_Alarm(); }), wait(0.2));
    Hour_Hand->run(wait(Silence_First), rotate_by(8, 30));
}

void Alarm_View::End_Alarm()
{
    Ringing.Stop();
    // Its rotation is endless, so it has to be stopped by hand.
    Second_Hand->stop_actions();
    AV_Hand->Tap(Curtain_Hint, 0.1, 0);
}

// The tap counts under a popup too.
void Alarm_View::onTouchesBegan()
{
    if (!Any_Busy({Minute_Hand, Clock}) && Frame.Touches(Curtain_Zone) && !Curtain_Open)
        Open_Curtain();
}

void Alarm_View::Open_Curtain()
{
    // Keeps a second tap from starting the change of scene again.
    Curtain_Open = true;
    Frame.Accept_Tap();
    scene().set_input(false);
    Frame.Praise({321.71, 610.66}, 0, 1);
    audio().play("Carpet_move.mp3");
    Curtain->set_picture("MA_Curtain_OPEN.png");
    Frame.Hand_Over_After(2, Prayer_View::createScene);
}

} // namespace tindrel
