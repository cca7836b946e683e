/*
 * Keeps one sprite parked out of sight and loops a round of actions on it, parking it first so
 * that rounds don't overlap.
 */
#include "shell/mechanics/Hint_Ghost.h"

namespace tindrel {

void Hint_Ghost::Create(Node& Parent, const Look& How)
{
    Ghost = Add_Prop(Parent, "", Far_Away, How);
}

void Hint_Ghost::Glide(const std::string& Picture, Vec2 From, Vec2 To)
{
    // The fade to 170 takes no time and undoes the fade_out that ended the round before.
    Repeat(Picture, From, sequence(fade_to(0, 170), move_to(1.5, To), fade_out(0.5), wait(1)));
}

void Hint_Ghost::Repeat(const std::string& Picture, Vec2 From, const Action& Round)
{
    Park();
    Ghost->set_picture(Picture);
    Ghost->run(forever(place(From), scale_to(0, Item_Scale), Round));
}

void Hint_Ghost::Park()
{
    Ghost->stop_actions();
    Ghost->set_position(Far_Away);
}

} // namespace tindrel
