// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
package org.marbleswirl.scoopkitchen;

import java.util.ArrayList;
import java.util.List;

/** What the test hosts were asked for, in order, for the native test to read back. */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();
    private static Thread lastCaller;

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
        lastCaller = Thread.currentThread();
    }

    /** Every call since the last take, one a line, and forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Whether the thread that made the last call is still alive (still attached, for a native one). */
    public static synchronized boolean lastCallerAlive() {
        return lastCaller != null && lastCaller.isAlive();
    }
}
