// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The one frame that every program loop runs, under each loop's rules: with the game in front
// the whole frame runs; in the background the window runs none, the page hands over and steps
// but lets the players rest, and a script plays on.
#include "game/stages.h"
#include "game_fixture.h"
#include "host/handover.h"
#include "play/focus.h"
#include "road/frame.h"

#include <gtest/gtest.h>

using namespace scoop;

namespace {

class OneFrame : public scoop_test::game_test {};

TEST_F(OneFrame, EachLoopsRulesSayWhatRunsWhileTheGameIsAway) {
    struct rule_case {
        const char* loop;
        const frame_rules& rules;
        bool paused;
        bool runs;        // the frame ran at all (what the host handed over, the step)
        bool players_run; // the scanning ring moved on
    };
    const rule_case cases[] = {
        {"window", window_frames, false, true, true},
        {"window", window_frames, true, false, false},
        {"page", page_frames, false, true, true},
        {"page", page_frames, true, true, false},
        {"script", scripted_frames, false, true, true},
        {"script", scripted_frames, true, true, true},
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(std::string(c.loop) + (c.paused ? ", paused" : ""));
        go_to(stage::flavour_choice);
        game.steps(1);
        focus_ring ring(game.dir);
        ring.set_scan(1e-5f); // shows the ring at once; it moves on in every frame it plays in
        if (c.paused) game.dir.pause();
        const engine::node* was = ring.ringed();
        ASSERT_NE(was, nullptr);
        bool handed = false;
        host::hand_over([&] { handed = true; });

        frame_clock clock;
        EXPECT_EQ(run_frame(game.dir, {nullptr, &ring}, engine::frame_interval, c.rules, clock).ran,
                  c.runs);
        EXPECT_EQ(handed, c.runs);
        EXPECT_EQ(ring.ringed() != was, c.players_run);

        host::run_handed_over();
        if (c.paused) game.dir.resume();
    }
}

} // namespace

TEST_F(OneFrame, AFrameRunsTheWholeStepsItsTimeHoldsAndNoMoreThanAStallNeeds) {
    go_to(stage::flavour_choice);
    const double step = engine::frame_interval;
    struct time_case {
        const char* what;
        double wall;
        int steps;
    };
    // In this order, on one clock: what a frame leaves over is stepped in the next.
    const time_case cases[] = {
        {"one frame interval", step, 1},
        {"a 120 Hz frame: nothing yet, nothing drawn", step / 2, 0},
        {"the next one: the step they hold together", step / 2, 1},
        {"a 30 Hz frame", 2 * step, 2},
        {"a little early, as a 60 Hz display's frames come", step * 0.9, 1},
        {"a little late", step * 1.1, 1},
        {"a clock that went back", -1, 0},
        {"half a second's stall: a quarter of it", 0.5, 15},
        {"and nothing of it afterwards", step, 1},
    };
    frame_clock clock;
    for (const time_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = game.dir.steps();
        const frame_done done = run_frame(game.dir, {}, c.wall, window_frames, clock);
        EXPECT_EQ(done.steps, c.steps);
        EXPECT_EQ(game.dir.steps() - before, static_cast<std::uint64_t>(c.steps));
        EXPECT_EQ(done.drawn, c.steps > 0);
    }
}
