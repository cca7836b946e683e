// The sound and music settings, and the two buttons that show and flip them on the title and in the HUD.
#pragma once

#include "engine/sprite.h"

namespace tindrel {

inline constexpr double Menu_Music_Volume = 0.05;
inline constexpr double Level_Music_Volume = 0.02;

// These set the volume from the store.
void Apply_Music_Setting(double Volume_When_On);
void Apply_Sound_Setting();

const char* Music_Switch_Picture();
const char* Sound_Switch_Picture();

void Press_Music_Switch(Sprite& Switch, double Volume_When_On);
void Press_Sound_Switch(Sprite& Switch);

} // namespace tindrel
