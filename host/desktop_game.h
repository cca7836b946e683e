// The game in a real window, with sound, on the real clock.
#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>

namespace tindrel {

struct Desktop_Options
{
    std::string Asset_Folder{};
    std::optional<Size> Window{}; // to fit the display, unless given
    bool Verbose = false;         // also logs each scene and sound
};

// Returns when the game ends or its window is closed. Throws std::runtime_error when there can be no window.
void Play_On_Desktop(const Desktop_Options& Options);

} // namespace tindrel
