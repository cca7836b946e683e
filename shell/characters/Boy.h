// The baby boy's skeleton and his moods.
#pragma once

#include "shell/characters/character.h"

namespace tindrel::Boy {

// The codes from 5 on are the ways of eating, which each scene has for itself.
enum Mood
{
    Calm = 1,
    Upset,
    Happy,
    Crying,
};

// Calm, and without the clean diaper, the socks, the pacifier and the oil.
Skeleton* Add(Node& Parent, Vec2 Position, double Scale, int Z = 0);
// Tells the voice that it starts, or 0.
EffectId Animation_Play(Skeleton& Child, int Code);

} // namespace tindrel::Boy
