// The game's one door to its host, and its rules for when an ad may show. A method that the host lacks is skipped,
// and a question then answers no.
#pragma once

#include "engine/node.h"

namespace tindrel {

class BridgeClass final : public Layer
{
public:
    BridgeClass() = delete;

    // The host

    static void AppOpenMethod();
    static void RateGame();
    static void Vibrate(int Milliseconds);
    static bool Get_Consent();
    // The remote-configuration string with that index, or "".
    static std::string Show_Level_No(int Index);
    static void exitGame();
    static void Screen_Name(const std::string& Name);
    static bool Is_Connected();
    static void Message_Show(const std::string&) {}

    // The screenshot, in the writable folder

    static void CaptureScreen();
    static void SaveMyImage();
    static void ShareMyImage();

    // Ads. The "box" is the rectangle banner.

    // Shows an interstitial if one is due.
    static void Show_Admob_FullAd();
    // Only in a level, and once banners are allowed.
    static void Show_Top_Banner_Ad();
    static void Show_Bottom_Banner_Ad();
    static void Hide_Banner_Ad();
    static void Show_Box_Ad();
    static void Hide_Box_Ad();
    static void Hide_Banner_Box_Ad();
    static void LO_Show_Box_Ad() { Show_Box_Ad(); }
    static void LO_Hide_Box_Ad() { Hide_Box_Ad(); }
    static void MoreGame();
    static void Show_Icon_Ad(float X, float Y, float Width, float Height);
    static void Hide_Icon_Ad();
    static void Show_Overlay_Ad();
    static void Show_Reward_Ad();
    // The y scale at which a scene leaves room for the banner above it.
    static float scaleMyView();

    // The game gives no rewards.
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() {}
};

} // namespace tindrel
