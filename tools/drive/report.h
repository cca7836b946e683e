// The driver's output: one JSON object a line, each with its "event" and its time.
#pragma once

#include "host/headless_game.h"

namespace tindrel {

// A debug line goes to standard error instead.
void Report_Event(const Game_Event& Event);
// The running scene and the shared globals.
void Report_Dump(Seconds Time);
void Report_Quit(Seconds Time);
// Flushes the output.
void Report_Done(Seconds Time);

} // namespace tindrel
