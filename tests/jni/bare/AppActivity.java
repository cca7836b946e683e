package com.tindrel.app;

import hosttest.Record;

/** A host that lacks nearly everything: one method is right, and one has the wrong signature. */
public final class AppActivity {
    static void AppOpenMethod() { Record.call("AppActivity.AppOpenMethod"); }
    static void vibrate(long milliseconds) { Record.call("AppActivity.vibrate", milliseconds); }
}
