// Which level comes next, and when an ad is due on the way there.
#pragma once

#include "engine/scene.h"

namespace tindrel {

// The next arrow follows the level numbers, through the four parts of level 1.
void Step_To_Next_Number();
// The popup's next follows the level list, and wraps at its end.
void Step_To_Next_In_List();

// Every frame of the level list and of a HUD. A scene that is fading out does not count.
void Count_Ad_Time(Node& Counter, Seconds Time);
// Shows an interstitial if one is due and the device is online. Tells the fade to use: none after an ad.
Seconds Fade_After_Ad_Check();
// The check, and then the change, if there is a scene to change to.
void Change_With_Ad_Check(const SceneMaker& Next);

} // namespace tindrel
