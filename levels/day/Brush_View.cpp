/*
 * Plays tooth brushing as a chain of states in Current: Box, Tube, Brushing, Wiping and Done. Two
 * taps open a popup and squeeze out the paste; then brush and towel are dragged, and each move
 * that counts shifts the foam's opacity by one level, which makes the foam the real measure of
 * progress. Touches_Wanted lets only the current step's thing react, and Dragging tells whether a
 * tool is in the hand. From the tube on, Reward sets the next state.
 */
#include "levels/day/Brush_View.h"

#include "levels/day/School_Bag_Packing_View.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr Vec2 Teeth_Place{331.95, 569.7};
constexpr Vec2 Towel_Place{508.59, 288.96};
// The towel waits this far to the right of its place until Scrub brings it in.
constexpr Vec2 Towel_Way_Out{500, 0};
constexpr Vec2 Brush_Place{396, 565};
// A height of 0 keeps the brush on one line, and the width lets it go from x 396 to 539.
constexpr Rect Brush_Range{Brush_Place.x, Brush_Place.y, 143, 0};
constexpr Vec2 Above_Box{0, 70};
constexpr Vec2 Tube_Hint{423.25, 640};
constexpr Vec2 Towel_Hint{515.41, 323.09};
constexpr Vec2 Swing_Left{230.4, 628.58};
constexpr Vec2 Swing_Right{436, 628};

// Paste, tube and dimmer share it, so that the paste is fully grown just when the tube stops and
// the dimmer starts to fade.
constexpr Seconds Squeeze_Time = 2;
// The foam gains or loses one level of opacity with each move, so 255 moves make a step.
constexpr double Percent_Per_Move = 0.39;

} // namespace

// The build

bool Brush_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 3, .Panel_Z = 3}, BV_Hand, BV_Stn);
    Background = Add_Background(*this, "CWV_Bg.jpg");
    Create_Face();
    Create_Tools();
    Progress.Create(*this, Progress_Bar::On_The_Left);

    schedule(0.5, &Brush_View::Tool_Indication);
    // Lasts a little longer than the 0.5 seconds until the first hint.
    Frame.Lock_Input(0.6);
    Frame.Start(*this);
    return true;
}

void Brush_View::Create_Face()
{
    Add_Prop(*this, "BV_Character.png", {324.27, 626.88});
    // After half a second, a cycle of 1.15 seconds: hidden for 1, shown for 0.15.
    Add_Prop(*this, "BV_Blink.png", {332.8, 736.1})->run(wait(0.5), forever(hide(), wait(1), show(), wait(0.15)));
    Add_Prop(*this, "BV_Shink.png", {320.85, 178.02});
    Add_Prop(*this, "BV_Teeth.png", {351.57, 588.48});
    Yellow_Teeth = Add_Prop(*this, "BV_Teeth_Yellow.png", Teeth_Place);
    Stains = Add_Prop(*this, "BV_Teeth_gREEN.png", Teeth_Place);
    Foam = Add_Prop(*this, "BV_Mouth_Bubble.png", {339.63, 562.02}, {.Opacity = 0});
}

void Brush_View::Create_Tools()
{
    Box = Add_Prop(*this, "BV_Box_Back.png", {565.76, 392.21});
    Brush_In_Box = Add_Part(*Box, "BV_Box_iTEM_1.png", Vec2{52.05, 207.89});
    Tube_In_Box = Add_Part(*Box, "BV_Box_iTEM_2.png", Vec2{131.41, 207.04});
    Add_Part(*Box, "BV_Box_Up.png");

    Dimmer = Add_Dimmer(*this);
    Towel = Add_Prop(*this, "RCV_Towel.png", Towel_Place + Towel_Way_Out);
    Brush = Add_Prop(*this, "BV_BRUSH.png", {197.97, 509.12}, {.Hidden = true});
    // Anchored at its left edge, so that growing from scale 0 spreads it to the right, the way the
    // tube moves.
    Paste = Add_Prop(*this, "BV_Gel.png", {308.91, 526.18}, {.Scale = 0, .Anchor = {0, 0.5}, .Hidden = true});
    Tube = Add_Prop(*this, "BV_Tube_Use.png", {420, 573.12}, {.Rotation = -15, .Hidden = true});
}

void Brush_View::Tool_Indication()
{
    switch (Current) {
    case Step::Box:
        return BV_Hand->Tap(Box->position() + Above_Box, 0.1, From_Above);
    case Step::Tube:
        return BV_Hand->Tap(Tube_Hint, 0.1, From_Above);
    case Step::Brushing:
        return BV_Hand->Swing(Swing_Left, Swing_Right, 0);
    case Step::Wiping:
        return BV_Hand->Lead(Towel_Hint, {350, 569.7}, 0.1, 0);
    case Step::Done:
        return;
    }
}

// Touches

const Sprite* Brush_View::Wanted() const
{
    // Indexed by Step, so the order must match it. The null for Done makes Touches_Wanted refuse
    // every touch.
    const std::array<const Sprite*, 5> By_Step{Box, Tube, Brush, Towel, nullptr};
    return By_Step[static_cast<std::size_t>(Current)];
}

// The hand's fingertip counts as the thing that it points at, wherever it is on its swing over the brush.
bool Brush_View::Touches_Wanted() const
{
    if (!Wanted())
        return false;
    if (Current == Step::Box)
        return Frame.Touches(*Box, Box->position() + Above_Box);
    if (Current == Step::Tube)
        return Frame.Touches(*Tube, Tube_Hint);
    if (Current == Step::Wiping)
        return Frame.Touches(*Towel, Towel_Hint);
    return Frame.Touches(*Brush) || Frame.Is_On_Hand_Between(Swing_Left, Swing_Right);
}

void Brush_View::onTouchesBegan()
{
    // The dimmer is busy while the popup opens and through the whole squeeze, so a second tap
    // cannot start either again.
    if (PopupOpen || Dragging || Any_Busy({Dimmer, Tube, Towel}) || !Touches_Wanted())
        return;
    Frame.Accept_Tap();
    if (Current < Step::Brushing)
        Paste_Apply_Popup();
    else
        Take_Tool();
}

void Brush_View::onTouchesMoved()
{
    if (!Dragging)
        return;
    if (Current == Step::Brushing)
        Scrub();
    else
        Wipe();
}

void Brush_View::onTouchesEnded()
{
    if (!Dragging)
        return;
    // The brush stays where it was left, while the towel goes back to its place. The foam keeps
    // its level, so the next drag carries on from there.
    Dragging = false;
    if (Current == Step::Brushing) {
        Sound.Stop();
    } else {
        Towel->run(move_to(0.2, Towel_Place));
        schedule(0.2, &Brush_View::Tool_Indication);
    }
}

// The paste

void Brush_View::Paste_Apply_Popup()
{
    if (Current == Step::Box)
        Open_Popup();
    else
        Squeeze_Tube();
}

void Brush_View::Open_Popup()
{
    // The tools seem to leave the box for the popup. Paste_Done shows the tube in the box again,
    // and Scrub the brush.
    for (Sprite* Taken : {Brush_In_Box, Tube_In_Box})
        Taken->set_visible(false);
    Dimmer->run(fade_to(0.2, 150));
    for (Sprite* Shown : {Brush, Paste, Tube})
        Shown->set_visible(true);
    Current = Step::Tube;
    Tool_Indication();
}

void Brush_View::Squeeze_Tube()
{
    Sound.Loop("apply_Cream.mp3");
    Paste->run(scale_to(Squeeze_Time, Item_Scale), hide());
    Tube->run(move_by(Squeeze_Time, {70, 0}), hide());
    // Paste_Done comes after 2 + 0.2 seconds, when paste and tube have already hidden themselves.
    Dimmer->run(wait(Squeeze_Time), fade_out(0.2), call([this] { Paste_Done(); }));
}

void Brush_View::Paste_Done()
{
    Sound.Stop();
    Brush->set_picture("BV_Brush_Use.png");
    Brush->set_position(Brush_Place);
    Tube_In_Box->set_visible(true);
    Reward(Step::Brushing);
    Tool_Indication();
}

// Brush and towel

void Brush_View::Take_Tool()
{
    Dragging = true;
    Progress_Entry_Exit(true);
    if (Current == Step::Brushing)
        Sound.Loop("brush.mp3");
    else
        Towel->set_position(Frame.Touch_Pos());
}

void Brush_View::Scrub()
{
    Frame.Drag_Within(*Brush, Brush_Range);
    Foam->set_opacity(Foam->opacity() + 1);
    Progress.Rub_At_Once(Percent_Per_Move);
    if (Foam->opacity() < 255)
        return;

    // Has to be done here: Finish_Tool clears Dragging, so onTouchesEnded returns before its own
    // Stop and the brush would go on sounding.
    Sound.Stop();
    Finish_Tool(Step::Wiping);
    Brush_In_Box->set_visible(true);
    Brush->run(move_by(0.5, {1000, 0}));
    Towel->run(move_to(0.5, Towel_Place));
    schedule(0.5, &Brush_View::Tool_Indication);
}

void Brush_View::Wipe()
{
    Towel->set_position(Frame.Touch_Pos() + Vec2{0, 50});
    if (!Towel->box().meets(Yellow_Teeth->box()))
        return;
    Sound.Rub(*Background, Towel_Sound);
    // The foam, full after the brushing, is the counter, and teeth and stains take on its level.
    // After 255 moves over the teeth all three are gone together.
    const int Left = Foam->opacity() - 1;
    for (Sprite* Fading : {Yellow_Teeth, Stains, Foam})
        Fading->set_opacity(Left);
    Progress.Rub_At_Once(Percent_Per_Move);
    if (Left > 0)
        return;

    Finish_Tool(Step::Done);
    // From the left end of the teeth, the usual way out would leave a corner of it on the screen.
    Towel->run(move_by(0.5, {std::max(Towel_Way_Out.x, Design_Size.width - Towel->box().x), 0}));
    Frame.Hand_Over_After(3, School_Bag_Packing_View::createScene);
}

void Brush_View::Finish_Tool(Step Next)
{
    // Ends the drag while the finger may still be down, so that later moves do not reach the tool
    // on its way out.
    Dragging = false;
    // 255 moves of 0.39 make only 99.45, so the rest is filled in here.
    Progress.Fill->set_percent(100);
    Progress_Entry_Exit(false);
    Reward(Next);
    audio().play("Tool_Exit.mp3");
}

void Brush_View::Reward(Step Next)
{
    Frame.Praise({290.99, 527.89}, 0, 3);
    Current = Next;
}

} // namespace tindrel
