// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The machine choice and the freezing machine: carrying the bowl up, the switch, the handle and
// the cone filling, on the machine's own clock.
#include "engine/sprite.h"
#include "game_fixture.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"

#include <gtest/gtest.h>

using namespace scoop;
using M = icecream_machine_playarea;

namespace {

// Runs the machine choice and the freezing machine step by step on a clock the tests control. A
// run has a fixed order: the bowl is carried to the opening, the mix pours at 1.5 s, the switch
// then answers, the handle answers 2 s after the switch, and the filling ends 2 s after the first
// pull, which frees the next arrow. A control used before its turn does nothing, so the tests wait
// slightly past each of these times. The helpers open the machine for a flavour, find its nodes
// and count what the sound recorder has kept.
class Machine : public scoop_test::game_test {
protected:
    // The level, 1 to 5, must be set before the scene is shown, because the scene builds its
    // flavour pictures from it. The pictures' slot is one less: level 3 uses slot 2.
    M* open(int level) {
        state::level_choose = level;
        show(M::scene());
        return screen<M>();
    }
    // The cast is not checked: the node must exist and be a sprite.
    std::string picture(engine::node* n) { return static_cast<engine::sprite*>(n)->picture_name(); }
    engine::vec2 opening() { return game.find_any("drop_marker")->world_box().centre(); }
    // Gives null for a name that is not in the scene, which the flavour test uses to prove that
    // the other flavours' mixes were not built.
    engine::node* node(const std::string& name) { return game.find_any(name); }
    // One of the per-flavour pictures, by slot: "cream_fill", 2 -> cream_fill[2].
    engine::node* node(const std::string& name, int slot) {
        return node(name + "[" + std::to_string(slot) + "]");
    }
    // Picks the bowl up and carries it to the opening; the time is then 0 of the machine's run.
    void carry_bowl() {
        game.touch_down(game.centre_of("bowl_back"));
        // The move alone puts the bowl into the machine as it reaches the opening; the lift
        // afterwards only ends the touch.
        game.touch_move(opening());
        game.touch_up(opening());
    }
    // Looks through every sound event since the last clear, and asks for the loop flag too, since
    // a sound played once would not need to be stopped.
    bool hum_playing_effect_started() {
        for (const auto& e : game.sound.events())
            if (e.op == "effect" && e.file == "icecream_making.mp3" && e.loop) return true;
        return false;
    }
    int count_op(const std::string& op) {
        int n = 0;
        // Adds 1 for each event whose operation matches, counted since the last clear.
        for (const auto& e : game.sound.events())
            n += e.op == op;
        return n;
    }
};

} // namespace

TEST_F(Machine, TheChoiceAsksForAnAdBeforeAnyNodeAndTheFallingMachineCanBeTapped) {
    // Opening the game may have logged already; after the clear, index 0 is the first line the
    // scene itself writes.
    game.log.clear();
    show(machine_level_screen::scene());
    const auto lines = game.log.lines();
    // Guards the two index reads below, which would run past the end of a shorter log.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1_level");
    EXPECT_EQ(lines[1], "Android full screen called");
    EXPECT_EQ(host.count("showFullAd"), 1);
    game.advance(0.5f); // still falling
    EXPECT_GT(node("machine_button")->position().y, 512);
    tap("machine_button");
    game.steps(1);
    EXPECT_EQ(running_class(), "icecream_machine_playarea");
    show(machine_level_screen::scene());
    EXPECT_EQ(host.count("showFullAd"), 2) << "once per visit";
    game.press_back();
    game.steps(1);
    EXPECT_EQ(running_class(), "level_screen");
}

TEST_F(Machine, TheWholeRunOnItsClock) {
    auto* m = open(1);
    // The arrow is in the scene from the start but takes up no room, so it can be found and still
    // not be hit.
    EXPECT_TRUE(node("next_button")->world_box().empty());
    carry_bowl();
    EXPECT_EQ(m->bowl_step(), M::bowl::in_machine);
    game.advance(1.0f);
    EXPECT_NEAR(node("machine_lid")->position().x, 556.045471, 1e-2) << "the cover slid open";
    // Both halves of the bowl must move together; a difference here would show the bowl split in
    // two.
    EXPECT_EQ(node("bowl_front")->position().x, node("bowl_back")->position().x)
        << "the bowl waits at the opening";
    EXPECT_FALSE(node("pour_stream")->visible());
    // 1.0 + 0.55 = 1.55 s, just past the pour.
    game.advance(0.55f);
    EXPECT_TRUE(node("pour_stream")->visible()) << "the pour at 1.5 s";
    EXPECT_TRUE(m->is_away(*node("bowl_front")));
    EXPECT_EQ(m->switch_state(), M::control::active);

    // The switch answers while the mix still pours.
    game.advance(0.3f);
    // The switch is tapped about 1.85 s into the run; S in the messages below is this moment, and
    // H further down is the first pull of the handle.
    tap("switch_button");
    EXPECT_EQ(m->switch_state(), M::control::done);
    EXPECT_TRUE(hum_playing_effect_started());
    EXPECT_EQ(picture(node("switch_button")), "switch_01.png");
    EXPECT_EQ(picture(node("power_light")), "light_02.png");
    EXPECT_EQ(m->handle_state(), M::control::inactive);
    // 1.9 s after the switch the handle is still dead, and 0.1 s more makes the full 2 s. Checking
    // both sides pins the moment and not just the order.
    game.advance(1.9f);
    EXPECT_EQ(m->handle_state(), M::control::inactive);
    game.advance(0.1f);
    EXPECT_EQ(m->handle_state(), M::control::active) << "the cone comes at S + 2 s";
    game.advance(0.55f);
    EXPECT_NEAR(node("cone_front")->position().x, 383.001617, 1e-2);
    EXPECT_EQ(picture(node("cone_stand")), "cone_02.png");
    EXPECT_NEAR(node("machine_lid")->position().x, 377, 1e-2) << "the cover closed again";

    // The handle: the next arrow stays dead until the filling ends.
    tap("handle");
    EXPECT_EQ(picture(node("handle")), "handle_02.png");
    EXPECT_TRUE(node("crush_stream", 0)->visible());
    EXPECT_TRUE(node("cream_fill", 0)->visible());
    tap("next_button");
    // The tap on the arrow during the filling must leave the scene as it was.
    EXPECT_EQ(running_class(), "icecream_machine_playarea");
    game.advance(1.8f);
    EXPECT_EQ(m->handle_state(), M::control::active);
    // The looping hum does not end by itself, so the stop is counted before and after the filling
    // ends: 0 at 1.8 s and 1 at 2.0 s.
    EXPECT_EQ(count_op("stop_all"), 0);
    game.advance(0.2f);
    EXPECT_EQ(m->handle_state(), M::control::done) << "the filling ends at H + 2 s";
    EXPECT_FALSE(node("crush_stream", 0)->visible());
    EXPECT_EQ(picture(node("cream_fill", 0)), "cream_vanilla_04.png");
    EXPECT_EQ(count_op("stop_all"), 1) << "the hum stops";
    EXPECT_TRUE(game.find_all("particle_node").empty());
    game.advance(0.5f);
    ASSERT_EQ(game.find_all("particle_node").size(), 1u) << "the burst at H + 2.5 s";
    EXPECT_EQ(game.find_all("particle_node")[0]->z_order(), 5000);

    // The starting values lie outside the arrow's range, so the first frame replaces both. Reading
    // the scale in each of 150 frames then finds the two ends of the pulse, 0.8 and 0.9.
    float low = 10, high = 0;
    for (int i = 0; i < 150; ++i) {
        game.steps(1);
        low = std::min(low, node("next_button")->scale_x());
        high = std::max(high, node("next_button")->scale_x());
    }
    EXPECT_NEAR(low, 0.8f, 0.01f);
    EXPECT_NEAR(high, 0.9f, 0.01f);
    tap("next_button");
    EXPECT_EQ(game.effects().back(), "click.mp3");
}

TEST_F(Machine, ABowlReleasedShortGoesBackAndTheNextDragFromAnywhereMovesIt) {
    using names = std::vector<std::string>;
    // Level 2 is used, hence the mix in slot 1 below.
    auto* m = open(2);
    game.touch_down(game.centre_of("bowl_back"));
    EXPECT_EQ(m->bowl_step(), M::bowl::follows);
    EXPECT_TRUE(m->is_away(*node("hint_hand"))) << "the hint goes once the bowl is taken";
    game.touch_move({300, 500});
    // The bowl stands exactly at the finger and keeps no offset from where it was picked up.
    EXPECT_EQ(node("bowl_front")->position(), (engine::vec2{300, 500}));
    EXPECT_EQ(offered(), (names{"video_button", "items[1]"})) << "a carried bowl is not offered";
    game.touch_up({300, 500});
    // Both the bowl and its mix are home at once, with no time advanced after the lift.
    EXPECT_EQ(node("bowl_front")->position(), (engine::vec2{130, 200}));
    EXPECT_EQ(node("bowl_mix", 1)->position(), (engine::vec2{130, 200}));
    EXPECT_EQ(offered(), (names{"video_button", ">bowl_back->drop_marker", "items[1]"}))
        << "back home, the bowl is offered again: keys and the demo can carry it on";
    // This press is far from the bowl at (130, 200). Once the bowl has been taken, the next drag
    // moves it from wherever the finger starts, and it jumps to the finger on the first move.
    game.touch_down({700, 100});
    game.touch_move({650, 150});
    EXPECT_EQ(node("bowl_back")->position(), (engine::vec2{650, 150}));
    game.touch_move(opening());
    EXPECT_EQ(m->bowl_step(), M::bowl::in_machine);
}

TEST_F(Machine, ASecondHandleTapRestartsTheFramesButTheFillingStillEndsOnce) {
    auto* m = open(3);
    carry_bowl();
    // 1.6 s passes the pour at 1.5 s, and the 2.1 s after the switch passes the 2 s the handle
    // needs; a tap sooner would be ignored.
    game.advance(1.6f);
    tap("switch_button");
    game.advance(2.1f);
    tap("handle");
    // One second into the filling the third of four pictures shows, so the return to the first one
    // below can be seen.
    game.advance(1.0f);
    EXPECT_EQ(picture(node("cream_fill", 2)), "cream_greentea_03.png");
    tap("handle");
    game.steps(1);
    EXPECT_EQ(picture(node("cream_fill", 2)), "cream_greentea_01.png")
        << "from the first picture again";
    EXPECT_EQ(picture(node("crush_stream", 2)), "green_crush_01.png");
    // This makes 2 s from the first pull but only 1 s from the second, so the second pull has not
    // moved the end.
    game.advance(1.0f);
    EXPECT_EQ(m->handle_state(), M::control::done) << "2 s after the first tap";
    EXPECT_EQ(node("next_button")->running_actions(), 2) << "one growth and one pulse: one arrow";
    // A second ending, counted from the second pull, would bring its burst 3.5 s after the first
    // pull. By now 5 s have passed, and there is still only one.
    game.advance(3);
    EXPECT_EQ(game.find_all("particle_node").size(), 1u);
}

TEST_F(Machine, ASecondHandleTapAnyTimeInTheFillingStillEndsWithTheConeFull) {
    // Seconds after the first pull; the filling ends 2 s after the first pull in every case.
    for (float second : {0.5f, 1.5f, 1.85f, 1.97f}) {
        SCOPED_TRACE(second);
        auto* m = open(5);
        carry_bowl();
        game.advance(1.6f);
        tap("switch_button");
        game.advance(2.1f);
        tap("handle");
        // Two frames are taken off the wait to make up for those the tapping uses, which matters
        // most at 1.97 s, where the filling is almost over.
        game.advance(second - 2 * engine::testing::test_game::step_time);
        tap("handle");
        // Being back at the first picture proves that the second pull was accepted in time;
        // without that the case would test nothing.
        ASSERT_EQ(picture(node("cream_fill", 4)), "cream_strawberry_01.png") << "the second pull";
        game.advance(2.5f);
        EXPECT_EQ(m->handle_state(), M::control::done);
        EXPECT_TRUE(node("cream_fill", 4)->visible());
        EXPECT_EQ(picture(node("cream_fill", 4)), "cream_strawberry_04.png") << "the cone is full";
        // A picture animation still running could replace the full cone later on.
        EXPECT_EQ(node("cream_fill", 4)->running_actions(), 0) << "and stays full";
    }
}

TEST_F(Machine, EachFlavourFillsWithItsOwnPictures) {
    struct row {
        int level;
        const char* mix;
        const char* pour_first;
        const char* crush;
        const char* cream_last;
    };
    // The numbers in the file names follow no order by level: level 1 has mix 04 and level 4 has
    // mix 01. The table therefore spells out each name.
    const row rows[] = {
        {1, "machine_icecreem_04.png", "machine__down_icecream_10.png", "vanilla_crush_01.png",
         "cream_vanilla_04.png"},
        {2, "machine_icecreem_05.png", "machine__down_icecream_13.png", "choco_crush_01.png",
         "cream_chocolate_04.png"},
        {3, "machine_icecreem_02.png", "machine__down_icecream_04.png", "green_crush_01.png",
         "cream_greentea_04.png"},
        {4, "machine_icecreem_01.png", "machine__down_icecream_01.png", "cookie_crush_01.png",
         "cream_cookie_04.png"},
        {5, "machine_icecreem_03.png", "machine__down_icecream_07.png", "strawbery_crush_01.png",
         "cream_strawberry_04.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        open(r.level);
        const int slot = r.level - 1;
        // Just the chosen flavour's mix may exist; the other four slots must give null.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(node("bowl_mix", i) != nullptr, i == slot);
        EXPECT_EQ(picture(node("bowl_mix", slot)), r.mix);
        EXPECT_EQ(picture(node("crush_stream", slot)), r.crush);
        carry_bowl();
        // Stepping one frame at a time stops on the very frame the stream appears, so a wrong
        // first picture cannot slip by. The limit of 2 s, past the pour at 1.5 s, makes a missing
        // stream fail instead of looping without end.
        for (int i = 0; i < engine::steps_in(2.0f) && !node("pour_stream")->visible(); ++i)
            game.steps(1);
        EXPECT_EQ(picture(node("pour_stream")), r.pour_first) << "from the frame it shows";
        game.advance(1.3f);
        EXPECT_EQ(picture(node("pour_stream")), "machine__down_icecream_anim.png");
        tap("switch_button");
        game.advance(2.1f);
        tap("handle");
        game.advance(2.1f);
        EXPECT_EQ(picture(node("cream_fill", slot)), r.cream_last);
        EXPECT_EQ(game.log.errors(), std::vector<std::string>{}) << "every picture loads";
    }
}

TEST_F(Machine, LeavingWhileTheMachineRunsStopsItsHum) {
    for (bool by_back_key : {true, false}) {
        SCOPED_TRACE(by_back_key ? "back key" : "settings panel");
        open(4);
        carry_bowl();
        game.advance(1.6f);
        tap("switch_button");
        // Cleared once the hum has started, so that only what leaving does is counted.
        game.sound.clear();
        if (by_back_key) {
            game.press_back();
        } else {
            tap("items[1]");
            // The panel gets 1.5 s to come in before its own button is tapped.
            game.advance(1.5f);
            tap("items[2]");
            game.advance(0.5f);
        }
        game.steps(1);
        EXPECT_EQ(running_class(), by_back_key ? "machine_level_screen" : "level_screen");
        // Leaving stops the effect by itself, once, unlike the end of a filling, which stops all
        // sounds.
        EXPECT_EQ(count_op("stop_effect"), 1) << "the hum does not follow the child";
    }
}

TEST_F(Machine, WhatLeadsOnFollowsTheRunFromTheBowlToTheNextButton) {
    using names = std::vector<std::string>;
    open(1);
    EXPECT_EQ(offered(), (names{"video_button", ">bowl_back->drop_marker", "items[1]"}));
    carry_bowl();
    // Between the bowl and the switch no entry carries the leading mark: the child can only wait
    // for the pour.
    EXPECT_EQ(offered(), (names{"video_button", "items[1]"})) << "the mix pours in";
    game.advance(1.6f);
    EXPECT_EQ(offered(), (names{"video_button", ">switch_button", "items[1]"}));
    tap("switch_button");
    game.advance(2.1f);
    EXPECT_EQ(offered(), (names{"video_button", ">handle", "items[1]"}));
    tap("handle");
    // After the first pull the handle stays on offer but loses its mark, as the run now goes on
    // without it.
    EXPECT_EQ(offered(), (names{"video_button", "handle", "items[1]"}))
        << "a second pull only starts the filling again";
    // 2.6 s passes both the end of the filling at 2 s and the burst at 2.5 s; the arrow has then
    // taken over the mark.
    game.advance(2.6f);
    EXPECT_EQ(offered(), (names{"video_button", ">next_button", "items[1]"}));
}
