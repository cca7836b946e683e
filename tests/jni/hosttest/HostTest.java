package hosttest;

import com.sdk.vorpex.VorpexRewardedAdmob;
import java.util.Objects;

/** Arguments: the game's library, the shim's library, and the name of the test to run. */
public final class HostTest {
    /** Runs the shim's operations of those names in one native call, and joins their results with commas. */
    private static native String run(String operations);

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        System.load(arguments[1]);
        HostTest.class.getDeclaredMethod("test" + arguments[2]).invoke(null);
    }

    private static void expect(Object actual, Object wanted) {
        if (!Objects.equals(actual, wanted))
            throw new AssertionError("wanted <" + wanted + "> but got <" + actual + ">");
    }

    private static void expectRun(String operations, String results, String calls) {
        Record.calls.clear();
        expect(run(operations), results);
        expect(String.join(", ", Record.calls), calls);
    }

    static void testEveryMethod() {
        String[][] table = {
            {"AppOpenMethod", "", "AppActivity.AppOpenMethod"},
            {"RateGame", "", "AppActivity.Review_Popup"},
            {"Vibrate", "", "AppActivity.vibrate 35"},
            {"Get_Consent", "1", "AppActivity.CheckConsent"},
            {"Show_Level_No", "YES", "AppActivity.Show_Level_call 2"},
            {"setFirebaseEvent", "", "AppActivity.firebaseEvent Below60"},
            {"exitGame", "", "AppActivity.popup1"},
            {"Screen_Name", "", "AppActivity.Screen_View_Name Spa"},
            {"SaveMyImage", "", "AppActivity.SaveImageAndroidJNI ScreenShot.png"},
            {"ShareMyImage", "", "AppActivity.ShareImageAndroidJNI ScreenShot.png"},
            {"Is_Connected", "1", "Connectivity.isConnectedToInternet"},
            {"isInterstitalADLoaded", "1", "Vorpex.isLoadinterstitialAd"},
            {"isIconADLoaded", "1", "Vorpex.isIconLoaded"},
            {"isOverlayADLoaded", "1", "Vorpex.isAlertLoaded"},
            {"getBannerHeight", "0", "Vorpex.bannerHeight"},
            {"showInterstitialAds", "", "Vorpex.interstitialAd"},
            {"showBannerAdsTop", "", "Vorpex.bannerAdTop"},
            {"showBannerAdsBottom", "", "Vorpex.bannerAdBottom"},
            {"Show_Box_Ad", "", "Vorpex.showRectangleBanner 5, Vorpex.hideBanner"},
            {"Hide_Box_Ad", "", "Vorpex.rectangleBannerHide"},
            {"MoreGame", "", "Vorpex.moreApps"},
            {"Show_Overlay_Ad", "", "Vorpex.ShowAlertAD"},
            {"Show_Reward_Ad", "", "Vorpex.RewardVideoAD"},
            {"showAppOpenAD", "", "Vorpex.AppOpenAD"},
            {"Show_Icon_Ad", "", "Vorpex.showIconAd 135 249 67 61"},
            {"Hide_Icon_Ad", "", "Vorpex.showIconAd 0 2340 0 0"},
        };
        for (String[] row : table)
            expectRun(row[0], row[1], row[2]);
    }

    static void testAnswers() {
        String[][] table = {{null, "0,0,,0"}, {"", "0,0,,0"}, {"50", "0,0,50,50"}, {"1\u22122", "0,0,1\u22122,1"}};
        for (String[] row : table) {
            Record.answer = row[0];
            expect(run("Get_Consent Is_Connected Show_Level_No getBannerHeight"), row[1]);
        }
    }

    static void testExceptions() {
        RuntimeException thrown = new IllegalStateException();
        for (String first : new String[] {"Vibrate", "Get_Consent", "Is_Connected"}) {
            Record.calls.clear();
            Record.onCall = () -> { throw thrown; };
            RuntimeException caught = null;
            try {
                run(first + " Get_Consent Is_Connected setFirebaseEvent");
            } catch (RuntimeException exception) {
                caught = exception;
            }
            expect(caught, thrown);
            expect(Record.calls.size(), 1);

            Record.onCall = () -> {};
            expect(run("previous_results"), (first.equals("Vibrate") ? "" : "0") + ",0,0,");
            expect(run("Get_Consent"), "1");
        }
    }

    static void testRewardCallbacks() throws InterruptedException {
        Runnable events = () -> {
            VorpexRewardedAdmob.VorpexOnRewardADLoaded();
            VorpexRewardedAdmob.VorpexOnRewardAdFailedToLoad();
            VorpexRewardedAdmob.VorpexOnUserEarnedReward();
        };
        events.run();
        run("listen");
        Thread sdk = new Thread(events);
        sdk.start();
        sdk.join();
        run("stop_listening");
        events.run();
        expect(run("heard"), "loaded failed earned ");
    }

    /** The texts must be garbage while the native call that made them is still under way. */
    static void testLocalReferences() {
        int rounds = 200;
        Record.onCall = () -> {
            if (Record.calls.size() <= 3 * rounds)
                return;
            System.gc();
            expect(Record.texts.stream().filter(text -> text.get() != null).count(), 0L);
        };
        run("setFirebaseEvent Show_Level_No Is_Connected ".repeat(rounds) + "exitGame");
        expect(Record.calls.size(), 3 * rounds + 1);
    }

    static void testMissingClassesAndMethods() {
        expectRun("Vibrate setFirebaseEvent MoreGame AppOpenMethod", ",,,", "AppActivity.AppOpenMethod");
        expectRun("Get_Consent Show_Level_No Is_Connected isInterstitalADLoaded getBannerHeight", "0,,0,0,0", "");
    }
}
