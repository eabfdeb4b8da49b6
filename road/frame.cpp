// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/frame.h"

#include "engine/director.h"
#include "host/handover.h"
#include "play/demo.h"
#include "play/focus.h"

#include <algorithm>
#include <cstdint>

namespace scoop {

namespace {

constexpr double step_seconds = engine::frame_interval;
// The most steps one frame runs: those a stall of longest_frame needs.
constexpr int most_steps = static_cast<int>(longest_frame / step_seconds + 0.999);
// A step runs this much early: on a 60 Hz display whose frames come a little irregularly, every
// frame still runs its one step rather than now none, now two. It is only borrowed: the time
// stays counted in `left`, so the game keeps to the wall clock.
constexpr double early = step_seconds / 4;

} // namespace

void run_step(engine::director& d, const frame_players& players, const frame_rules& rules) {
    // The screen asked for in the last step is built first, so that the players find it coming.
    d.build_requested_scene();
    if (!d.paused() || rules.paused == while_paused::everything) {
        if (players.demo) players.demo->before_step(d);
        if (players.focus) players.focus->before_step();
    }
    host::run_handed_over(); // the rewards the host's thread granted since the last step
    d.step();
}

double frame_clock::since_last(double now) {
    const double since = last_ ? now - *last_ : step_seconds;
    last_ = now;
    return since;
}

frame_done run_frame(engine::director& d, const frame_players& players, double wall_seconds,
                     const frame_rules& rules, frame_clock& clock) {
    frame_done done;
    if (d.paused() && rules.paused == while_paused::nothing) {
        done.ran = false;
        return done;
    }
    clock.left += std::clamp(wall_seconds, 0.0, longest_frame);
    const std::uint64_t before = d.steps();
    while (done.steps < most_steps && clock.left + early >= step_seconds) {
        run_step(d, players, rules);
        clock.left -= step_seconds;
        ++done.steps;
    }
    // What a stall left beyond the steps it may catch up is let go.
    clock.left = std::min(clock.left, step_seconds);
    if (d.steps() != before) {
        d.draw_frame();
        done.drawn = true;
    }
    return done;
}

} // namespace scoop
