// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The whole road played with keys alone, as a child who cannot aim a finger would: with two
// switches (Tab until the ring is on what moves the stage on, then Space) for every flavour, and
// with one switch (the ring scanning by itself, Space alone) for one.
// The ring goes only where each screen's list of what it offers (screen_frame::tappables) lets
// it, so these also check that every screen offers a way on to keys as it does to a finger.
#include "game/flavours.h"
#include "game_fixture.h"
#include "play/demo.h"
#include "play/focus.h"
#include "road/application.h"
#include "screens/decoration/decoration_level_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"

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
    // A frame as the programs run it: the ring first, then the step.
    void frames(focus_ring& ring, int n) {
        for (int i = 0; i < n; ++i) {
            scoop::run_step(game.dir, {.focus = &ring});
        }
    }
    void press(focus_ring& ring, int code, int then = 3) {
        game.dir.queue_key(code, true);
        game.dir.queue_key(code, false);
        frames(ring, then);
    }
    std::string ringed(const focus_ring& ring) const {
        return ring.ringed() ? ring.ringed()->name() : "";
    }
    // How many touches the running screen's own listener heard end (it writes where each was).
    int touches_heard() const {
        int n = 0;
        for (const std::string& line : game.log.lines())
            n += line.rfind("x= ", 0) == 0;
        return n;
    }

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
        return d && d->is_away(*d->main_panel());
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
        for (long step = 0; step < engine::steps_in(600); ++step) {
            scoop::run_step(game.dir, {.focus = &ring});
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
    for (const flavour& f : flavours()) {
        SCOPED_TRACE(f.word);
        play(f.number, 0);
        if (HasFatalFailure()) return;
    }
}

TEST_F(KeysRoad, OneSwitchPlaysTheRoadWithTheRingScanningByItself) {
    play(4, 0.5f);
}

TEST_F(KeysRoad, TheRingStartsOnEachScreensWayOnOrFirstThingAndGoesOnFromItAfterAStep) {
    // Each screen as a child meets it: a moment to come in, the first key (it only shows the
    // ring), then the ring's stop after taking the way on once, where one follows on the screen.
    const struct {
        const char* screen;
        std::unique_ptr<engine::scene> (*make)();
        const char* first;
        const char* after_a_step; // "" where the step leaves the screen
    } screens[] = {
        {"main menu", &HelloWorld::scene, "play_button", ""},
        {"flavour choice", &level_screen::scene, "vanilla_picture", ""},
        {"market", &market_playarea::scene, "close_button", "whisk_area"},
        {"mixing", &icecream_making_playarea::scene, "milk_bottle", "sugar_jar"},
        {"machine choice", &machine_level_screen::scene, "machine_button", ""},
        {"machine", &icecream_machine_playarea::scene, "bowl_back", "switch_button"},
        {"decoration choice", &decoration_level_screen::scene, "decoration_button", ""},
        // Done ends the dressing-up: the ring starts on the first category, then its first item.
        {"decoration", &icecream_decoration_playarea::scene, "cone_button", "cone_items[1]"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        state::reset();
        focus_ring ring(game.dir);
        show(s.make());
        frames(ring, 180);
        press(ring, engine::key_tab, 1);
        EXPECT_EQ(ringed(ring), s.first);
        if (!*s.after_a_step) continue;
        // Taken (and carried to its first place, for a thing that is carried), then time for
        // the screen to answer.
        press(ring, engine::key_space, 2);
        if (ring.holding()) press(ring, engine::key_space, 2);
        frames(ring, 180);
        EXPECT_EQ(ringed(ring), s.after_a_step);
    }
}

TEST_F(KeysRoad, OnTheDecorationTheSettingsLeadToTheirRowAndNeverToDone) {
    focus_ring ring(game.dir);
    show(icecream_decoration_playarea::scene());
    frames(ring, 180);
    press(ring, engine::key_tab, 1);
    ASSERT_EQ(ringed(ring), "cone_button");
    // Back from the first stop to the video button, then round to the end of the list: the
    // settings button, after done.
    press(ring, engine::key_back_tab, 1);
    EXPECT_EQ(ringed(ring), "video_button");
    press(ring, engine::key_back_tab, 1);
    const std::string settings = ringed(ring);
    ASSERT_EQ(settings.rfind("items[", 0), 0u) << settings;
    // The row unfolds: for a moment nothing of it is listed, the button neither.
    press(ring, engine::key_space, 90);
    EXPECT_EQ(ringed(ring), settings) << "back on the button, the row's first";
    press(ring, engine::key_tab, 1);
    EXPECT_EQ(ringed(ring).rfind("items[", 0), 0u) << "along the row: " << ringed(ring);
    press(ring, engine::key_back_tab, 1);
    press(ring, engine::key_space, 90); // folded again
    EXPECT_EQ(ringed(ring), settings);
}

TEST_F(KeysRoad, AFingerThatEndsACarryTheRingBeganSendsTheRingBackToTheList) {
    focus_ring ring(game.dir);
    show(icecream_machine_playarea::scene());
    frames(ring, 120);
    press(ring, engine::key_tab, 1);
    ASSERT_EQ(ringed(ring), "bowl_back");
    press(ring, engine::key_space, 2);
    ASSERT_TRUE(ring.holding());
    // A finger takes the bowl from there and puts it on the machine.
    const engine::vec2 from = game.centre_of("bowl_back");
    const engine::vec2 to = game.find_any("drop_marker")->world_box().centre();
    game.drag(from, to, 0.5f, 1);
    frames(ring, 120);
    EXPECT_EQ(screen<icecream_machine_playarea>()->bowl_step(),
              icecream_machine_playarea::bowl::in_machine);
    EXPECT_FALSE(ring.holding());
    EXPECT_EQ(ringed(ring), "switch_button") << "the ring is on the screen's way on again";
    press(ring, engine::key_space, 3);
    EXPECT_EQ(screen<icecream_machine_playarea>()->switch_state(),
              icecream_machine_playarea::control::done);
}

TEST_F(KeysRoad, APressWhoseTargetLeftBeforeItLandsIsDropped) {
    // The ring on the back arrow; a finger lifts from the same arrow first, in the frame the
    // ring's press goes out: the page turns back once, and the ring's press reaches nothing.
    {
        focus_ring ring(game.dir);
        show(level_screen::scene());
        auto* s = screen<level_screen>();
        game.tap(game.centre_of("next_item"));
        frames(ring, 60);
        press(ring, engine::key_tab, 1);
        for (int i = 0; i < 6 && ringed(ring) != "back_item"; ++i)
            press(ring, engine::key_tab, 1);
        ASSERT_EQ(ringed(ring), "back_item");
        game.dir.queue_touch(engine::touch_phase::begin, 1, game.centre_of("back_item"));
        frames(ring, 1);
        game.dir.queue_key(engine::key_space, true);
        game.dir.queue_key(engine::key_space, false);
        frames(ring, 1); // the key: the ring's press is made, for the next frame
        game.log.clear();
        game.dir.queue_touch(engine::touch_phase::end, 1, game.centre_of("back_item"));
        frames(ring, 3);
        EXPECT_EQ(s->page(), 0);
        EXPECT_EQ(touches_heard(), 0) << "the ring's press was dropped, not let fall on the strip";
    }
    // The demo's press on the play button, with the flavour choice coming in before it lands.
    state::reset();
    show(HelloWorld::scene());
    demo_player demo(1);
    for (int i = 0; i < 600 && game.dir.queued_input() == 0; ++i) {
        scoop::run_step(game.dir, {});
        demo.before_step(game.dir);
    }
    ASSERT_GT(game.dir.queued_input(), 0u) << "the demo pressed";
    game.dir.replace_scene(level_screen::scene());
    game.log.clear();
    game.steps(1); // the demo stops playing: only its press on its way goes on
    EXPECT_EQ(running_class(), "level_screen");
    EXPECT_FALSE(game.dir.dispatcher().touch_down()) << "the press never came down";
}
