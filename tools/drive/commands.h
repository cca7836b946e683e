// The driver's commands, one a line.
#pragma once

#include "host/headless_game.h"

#include <istream>

namespace tindrel {

// Carries them out to the end of the input. Throws std::invalid_argument at a bad one.
void Run_Commands(Headless_Game& Game, std::istream& Input);

} // namespace tindrel
