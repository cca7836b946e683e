// The pointing hand that shows the child what to do next. Its fingertip is on the points that it is given.
#pragma once

#include "engine/sprite.h"

#include <optional>

namespace tindrel {

// The hand's rotation in most hints.
inline constexpr int From_Above = -150;

class Hand_Indication final : public Layer
{
public:
    // The usual hints: half size, until the hand is hidden.
    void Tap(Vec2 Position, Seconds Delay, int Rotation) { TapEffect(Position, Delay, 0.5, endless, Rotation); }
    void Lead(Vec2 From, Vec2 To, Seconds Delay, int Rotation) { OneWayMove(From, To, Rotation, Delay, 0.5, endless); }
    void Swing(Vec2 A, Vec2 B, Seconds Delay) { TowWayMove(A, B, From_Above, Delay, 0.5, endless); }

    void HideHand();
    void TapEffect(Vec2 Position, Seconds Delay, double Scale, int Repeat, int Rotation);
    void OneWayMove(Vec2 From, Vec2 To, int Rotation, Seconds Delay, double Scale, int Repeat);
    void TowWayMove(Vec2 A, Vec2 B, int Rotation, Seconds Delay, double Scale, int Repeat);
    void FourMove(Vec2 P1, Vec2 P2, Vec2 P3, Vec2 P4, int Rotation, Seconds Delay, double Scale, int Repeat);
    // Wiggles in place. Unlike the others it does not end the motion before it.
    void Arrow1Indi(Vec2 Position, Seconds Delay, double Scale, double Rotation, int Repeat, bool Slide);

    // Where its fingertip is drawn now, in the scene's space; none while it is hidden, transparent or parked.
    std::optional<Vec2> Drawn_Tip() const;
    // How far a point of the screen is from its pointing finger as it is drawn, in design units: 0 on the finger.
    double Distance_From_Finger(Vec2 Screen_Point) const;

    // Some scenes take its box as their drop zone.
    Sprite* Hand_Sprite = nullptr;

private:
    bool init() override;
    void Begin_Motion(double Rotation, double Scale);
};

} // namespace tindrel
