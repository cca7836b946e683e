/*
 * Builds the fixed motions of tools as sequences around a use that the caller supplies.
 */
#include "shell/mechanics/tool_motions.h"

#include "shell/mechanics/props.h"

namespace tindrel {

Action Use_Upside_Down(Vec2 Place, Action Use)
{
    // The two turns cancel out, so the tool leaves upright if Use keeps its angle.
    return sequence(move_to(0.3, Place), rotate_by(0.3, -130), std::move(Use), rotate_by(0.3, 130),
                    move_by(0.5, Off_Right));
}

Action Shake_Out(Callback Sprinkle)
{
    // The moves cancel out too: five shakes of 0.4 seconds end where they began.
    return repeat(5, sequence(move_by(0.2, {-20, -10}), sound("shake_salt.mp3"), call(std::move(Sprinkle)),
                              move_by(0.2, {20, 10})));
}

Action Use_In_Mouth(Vec2 Place, Action Use)
{
    return sequence(move_to(0.3, Place), spawn(rotate_by(0.3, 30), move_by(0.3, {0, 50})), std::move(Use),
                    rotate_by(0.3, -30), move_by(0.5, Off_Right));
}

} // namespace tindrel
