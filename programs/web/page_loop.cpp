// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/web/page_loop.h"

#include "engine/director.h"

namespace scoop::web {

// Both ways of running a frame end in run_frame, each with its own clock, so stepping by hand
// leaves the live clock untouched.
frame_done page_loop::frame(engine::director& d, const frame_players& players, double now_ms) {
    // The clock counts in seconds: a stamp of 1500 ms goes in as 1.5.
    return run_frame(d, players, live_.since_last(now_ms / 1000), page_frames, live_);
}

frame_done page_loop::step(engine::director& d, const frame_players& players) {
    // The elapsed time is a constant here, so no timestamp is needed.
    return run_frame(d, players, engine::frame_interval, page_frames, fixed_);
}

} // namespace scoop::web
