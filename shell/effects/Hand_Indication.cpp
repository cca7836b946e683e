/*
 * Shows hints by running chains of actions on a single hand sprite. Apart from Arrow1Indi, each
 * hint starts with Begin_Motion, which stops the last one, parks the hand unseen and sets its
 * rotation and scale. Drawn_Tip and Distance_From_Finger read the sprite as it stands at that
 * moment.
 */
#include "shell/effects/Hand_Indication.h"

#include "shell/mechanics/props.h"

#include <algorithm>

namespace tindrel {
namespace {

// Also serves as a mark: Drawn_Tip compares the position with exactly this value.
constexpr Vec2 Parking_Spot{1000, 1000};

// The pointing finger in "Hand_Indication.png", in its pixels from the bottom-left corner: from the round of its tip,
// just inside the picture's top-left corner, down to its knuckle, and half its breadth.
constexpr Vec2 Finger_Tip{11.7, 191.9};
constexpr Vec2 Finger_Knuckle{61.8, 125.5};
constexpr double Finger_Radius = 18.7;

// Does as an action what HideHand does at once, to end a hint with a finite count. After an
// endless repeat it is never reached.
Action Park()
{
    return sequence(fade_out(0), place(Parking_Spot));
}

} // namespace

bool Hand_Indication::init()
{
    // The anchor is the top-left corner, close to the fingertip, so the position given to the
    // sprite is where the finger points.
    Hand_Sprite = Add_Prop(*this, "Hand_Indication.png", Parking_Spot, {.Scale = 0, .Anchor = {0, 1}, .Opacity = 0});
    return true;
}

std::optional<Vec2> Hand_Indication::Drawn_Tip() const
{
    const Sprite& Hand = *Hand_Sprite;
    // The position alone would not do: between two rounds of OneWayMove the hand waits at From
    // with opacity 0.
    if (!Hand.shown() || Hand.opacity() == 0 || Hand.scale().x == 0 || Hand.scale().y == 0 ||
        Hand.position() == Parking_Spot)
        return std::nullopt;
    return Hand.position();
}

double Hand_Indication::Distance_From_Finger(Vec2 Screen_Point) const
{
    const Transform To_Screen = Hand_Sprite->to_screen();
    // Subtracting the mapped origin takes out the translation and leaves the radius as drawn: 18.7
    // becomes 9.35 at half size.
    const double Breadth = (To_Screen(Vec2{Finger_Radius, 0}) - To_Screen(Vec2{})).length();
    // A point 25 from the middle line of the finger is then 15.65 away. On the finger the
    // difference is negative, and max makes it 0.
    return std::max(0.0, distance_to_segment(Screen_Point, To_Screen(Finger_Tip), To_Screen(Finger_Knuckle)) - Breadth);
}

void Hand_Indication::HideHand()
{
    // Comes first, as a motion still running would carry the hand off the parking spot again.
    Hand_Sprite->stop_actions();
    Hand_Sprite->set_opacity(0);
    Hand_Sprite->set_position(Parking_Spot);
}

void Hand_Indication::Begin_Motion(double Rotation, double Scale)
{
    HideHand();
    Hand_Sprite->set_rotation(Rotation);
    Hand_Sprite->set_scale(Scale);
}

void Hand_Indication::TapEffect(Vec2 Position, Seconds Delay, double Scale, int Repeat, int Rotation)
{
    Begin_Motion(Rotation, Scale);
    // The hand stays parked during the delay. No Park follows, so after a finite Repeat it stays
    // in view until HideHand or the next hint that calls it.
    Hand_Sprite->run(wait(Delay), place(Position), fade_in(0), repeat(Repeat, Pulse(0.3, Scale)));
}

void Hand_Indication::OneWayMove(Vec2 From, Vec2 To, int Rotation, Seconds Delay, double Scale, int Repeat)
{
    Begin_Motion(Rotation, Scale);
    Hand_Sprite->set_position(From);
    // The hand goes back to From only after it has faded out, so the jump is not seen. One round
    // takes 2.5 seconds.
    const Action Cycle = sequence(fade_in(0), move_to(1, To), fade_out(0.5), place(From), wait(1));
    Hand_Sprite->run(wait(Delay), repeat(Repeat, Cycle), Park());
}

void Hand_Indication::TowWayMove(Vec2 A, Vec2 B, int Rotation, Seconds Delay, double Scale, int Repeat)
{
    Begin_Motion(Rotation, Scale);
    Hand_Sprite->set_position(A);
    Hand_Sprite->run(wait(Delay), fade_in(0), repeat(Repeat, sequence(move_to(1, B), move_to(1, A))), Park());
}

void Hand_Indication::FourMove(Vec2 P1, Vec2 P2, Vec2 P3, Vec2 P4, int Rotation, Seconds Delay, double Scale,
                               int Repeat)
{
    Begin_Motion(Rotation, Scale);
    // Each round starts with the hand already at P1, so the first move just holds it there for 0.1
    // seconds.
    const Action Cycle = sequence(fade_in(0), move_to(0.1, P1), move_to(0.5, P2), move_to(0.5, P3), move_to(0.5, P4),
                                  fade_out(0.5), place(P1));
    Hand_Sprite->run(wait(Delay), place(P1), repeat(Repeat, Cycle), Park());
}

void Hand_Indication::Arrow1Indi(Vec2 Position, Seconds Delay, double Scale, double Rotation, int Repeat, bool Slide)
{
    Hand_Sprite->set_scale(Scale);
    Hand_Sprite->set_position(Position);
    Hand_Sprite->set_rotation(Rotation);
    // Both forms end where they began, so repeats do not make the hand drift.
    const Action Wiggle = Slide ? sequence(move_by(0.2, {10, 0}), move_by(0.2, {-10, 0})) : jump_by(0.4, {}, 10);
    Hand_Sprite->run(wait(Delay), show(), fade_in(0), repeat(Repeat, Wiggle), hide(), place({10000, 10000}));
}

} // namespace tindrel
