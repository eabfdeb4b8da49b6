// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/window_loop.h"

#include "engine/director.h"

namespace scoop::desktop {

long window_loop::run() {
    frame_clock clock;
    long shown = 0;
    const double interval = engine::frame_interval;
    double deadline = now();
    while (pump()) {
        const frame_done done =
            run_frame(dir, players, clock.since_last(now()), window_frames, clock);
        if (!done.ran) {
            // In the background nothing steps; the time away is not caught up.
            wait_away();
            clock.restart();
            deadline = now();
            continue;
        }
        if (done.drawn) {
            show();
            ++shown;
            if (quit_after > 0 && shown >= quit_after) break;
        }
        // Keep to the frame interval: with vsync showing has already waited for most of it;
        // without (or with a driver that only claims it) sleep until the next frame is due. The
        // deadlines add up, so that sleeps cut short by rounding even out; a display slower than
        // the interval runs two steps in some frames instead.
        deadline += interval;
        const double after = now();
        if (deadline < after - interval) deadline = after; // fell behind: start afresh
        if (deadline > after) sleep(deadline - after);
    }
    return shown;
}

} // namespace scoop::desktop
