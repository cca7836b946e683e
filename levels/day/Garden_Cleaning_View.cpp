/*
 * Plays a scene in two phases that share one Proxy and one Progress bar: eight pieces of litter
 * are dragged into the bin, and then a broom sweeps thirteen hidden points on the floor. The lists
 * Litter and Sweep_Points hold what is left, and their running empty is what ends each phase.
 * Dropping the last piece swaps the bin for the broom and empties the bar, and the last point
 * swept leads on to Yoga_View.
 */
#include "levels/day/Garden_Cleaning_View.h"

#include "levels/day/Yoga_View.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr Vec2 Litter_Places[]{{104, 294}, {247, 457}, {89, 513},  {127, 693},
                               {326, 777}, {399, 617}, {442, 445}, {532, 851}};

constexpr Vec2 Sweep_Places[]{{178.35, 778.77}, {140.8, 701.12},  {91.31, 548.37},  {261.12, 604.69}, {442.88, 693.44},
                              {346.45, 529.6},  {159.57, 484.37}, {225.28, 443.41}, {286.72, 388.8},  {424.11, 492.9},
                              {475.31, 393.92}, {180.91, 255.68}, {286.72, 704.53}};

// The bin starts this far to the right of its place and the broom this far to the left. Their
// moves in and out use the same vector, so they end exactly in place.
constexpr Vec2 Rightwards{1000, 0};
constexpr Vec2 Broom_Grip{0.7, 0.75};
constexpr Size Broom_Head{110, 50};

Vec2 Bin_Place()
{
    return {Level_Gap_Width() + 397, 200};
}

} // namespace

bool Garden_Cleaning_View::init()
{
    Frame.Open({.Direction = 1, .Hand_Z = 1, .Panel_Z = 2}, GCV_Hand, GCV_stn);
    Add_Background(*this, "GCV_BG.jpg");
    Floor_Dust = Add_Prop(*this, "GCV_Floor_Dust.png", {302.08, 535});
    for (const Vec2 Place : Litter_Places)
        Litter.push_back(Add_Prop(*this, Numbered("GCV_Object_%d.png", Litter.size() + 1), Place));
    Bin = Add_Prop(*this, "GCV_Trash_Back.png", Bin_Place() + Rightwards);
    Add_Part(*Bin, "GCV_Trash_Front.png", {}, {.Z = 1});
    Broom = Add_Prop(*this, "GCV_Broom.png", Vec2{150 - Level_Gap_Width(), 400} - Rightwards, {.Anchor = Broom_Grip});
    Progress.Create(*this);
    Proxy.Create();
    for (const Vec2 Place : Sweep_Places)
        Sweep_Points.push_back(Add_Prop(*this, "CloseSelected.png", Place, {.Hidden = true}));
    Broom_Dust = Add_Particles(*Proxy, "Broom_Particle.plist", {125, 50}, -1);
    schedule(0.5, &Garden_Cleaning_View::Entry_Effect);
    Frame.Start(*this);
    return true;
}

void Garden_Cleaning_View::Entry_Effect()
{
    Bin->run(sound("PanelIn.mp3"), back_out(move_by(0.5, -Rightwards)));
    Progress_Entry_Exit(true, 0.55);
    schedule(0.55, &Garden_Cleaning_View::Indiacation_Show);
}

void Garden_Cleaning_View::Progress_Entry_Exit(bool In, Seconds Delay)
{
    schedule("slide the bar", Delay, [this, In] {
        if (In)
            Progress.Motion.Slide_In({Glide::Even, "PanelIn.mp3"}, [this] { Indiacation_Show(); });
        else
            Progress.Motion.Slide_Out({Glide::Even, "PanelOut.mp3"});
    });
}

// Several delayed callbacks end here, so the state is checked afresh. The checks also keep
// Next_Litter and Stroke_End from reading the front of an empty list.
void Garden_Cleaning_View::Indiacation_Show()
{
    GCV_Hand->HideHand();
    if (Proxy.Held() || All_Swept())
        return;
    if (Broom_Phase())
        return GCV_Hand->Lead(Broom->position(), Stroke_End(), 0.1, 0);

    GCV_Hand->Lead(Next_Litter()->position(), Bin_Place() + Vec2{0, 50}, 0.1, 0);
}

// After a miss with the last piece none is visible: that one is on its way back.
const Sprite* Garden_Cleaning_View::Next_Litter() const
{
    const auto Visible = std::ranges::find_if(Litter, &Node::visible);
    return Visible == Litter.end() ? Litter.front() : *Visible;
}

// Touches

void Garden_Cleaning_View::onTouchesBegan()
{
    if (PopupOpen || Proxy.Busy())
        return;
    const Sprite* const Next = Litter.empty() ? nullptr : Next_Litter();
    if (Sprite* const Piece = Frame.Thing_To_Take(Litter, Next, Next ? Next->position() : Vec2{}))
        return Take_Litter(*Piece);
    // Not while it slides in: the bar still holds the litter's count then.
    if (Frame.Can_Take(*Broom))
        Take_Broom();
}

void Garden_Cleaning_View::onTouchesMoved()
{
    if (!Proxy.Held())
        return;
    Proxy.Follow(Above_Finger);
    // The bar grows for 0.2 seconds per point, which spaces the sweeps out. The dust's fade takes
    // as long, so it can run its course before the next one reads the opacity.
    if (Broom_Phase() && !Progress.Is_Growing())
        Sweep();
}

void Garden_Cleaning_View::onTouchesEnded()
{
    // After its last sweep the broom goes back by itself.
    if (!Proxy.Held() || All_Swept())
        return;
    if (!Broom_Phase())
        return Drop_Litter();
    Put_Broom_Down();
    Indiacation_Show();
}

// The litter

void Garden_Cleaning_View::Take_Litter(Sprite& Piece)
{
    Held_Litter = &Piece;
    Proxy.Pick_Up(Piece, Piece.file());
}

void Garden_Cleaning_View::Drop_Litter()
{
    // Just the top 130 of the bin counts, 100 wide around its middle. With the middle at x 400 and
    // the top at 330, that is x 350 to 450 and y 200 to 330.
    const Rect Mouth{Bin->box().middle().x - 50, Bin->box().top() - 130, 100, 130};
    if (Proxy.Meets(Mouth)) {
        Proxy.Put_Away();
        Dustbin_Object_Create();
    } else {
        Proxy.Send_Back(*Held_Litter);
        Indiacation_Show();
    }
}

void Garden_Cleaning_View::Dustbin_Object_Create()
{
    audio().play("Tool_Exit.mp3");
    Tumble_Into(*Bin, Held_Litter->file(), 400, {chance().between(120, 200), chance().between(300, 375)});
    Buzz();
    std::erase(Litter, Held_Litter);

    // From the count, for a quick drop may find the bar still on its way.
    const double Goal = 12.5 * static_cast<double>(std::size(Litter_Places) - Litter.size());
    // Eight pieces at 12.5 make 100, and with three left the goal is 62.5. An older fill still
    // running is stopped, or two would drive the bar at once.
    Progress.Fill->stop_actions();
    Progress.Fill->run(progress_to(0.2, Goal));
    if (Broom_Phase())
        Bring_Broom();
    else
        Indiacation_Show();
}

void Garden_Cleaning_View::Bring_Broom()
{
    Appriciation();
    Particle(*Bin, Bin->size().middle() + Vec2{0, 200}, 0.2, false, 2);
    Bin->run(wait(1), sound("Tool_Exit.mp3"), back_in(move_by(0.5, Rightwards)));
    Progress_Entry_Exit(false, 0.5);
    // The broom arrives after 1.7 seconds, when the bin has been gone since 1.5. The bar is
    // emptied between its slide out and its slide in, ready to count the sweeping.
    Broom->run(wait(1.2), sound("PanelIn.mp3"), back_out(move_by(0.5, Rightwards)), call([this] {
                   Indiacation_Show();
                   Progress.Reset();
                   Progress_Entry_Exit(true, 0.5);
               }));
}

// The broom

void Garden_Cleaning_View::Take_Broom()
{
    Proxy.Pick_Up(*Broom, Broom->file(), {.Anchor = Broom_Grip});
    Broom_Dust->restart();
    Sound.Loop("BrushClean.mp3");
}

// Works out the head from the finger, with the resting broom as the measure: its box corner minus
// its position is the way from grip to corner. This fits the Proxy too, because Take_Broom gives
// it the same anchor.
Rect Garden_Cleaning_View::Head_Held_At(Vec2 Finger) const
{
    const Vec2 Corner = Finger + Above_Finger + Broom->box().origin() - Broom->position();
    return {Corner.x, Corner.y, Broom_Head.width, Broom_Head.height};
}

// The dust fades evenly and tells nothing of what is left, so once the middle is clean the hand leads on from there.
Vec2 Garden_Cleaning_View::Stroke_End() const
{
    const Rect Head = Head_Held_At(Screen_Middle);
    // Head.middle() is where the head would be with the finger at Screen_Middle. Shifting the
    // finger by the point's distance from there, say 60 to the left, puts the head's middle on the
    // point.
    return Point_Under(Head) ? Screen_Middle : Screen_Middle + Sweep_Points.front()->position() - Head.middle();
}

void Garden_Cleaning_View::Sweep()
{
    Sprite* const Point = Point_Under(Head_Held_At(Frame.Touch_Pos()));
    if (!Point)
        return;
    std::erase(Sweep_Points, Point);
    Floor_Dust->run(fade_to(0.2, Floor_Dust->opacity() - 16));
    Progress.Rub(7.69, 0.2, [this] { Broom_Tool_Complete_Check(); });
}

void Garden_Cleaning_View::Put_Broom_Down(Callback Then)
{
    Broom_Dust->stop();
    Sound.Stop();
    Proxy.Send_Back(*Broom, {.Then = std::move(Then)});
}

void Garden_Cleaning_View::Broom_Tool_Complete_Check()
{
    if (!All_Swept())
        return;
    // Thirteen sweeps take 13 times 16, or 208, off the opacity, which would not clear a full 255.
    // The fade is stopped first so that it can't write over the 0.
    Floor_Dust->stop_actions();
    Floor_Dust->set_opacity(0);
    Put_Broom_Down([this] { Broom->run(move_by(0.5, -Rightwards)); });
    Frame.Praise(Screen_Middle, 0.2, 1);
    Progress_Entry_Exit(false, 0.7);
    schedule(1, &Garden_Cleaning_View::View_Done);
}

void Garden_Cleaning_View::View_Done()
{
    Frame.Celebrate(0);
    Frame.Hand_Over_After(2.2, Yoga_View::createScene, 0);
}

} // namespace tindrel
