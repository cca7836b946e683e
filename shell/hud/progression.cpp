/*
 * Moves the shared level numbers on and decides whether an ad comes between two scenes.
 * Count_Ad_Time adds up frame time and raises the due flags; Fade_After_Ad_Check reads the
 * full-screen one when a scene is about to change.
 */
#include "shell/hud/progression.h"

#include "engine/runtime.h"
#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"

namespace tindrel {

void Step_To_Next_Number()
{
    // Part 4 of level 1 leads on to level 2, and the part number stays at 4.
    if (Selected_Level == 1 && Sub_Selected_Level != 4)
        ++Sub_Selected_Level;
    else
        ++Selected_Level;
}

void Step_To_Next_In_List()
{
    // The arrows may have led on from the level that was tapped in the list.
    for (int Place = 1; Place <= Total_Show_Lvl; ++Place)
        if (Show_Lvl_Thumb[Place] == Selected_Level)
            Click_LVL = Place;

    // With 5 levels listed, place 5 wraps to place 1 and place 2 leads to 3. An empty list falls
    // back to level 1.
    const int Last = Click_LVL == Total_Show_Lvl ? 0 : Click_LVL;
    const bool In_List = Last >= 0 && Last < Total_Show_Lvl;
    Click_LVL = In_List ? Last + 1 : 1;
    Selected_Level = In_List ? Show_Lvl_Thumb[Click_LVL] : 1;
    if (Selected_Level == 1)
        Sub_Selected_Level = 1;
}

void Count_Ad_Time(Node& Counter, Seconds Time)
{
    if (Counter.scene().leaving())
        return;
    Full_Ad_CNT += static_cast<float>(Time);
    IS_FULL_AD |= Full_Ad_CNT >= Full_AD_Delay;
    Banner_Ad_CNT += static_cast<float>(Time);
    IS_BANNER_AD |= Banner_Ad_CNT >= Banner_AD_Delay;
}

Seconds Fade_After_Ad_Check()
{
    if (!BridgeClass::Is_Connected() || !IS_FULL_AD)
        return 1;
    BridgeClass::Show_Admob_FullAd();
    return 0;
}

void Change_With_Ad_Check(const SceneMaker& Next)
{
    const Seconds Fade = Fade_After_Ad_Check();
    if (Next)
        director().replace_all(Next, Fade);
}

} // namespace tindrel
