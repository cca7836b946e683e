/*
 * Adds skeletons to a parent and switches numbered slots by their alpha.
 */
#include "shell/characters/character.h"

#include "shell/mechanics/props.h"

namespace tindrel {

Skeleton* Add_Character(Node& Parent, const std::string& Name, Vec2 Position, double Scale, int Z)
{
    Skeleton* const Added = Parent.add<Skeleton>(Z, Name + ".json", Name + ".atlas");
    Added->set_position(Position);
    Added->set_scale(Scale);
    return Added;
}

void Choose_Slot(Skeleton& Character, const std::string& Format, int Count, int Chosen)
{
    // With Count 5 and Chosen 3, slot 3 gets 1 and the others 0. A choice above Count hides them
    // all.
    for (int Number = 1; Number <= Count; ++Number)
        Character.set_slot_alpha(Numbered(Format, Number), Number == Chosen ? 1 : 0);
}

} // namespace tindrel
