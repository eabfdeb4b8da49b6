// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The director: deferred scene replacement, the order of work inside a frame, pause and resume.
#include "engine/action.h"
#include "engine/director.h"
#include "engine/monitor.h"
#include "engine/testing/test_kit.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::test_game;

namespace {

// Reports its own name into a list when it is destroyed, which lets a test see when the director
// lets go of a scene. The list is borrowed and may be null; otherwise it must outlive the scene.
struct named_scene : scene {
    named_scene(std::string n, std::vector<std::string>* gone) : gone_(gone) {
        set_name(std::move(n));
    }
    ~named_scene() override {
        if (gone_) gone_->push_back(name());
    }
    std::vector<std::string>* gone_;
};

// Notes each scene the director announces as started. The director is given only a pointer to it,
// so it is declared before the game and destroyed after it.
struct scene_log : monitor {
    std::vector<std::string> started;
    void on_scene(const scene& s) override { started.push_back(s.name()); }
};

} // namespace

TEST(Director, ReplacementWaitsForTheNextFrameAndTheLastRequestWins) {
    std::vector<std::string> gone; // outlives the game, whose last scene reports into it
    scene_log seen;
    engine_test::scratch_folder dir;
    test_game game(dir.path());
    game.dir.set_monitor(&seen);
    game.run(std::make_unique<named_scene>("first", &gone));

    // A touch handler asks twice; the rest of the handler still runs on the old scene.
    std::string still_running;
    touch_listener l;
    l.on_begin = [&](const touch&) {
        // This scene is destroyed as soon as the next request takes its place, without ever having
        // been started.
        game.dir.replace_scene(std::make_unique<named_scene>("second", &gone));
        game.dir.replace_scene(std::make_unique<named_scene>("third", &gone));
        still_running = game.dir.running_scene()->name();
        return true;
    };
    game.running()->add_touch_listener(l);
    game.dir.queue_touch(touch_phase::begin, 0, {1, 1});
    // The touch is handled in this frame, but the swap it asks for is not made in it: the old
    // scene is still running when the frame ends.
    game.frames(1);
    EXPECT_EQ(still_running, "first");
    EXPECT_EQ(game.running()->name(), "first");
    EXPECT_EQ(gone, (std::vector<std::string>{"second"})) << "the overridden request never runs";
    // The waiting scene takes over at this frame, and only then is the first one destroyed.
    game.frames(1);
    EXPECT_EQ(game.running()->name(), "third");
    EXPECT_EQ(gone, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(seen.started, (std::vector<std::string>{"first", "third"}));
}

TEST(Director, AFrameDeliversInputThenStepsActionsThenRunsTimers) {
    engine_test::scratch_folder dir;
    test_game game(dir.path());
    std::vector<std::string> order;
    // A node with a member function for the timer, since schedule_once is given a method of the
    // node.
    struct probe : node {
        std::vector<std::string>* order;
        void timer(float) { order->push_back("timer"); }
    };
    auto s = std::make_unique<scene>();
    auto* p = s->add_child(std::make_unique<probe>());
    p->order = &order;
    game.run(std::move(s));
    // Action, timer and listener are registered in an order other than the expected one, so the
    // result can only come from the order of work inside the frame.
    p->run_action(sequence(call([&] { order.push_back("action"); })));
    // A delay of 0 still waits for the frame's timer step; it does not fire on the spot.
    p->schedule_once(&probe::timer, 0);
    touch_listener l;
    l.on_begin = [&](const touch&) { return order.push_back("input"), true; };
    p->add_touch_listener(l);
    // One call queues the touch and runs the frame that delivers it. The node has no size, yet it
    // hears the touch: listeners are not filtered by the node's box.
    game.touch_down({0, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"input", "action", "timer"}));
}

TEST(Director, PauseStopsEverythingAndResumeHasNoTimeJump) {
    engine_test::scratch_folder dir;
    test_game game(dir.path());
    auto s = std::make_unique<scene>();
    auto* n = s->add_child(std::make_unique<node>());
    game.run(std::move(s));
    // 60 units in one second is 1 unit a frame at 60 frames a second, so positions below can be
    // read as frames counted.
    n->run_action(move_by(1, {60, 0}));
    game.frames(10);
    game.dir.pause();
    // Neither the action nor the director's clock moves during these 100 frames: both still stand
    // at 10 frames.
    game.frames(100);
    EXPECT_NEAR(n->position().x, 10, 1e-3);
    EXPECT_NEAR(game.dir.time(), 10.0 / 60, 1e-6);
    game.dir.resume();
    game.dir.step(
        30.0f); // the first frame after the return is one frame long, whatever the clock says
    // 10 before the pause plus 1 for a single frame. Had the 30 seconds counted, the move would
    // have finished at 60.
    EXPECT_NEAR(n->position().x, 11, 1e-3);
}
