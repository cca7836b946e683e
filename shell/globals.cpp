/*
 * Caps the side margin that level scenes use, and puts the shared state of the shell back to its
 * starting values.
 */
#include "shell/globals.h"

#include <algorithm>

namespace tindrel {

double Level_Gap_Width()
{
    // A margin of 64 gives 20, one of 12 stays 12.
    return std::min(Max_Gap_WIDTH, 20.0f);
}

void Reset_Globals()
{
    Selected_Level = Sub_Selected_Level = Click_LVL = IS_MAIN = Review_Cnt = Total_Show_Lvl = 0;
    Sub_Lvl = 0;
    Direction = 1;
    IS_Print = true;
    PopupOpen = IS_FULL_AD = IS_BANNER_AD = false;
    MS_STN = nullptr;
    Device_SIZE = {};
    Max_ScaleX = Max_ScaleY = 1;
    Max_Gap_WIDTH = Max_Gap_HEIGHT = 0;
    Level_Seq = Show_Lvl_Thumb = {};
    Full_AD_Delay = Banner_AD_Delay = Full_Ad_CNT = Banner_Ad_CNT = 0;
}

} // namespace tindrel
