// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Timers bound to nodes: once, every frame, the pending rule, and their end with the node.
#include "engine/director.h"
#include "engine/testing/test_kit.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::test_game;

namespace {

struct ticking : node {
    std::vector<double> fired; // game time of each call
    int every_frame = 0;
    void once(float) { fired.push_back(director::instance()->time()); }
    void tick(float) {
        if (++every_frame == 3) unschedule(&ticking::tick);
    }
    void again(float) {
        fired.push_back(director::instance()->time());
        if (fired.size() < 3) schedule_once(&ticking::again, 0.5f);
    }
};

struct fixture : ::testing::Test {
    engine_test::scratch_folder dir;
    test_game game{dir.path()};
    ticking* t = nullptr;
    void SetUp() override {
        auto s = std::make_unique<scene>();
        t = s->add_child(std::make_unique<ticking>());
        game.run(std::move(s));
    }
};

} // namespace

using Scheduler = fixture;

TEST_F(Scheduler, OnceFiresAfterItsDelay) {
    t->schedule_once(&ticking::once, 0.5f);
    game.steps(29);
    EXPECT_TRUE(t->fired.empty());
    game.steps(1);
    ASSERT_EQ(t->fired.size(), 1u);
    EXPECT_NEAR(t->fired[0], 0.5, 1e-4);
    game.advance(2);
    EXPECT_EQ(t->fired.size(), 1u);
}

TEST_F(Scheduler, APendingCallIsLeftAsItIs) {
    t->schedule_once(&ticking::once, 1.0f);
    game.advance(0.5f);
    t->schedule_once(&ticking::once, 0.1f); // asked again while pending: same due time, one call
    game.advance(0.4f);
    EXPECT_TRUE(t->fired.empty());
    game.advance(0.2f);
    ASSERT_EQ(t->fired.size(), 1u);
    EXPECT_NEAR(t->fired[0], 1.0, 1e-4);
    game.advance(1);
    EXPECT_EQ(t->fired.size(), 1u);

    // Once it has run, asking again schedules anew; a call may ask for itself again.
    t->fired.clear();
    t->schedule_once(&ticking::again, 0.5f);
    game.advance(3);
    ASSERT_EQ(t->fired.size(), 3u);
    EXPECT_NEAR(t->fired[1] - t->fired[0], 0.5, 1e-4);
}

TEST_F(Scheduler, EveryFrameUntilUnscheduledFromInside) {
    t->schedule(&ticking::tick);
    t->schedule(&ticking::tick); // once is enough
    game.steps(10);
    EXPECT_EQ(t->every_frame, 3);
    EXPECT_FALSE(t->is_scheduled(&ticking::tick));
}

TEST_F(Scheduler, ZeroDelayRunsOnTheNextFrame) {
    t->schedule_once(&ticking::once, 0);
    EXPECT_TRUE(t->fired.empty());
    game.steps(1);
    EXPECT_EQ(t->fired.size(), 1u);
}

TEST(SchedulerLifetime, TimersActionsAndListenersGoWithTheirNode) {
    engine_test::scratch_folder dir;
    test_game game(dir.path());
    auto s = std::make_unique<scene>();
    auto* t = s->add_child(std::make_unique<ticking>());
    int touched = 0;
    touch_listener l;
    l.on_begin = [&](const touch&) { return ++touched, true; };
    t->add_touch_listener(l);
    t->schedule_once(&ticking::once, 0.2f);
    game.run(std::move(s));

    // A node outside the running scene gets no time.
    ticking outside;
    outside.schedule_once(&ticking::once, 0);
    game.steps(5);
    EXPECT_TRUE(outside.fired.empty());

    game.run(std::make_unique<scene>()); // the old scene is destroyed with its node
    game.advance(1);
    game.tap({100, 100});
    EXPECT_EQ(touched, 0);
}
