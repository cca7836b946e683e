// A canvas that needs no display. Until something is drawn on it, it knows only its pictures' sizes.
#pragma once

#include "engine/devices.h"

namespace tindrel {

std::unique_ptr<Canvas> make_offscreen_canvas(Size pixels);

} // namespace tindrel
