/*
 * Taps the first shape whose file name holds _Pop_, one per move; with none in sight the move does
 * nothing.
 */
#include "tests/support/play.h"

namespace tindrel {
namespace {

void Move(Child& Kid)
{
    for (const Seen& Piece : Kid.See_All("PIG_Shape*"))
        if (Piece.File.find("_Pop_") != std::string::npos)
            return Kid.Tap(Piece.At);
}

const Enrolled Pop_It({.Scene = "PopIt_Game", .Level = 11, .Move = Move});

} // namespace
} // namespace tindrel
