/*
 * Fills a sliding bar in steps. Goal holds where the latest rub will end, while the drawn
 * percentage may lag behind.
 */
#include "shell/mechanics/Progress_Bar.h"

#include "shell/mechanics/props.h"

namespace tindrel {

void Progress_Bar::Create(Node& Parent, Vec2 Place, int Z)
{
    // A place left of the middle gives +1000, so the bar parks 1000 further left and slides in
    // rightwards.
    const Vec2 Way_In{Place.x < Screen_Middle.x ? 1000 : -1000, 0};
    Back = Add_Prop(Parent, "GCV_Progress_Back.png", Place + Vec2{Level_Gap_Width(), 0} - Way_In, {.Z = Z});
    Fill = Add_Fill(*Back, "GCV_Progress_Up.png");
    Motion.Attach(*Back, Way_In);
}

void Progress_Bar::Set_In_Empty(bool In)
{
    if (In && !Motion.Is_In())
        Reset();
    Set_In(In);
}

void Progress_Bar::Reset()
{
    Goal = 0;
    Fill->stop_actions();
    Fill->set_percent(0);
}

void Progress_Bar::Aim(double Step)
{
    // Three steps of 33.3333 reach 99.9999, which is above 99.999 and so becomes 100.
    constexpr double Rounding = 0.001;
    Goal = Fill->percent() + Step;
    if (Goal > 100 - Rounding)
        Goal = 100;
}

void Progress_Bar::Rub(double Step, Seconds Time, Callback Then)
{
    Aim(Step);
    Fill->run(progress_to(Time, Goal), Then ? call(std::move(Then)) : wait(0));
}

void Progress_Bar::Rub_At_Once(double Step)
{
    Aim(Step);
    Fill->set_percent(Goal);
}

} // namespace tindrel
