// Lets the Java test call the host bridge and the ad wrapper by name.
#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"
#include "shell/platform/Vorpex.h"

#include <jni.h>
#include <map>
#include <sstream>

namespace tindrel {
namespace {

// Notes the callbacks in the order they come, each followed by a space, so a reward that loads and
// is earned reads "loaded earned ". Nothing here clears the notes between runs.
struct Listener final : VorpexRewardListener
{
    std::string Heard;

    void onRewardAdLoaded() override { Heard += "loaded "; }
    void onRewardAdFailedToLoad() override { Heard += "failed "; }
    void onUserEarnedReward() override { Heard += "earned "; }
};

// Its address is handed over by "listen", so it lives as long as the library does.
Listener Rewards;
// A call that ends in a Java exception cannot return its own.
std::string Previous_Results;

// Prints its result, if it has one.
using Operation = std::function<void(std::ostream&)>;

// Stores a call for later. A function passed this way loses its default arguments, so each entry
// in the table has to give them all.
Operation Bind(auto Function, auto... Arguments)
{
    return [=](std::ostream& Results) {
        // A void call cannot be streamed, so the choice is made at compile time and such a call
        // prints nothing.
        if constexpr (std::is_void_v<decltype(Function(Arguments...))>)
            Function(Arguments...);
        else
            Results << Function(Arguments...);
    };
}

const std::map<std::string, Operation> Operations{
    {"AppOpenMethod", Bind(BridgeClass::AppOpenMethod)},
    {"RateGame", Bind(BridgeClass::RateGame)},
    {"Vibrate", Bind(BridgeClass::Vibrate, 35)},
    {"Get_Consent", Bind(BridgeClass::Get_Consent)},
    {"Show_Level_No", Bind(BridgeClass::Show_Level_No, 2)},
    {"exitGame", Bind(BridgeClass::exitGame)},
    {"Screen_Name", Bind(BridgeClass::Screen_Name, "Spa")},
    {"SaveMyImage", Bind(BridgeClass::SaveMyImage)},
    {"ShareMyImage", Bind(BridgeClass::ShareMyImage)},
    {"Is_Connected", Bind(BridgeClass::Is_Connected)},
    {"Show_Box_Ad", Bind(BridgeClass::Show_Box_Ad)},
    {"Hide_Box_Ad", Bind(BridgeClass::Hide_Box_Ad)},
    {"MoreGame", Bind(BridgeClass::MoreGame)},
    {"Show_Overlay_Ad", Bind(BridgeClass::Show_Overlay_Ad)},
    {"Show_Reward_Ad", Bind(BridgeClass::Show_Reward_Ad)},
    {"Show_Icon_Ad", Bind(BridgeClass::Show_Icon_Ad, 100, 1000, 40, 30)},
    {"Hide_Icon_Ad", Bind(BridgeClass::Hide_Icon_Ad)},
    {"setFirebaseEvent", Bind(Vorpex::setFirebaseEvent, "Below60")},
    {"isInterstitalADLoaded", Bind(Vorpex::isInterstitalADLoaded)},
    {"isIconADLoaded", Bind(Vorpex::isIconADLoaded)},
    {"isOverlayADLoaded", Bind(Vorpex::isOverlayADLoaded)},
    {"getBannerHeight", Bind(Vorpex::getBannerHeight)},
    {"showInterstitialAds", Bind(Vorpex::showInterstitialAds)},
    {"showBannerAdsTop", Bind(Vorpex::showBannerAdsTop)},
    {"showBannerAdsBottom", Bind(Vorpex::showBannerAdsBottom)},
    {"showAppOpenAD", Bind(Vorpex::showAppOpenAD)},
    {"listen", Bind(Vorpex::setVorpexRewardListener, &Rewards)},
    {"stop_listening", Bind(Vorpex::removeVorpexRewardListener)},
    {"heard", Bind([] { return Rewards.Heard; })},
    {"previous_results", Bind([] { return Previous_Results; })},
};

} // namespace

// The JVM finds this by its name, which spells out the class hosttest.HostTest and its static
// method run; they must be renamed together.
extern "C" JNIEXPORT jstring JNICALL Java_hosttest_HostTest_run(JNIEnv* Env, jclass, jstring Names)
{
    Device_SIZE = {1080, 2340};
    const char* Text = Env->GetStringUTFChars(Names, nullptr);
    std::istringstream Words(Text);
    // The stream has copied the text, so the JVM's buffer can go back now.
    Env->ReleaseStringUTFChars(Names, Text);

    std::ostringstream Results;
    const char* Separator = "";
    // Each name gets a field even if it prints nothing: "Vibrate heard" after one earned reward
    // gives ",earned ".
    for (std::string Name; Words >> Name; Separator = ",")
        Operations.at(Name)(Results << Separator);
    // Stored only after the loop, so "previous_results" gives the results of the run before this
    // one.
    Previous_Results = Results.str();
    // With an exception pending, JNI does not allow a new string to be made, and Java would ignore
    // it anyway.
    return Env->ExceptionCheck() ? nullptr : Env->NewStringUTF(Previous_Results.c_str());
}

} // namespace tindrel
