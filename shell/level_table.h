// How the shell finds scenes that it does not include. Defined in levels/.
#pragma once

#include "engine/scene.h"

namespace tindrel {

// The first scene of a level, or none for a number that is no level. Only level 1 has sub-levels.
SceneMaker Level_Head(int Level, int Sub_Level = 1);
// The name of that scene's class, or "".
std::string_view Level_Head_Name(int Level, int Sub_Level = 1);
// Any screen or level scene by the name of its class, or none.
SceneMaker Scene_Named(std::string_view Name);

} // namespace tindrel
