// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Where the keys' ring goes on the real screens, key by key as a child presses them: the arrows
// to the nearest thing that way (Up from play reaches the album above it, not the button beside
// it), an arrow taken on the flavour choice keeping the ring for the next page, and a bought item
// on its way to the basket leaving the ring where it was until the list comes back, so that a
// second quick Space takes nothing (and never unfolds the settings' row).
#include "album_fixture.h"
#include "game_fixture.h"
#include "play/focus.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"
#include "screens/market/market_playarea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace scoop;

namespace {

// One press (or none: a wait), the time after it, and where the ring is then; with `way_on`,
// the screen's way on then too ("" when it offers none).
struct move {
    int key;
    float then;
    const char* ringed;
    const char* way_on = nullptr;
};

struct screen_moves {
    const char* screen;
    std::unique_ptr<engine::scene> (*make)();
    std::vector<move> moves;
};

class RingMoves : public scoop_test::game_test {
protected:
    void frames(focus_ring& ring, int n) {
        for (int i = 0; i < n; ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
        }
    }
    std::string way_on() const {
        for (const std::string& entry : offered())
            if (entry.front() == '>') return entry.substr(1, entry.find("->") - 1);
        return "";
    }

    scoop_test::test_album kept{game}; // the menu shows its album button
};

constexpr int none = 0;
constexpr float quick = 0.3f; // a child's second press, soon after the first

} // namespace

TEST_F(RingMoves, OnTheMenuTheFlavourChoiceAndTheMarketAsAChildPresses) {
    using namespace engine;
    const screen_moves screens[] = {
        {"main menu",
         &HelloWorld::scene,
         {
             {key_tab, quick, "play_button"}, // the first key shows the ring on the way on
             {key_up, quick, "album_button"}, // above, not the language button beside
             {key_down, quick, "video_button"},
             {key_right, quick, "language_button"},
             {key_right, quick, "play_button"},
             {key_right, quick, "items[1]"}, // the settings button in the corner
             {key_left, quick, "play_button"},
             {key_up, quick, "album_button"},
         }},
        {"flavour choice",
         &level_screen::scene,
         {
             {key_tab, quick, "vanilla_picture", "vanilla_picture"},
             {key_tab, quick, "next_item"},
             // The arrow pages on press after press: the ring stays on it.
             {key_space, 1.5f, "next_item", "chocolate_picture"},
             {key_space, 1.5f, "next_item", "cookie_picture"},
             {key_left, quick, "back_item"},
             {key_space, 1.5f, "back_item", "chocolate_picture"},
             {key_right, quick, "next_item"},
             {key_up, quick, "video_button"},
         }},
        {"market",
         &market_playarea::scene,
         {
             {key_tab, quick, "close_button", "close_button"},
             {key_space, quick, "whisk_area", "whisk_area"},
             // Bought: the whisk flies to the basket, and the list comes back 2 s later.
             {key_space, quick, "whisk_area", ""},
             {key_space, quick, "whisk_area", ""}, // the second quick press takes nothing
             {none, 1.8f, "close_button", "close_button"},
             {key_space, quick, "bowl_area", "bowl_area"}, // the list closed: the next shelf
         }},
    };
    for (const screen_moves& s : screens) {
        SCOPED_TRACE(s.screen);
        state::reset();
        state::level_choose = 1;
        focus_ring ring(game.dir);
        show(s.make());
        frames(ring, 180);
        int step = 0;
        for (const move& m : s.moves) {
            SCOPED_TRACE("move " + std::to_string(++step));
            if (m.key) {
                game.dir.queue_key(m.key, true);
                game.dir.queue_key(m.key, false);
            }
            frames(ring,
                   static_cast<int>(std::lround(m.then / engine::testing::test_game::step_time)));
            EXPECT_EQ(ring.ringed() ? ring.ringed()->name() : "", m.ringed);
            if (m.way_on) {
                EXPECT_EQ(way_on(), m.way_on);
            }
            const std::vector<std::string> list = offered();
            EXPECT_EQ(std::count(list.begin(), list.end(), "items[2]"), 0)
                << "the settings' row never unfolds here";
        }
    }
}
