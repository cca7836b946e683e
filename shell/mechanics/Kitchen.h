// What the cooking scenes share: things that slide along the worktop, the hand as a drop zone, and pouring from the
// milk packet and the water jug.
#pragma once

#include "shell/mechanics/Drag_Proxy.h"
#include "shell/mechanics/Tool_Sound.h"

namespace tindrel::Kitchen {

inline constexpr const char* Packet_Picture = "MEV_Milk_Packet.png";
inline constexpr Vec2 Packet_Place{488.11, 487.78};
inline constexpr const char* Water_Jug_Picture = "Soup_View_Jug.png";
inline constexpr const char* Lifted_Water_Jug = "Soup_View_Jug_WO_Shadow.png";
inline constexpr Vec2 Water_Jug_Place{544.43, 435.73};
inline constexpr const char* Pouring_Sound = "pour_liquid.mp3";

// Half a second each. The first two overshoot and settle.
Action Come_In();
Action Go_Out();
Action Carry_Off();

// The hand's box, wherever it is at this moment: off the screen while it is hidden or its hint has yet to show.
// Any hint moves it, so a scene that drops things here must cancel its pending hints when a thing is picked up.
Rect Hand_Zone(const Scene_Frame& Frame);

// Ends the drag with the packet at that place. It tips over for 3 s and is carried off; the proxy is busy till `Then`.
void Tip_Packet(Drag_Proxy& Proxy, Vec2 Place, Callback Then);
// The milk that runs from it meanwhile, as a child of the vessel that removes itself. It sounds once or, given a
// `Loop`, for as long as it runs.
void Add_Milk_Stream(Node& Vessel, Vec2 Place, Tool_Sound* Loop = nullptr);

// For a jug that is in place: calls `Start`, pours for that time, turns upright, calls `Upright` and is carried off.
Action Pour_Jug(Callback Start, Seconds Time, Callback Upright = {});
// The four pictures of the pouring jug, with the sound of its water, which may linger after them.
void Run_Jug_Frames(Sprite& Jug, Tool_Sound& Loop, Seconds Frame_Time, Seconds Lingers = 0);

} // namespace tindrel::Kitchen
