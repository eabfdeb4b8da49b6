// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Actions: their curves, end states, additivity and how time carries across a sequence.
#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/testing/test_kit.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::test_game;

namespace {

// Checks actions by stepping them through known times and comparing the node's position, scale,
// rotation, visibility or picture with values worked out beforehand. The rule behind the timing
// checks is that step returns a negative number while the action needs more time, and the unused
// time, zero or more, once it has ended. Curves, sequences and repeats are driven by hand on a
// bench_node. Where several actions run side by side, or pictures and frame order matter, a scene
// runs in a test_game instead.
constexpr float frame = engine::frame_interval;

// Steps an action on a free-standing node, the way the director does.
struct bench_node {
    // Declared before the action that works on it: members are destroyed in reverse order, so the
    // action goes first.
    node n;
    // Borrowed from owned, and null until run is called, so step may only follow run.
    action* a = nullptr;
    std::unique_ptr<action> owned;
    // The action starts here, on the node as it stands, so a test sets the starting scale or
    // rotation before this call. A second run destroys the first action.
    void run(std::unique_ptr<action> act) {
        owned = std::move(act);
        a = owned.get();
        a->start(n);
    }
    float step(float dt) { return a->step(dt); }
};

} // namespace

TEST(Easing, BackCurvesAtSomeFractions) {
    struct row {
        float (*curve)(float);
        float t, expected;
    };
    // The back curves leave the range 0 to 1 on purpose. back_out mirrors back_in, so at one half
    // it gives 1 + 0.0876975. back_in_out is symmetric about its middle: its values at 0.25 and
    // 0.75 add up to 1.
    const row rows[] = {
        {back_in, 0, 0},
        {back_in, 0.5f, -0.0876975f},
        {back_in, 1, 1},
        {back_out, 0, 0},
        {back_out, 0.5f, 1.0876975f},
        {back_out, 1, 1},
        {back_in_out, 0, 0},
        {back_in_out, 0.25f, -0.0996818f},
        {back_in_out, 0.5f, 0.5f},
        {back_in_out, 0.75f, 1.0996818f},
        {back_in_out, 1, 1},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(r.curve(r.t), r.expected, 1e-4) << "t=" << r.t;
}

TEST(Actions, CurvesAtFractionsAndEndStates) {
    struct row {
        const char* what;
        // A factory rather than an action, so that the action is made only when its row is run.
        std::function<std::unique_ptr<action>()> make;
        std::function<float(const node&)> read;
        float start_value;
        float at_quarter, at_half, at_end;
    };
    const row rows[] = {
        {"move_by x",
         [] {
             return move_by(1, {100, 0});
         },
         [](const node& n) { return n.position().x; }, 0, 25, 50, 100},
        {"move_to y",
         [] {
             return move_to(1, {0, 40});
         },
         [](const node& n) { return n.position().y; }, 0, 10, 20, 40},
        {"jump_by height, 1 jump",
         [] {
             // A hop is a parabola, 4 * 20 * t * (1 - t): 15 at a quarter, 20 at the top, and back
             // to 0 at the end.
             return jump_by(1, {0, 0}, 20, 1);
         },
         [](const node& n) { return n.position().y; }, 0, 15, 20, 0},
        {"jump_by height, 2 jumps",
         [] {
             // Two hops share the second, so a quarter is the top of the first and one half is the
             // landing between them.
             return jump_by(1, {0, 0}, 20, 2);
         },
         [](const node& n) { return n.position().y; }, 0, 20, 0, 0},
        {"scale_to", [] { return scale_to(1, 3); }, [](const node& n) { return n.scale_x(); }, 1,
         1.5f, 2, 3},
        {"rotate_by", [] { return rotate_by(1, 360); }, [](const node& n) { return n.rotation(); },
         0, 90, 180, 360},
        {"ease_back_in move",
         [] {
             return ease_back_in(move_by(1, {100, 0}));
         },
         [](const node& n) { return n.position().x; }, 0, 100 * back_in(0.25f), 100 * back_in(0.5f),
         100},
        {"ease_back_out move",
         [] {
             // The eased move passes its goal, to about 108.8 at one half, and comes back to 100.
             // The back_in row does the reverse, and stands at about -8.8 at one half.
             return ease_back_out(move_by(1, {100, 0}));
         },
         [](const node& n) { return n.position().x; }, 0, 100 * back_out(0.25f),
         100 * back_out(0.5f), 100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        bench_node b;
        b.run(r.make());
        EXPECT_NEAR(r.read(b.n), r.start_value, 1e-4);
        EXPECT_LT(b.step(0.25f), 0);
        EXPECT_NEAR(r.read(b.n), r.at_quarter, 1e-3);
        EXPECT_LT(b.step(0.25f), 0);
        EXPECT_NEAR(r.read(b.n), r.at_half, 1e-3);
        // Half a second was left and 0.6 s is given, so 0.1 s comes back. The value must stop at
        // its end and not run on with the surplus.
        EXPECT_NEAR(b.step(0.6f), 0.1f, 1e-4) << "the time left over is handed back";
        EXPECT_NEAR(r.read(b.n), r.at_end, 1e-3);
    }
}

TEST(Actions, ScaleToInTwoAxesAndInstantScale) {
    bench_node b;
    b.n.set_scale(1, 1);
    b.run(scale_to(0, 1, 0.9f));
    // An action without length uses no time, so the whole frame is handed back.
    EXPECT_NEAR(b.step(frame), frame, 1e-6) << "duration 0 applies at the first step";
    EXPECT_FLOAT_EQ(b.n.scale_x(), 1);
    EXPECT_FLOAT_EQ(b.n.scale_y(), 0.9f);
}

TEST(Actions, RotateToTakesTheShortWay) {
    struct row {
        float from, to, halfway, end;
    };
    // The results follow from a start brought within one turn (720 counts as 0, -370 as -10) and a
    // difference of at most half a turn. The end is not brought back into range: 350 to 10 climbs
    // 20 degrees to 370. Exactly half a turn keeps its direction, so 10 to -170 goes down, and 180
    // to -180 is no turn at all.
    const row rows[] = {
        {0, 90, 45, 90},  {0, 270, -45, -90}, {350, 10, 360, 370},   {-3, 3, 0, 3},
        {720, 10, 5, 10}, {-370, 10, -0, 10}, {10, -170, -80, -170}, {180, -180, 180, 180},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.from << " -> " << r.to);
        bench_node b;
        b.n.set_rotation(r.from);
        b.run(rotate_to(1, r.to));
        b.step(0.5f);
        EXPECT_NEAR(b.n.rotation(), r.halfway, 1e-3);
        b.step(0.5f);
        EXPECT_NEAR(b.n.rotation(), r.end, 1e-3);
    }
}

TEST(Actions, MovesAreAdditive) {
    // A set_position in the middle of a move is kept: the move ends at start + delta + change.
    bench_node b;
    b.run(move_by(1, {100, 0}));
    b.step(0.5f);
    b.n.set_position(b.n.position().x, 30);
    // x is 50 after half the move and 57 after this change; the other half adds 50 more. A move
    // that set x from its remembered start would end at 100 and lose the 7.
    b.n.set_position(b.n.position() + vec2{7, 0});
    b.step(0.5f);
    EXPECT_NEAR(b.n.position().x, 107, 1e-3);
    EXPECT_NEAR(b.n.position().y, 30, 1e-3);

    // A hop in the hand: a finger moving the node while a jump runs keeps the finger's moves.
    bench_node hop;
    hop.n.set_position(10, 10);
    // The jump has no travel of its own and its height is 0 again at the end, so only the finger's
    // 50 and 60 are left on top of the start.
    hop.run(jump_by(1, {0, 0}, 5, 3));
    hop.step(0.1f);
    hop.n.set_position(hop.n.position() + vec2{50, 60});
    hop.step(0.9f);
    EXPECT_NEAR(hop.n.position().x, 60, 1e-3);
    EXPECT_NEAR(hop.n.position().y, 70, 1e-3);
}

TEST(Actions, FoldStartedDuringUnfoldEndsWhereItStarted) {
    // A row of buttons slides out by 480 over 0.5 s; halfway the player folds it: the back slide
    // by -480 runs beside the first, and both together end where the row began.
    test_game game(engine_test::scratch_folder().path());
    auto s = std::make_unique<scene>();
    auto* row = s->add_child(std::make_unique<node>());
    row->set_position(100, 200);
    game.run(std::move(s));
    row->run_action(move_by(0.5f, {0, 480}));
    game.advance(0.25f);
    // Halfway the row is near 200 + 240 = 440. The loose bound only makes sure that the unfold is
    // well under way.
    EXPECT_GT(row->position().y, 300);
    row->run_action(move_by(0.5f, {0, -480}));
    // Long enough for both: the unfold has about 0.25 s to go and the fold 0.5 s.
    game.advance(1.0f);
    EXPECT_EQ(row->running_actions(), 0);
    EXPECT_NEAR(row->position().x, 100, 1e-3);
    EXPECT_NEAR(row->position().y, 200, 1e-3);
}

TEST(Actions, SequenceAndRepeatCarryLeftOverTime) {
    bench_node b;
    b.run(sequence(move_by(0.1f, {10, 0}), move_by(0.1f, {0, 10})));
    // One long step finishes the first move and spends the rest on the second.
    EXPECT_LT(b.step(0.15f), 0);
    EXPECT_NEAR(b.n.position().x, 10, 1e-4);
    EXPECT_NEAR(b.n.position().y, 5, 1e-3);
    // The second move needs 0.05 s more and gets 0.1 s.
    EXPECT_NEAR(b.step(0.1f), 0.05f, 1e-4);
    EXPECT_NEAR(b.n.position().y, 10, 1e-4);

    // A pulse of 0.8 s + 0.7 s repeated: after 3.0 s it has run exactly twice, back at 0.7.
    bench_node pulse;
    pulse.n.set_scale(1);
    // scale_to starts from the scale it finds, so the first round goes 1, 0.8, 0.7 and the later
    // ones 0.7, 0.8, 0.7.
    pulse.run(repeat_forever(sequence(scale_to(0.8f, 0.8f), scale_to(0.7f, 0.7f))));
    for (int i = 0; i < 180; ++i)
        EXPECT_LT(pulse.step(frame), 0);
    EXPECT_NEAR(pulse.n.scale_x(), 0.7f, 1e-3);
    // 0.4 s into the third round: halfway from 0.7 to 0.8.
    for (int i = 0; i < 24; ++i)
        pulse.step(frame);
    EXPECT_NEAR(pulse.n.scale_x(), 0.75f, 1e-3);

    int calls = 0;
    bench_node c;
    c.run(sequence(delay(0.5f), call([&] { ++calls; }), show()));
    // Hidden after the sequence has started, so the node can be visible at the end only if show
    // ran in its turn.
    c.n.set_visible(false);
    c.step(0.49f);
    EXPECT_EQ(calls, 0);
    // The delay ends 0.01 s before this step does, and the call and show take no time, so both
    // happen within the same step.
    EXPECT_GE(c.step(0.02f), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(c.n.visible());
}

TEST(Actions, AnimateShowsEachFrameAndLeavesTheLast) {
    engine_test::scratch_folder dir;
    for (const char* f : {"f1.png", "f2.png", "f3.png"})
        dir.write_png(f, 4, 4);
    test_game game(dir.path());
    auto s = std::make_unique<scene>();
    auto* sp = s->add_child(sprite::create("f1.png"));
    game.run(std::move(s));
    // Three pictures of 0.1 s shown twice take 0.6 s, or 36 frames; the 40 steps below cover that
    // with some to spare.
    sp->run_action(animate({"f1.png", "f2.png", "f3.png"}, 0.1f, 2));
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        game.steps(1);
        // Only changes are noted, so the list does not depend on how many frames a picture stays.
        if (seen.empty() || seen.back() != sp->picture_name()) seen.push_back(sp->picture_name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f1.png", "f2.png", "f3.png", "f1.png", "f2.png",
                                              "f3.png"}));
    EXPECT_EQ(sp->running_actions(), 0);
    EXPECT_EQ(sp->picture_name(), "f3.png");
}

TEST(Actions, StartedDuringAFrameStepFromTheNext) {
    test_game game(engine_test::scratch_folder().path());
    auto s = std::make_unique<scene>();
    auto* n = s->add_child(std::make_unique<node>());
    game.run(std::move(s));
    n->run_action(move_by(10 * frame, {100, 0}));
    game.steps(1);
    EXPECT_NEAR(n->position().x, 10, 1e-3);
    game.steps(9);
    EXPECT_NEAR(n->position().x, 100, 1e-3);
    EXPECT_EQ(n->running_actions(), 0);

    // stop_all_actions ends them where they stand, also from inside one of them.
    n->run_action(move_by(1, {0, 60}));
    // The move makes 1 unit a frame, and both actions end at the fifth frame, at y = 5. The call
    // stops the very sequence it runs in, which must not upset the stepping.
    n->run_action(sequence(delay(5 * frame), call([n] { n->stop_all_actions(); })));
    game.steps(30);
    EXPECT_NEAR(n->position().y, 5, 1e-3);
    EXPECT_EQ(n->running_actions(), 0);
}
