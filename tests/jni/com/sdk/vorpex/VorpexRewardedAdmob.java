package com.sdk.vorpex;

/** Stands for the class through which the ad SDK reports on rewarded ads. */
public final class VorpexRewardedAdmob {
    public static native void VorpexOnRewardADLoaded();
    public static native void VorpexOnRewardAdFailedToLoad();
    public static native void VorpexOnUserEarnedReward();
}
