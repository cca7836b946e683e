/*
 * Leads the student from his bed to his prayer by way of Current, which says what may be touched
 * next and which hint Tap_Indication shows. A tap folds the blanket, another wakes him, and then
 * he is dragged to the mat and tapped once more. Two skeletons play him: In_Bed is hidden while
 * On_His_Feet is carried, and comes back if he is let go too early. Each step sets Current before
 * its hint is asked for, as the hint is chosen from it.
 */
#include "levels/day/Prayer_View.h"

#include "levels/day/Brush_View.h"
#include "shell/characters/character.h"

namespace tindrel {
namespace {

constexpr Rect Mat_Zone{227, 200, 213, 168};
constexpr Vec2 Place_On_Mat{343, 108};
constexpr Vec2 Below_Finger{0, -150};
constexpr Seconds Fold_Time = 0.5;

} // namespace

bool Prayer_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, PV_Hand, PV_Stn);
    Add_Background(*this, "Prayer_BG.jpg");
    In_Bed = Add_Character(*this, "Student", {440.32, 511.68}, Item_Scale);
    In_Bed->set_animation(0, "idle_Sleep", true);
    Blanket = Add_Prop(*this, "Prayer_Blenket.png", {436.91, 509.97}, {.Anchor = {0.5, 0}});
    On_His_Feet = Add_Character(*this, "Student", {}, Item_Scale * 0.8);
    On_His_Feet->set_animation(0, "idle_Night_dress", true);
    On_His_Feet->set_visible(false);
    Snores = Add_Particles(*this, "sleeping_node.plist", {508, 840});
    Snores->restart();

    schedule(0.5, &Prayer_View::Tap_Indication);
    Snoring.Loop("Sleep.mp3");
    Frame.Lock_Input(0.6);
    Frame.Start(*this);
    return true;
}

void Prayer_View::Tap_Indication()
{
    switch (Current) {
    case Step::Covered:
        return PV_Hand->Tap({475, 586}, 0, 0);
    case Step::Asleep:
        return PV_Hand->Tap({458, 768}, 0, 0);
    case Step::Awake:
        return PV_Hand->Lead({450, 767}, {324, 259}, 0, 0);
    case Step::On_The_Mat:
        return PV_Hand->Tap({331, 386}, 0, 0);
    case Step::Praying:
        return PV_Hand->HideHand();
    }
}

// Touches

void Prayer_View::onTouchesBegan()
{
    // Current is already Asleep while the blanket folds, so without the busy test a quick second
    // tap could wake him in the middle of it.
    if (PopupOpen || Dragging || Blanket->busy())
        return;
    if (Current == Step::Covered && Frame.Touches(*Blanket))
        Fold_Blanket();
    else if (Current == Step::Asleep && Frame.Touches(*In_Bed))
        Wake_Up();
    else if (Current == Step::Awake && Frame.Touches(*In_Bed))
        Lift_From_Bed();
    else if (Current == Step::On_The_Mat && Frame.Touches(*On_His_Feet))
        Pray();
}

void Prayer_View::onTouchesMoved()
{
    if (!Dragging)
        return;
    On_His_Feet->set_position(Frame.Touch_Pos() + Below_Finger);
    // Touching the zone with the edge of his box is enough; he need not be let go there.
    // Put_On_Mat then clears Dragging, so the later release does not send him back to bed.
    if (On_His_Feet->box().meets(Mat_Zone))
        Put_On_Mat();
}

void Prayer_View::onTouchesEnded()
{
    if (Dragging)
        Put_Back_To_Bed();
}

// The steps

void Prayer_View::Fold_Blanket()
{
    Accept_Tap();
    audio().play("Carpet_move.mp3");
    Blanket->run(scale_to(Fold_Time, {Item_Scale, Item_Scale - 0.2}));
    Current = Step::Asleep;
    // The hint waits for the fold, since taps are refused until then.
    schedule(Fold_Time, &Prayer_View::Tap_Indication);
}

void Prayer_View::Wake_Up()
{
    Snoring.Stop();
    Accept_Tap();
    Snores->stop();
    In_Bed->set_animation(0, "idle_Wakeup", true);
    Current = Step::Awake;
    Tap_Indication();
}

void Prayer_View::Lift_From_Bed()
{
    Accept_Tap();
    Dragging = true;
    In_Bed->set_visible(false);
    On_His_Feet->set_visible(true);
    On_His_Feet->set_position(Frame.Touch_Pos() + Below_Finger);
    PV_Hand->Tap({327, 262}, 0, 0);
    PV_Stn->Hide_All_Btn();
}

void Prayer_View::Put_On_Mat()
{
    On_His_Feet->set_position(Place_On_Mat);
    Frame.Praise({320, 331}, 0, 3);
    // Must come before End_Drag, which shows the hint for Current. Put_Back_To_Bed leaves it at
    // Awake, so there the hand leads from bed to mat again.
    Current = Step::On_The_Mat;
    End_Drag();
}

void Prayer_View::Put_Back_To_Bed()
{
    In_Bed->set_visible(true);
    On_His_Feet->set_visible(false);
    End_Drag();
}

void Prayer_View::End_Drag()
{
    Dragging = false;
    Tap_Indication();
    PV_Stn->Show_All_Btn();
}

void Prayer_View::Pray()
{
    Accept_Tap();
    Frame.Praise({330, 331}, 0, 3);
    On_His_Feet->set_animation(0, "idle_pray", true);
    // No branch of onTouchesBegan accepts this step, so further taps do nothing until the next
    // scene takes over after 5 seconds.
    Current = Step::Praying;
    Frame.Hand_Over_After(5, Brush_View::createScene);
}

} // namespace tindrel
