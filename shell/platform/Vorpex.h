// The ad SDK's Java bridge, call for call. When and where the game shows an ad is decided in BridgeClass.
#pragma once

#include <atomic>
#include <string>

namespace tindrel {

// Called on whatever thread the SDK uses.
class VorpexRewardListener
{
public:
    virtual ~VorpexRewardListener() = default;

    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;
};

// Not owned.
inline std::atomic<VorpexRewardListener*> vorpexRewardListener = nullptr;

class Vorpex final
{
public:
    // The SDK gives these numbers their meaning.
    enum rectangleBannerPostion : int
    {
        Exit_Popup_Position = 5,
    };

    Vorpex() = delete;

    static bool isInterstitalADLoaded();
    static bool isIconADLoaded();
    static bool isOverlayADLoaded();
    // In pixels; 0 when there is no banner.
    static int getBannerHeight();

    static void showInterstitialAds();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion Position);
    static void hideRectangleBanner();
    static void showMoreApps();
    static void ShowOverlayAD();
    static void showRewardAds();
    static void showAppOpenAD();
    // In design units, centred on (X, Y).
    static void showIconAd(float X, float Y, float Width, float Height);
    static void hideIconAd();

    // These two go to the host activity.
    static void setFirebaseEvent(const std::string& Name);
    static std::string Show_Level_No(int Index);

    static void setVorpexRewardListener(VorpexRewardListener* Listener) { vorpexRewardListener = Listener; }
    static void removeVorpexRewardListener() { vorpexRewardListener = nullptr; }
};

} // namespace tindrel
