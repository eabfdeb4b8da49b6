// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The page's frame loop on the game's side: the browser calls it at each of its animation
// frames with the frame's timestamp, at whatever rate the display and the device manage; the game
// runs the steps that the time since the last frame holds. Plain C++, so that the tests run it on
// a clock of their own.
#pragma once

#include "road/frame.h"

namespace scoop::web {

class page_loop {
public:
    // One animation frame of the browser, `now_ms` its timestamp (milliseconds from any start).
    frame_done frame(engine::director& d, const frame_players& players, double now_ms);
    // One frame of exactly one step, whatever the time (the page stepped by hand, or measured).
    frame_done step(engine::director& d, const frame_players& players);
    // The game stood still (the page was hidden, a screen's pictures were not in): the time
    // meanwhile is not caught up, and the next frame counts one frame interval.
    void stood_still() { live_.restart(); }

private:
    frame_clock live_, fixed_;
};

} // namespace scoop::web
