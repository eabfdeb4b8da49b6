// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The checks of a child's play, each shown to catch a screen made to break it (and to leave alone
// one that keeps it): small screens of the tests' own, played by the watch's held finger while
// other fingers come and go.
#include "game_fixture.h"
#include "play_invariants.h"

#include "engine/action.h"
#include "engine/sprite.h"
#include "game/screen_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

using namespace scoop;
using kind = tappable::kind;

namespace {

// Makes the one landing these screens use: the watch hears an effect start while a finger's event
// is handled, and that is all a press has to cause.
void click() {
    engine::director::instance()->sound().play_effect("click.mp3");
}

// A screen of the tests: what it lists and what its own hit test does, each case decides.
class fixture_screen : public screen_frame {
public:
    fixture_screen() : screen_frame("fixture_screen", 0) {
        init_frame();
        register_touch_listener();
    }
    std::vector<tappable> tappables() const override { return listed; }

    engine::sprite* picture(const std::string& name, engine::vec2 at) {
        return add_picture(name, "Home-Button.png", at);
    }
    // The item hangs under a menu of its own, so a case that needs to move or switch the menu
    // reaches it through the item's parent(). The position is given to the menu, and the item
    // stays at the menu's origin.
    engine::menu_item_image* button(const std::string& name, engine::vec2 at,
                                    engine::menu_item_image::callback cb) {
        auto holder = engine::menu::create();
        holder->set_position(at);
        auto* item = holder->add_child(
            engine::menu_item_image::create("next.png", "next.png", std::move(cb)));
        item->set_name(name);
        add_named(std::move(holder), name + "_menu", 100);
        return item;
    }
    // Switches a menu off and on again every frame, as a game rule that makes it deaf would.
    void deafen_every_frame(engine::menu* m) {
        deafened_ = m;
        schedule(&fixture_screen::deafen);
    }
    // Fires once. The screen it opens is a fresh one that has scheduled nothing, so the game goes
    // on by one scene and then stays there.
    void open_after(float seconds) { schedule_once(&fixture_screen::go_on, seconds); }

    // Handed out by copy at each tappables() call. The nodes inside are plain pointers into this
    // screen's tree, so a list must not outlive the screen.
    std::vector<tappable> listed;
    // Either may stay empty, and then that half of the touch does nothing. They get the screen so
    // that a case can test its touch_point.
    std::function<void(fixture_screen&)> on_press, on_lift;

protected:
    void on_touch_began(engine::vec2) override {
        if (on_press) on_press(*this);
    }
    void on_touch_ended(engine::vec2) override {
        if (on_lift) on_lift(*this);
    }

private:
    void deafen(float) {
        // The menu is on again before this returns, so looking at its state between frames shows
        // nothing. Only noticing the switching off itself can excuse a press.
        deafened_->set_enabled(false);
        deafened_->set_enabled(true);
    }
    void go_on(float) {
        // The next stage has the same class as this one, so a watch that compared class names
        // would miss the change.
        auto next = std::make_unique<engine::scene>();
        next->add_child(std::make_unique<fixture_screen>());
        engine::director::instance()->replace_scene(std::move(next));
    }
    engine::menu* deafened_ = nullptr;
};

// A button as menus once were: any other finger going down cancels the press under way.
class jealous_button : public engine::sprite {
public:
    jealous_button() : sprite("next.png") {
        engine::touch_listener l;
        l.swallow = true;
        l.on_begin = [this](const engine::touch& t) {
            // Cleared before the hit test, so a finger going down anywhere drops the press under
            // way. With finger 9 holding, finger 1 going down elsewhere empties pressed_ and
            // returns false; when 9 lifts, nothing matches and no click sounds.
            pressed_.reset();
            if (!world_box().contains(t.location)) return false;
            pressed_ = t.id;
            return true;
        };
        l.on_end = [this](const engine::touch& t) {
            // An empty pressed_ equals no id, so a cancelled press stays silent. The lift must
            // also still be over the button.
            if (pressed_ == t.id && world_box().contains(t.location)) click();
            if (pressed_ == t.id) pressed_.reset();
        };
        add_touch_listener(std::move(l));
    }

private:
    std::optional<int> pressed_;
};

// The last two arguments matter to few cases: `onto` names the places a drag may be put, and
// `way_on` marks what leads to the next stage.
tappable listing(engine::node* n, kind how, std::vector<engine::node*> onto = {},
                 bool way_on = false) {
    tappable t;
    t.node = n;
    t.how = how;
    t.onto = std::move(onto);
    t.way_on = way_on;
    return t;
}

// Tests the screen's touch_point, as the two touch hooks above drop the position they are given.
bool over(const engine::node& n, const screen_frame& s) {
    return n.world_box().contains(s.touch_point);
}

class PlayInvariants : public scoop_test::game_test {
protected:
    // The scene owns the screen, so the reference holds only until another scene takes over. Cases
    // build on it after it is shown, and their actions and timers therefore start with the next
    // step.
    fixture_screen& show_fixture() {
        auto scene = std::make_unique<engine::scene>();
        auto* screen = scene->add_child(std::make_unique<fixture_screen>());
        show(std::move(scene));
        return *screen;
    }

    // A few seconds of play: another finger goes down or lifts somewhere every other frame, the
    // watch's held finger goes in the frames between.
    std::string play_for(scoop_test::play_watch& watch, int frames) {
        // Seeded anew on each call, so every case meets the same other fingers in the same places
        // and a failure repeats.
        std::mt19937 rng(3);
        auto coordinate = [&](float high) {
            return std::uniform_real_distribution<float>(0, high)(rng);
        };
        for (int f = 0; f < frames; ++f) {
            // Fingers 1, 2 and 3 take turns, one down at a time: frame 0 puts 1 down and frame 2
            // lifts it, frames 4 and 6 do the same for 2, frames 8 and 10 for 3, and frame 12
            // starts again with 1. The lift comes at a new random place. Odd frames stay free
            // because the watch acts only in a frame with no other input.
            if (f % 2 == 0)
                game.dir.queue_touch(f % 4 == 0 ? engine::touch_phase::begin
                                                : engine::touch_phase::end,
                                     1 + (f / 4) % 3, {coordinate(768), coordinate(1024)});
            // The watch has to come after the queueing, to see whether the frame is taken, and
            // before the step that delivers its own event.
            watch.before_step();
            scoop::run_step(game.dir, {});
            if (std::string broken = watch.after_step(); !broken.empty()) return broken;
        }
        return {};
    }
};

} // namespace

TEST_F(PlayInvariants, AHeldPressThatDoesNotLandOnceIsCaught) {
    struct press_case {
        const char* screen;
        std::function<void(fixture_screen&)> build;
        const char* caught; // what the report says, or null when the press keeps the rule
    };
    const press_case cases[] = {
        {"a listed button that swallows the press and does nothing",
         [](fixture_screen& s) {
             // The menu takes the touch, but the empty callback starts no effect and stores
             // nothing, so the press lands zero times.
             s.listed = {listing(s.button("mute_item", {384, 512}, [](auto*) {}), kind::button)};
         },
         "mute_item (button) on fixture_screen"},
        {"a listed button whose press another finger going down cancels",
         [](fixture_screen& s) {
             auto* b = s.add_child(std::make_unique<jealous_button>(), 100);
             b->set_name("jealous_button");
             b->set_position(384, 512);
             s.listed = {listing(b, kind::button)};
         },
         "jealous_button (button) on fixture_screen"},
        {"a listed picture whose hit test answers both the press and the lift",
         [](fixture_screen& s) {
             engine::sprite* p = s.picture("twice_picture", {384, 512});
             s.on_press = [p](fixture_screen& f) {
                 if (over(*p, f)) click();
             };
             // The same test answers both events, so a finger that goes down and lifts on the
             // picture clicks twice, once for each.
             s.on_lift = s.on_press;
             s.listed = {listing(p, kind::tap)};
         },
         "landed 2 times"},
        {"a listed picture whose hit test looks at another place",
         [](fixture_screen& s) {
             // The picture listed and the picture tested stand apart, so a finger held on the
             // first is never over the second.
             engine::sprite* p = s.picture("aside_picture", {384, 512});
             engine::sprite* elsewhere = s.picture("elsewhere_picture", {600, 200});
             s.on_press = [elsewhere](fixture_screen& f) {
                 if (over(*elsewhere, f)) click();
             };
             s.listed = {listing(p, kind::tap)};
         },
         "aside_picture (tap) on fixture_screen"},
        {"a button that clicks over half of a picture that clicks as it is pressed",
         [](fixture_screen& s) {
             engine::sprite* p = s.picture("tap_picture", {384, 512});
             s.on_press = [p](fixture_screen& f) {
                 if (over(*p, f)) click();
             };
             // The centres are only 50 apart, so the two overlap. A finger in the shared part must
             // bring one click, from the button as it lifts or from the picture as it goes down,
             // but not both.
             s.listed = {
                 listing(s.button("click_item", {434, 512}, [](auto*) { click(); }), kind::button),
                 listing(p, kind::tap)};
         },
         nullptr},
        {"a button whose menu a rule of the game switches off and on again every frame",
         [](fixture_screen& s) {
             engine::menu_item_image* b = s.button("deaf_item", {384, 512}, [](auto*) { click(); });
             s.deafen_every_frame(static_cast<engine::menu*>(b->parent()));
             s.listed = {listing(b, kind::button)};
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        fixture_screen& screen = show_fixture();
        c.build(screen);
        // Made inside the loop, so each case starts with fresh counts, and the watch gives the
        // director's monitor back before the next screen is shown.
        scoop_test::play_watch watch(game, 5);
        const std::string broken = play_for(watch, 3000);
        if (c.caught) {
            // Also fails when nothing was reported, since the expected text cannot be found in an
            // empty string.
            EXPECT_NE(broken.find(c.caught), std::string::npos) << broken;
        } else {
            EXPECT_EQ(broken, "");
            // An empty report proves nothing if the finger hardly ever went down, so the case must
            // also have judged more than ten presses.
            EXPECT_GT(watch.presses_judged(), 10) << watch.summary();
        }
    }
}

TEST_F(PlayInvariants, SomethingListedOutsideTheFrameOnceNothingMovesIsCaught) {
    struct reach_case {
        const char* screen;
        std::function<void(fixture_screen&)> build;
        const char* caught;
        float not_before; // seconds: while it still moves, nothing is said
    };
    const reach_case cases[] = {
        {"a listed picture right of the frame",
         [](fixture_screen& s) {
             // The design frame is 768 wide, so a picture centred at x = 900 is beyond its right
             // edge.
             s.listed = {listing(s.picture("far_picture", {900, 500}), kind::tap)};
         },
         "far_picture (tap) on fixture_screen, with nothing moving, lies outside", 0},
        {"a listed arrow that slides off the frame and stays there",
         [](fixture_screen& s) {
             engine::menu_item_image* arrow = s.button("arrow_item", {0, 0}, [](auto*) {});
             arrow->parent()->set_position(650, 130);
             // The menu moves and the listed item only rides along, so stillness has to be judged
             // by more than the item's own actions. It passes x = 768 on the way but may be
             // reported only once it rests at 1000.
             arrow->parent()->run_action(engine::move_to(0.5f, {1000, 130}));
             s.listed = {listing(arrow, kind::button)};
         },
         "arrow_item (button)", 0.5f},
        {"a listed drag whose place to put it lies under the frame",
         [](fixture_screen& s) {
             // The bowl itself is within reach; only the place it must be dragged to, at y = -200,
             // is not. Checking the listed node alone would let this pass.
             s.listed = {listing(s.picture("bowl", {384, 500}), kind::drag,
                                 {s.picture("drop_place", {384, -200})})};
         },
         "drop_place (where a drag is put)", 0},
        {"listed things that all lie in reach",
         [](fixture_screen& s) {
             s.listed = {
                 listing(s.picture("near_picture", {384, 512}), kind::tap),
                 listing(s.button("near_item", {100, 900}, [](auto*) { click(); }), kind::button)};
         },
         nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.build(show_fixture());
        scoop_test::play_watch watch(game, 5);
        const double start = game.dir.time();
        std::string broken;
        // No finger is used here: before_step() is never called, so only the rule about reach can
        // speak. The loop ends at the first report, which leaves the clock at the moment it came.
        for (int f = 0; f < 120 && broken.empty(); ++f) {
            scoop::run_step(game.dir, {});
            broken = watch.after_step();
        }
        if (c.caught) {
            EXPECT_NE(broken.find(c.caught), std::string::npos) << broken;
            // For the sliding arrow this fails if the report comes before the half second of its
            // move is over. The other cases use 0 and accept a report at once.
            EXPECT_GE(game.dir.time() - start, c.not_before);
        } else {
            EXPECT_EQ(broken, "");
            // Shows that the silence was earned: at least one frame was found still and had its
            // list checked.
            EXPECT_GT(watch.still_frames(), 0);
        }
    }
}

TEST_F(PlayInvariants, AStageWithNoWayOnIsCaught) {
    {
        SCOPED_TRACE("a next picture that only clicks");
        fixture_screen& screen = show_fixture();
        engine::sprite* next = screen.picture("next_picture", {650, 150});
        screen.on_press = [next](fixture_screen& f) {
            if (over(*next, f)) click();
        };
        // Listed as the way on, so the demo has something to tap. Each tap can click and so land,
        // yet no scene follows: a landing is not progress.
        screen.listed = {listing(next, kind::tap, {}, true)};
        scoop_test::play_watch watch(game, 5);
        const double start = game.dir.time();
        const std::string broken = watch.demo_goes_on();
        EXPECT_NE(broken.find("no way on from fixture_screen"), std::string::npos) << broken;
        // The watch must give up at the bound itself, 40 s of game time, neither early nor more
        // than a tenth of a second off.
        EXPECT_NEAR(game.dir.time() - start, scoop_test::play_watch::way_on_bound, 0.1);
    }
    {
        SCOPED_TRACE("a stage that goes on by itself after three seconds");
        // Nothing is listed, so the demo has nothing to tap. The change of scene after 3 s, well
        // within the bound, must count even though no touch caused it.
        show_fixture().open_after(3.0f);
        scoop_test::play_watch watch(game, 5);
        EXPECT_EQ(watch.demo_goes_on(), "");
    }
}
