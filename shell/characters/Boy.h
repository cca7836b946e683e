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

Skeleton* Add(Node& Parent, Vec2 Position, double Scale, int Z = 0);
void Animation_Play(Skeleton& Child, int Code);

} // namespace tindrel::Boy
