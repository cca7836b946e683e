// A see-through copy of a thing that glides to where the thing belongs, again and again, in place of the hand.
#pragma once

#include "shell/mechanics/props.h"

namespace tindrel {

class Hint_Ghost final
{
public:
    void Create(Node& Parent, const Look& How = {});

    // The usual round: 1.5 s on the way, 0.5 s to fade, and a second's rest.
    void Glide(const std::string& Picture, Vec2 From, Vec2 To);
    // Any other round. Each starts at `From`, at Item_Scale.
    void Repeat(const std::string& Picture, Vec2 From, const Action& Round);
    void Park();

private:
    Sprite* Ghost = nullptr;
};

} // namespace tindrel
