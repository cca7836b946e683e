// The upright bar that slides in beside a rubbing or waiting step and fills as the step goes on.
#pragma once

#include "engine/sprite.h"
#include "shell/mechanics/Slider.h"

namespace tindrel {

class Progress_Bar final
{
public:
    // Places on the screen, before the margin is added. The bar waits 1000 units beyond the nearer edge.
    static constexpr Vec2 On_The_Right{575, 562.02};
    static constexpr Vec2 On_The_Left{100, 562.02};

    void Create(Node& Parent, Vec2 Place = On_The_Right, int Z = 0);

    Slider Motion;
    Sprite* Back = nullptr;
    Bar* Fill = nullptr;

    // Slides in or out in the usual way, keeping its percentage.
    void Set_In(bool In) { Motion.Set_In(In); }
    // The same, but a bar that comes in comes empty.
    void Set_In_Empty(bool In);
    void Reset();

    // One rub: the bar grows by `Step` percent in that time, or at once. Steps that add up to 100 but for their
    // rounding fill it.
    void Rub(double Step, Seconds Time, Callback Then = {});
    void Rub_At_Once(double Step);
    // A rub counts at most once per step of the bar.
    bool Is_Growing() const { return Fill->busy(); }
    bool Is_Full(double Threshold = 100) const { return Fill->percent() >= Threshold; }
    // The rub that fills it has been made, though the bar may still be on its way there.
    bool Last_Rub_Made() const { return Goal >= 100; }

private:
    void Aim(double Step);

    double Goal = 0;
};

} // namespace tindrel
