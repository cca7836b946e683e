/*
 * Turns a wanted state into a move to one of two fixed points, so that a slide reversed midway
 * still ends in place.
 */
#include "shell/mechanics/Slider.h"

#include "engine/runtime.h"

namespace tindrel {

void Slider::Attach(Node& Parked, Vec2 Way_In)
{
    Thing = &Parked;
    Outside = Parked.position();
    Inside = Outside + Way_In;
}

void Slider::Go(bool Wanted, const Slide& How, Callback Then)
{
    if (In == Wanted)
        return;
    In = Wanted;
    if (How.Sound)
        audio().play(How.Sound);

    Action Move = move_to(How.Time, In ? Inside : Outside);
    if (How.Motion != Glide::Even)
        Move = How.Motion == Glide::Back_In ? back_in(Move) : back_out(Move);
    // Cutting a slide short also drops its Then, which will not be called.
    Thing->stop_actions();
    Thing->run(Then ? sequence(Move, call(std::move(Then))) : Move);
}

} // namespace tindrel
