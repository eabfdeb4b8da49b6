// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
package org.marbleswirl.scoopkitchen;

/** A host whose methods fail with an exception after being called. */
public class ThrowingActivity {
    public static float getScaleLevel() {
        HostCalls.record("ThrowingActivity.getScaleLevel");
        throw new IllegalStateException("no banner yet");
    }

    public static void displayVideoAds() {
        HostCalls.record("ThrowingActivity.displayVideoAds");
        throw new IllegalStateException("no video ready");
    }
}
