// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// One frame of the game (a pass of a program's loop), as every program loop runs it. A frame is
// handed the wall time since the frame before; with what was left over from earlier frames it runs
// as many whole steps of the engine's frame interval as that time holds, each step the same as in a
// test or a script: this step's input from the players beside the child (the demo, the focus ring),
// what the host's threads handed over, then the director's step. Then it draws once, if a step ran.
// The loops differ only in how they read the wall clock and in the rules below, which are all
// written here.
#pragma once

#include <optional>

namespace engine {
class director;
}

namespace scoop {

class demo_player;
class focus_ring;

// What a frame does while the game is in the background (the director paused).
enum class while_paused {
    nothing,   // no frame at all: the loop waits for the game to come back
    step_only, // the host's hand-over and the director's (idle) step; the players rest
    everything // the whole frame: the players go on queuing as if nothing had happened
};

struct frame_rules {
    while_paused paused;
};

// How each program loop runs its frames, side by side.
// The desktop window sleeps until the window comes back.
inline constexpr frame_rules window_frames{.paused = while_paused::nothing};
// The page is called by the browser's frame clock and keeps answering it.
inline constexpr frame_rules page_frames{.paused = while_paused::step_only};
// A script or a headless demo steps on a fixed clock; a paused game is part of what it plays.
inline constexpr frame_rules scripted_frames{.paused = while_paused::everything};

// The longest wall time one frame catches up: a longer stall (a dialog, a dragged window, a busy
// tablet) plays as this much, so that the game does not jump, nor run a burst of steps that
// stalls the next frame in turn.
inline constexpr double longest_frame = 0.25;

// What a live loop keeps from one frame to the next: when it last read its clock, and the wall
// time not yet stepped.
class frame_clock {
public:
    // The wall time since the last reading, from the loop's clock reading now (seconds from any
    // start). The first reading, and the first after restart, counts one frame interval, so that
    // the first frame steps and draws at once.
    double since_last(double now);
    // Forgets the last reading (the game comes back from the background, a frame was held): the
    // time away is not caught up.
    void restart() {
        last_.reset();
        left = 0;
    }

    // Wall time not yet stepped, in seconds; a little below zero when a step ran a moment early.
    double left = 0;

private:
    std::optional<double> last_;
};

// Who plays beside the child; either may be missing.
struct frame_players {
    demo_player* demo = nullptr;
    focus_ring* focus = nullptr;
};

// What one frame did.
struct frame_done {
    bool ran = true;    // false when the rules let nothing run (the window in the background)
    int steps = 0;      // the whole steps of the frame interval it ran
    bool drawn = false; // the director stepped, and the frame was drawn once after
};

// One step of the game, as every loop, script and test runs it: this step's input from the
// players (unless the rules rest them while the game is paused), what the host's threads handed
// over, then the director's step.
void run_step(engine::director& d, const frame_players& players,
              const frame_rules& rules = scripted_frames);

// Runs one frame of `wall_seconds` under the rules: whole steps of the frame interval, as many as
// that time and `clock.left` hold (at most what a stall of longest_frame needs), then one
// drawing if the director stepped. A script hands it exactly one frame interval: one step.
frame_done run_frame(engine::director& d, const frame_players& players, double wall_seconds,
                     const frame_rules& rules, frame_clock& clock);

} // namespace scoop
