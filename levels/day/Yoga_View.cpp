/*
 * Runs the yoga scene through four phases: unrolling the mat, placing the things round it, playing
 * the radio and putting on the headphones. onTouchesBegan lets a touch act only in its own phase,
 * and drags go through one shared Proxy. Item_Count points at the thing now on offer, whose
 * picture slides in from the left and is dropped on its hidden counterpart. Timed actions and
 * schedules lead from one phase to the next, so much of the control flow sits in their callbacks.
 */
#include "levels/day/Yoga_View.h"

namespace tindrel {
namespace {

// The order is tied to the pictures and to init, which takes the third thing as the headphones and
// the fourth as the radio.
constexpr Vec2 Item_Places[]{{104.96, 921.28}, {71.68, 797.54},  {490.67, 234.34}, {529.92, 914.45},
                             {596.48, 396.48}, {594.77, 709.65}, {125.44, 349.54}};
constexpr Vec2 Speakers[]{{479.57, 894.82}, {593.07, 899.94}};
constexpr Vec2 Ears[]{{267.95, 585.92}, {370.35, 591.04}};
constexpr Vec2 Head{314.03, 593.6};
// Left of the screen. The slide of 500 in Item_Entry_Exit brings the offer to x = 114.35.
constexpr Vec2 Offer_Parked{-385.65, 200};

constexpr int Unrolled = 4; // the mat's last picture
constexpr Colour Silhouette{50, 50, 50};
constexpr Size Drop_Box{50, 50};

Action Wobble()
{
    const Action Narrow = scale_to(0.15, {Item_Scale - 0.05, Item_Scale});
    const Action Flat = scale_to(0.15, {Item_Scale, Item_Scale - 0.05});
    // Five steps of 0.15 seconds, the last of which restores the normal scale.
    return sequence(Narrow, Flat, Narrow, Flat, scale_to(0.15, Item_Scale));
}

} // namespace

bool Yoga_View::init()
{
    Frame.Open({.Hand_Z = 1, .Panel_Z = 2}, YV_Hand, YV_STN);
    Add_Background(*this, "GCV_BG.jpg");
    Mat = Add_Prop(*this, "YV_Carpet_1.png", {302.93, 442.56});
    // The number is taken before the push, so the first thing gets picture 1.
    for (const Vec2 Place : Item_Places)
        Items.push_back(Add_Prop(*this, Numbered("YV_Item_%d.png", Items.size() + 1), Place, {.Hidden = true}));
    Headphones = Items[2];
    Radio = Items[3];
    Offer = Add_Prop(*this, "", Offer_Parked);
    Character = Add_Prop(*this, "YV_Character.png", {348.16, 669.54}, {.Hidden = true});
    Worn_Headphones = Add_Prop(*this, "YV_Headphone_Move.png", {316.59, 606.4}, {.Hidden = true});
    Proxy.Create();
    Dimmer = Add_Dimmer(*this);
    for (const Vec2 Place : Speakers)
        Radio_Notes.push_back(Add_Particles(*this, "Music_Notes_Particle.plist", Place));
    for (const Vec2 Place : Ears) {
        Headphone_Notes.push_back(Add_Particles(*this, "Music_Notes_Particle.plist", Place));
        Headphone_Notes.back()->set_duration(3);
    }
    Mat_Hint();
    Frame.Start(*this);
    return true;
}

void Yoga_View::Hint_At(Vec2 Place, Seconds Delay)
{
    YV_Hand->Tap(Place, Delay, From_Above);
}

// Touches

void Yoga_View::onTouchesBegan()
{
    // The dimmer is busy while the child is brought in and the radio while it plays. Phase alone
    // would let a second tap on the radio through, as it changes only when the music ends.
    if (PopupOpen || Proxy.Busy() || Any_Busy({Dimmer, Radio}))
        return;
    // The count is checked as well, because the phase lasts another second after the mat lies
    // flat.
    if (Phase == Mat_Phase && Mat_Count < Unrolled && Frame.Can_Take(*Mat, Mat_Hint_Point()))
        Unroll_Mat();
    else if (Phase == Item_Phase && Can_Take(*Offer))
        Take_Item();
    else if (Phase == Radio_Phase && Can_Take(*Radio))
        Play_Radio();
    else if (Phase == Headphone_Phase && Can_Take(*Headphones))
        Take_Headphones();
}

void Yoga_View::onTouchesMoved()
{
    if (Proxy.Held())
        Proxy.Follow();
}

void Yoga_View::onTouchesEnded()
{
    if (!Proxy.Held())
        return;
    if (Phase == Item_Phase)
        Drop_Item();
    else
        Drop_Headphones();
}

bool Yoga_View::Is_Over(const Sprite& Target) const
{
    return Proxy.Is_Over(Target, Drop_Box);
}

void Yoga_View::Send_Back(Sprite& Thing)
{
    // The callback keeps a reference to Thing, so it must be a sprite that outlives the way back;
    // both callers pass one of the scene's own.
    Proxy.Send_Back(Thing, {.Then = [this, &Thing] { Hint_On(Thing); }});
}

// The mat and the things round it

void Yoga_View::Unroll_Mat()
{
    Frame.Accept_Tap();
    audio().play("Carpet_move.mp3");
    // Counted up before use: the first tap shows picture 2, and the third shows picture 4, the
    // last.
    Mat->set_picture(Numbered("YV_Carpet_%d.png", ++Mat_Count));
    Mat->run(wait(0.3));
    Buzz();
    if (Mat_Count < Unrolled)
        return Mat_Hint();
    Frame.Praise(Mat->position() + Vec2{0, 150}, 0.2, 1);
    schedule(1, &Yoga_View::Item_Entry_Exit);
}

void Yoga_View::Item_Entry_Exit()
{
    Phase = Item_Phase;
    // Must come before Offered_Place is asked, which takes the count as starting from 1: the first
    // call makes it 1 and yields Items[0].
    ++Item_Count;
    audio().play("PanelIn.mp3");
    Offer->set_picture(Offered_Place().file());
    Offer->set_visible(true);
    Offer->run(back_out(move_by(0.5, {500, 0})), call([this] { Hint_On(*Offer); }));
}

void Yoga_View::Take_Item()
{
    Proxy.Pick_Up(*Offer, Offer->file());
    Offered_Place().set_colour(Silhouette);
    Start_Target_Blink(Offered_Place());
}

void Yoga_View::Drop_Item()
{
    Sprite& Item = Offered_Place();
    // Stopped before the test, so the blinking ends on a hit and on a miss alike. After a miss
    // Item_Count is unchanged and the same thing stays on offer.
    Stop_Target_Blink(Item);
    if (!Is_Over(Item))
        return Send_Back(*Offer);

    Buzz();
    audio().play("Tool_Exit.mp3");
    Proxy.Put_Away();
    // The next entry is a relative move, so the offer has to start from its parking place again.
    Offer->set_position(Offer_Parked);
    Item.set_visible(true);
    Item.run(Wobble());
    if (Item_Count < Items.size())
        schedule(0.5, &Yoga_View::Item_Entry_Exit);
    else
        Bring_Child();
}

void Yoga_View::Bring_Child()
{
    Phase = Radio_Phase;
    // Item_Count still stands at the last thing, so the praise appears where it was just dropped.
    Frame.Praise(Offered_Place().position(), 0.2, 1);
    // The child is made visible 1.7 seconds in, when the screen is dark, and is revealed by the
    // fade that follows.
    Dimmer->run(wait(1), fade_in(0.5), wait(0.2), call([this] { Character->set_visible(true); }), fade_out(0.5),
                call([this] { Hint_On(*Radio); }));
}

// The music

void Yoga_View::Play_Radio()
{
    Frame.Accept_Tap();
    Radio->set_picture("YV_Radio_On.png");
    for (Particles* Notes : Radio_Notes)
        Notes->restart();
    Music.Loop("musicbox.mp3");
    // The phase changes only after the 25 pulses, when the radio has its silent picture back and
    // the headphones can be offered.
    Radio->run(repeat(25, Pulse(0.2)), take_picture("YV_Item_4.png"), call([this] {
                   Phase = Headphone_Phase;
                   Music.Stop();
                   Hint_On(*Headphones);
               }));
}

void Yoga_View::Take_Headphones()
{
    Proxy.Pick_Up(*Headphones, Headphones->file());
    Hint_At(Head);
}

void Yoga_View::Drop_Headphones()
{
    // The target is the hidden pair on the child's head, which is shown once the drop succeeds.
    if (!Is_Over(*Worn_Headphones))
        return Send_Back(*Headphones);
    YV_Hand->HideHand();
    Proxy.Put_Away();
    Worn_Headphones->set_visible(true);
    Music.Play("musicbox.mp3");
    for (Particles* Notes : Headphone_Notes)
        Notes->restart();
    // Leaves the music two seconds to be heard before View_Done stops it.
    schedule(2, &Yoga_View::View_Done);
}

void Yoga_View::View_Done()
{
    Music.Stop();
    Frame.Finish_Level();
}

} // namespace tindrel
