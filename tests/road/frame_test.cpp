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
        game.frames(1);
        focus_ring ring(game.dir);
        ring.set_scan(1e-5f); // shows the ring at once; it moves on in every frame it plays in
        if (c.paused) game.dir.pause();
        const engine::node* was = ring.ringed();
        ASSERT_NE(was, nullptr);
        bool handed = false;
        host::hand_over([&] { handed = true; });

        EXPECT_EQ(run_frame(game.dir, {nullptr, &ring}, 1.0f / 60, c.rules), c.runs);
        EXPECT_EQ(handed, c.runs);
        EXPECT_EQ(ring.ringed() != was, c.players_run);

        host::run_handed_over();
        if (c.paused) game.dir.resume();
    }
}

} // namespace
