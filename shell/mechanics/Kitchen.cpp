/*
 * Builds slides and pours for the cooking scenes out of chained actions. The packet and its milk
 * are separate nodes with no link between them, so only matching times keep them in step.
 */
#include "shell/mechanics/Kitchen.h"

namespace tindrel::Kitchen {
namespace {

constexpr Seconds Slide_Time = 0.5;
constexpr Seconds Tip_Time = 0.3;

} // namespace

Action Come_In()
{
    // Moves by an offset, not to a place: the thing must already stand Off_Right away from where
    // it belongs.
    return back_out(move_by(Slide_Time, -Off_Right));
}

Action Go_Out()
{
    return back_out(Carry_Off());
}

Action Carry_Off()
{
    return move_by(Slide_Time, Off_Right);
}

Rect Hand_Zone(const Scene_Frame& Frame)
{
    return Frame.Hand->Hand_Sprite->box();
}

void Tip_Packet(Drag_Proxy& Proxy, Vec2 Place, Callback Then)
{
    Proxy.Put_Down_At(Place);
    Proxy->run(show(), rotate_by(Tip_Time, -90), wait(3), rotate_by(Tip_Time, 90), Carry_Off(), call(std::move(Then)));
}

void Add_Milk_Stream(Node& Vessel, Vec2 Place, Tool_Sound* Loop)
{
    const Action Sound_On = Loop ? call([Loop] { Loop->Loop(Pouring_Sound); }) : sound(Pouring_Sound);
    const Action Sound_Off = Loop ? call([Loop] { Loop->Stop(); }) : wait(0);
    // The wait covers the packet's tipping; then 5 rounds of 3 frames at 0.2 s last the 3 s that
    // Tip_Packet holds it tilted.
    Add_Part(Vessel, "", Place)
        ->run(wait(Tip_Time), Sound_On, repeat(5, Frames("MEV_Milk_Liquid_", 1, 3, 0.2)), Sound_Off, remove_self());
}

Action Pour_Jug(Callback Start, Seconds Time, Callback Upright)
{
    return sequence(call(std::move(Start)), wait(Time), rotate_by(Tip_Time, 90),
                    Upright ? call(std::move(Upright)) : wait(0), Carry_Off());
}

void Run_Jug_Frames(Sprite& Jug, Tool_Sound& Loop, Seconds Frame_Time, Seconds Lingers)
{
    Loop.Loop(Pouring_Sound);
    Jug.run(Frames("MEV_WaterJug_", 1, 4, Frame_Time), wait(Lingers), call([&Loop] { Loop.Stop(); }));
}

} // namespace tindrel::Kitchen
