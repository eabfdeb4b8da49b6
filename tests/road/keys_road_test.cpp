// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The whole road played with keys alone, as a child who cannot aim a finger would: with two
// switches (Tab until the ring is on what moves the stage on, then Space) for every flavour, and
// with one switch (the ring scanning by itself, Space alone) for one.
// The ring goes only where each screen's list of what it offers (screen_frame::tappables) lets
// it, so these also check that every screen offers a way on to keys as it does to a finger.
#include "game/focus.h"
#include "game_fixture.h"
#include "road/application.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/level_screen.h"

#include <gtest/gtest.h>

using namespace scoop;

namespace {

const char* flavour_picture(int flavour) {
    constexpr const char* pictures[] = {"",
                                        "vanilla_picture",
                                        "chocolate_picture",
                                        "greentea_picture",
                                        "cookie_picture",
                                        "strawberry_picture"};
    return pictures[flavour];
}

// The page of each flavour on the flavour strip: vanilla, chocolate, cookie, greentea, strawberry.
int strip_page(int flavour) {
    constexpr int pages[] = {0, 0, 1, 3, 2, 4};
    return pages[flavour];
}

class KeysRoad : public scoop_test::game_test {
protected:
    // What the child means to take now: on the flavour choice the flavour's picture (or the
    // paging button towards it), elsewhere the first thing that moves the stage on.
    engine::node* wanted(int flavour) const {
        auto* s = screen<screen_frame>();
        if (!s) return nullptr;
        const std::vector<tappable> list = s->tappables();
        if (auto* choice = dynamic_cast<level_screen*>(s)) {
            const int page = strip_page(flavour);
            const char* go = page > choice->page()   ? "next_item"
                             : page < choice->page() ? "back_item"
                                                     : flavour_picture(flavour);
            for (const tappable& t : list)
                if (t.node && t.node->name() == go) return t.node;
            return nullptr;
        }
        for (const tappable& t : list)
            if (t.way_on) return t.node;
        return nullptr;
    }

    bool finished() const {
        auto* d = screen<icecream_decoration_playarea>();
        return d && d->main_panel()->position().x >= 1999;
    }

    // Plays from the launch to the finished ice cream, one press at most every 0.25 s. With
    // scan, the ring moves by itself and only Space is pressed.
    void play(int flavour, float scan) {
        state::reset();
        focus_ring ring(game.dir);
        ring.set_scan(scan);
        native_start().applicationDidFinishLaunching();
        double next_press = 0;
        int presses = 0;
        // Looked at only after a frame: until then the screen running may be the finished ice
        // cream of the flavour played before, which the launch replaces on its first frame.
        for (int frame = 0; frame < 60 * 600; ++frame) {
            ring.before_frame();
            game.dir.step(engine::testing::test_game::frame_time);
            if (finished()) break;
            if (game.dir.time() < next_press || ring.busy()) continue;
            engine::node* want = wanted(flavour);
            int key = 0;
            if (ring.holding() || (want && ring.ringed() == want))
                key = engine::key_space; // a thing held goes to its first place
            else if (want && scan == 0)
                key = engine::key_tab;
            if (!key) continue;
            game.dir.queue_key(key, true);
            game.dir.queue_key(key, false);
            ++presses;
            next_press = game.dir.time() + 0.25;
        }
        ASSERT_TRUE(finished()) << "stuck in " << running_class() << " at " << game.dir.time()
                                << " after " << presses << " presses";
        EXPECT_EQ(state::level_choose, flavour);
        EXPECT_EQ(game.log.errors(), std::vector<std::string>{});
    }
};

} // namespace

TEST_F(KeysRoad, EveryFlavourPlaysToTheFinishedIceCreamWithTabAndSpace) {
    for (int flavour = 1; flavour <= 5; ++flavour) {
        SCOPED_TRACE(flavour);
        play(flavour, 0);
        if (HasFatalFailure()) return;
    }
}

TEST_F(KeysRoad, OneSwitchPlaysTheRoadWithTheRingScanningByItself) {
    play(4, 0.5f);
}
