// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The window's frame loop, apart from the window itself: the clock it reads, how it waits, what
// it does with the window's events and with a drawn frame are handed to it, so that the program
// runs it on SDL's clock and a test on a clock of its own, at any display rate.
#pragma once

#include "road/frame.h"

#include <functional>

namespace engine {
class director;
}

namespace scoop::desktop {

struct window_loop {
    engine::director& dir;
    frame_players players;
    // Seconds on a steady clock.
    std::function<double()> now;
    // Waits that many seconds (the rest of the frame interval).
    std::function<void(double seconds)> sleep;
    // The window's events since the last frame; false once the program is to end.
    std::function<bool()> pump;
    // A frame was drawn: it goes to the screen (with vsync, this waits for the display).
    std::function<void()> show;
    // The game is in the background: waits a while for the window to come back.
    std::function<void()> wait_away;
    // Ends after this many frames shown (0: never).
    long quit_after = 0;

    // Runs until pump says to end or quit_after frames were shown; returns the frames shown.
    long run();
};

} // namespace scoop::desktop
