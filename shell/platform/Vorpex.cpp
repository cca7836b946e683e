/*
 * Turns each request into one Java call, on the SDK's class for ads and on the host activity for
 * events and remote strings. Questions are answered in text: "YES" is the only yes, and a missing
 * answer reads as "". News about reward ads comes the other way, through the exported functions at
 * the end, which hand it to the registered listener.
 */
#include "shell/platform/Vorpex.h"

#include "shell/globals.h"
#include "shell/platform/Host_Calls.h"

#include <charconv>
#include <jni.h>

namespace tindrel {
namespace {

using namespace Host_Calls;

constexpr const char* Sdk_Class = "com/sdk/vorpex/Vorpex";

void Tell_Listener(void (VorpexRewardListener::*Event)())
{
    // The atomic pointer is read once, so the check and the call use the same listener even if
    // another thread changes it in between. With no listener the event is dropped.
    if (VorpexRewardListener* Listener = vorpexRewardListener)
        (Listener->*Event)();
}

} // namespace

bool Vorpex::isInterstitalADLoaded()
{
    return Says_Yes(Sdk_Class, "isLoadinterstitialAd");
}

bool Vorpex::isIconADLoaded()
{
    return Says_Yes(Sdk_Class, "isIconLoaded");
}

bool Vorpex::isOverlayADLoaded()
{
    return Says_Yes(Sdk_Class, "isAlertLoaded");
}

int Vorpex::getBannerHeight()
{
    const std::string Answer = Ask(Sdk_Class, "bannerHeight");
    int Height = 0;
    // Height stays 0 when the answer is empty or does not begin with a number, and "50px" reads as
    // 50.
    std::from_chars(Answer.data(), Answer.data() + Answer.size(), Height);
    return Height;
}

void Vorpex::showInterstitialAds()
{
    Tell(Sdk_Class, "interstitialAd");
}

void Vorpex::showBannerAdsTop()
{
    Tell(Sdk_Class, "bannerAdTop");
}

void Vorpex::showBannerAdsBottom()
{
    Tell(Sdk_Class, "bannerAdBottom");
}

void Vorpex::hideBannerAds()
{
    Tell(Sdk_Class, "hideBanner");
}

void Vorpex::showRectangleBanner(rectangleBannerPostion Position)
{
    // The enum converts to int, which picks the overload with the "(I)V" signature.
    Tell(Sdk_Class, "showRectangleBanner", Position);
}

void Vorpex::hideRectangleBanner()
{
    Tell(Sdk_Class, "rectangleBannerHide");
}

void Vorpex::showMoreApps()
{
    Tell(Sdk_Class, "moreApps");
}

void Vorpex::ShowOverlayAD()
{
    Tell(Sdk_Class, "ShowAlertAD");
}

void Vorpex::showRewardAds()
{
    Tell(Sdk_Class, "RewardVideoAD");
}

void Vorpex::showAppOpenAD()
{
    Tell(Sdk_Class, "AppOpenAD");
}

void Vorpex::showIconAd(float X, float Y, float Width, float Height)
{
    // Scales design units to device pixels for each axis on its own, and cuts off fractions.
    const auto Across = [](double Units) { return static_cast<int>(Units * Device_SIZE.width / Design_Size.width); };
    const auto Down = [](double Units) { return static_cast<int>(Units * Device_SIZE.height / Design_Size.height); };
    const Rect Box = Rect::around({X, Y}, {Width, Height});
    // Java gets the left and top edges, with y counted down from the top. With a design of 800 by
    // 1200 on a device of 1600 by 2400, a 100 by 100 icon at (400, 300) has its left edge at 350
    // and its top at 350, which gives x 700, y (1200 - 350) * 2 = 1700 and a size of 200 by 200.
    java().tell({Sdk_Class,
                 "showIconAd",
                 "(IIII)V",
                 {Across(Box.x), Down(Design_Size.height - Box.top()), Across(Width), Down(Height)}});
}

void Vorpex::hideIconAd()
{
    // Hiding is done by sending a box of 0 by 0 pixels.
    showIconAd(0, 0, 0, 0);
}

void Vorpex::setFirebaseEvent(const std::string& Name)
{
    Tell(AppActivityClassName, "firebaseEvent", Name);
}

std::string Vorpex::Show_Level_No(int Index)
{
    return Ask(AppActivityClassName, "Show_Level_call", Index);
}

extern "C" {

// The Java runtime finds these functions by name, so each name must match the package, class and
// method on the Java side, and extern "C" keeps it unmangled.
JNIEXPORT void JNICALL Java_com_sdk_vorpex_VorpexRewardedAdmob_VorpexOnRewardADLoaded(JNIEnv*, jclass)
{
    Tell_Listener(&VorpexRewardListener::onRewardAdLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_vorpex_VorpexRewardedAdmob_VorpexOnRewardAdFailedToLoad(JNIEnv*, jclass)
{
    Tell_Listener(&VorpexRewardListener::onRewardAdFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_vorpex_VorpexRewardedAdmob_VorpexOnUserEarnedReward(JNIEnv*, jclass)
{
    Tell_Listener(&VorpexRewardListener::onUserEarnedReward);
}

} // extern "C"

} // namespace tindrel
