package com.tindrel.app;

import hosttest.Record;

/** Stands for the host activity. */
public final class AppActivity {
    static void AppOpenMethod() { Record.call("AppActivity.AppOpenMethod"); }
    static void Review_Popup() { Record.call("AppActivity.Review_Popup"); }
    static void vibrate(int milliseconds) { Record.call("AppActivity.vibrate", milliseconds); }
    static String CheckConsent() { return Record.call("AppActivity.CheckConsent"); }
    static String Show_Level_call(int index) { return Record.call("AppActivity.Show_Level_call", index); }
    static void firebaseEvent(String name) { Record.call("AppActivity.firebaseEvent", name); }
    static void popup1() { Record.call("AppActivity.popup1"); }
    static void Screen_View_Name(String name) { Record.call("AppActivity.Screen_View_Name", name); }
    static void SaveImageAndroidJNI(String file) { Record.call("AppActivity.SaveImageAndroidJNI", file); }
    static void ShareImageAndroidJNI(String file) { Record.call("AppActivity.ShareImageAndroidJNI", file); }
}
