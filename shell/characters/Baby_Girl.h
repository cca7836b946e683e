// The baby girl's skeleton.
#pragma once

#include "shell/characters/character.h"

namespace tindrel::Baby_Girl {

Skeleton* Add(Node& Parent, Vec2 Position, double Scale, int Z = 0);
// Hides all that she can put on or hold.
void Enter_All_Slot_Maintain(Skeleton& Girl);

} // namespace tindrel::Baby_Girl
