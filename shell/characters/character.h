// What the four characters have in common: how they are loaded, and how their clothes are switched.
#pragma once

#include "engine/skeleton.h"

namespace tindrel {

// From Name + ".json" and Name + ".atlas".
Skeleton* Add_Character(Node& Parent, const std::string& Name, Vec2 Position, double Scale, int Z = 0);
// Of the slots that the format makes with 1..Count, shows only that of `Chosen`; with 0, none.
void Choose_Slot(Skeleton& Character, const std::string& Format, int Count, int Chosen);

} // namespace tindrel
