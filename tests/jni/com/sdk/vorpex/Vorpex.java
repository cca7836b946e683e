package com.sdk.vorpex;

import hosttest.Record;

/** Stands for the ad SDK's bridge. */
public final class Vorpex {
    static String isLoadinterstitialAd() { return Record.call("Vorpex.isLoadinterstitialAd"); }
    static String isIconLoaded() { return Record.call("Vorpex.isIconLoaded"); }
    static String isAlertLoaded() { return Record.call("Vorpex.isAlertLoaded"); }
    static String bannerHeight() { return Record.call("Vorpex.bannerHeight"); }
    static void interstitialAd() { Record.call("Vorpex.interstitialAd"); }
    static void bannerAdTop() { Record.call("Vorpex.bannerAdTop"); }
    static void bannerAdBottom() { Record.call("Vorpex.bannerAdBottom"); }
    static void hideBanner() { Record.call("Vorpex.hideBanner"); }
    static void rectangleBannerHide() { Record.call("Vorpex.rectangleBannerHide"); }
    static void moreApps() { Record.call("Vorpex.moreApps"); }
    static void ShowAlertAD() { Record.call("Vorpex.ShowAlertAD"); }
    static void RewardVideoAD() { Record.call("Vorpex.RewardVideoAD"); }
    static void AppOpenAD() { Record.call("Vorpex.AppOpenAD"); }
    static void showRectangleBanner(int position) { Record.call("Vorpex.showRectangleBanner", position); }
    static void showIconAd(int left, int top, int width, int height) { Record.call("Vorpex.showIconAd", left, top, width, height); }
}
