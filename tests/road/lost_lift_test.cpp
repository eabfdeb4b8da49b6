// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A touch that ends without the game hearing its lift: the lift falls inside the input lock that
// another finger's tap on the video button starts, or the system takes the finger as the game goes
// to the background. On every screen with something to carry or hold pressed, what the finger
// held goes back home, as when it is let go away from its place, and can be taken again, by a
// finger and by the ring of play with keys.
#include "game_fixture.h"
#include "play/focus.h"
#include "road/application.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"

#include <gtest/gtest.h>

#include <functional>

using namespace scoop;

namespace {

class LostLift : public scoop_test::game_test {
protected:
    // One frame, the ring (when there is one) having its say first.
    void frames(int n, focus_ring* ring = nullptr) {
        for (int i = 0; i < n; ++i) {
            scoop::run_step(game.dir, {.focus = ring});
        }
    }
    void press(focus_ring& ring, int key) {
        game.dir.queue_key(key, true);
        game.dir.queue_key(key, false);
        frames(2, &ring);
    }
    const tappable* listed(const std::string& name) const {
        list_ = screen<screen_frame>()->tappables();
        for (const tappable& t : list_)
            if (t.node && t.node->name() == name) return &t;
        return nullptr;
    }
    mutable std::vector<tappable> list_;
};

struct held_thing {
    const char* screen;
    std::function<std::unique_ptr<engine::scene>()> make;
    const char* thing; // what the finger holds: a thing carried, or a menu button pressed
    // Whether taking it again did what it does (the stage went on, the row of buttons opened).
    std::function<bool(screen_frame&)> taken;
};

} // namespace

TEST_F(LostLift, WhatAFingerHeldGoesHomeAndIsTakenAgainByAFingerAndByTheRing) {
    const auto settings_open = [](screen_frame& s) {
        for (const tappable& t : s.tappables())
            if (t.node && t.node->name() == "items[2]") return true;
        return false;
    };
    const held_thing cases[] = {
        {"market", [] { return market_playarea::scene(); }, "items[1]", settings_open},
        {"mixing", [] { return icecream_making_playarea::scene(); }, "milk_bottle",
         [](screen_frame& s) {
             return static_cast<icecream_making_playarea&>(s).making_step() !=
                    icecream_making_playarea::step::milk;
         }},
        {"machine", [] { return icecream_machine_playarea::scene(); }, "bowl_back",
         [](screen_frame& s) {
             return static_cast<icecream_machine_playarea&>(s).bowl_step() ==
                    icecream_machine_playarea::bowl::in_machine;
         }},
        {"decoration", [] { return icecream_decoration_playarea::scene(); }, "items[1]",
         settings_open},
    };
    enum class lost { in_the_lock, to_the_background };
    enum class taker { finger, ring };
    // One case; a failed assertion ends that case alone.
    const auto play = [&](const held_thing& c, lost how, taker who) {
        SCOPED_TRACE(std::string(c.screen) + ", lift lost " +
                     (how == lost::in_the_lock ? "in the lock" : "to the background") +
                     ", taken again by " + (who == taker::finger ? "a finger" : "the ring"));
        state::reset();
        state::level_choose = 1;
        show(c.make());
        focus_ring ring(game.dir);
        frames(30);
        const tappable* was = listed(c.thing);
        ASSERT_NE(was, nullptr) << "it is offered at the start";
        engine::node* thing = was->node;
        const bool drag = was->how == tappable::kind::drag;
        const engine::vec2 at = thing->world_box().centre();
        // A little way for a thing carried, off the button for a button.
        const engine::vec2 away = at + (drag ? engine::vec2{20, 30} : engine::vec2{0, -300});
        auto* button = dynamic_cast<engine::menu_item_image*>(thing);

        // Home is where it goes when a finger lets go of it away from its place.
        game.touch_down(at, 1);
        game.touch_move(away, 1);
        game.touch_up(away, 1);
        const engine::vec2 home = thing->position();

        // Held again and, when carried, carried a little way.
        game.touch_down(at, 1);
        if (drag) {
            game.touch_move(away, 1);
            ASSERT_NE(thing->position(), home) << "it follows the finger";
        } else {
            ASSERT_TRUE(button && button->selected());
        }
        if (how == lost::in_the_lock) {
            game.tap(game.centre_of("video_button"), 2);
            ASSERT_FALSE(game.dir.dispatcher().enabled()) << "the video locks input";
            game.touch_up(away, 1);
            frames(60);
        } else {
            application& app = native_start();
            app.applicationDidEnterBackground();
            frames(10);
            app.applicationWillEnterForeground();
            frames(2);
        }
        ASSERT_TRUE(game.dir.dispatcher().enabled());
        EXPECT_FALSE(game.dir.dispatcher().touch_down());
        EXPECT_EQ(thing->position(), home) << "back home";
        if (button) {
            EXPECT_FALSE(button->selected()) << "released";
        }
        EXPECT_FALSE(c.taken(*screen<screen_frame>())) << "a release that takes nothing";
        ASSERT_NE(listed(c.thing), nullptr) << "offered again";

        if (who == taker::finger) {
            if (drag)
                game.drag(thing->world_box().centre(),
                          listed(c.thing)->onto.front()->world_box().centre(), 0.3f, 1);
            else
                game.tap(thing->world_box().centre(), 1);
        } else {
            for (int i = 0; i < 20 && ring.ringed() != thing; ++i)
                press(ring, engine::key_tab);
            ASSERT_EQ(ring.ringed(), thing) << "the ring reaches it";
            press(ring, engine::key_space);
            if (drag) {
                ASSERT_TRUE(ring.holding());
                press(ring, engine::key_space); // onto its first place
            }
            for (int i = 0; i < 120 && ring.busy(); ++i)
                frames(1, &ring);
        }
        // The settings row answers again a second after it opens.
        frames(70, who == taker::ring ? &ring : nullptr);
        EXPECT_TRUE(c.taken(*screen<screen_frame>())) << "taken again";
    };
    for (const held_thing& c : cases)
        for (lost how : {lost::in_the_lock, lost::to_the_background})
            for (taker who : {taker::finger, taker::ring})
                play(c, how, who);
}
