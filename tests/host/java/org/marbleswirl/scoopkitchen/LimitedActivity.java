// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
package org.marbleswirl.scoopkitchen;

/** A host that lacks some methods and has others in a shape the game does not ask for. */
public class LimitedActivity {
    /** The wrong result type: the game asks for "()F". */
    public static double getScaleLevel() {
        HostCalls.record("LimitedActivity.getScaleLevel");
        return 0.5;
    }

    /** Not static. */
    public void showFullAd() { HostCalls.record("LimitedActivity.showFullAd"); }

    /** The wrong parameters: the game asks for "()V". */
    public static void rateUs(int stars) { HostCalls.record("LimitedActivity.rateUs"); }

    public static void shareApp() { HostCalls.record("LimitedActivity.shareApp"); }
    public static void moreGames() { HostCalls.record("LimitedActivity.moreGames"); }
}
