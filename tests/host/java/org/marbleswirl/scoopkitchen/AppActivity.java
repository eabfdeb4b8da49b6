// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
package org.marbleswirl.scoopkitchen;

/**
 * The host activity as the game sees it: the eight static methods the bridge calls, each
 * recording that it was called, and the native callbacks, reached by loading the bridge library
 * as the real host does.
 */
public class AppActivity {
    static {
        System.load(System.getProperty("scoop.bridge.library"));
    }

    /** What getScaleLevel answers; the test sets it. */
    public static float scaleLevel = 1.0f;

    public static float getScaleLevel() {
        HostCalls.record("AppActivity.getScaleLevel");
        return scaleLevel;
    }

    public static void displayVideoAds() { HostCalls.record("AppActivity.displayVideoAds"); }
    public static void showFullAd() { HostCalls.record("AppActivity.showFullAd"); }
    public static void AppLovin_FullAd() { HostCalls.record("AppActivity.AppLovin_FullAd"); }
    public static void extiDialog() { HostCalls.record("AppActivity.extiDialog"); }
    public static void shareApp() { HostCalls.record("AppActivity.shareApp"); }
    public static void moreGames() { HostCalls.record("AppActivity.moreGames"); }
    public static void rateUs() { HostCalls.record("AppActivity.rateUs"); }

    /** The game's reward callback. */
    public static native void callCppMethod();

    /** A rewarded video watched to the end, reported on the calling thread. */
    public static void rewardWatched() { callCppMethod(); }

    /** The same, reported from a thread of the host's own, as an ad network's listener would. */
    public static void rewardWatchedOnOwnThread() throws InterruptedException {
        Thread listener = new Thread(AppActivity::callCppMethod, "reward-listener");
        listener.start();
        listener.join();
    }

    /** The system took every finger on the game's view (a cancelled gesture). */
    public static native void cancelTouches();

    /** The same, from the view's own thread, as a cancelled gesture comes. */
    public static void gestureCancelledOnOwnThread() throws InterruptedException {
        Thread view = new Thread(AppActivity::cancelTouches, "view");
        view.start();
        view.join();
    }

    private static Thread rewardLoop;

    /** Reports that many rewards one after the other from a thread of the host's own. */
    public static void startRewards(int times) {
        rewardLoop = new Thread(() -> {
            for (int i = 0; i < times; i++) callCppMethod();
        }, "reward-loop");
        rewardLoop.start();
    }

    public static void awaitRewards() throws InterruptedException { rewardLoop.join(); }
}
