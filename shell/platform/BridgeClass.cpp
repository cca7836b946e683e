/*
 * Passes the game's requests on to the Java host activity and to the ad SDK's wrapper, and adds
 * the rules about ads. Full-screen ads depend on IS_FULL_AD and banners on IS_BANNER_AD; both
 * flags are raised elsewhere. The banner and the box take turns: a call that shows one also hides
 * the other. Saving and sharing a screenshot only name the file, so CaptureScreen has to come
 * first.
 */
#include "shell/platform/BridgeClass.h"

#include "engine/runtime.h"
#include "shell/globals.h"
#include "shell/platform/Host_Calls.h"
#include "shell/platform/Vorpex.h"

namespace tindrel {
namespace {

using namespace Host_Calls;

constexpr const char* Connectivity_Class = "com/tindrel/app/Connectivity";
constexpr const char* Screenshot_File = "ScreenShot.png";
// In pixels. Anything lower is not worth making room for.
constexpr int Lowest_Banner = 21;

} // namespace

void BridgeClass::AppOpenMethod()
{
    Tell(AppActivityClassName, "AppOpenMethod");
}

void BridgeClass::RateGame()
{
    Tell(AppActivityClassName, "Review_Popup");
}

void BridgeClass::Vibrate(int Milliseconds)
{
    Tell(AppActivityClassName, "vibrate", Milliseconds);
}

bool BridgeClass::Get_Consent()
{
    // Only the exact answer "YES" counts as consent. A host without the method gives "", and so
    // no.
    return Says_Yes(AppActivityClassName, "CheckConsent");
}

std::string BridgeClass::Show_Level_No(int Index)
{
    return Vorpex::Show_Level_No(Index);
}

void BridgeClass::exitGame()
{
    Tell(AppActivityClassName, "popup1");
}

void BridgeClass::Screen_Name(const std::string& Name)
{
    Tell(AppActivityClassName, "Screen_View_Name", Name);
}

bool BridgeClass::Is_Connected()
{
    // No answer at all is logged as nothing and counts as offline.
    const auto Online = java().ask_flag({Connectivity_Class, "isConnectedToInternet", "()Z"});
    if (Online)
        log_line(*Online ? "is connected: 1" : "is connected: 0");
    return Online.value_or(false);
}

void BridgeClass::CaptureScreen()
{
    const std::string Path = writable_folder() + Screenshot_File;
    director().save_screen(Design_Size, Path);
    log_line("File path ::  " + Path);
}

void BridgeClass::SaveMyImage()
{
    // The host gets the bare file name and not the full path that CaptureScreen wrote to.
    Tell(AppActivityClassName, "SaveImageAndroidJNI", Screenshot_File);
}

void BridgeClass::ShareMyImage()
{
    Tell(AppActivityClassName, "ShareImageAndroidJNI", Screenshot_File);
}

void BridgeClass::Show_Admob_FullAd()
{
    if (!IS_FULL_AD)
        return;
    // Clearing the flag makes further calls do nothing until it is raised again, and the counter
    // starts over with it.
    Vorpex::showInterstitialAds();
    IS_FULL_AD = false;
    Full_Ad_CNT = 0;
}

void BridgeClass::Show_Top_Banner_Ad()
{
    // The box goes away even when no banner may take its place.
    Hide_Box_Ad();
    if (IS_BANNER_AD && Selected_Level >= 1 && Selected_Level <= Total_Level)
        Vorpex::showBannerAdsTop();
}

void BridgeClass::Show_Bottom_Banner_Ad()
{
    Hide_Box_Ad();
    if (IS_BANNER_AD)
        Vorpex::showBannerAdsBottom();
}

void BridgeClass::Hide_Banner_Ad()
{
    Vorpex::hideBannerAds();
}

void BridgeClass::Show_Box_Ad()
{
    Vorpex::showRectangleBanner(Vorpex::Exit_Popup_Position);
    Hide_Banner_Ad();
}

void BridgeClass::Hide_Box_Ad()
{
    Vorpex::hideRectangleBanner();
}

void BridgeClass::Hide_Banner_Box_Ad()
{
    Hide_Box_Ad();
    Hide_Banner_Ad();
}

void BridgeClass::MoreGame()
{
    Vorpex::showMoreApps();
}

void BridgeClass::Show_Icon_Ad(float X, float Y, float Width, float Height)
{
    Vorpex::showIconAd(X, Y, Width, Height);
}

void BridgeClass::Hide_Icon_Ad()
{
    Vorpex::hideIconAd();
}

void BridgeClass::Show_Overlay_Ad()
{
    Vorpex::ShowOverlayAD();
}

void BridgeClass::Show_Reward_Ad()
{
    Vorpex::showRewardAds();
}

float BridgeClass::scaleMyView()
{
    // A height of 0, which also stands for an unreadable answer, or of 20 leaves the scene at full
    // scale. A banner a tenth as high as the design gives 0.9.
    if (Vorpex::getBannerHeight() < Lowest_Banner)
        return 1;
    return static_cast<float>(1 - Vorpex::getBannerHeight() / Design_Size.height);
}

} // namespace tindrel
