// The game's entry points, which a host calls once its Runtime stands.
#pragma once

#include "engine/devices.h"

namespace tindrel::App {

// Asked before the view is made.
SurfaceFormat Surface_Format();
bool Launch();
void Enter_Background();
void Enter_Foreground();

} // namespace tindrel::App
