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

TEST(Director, AnAskedSceneIsBuiltAtTheStartOfTheNextStepAndTheFirstRequestWins) {
    std::vector<std::string> gone; // outlives the game, whose last scene reports into it
    scene_log seen;
    engine_test::scratch_folder dir;
    test_game game(dir.path());
    game.dir.set_monitor(&seen);
    game.run(std::make_unique<named_scene>("first", &gone));

    // A touch handler asks three times, the two ways; the rest of the handler still runs on the
    // old scene, and nothing of the next one is built yet.
    std::vector<std::string> built;
    const auto maker = [&](const std::string& name) {
        return [&, name] {
            built.push_back(name);
            return std::make_unique<named_scene>(name, &gone);
        };
    };
    std::string still_running;
    touch_listener l;
    l.on_begin = [&](const touch&) {
        game.dir.request_scene(maker("second"));
        game.dir.request_scene(maker("third"));
        game.dir.replace_scene(std::make_unique<named_scene>("fourth", &gone));
        still_running = game.dir.running_scene()->name();
        return true;
    };
    game.running()->add_touch_listener(l);
    game.dir.queue_touch(touch_phase::begin, 0, {1, 1});
    game.steps(1);
    EXPECT_EQ(still_running, "first");
    EXPECT_EQ(game.running()->name(), "first");
    EXPECT_TRUE(built.empty()) << "built in the step that asked";
    EXPECT_EQ(gone, (std::vector<std::string>{"fourth"}))
        << "a later request of the step is dropped";
    game.steps(1);
    EXPECT_EQ(built, (std::vector<std::string>{"second"}));
    EXPECT_EQ(game.running()->name(), "second");
    EXPECT_EQ(gone, (std::vector<std::string>{"fourth", "first"}));
    EXPECT_EQ(seen.started, (std::vector<std::string>{"first", "second"}));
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
    n->run_action(move_by(1, {60, 0}));
    game.steps(10);
    game.dir.pause();
    game.steps(100);
    EXPECT_NEAR(n->position().x, 10, 1e-3);
    EXPECT_NEAR(game.dir.time(), 10.0 * frame_interval, 1e-6);
    game.dir.resume();
    game.dir.step(); // the first step after the return is one step long, as every step
    EXPECT_NEAR(n->position().x, 11, 1e-3);
}

namespace {

// Notes the red of each filled rectangle drawn, in drawing order.
struct drawn_reds : renderer {
    std::vector<int> reds;
    void draw_picture(const picture&, const affine&, size2, float) override {}
    void draw_rect(const affine&, size2, rgba c, float) override { reds.push_back(c.r); }
    void draw_particles(const picture&, const particle_vertex*, int, const affine&,
                        blend_mode) override {}
};

} // namespace

// What cannot be seen is not drawn: a subtree scaled to nothing, a node wholly outside the frame
// or fully transparent; the children of the last two still are, where they can be seen, and so is
// a node only partly inside the frame.
TEST(Director, DrawsOnlyWhatCanBeSeen) {
    engine_test::scratch_folder folder;
    test_game game{folder.path()};
    auto s = std::make_unique<scene>();
    const auto layer = [](node& parent, std::uint8_t red, vec2 at, size2 size = {100, 100}) {
        auto* l = parent.add_child(std::make_unique<colour_layer>(rgba{red, 0, 0, 255}, size));
        l->set_position(at);
        return l;
    };
    layer(*s, 1, {0, 0}, {768, 1024});
    layer(*s, 2, {300, 300})->set_scale(0);
    layer(*s->children().back(), 3, {10, 10}); // inside the one scaled to nothing
    auto* flat = layer(*s, 4, {300, 300});
    flat->set_scale(1, 0);
    auto* away = layer(*s, 5, {900, 300});
    layer(*away, 6, {-500, 0}); // reaches back into the frame
    auto* clear = layer(*s, 7, {300, 600});
    clear->set_opacity(0);
    layer(*clear, 8, {10, 10});
    layer(*s, 9, {-60, 1000});  // a corner of it inside
    layer(*s, 10, {-100, 500}); // its right edge on the frame's left edge: nothing inside
    game.run(std::move(s));
    drawn_reds r;
    game.dir.draw(r);
    EXPECT_EQ(r.reds, (std::vector<int>{1, 6, 8, 9}));
}
