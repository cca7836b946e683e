// The state that the shell and the level scenes share. Only the engine's main thread touches it.
#pragma once

#include "engine/geometry.h"

#include <array>

namespace tindrel {

class Setting_Panel;

inline constexpr Size Design_Size{640, 1136};
inline constexpr Vec2 Screen_Middle = Design_Size.middle();
// The scale at which props and buttons are shown.
inline constexpr double Item_Scale = 0.6;
inline constexpr int Total_Level = 14;
inline constexpr const char* AppActivityClassName = "com/tindrel/app/AppActivity";

// Where the player is

inline constexpr int Title_Level = -1;
inline constexpr int List_Level = 0;
inline int Selected_Level = List_Level;
inline int Sub_Selected_Level = 0; // of level 1: the dress-up, and then the three shops
inline std::int8_t Sub_Lvl = 0;    // of level 8: 0 washing, 1 ironing
inline int Click_LVL = 0;          // the level's place in Show_Lvl_Thumb
inline int IS_MAIN = 0;            // 1 on the title screen, where Yes ends the app

// The HUD. A scene writes the first two before it makes its panel.

inline int Direction = 1;
inline bool IS_Print = true; // the scene reports its level to analytics
inline bool PopupOpen = false;
inline int Review_Cnt = 0;
inline Setting_Panel* MS_STN = nullptr;

// Screen fit

inline Size Device_SIZE;
inline float Max_ScaleX = 1;
inline float Max_ScaleY = 1;
inline float Max_Gap_WIDTH = 0;
inline float Max_Gap_HEIGHT = 0;

// Max_Gap_WIDTH for level scenes. They are stretched to the window, so a tablet's whole margin would push their
// props off it.
double Level_Gap_Width();

// The level list; both tables count from 1.

inline std::array<int, 30> Level_Seq{};
inline std::array<int, 30> Show_Lvl_Thumb{};
inline int Total_Show_Lvl = 0;

// Ad pacing, in seconds

inline float Full_AD_Delay = 0;
inline float Banner_AD_Delay = 0;
inline float Full_Ad_CNT = 0;
inline float Banner_Ad_CNT = 0;
inline bool IS_FULL_AD = false;
inline bool IS_BANNER_AD = false;

// As in a new process, for hosts that launch the game more than once.
void Reset_Globals();

} // namespace tindrel
