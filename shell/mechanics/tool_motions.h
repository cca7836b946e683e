// How tools move that do their work by themselves, once the child has brought them to the right place.
#pragma once

#include "engine/action.h"

namespace tindrel {

// A bottle or a shaker goes to that place, is turned over for its use and back again, and is carried off.
Action Use_Upside_Down(Vec2 Place, Action Use);
// Five shakes with their rattle. Each calls `Sprinkle`.
Action Shake_Out(Callback Sprinkle);
// A thermometer goes to that place, tilts into the mouth for its use and out again, and is carried off.
Action Use_In_Mouth(Vec2 Place, Action Use);

} // namespace tindrel
