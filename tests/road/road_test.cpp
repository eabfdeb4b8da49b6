// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The whole road, played by the demo for every flavour: from the splash to the finished ice
// cream, with the scenes, the key lines, the sounds and the host calls on the way, and not one
// picture, sound or particle description that failed to load.
#include "engine/monitor.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "play/demo.h"
#include "road/application.h"
#include "screens/decoration/icecream_decoration_playarea.h"

#include <gtest/gtest.h>

using namespace scoop;

namespace {

struct scene_list : engine::monitor {
    std::vector<std::string> classes;
    void on_scene(const engine::scene& s) override {
        classes.push_back(s.children().empty() ? "" : s.children().front()->name());
    }
};

class Road : public scoop_test::game_test {
protected:
    // Launches the game and lets the demo play until the ice cream is finished.
    void play(int flavour) {
        game.dir.set_monitor(&scenes);
        native_start().applicationDidFinishLaunching();
        demo_player demo(flavour);
        for (long step = 0; step < engine::steps_in(300) && !demo.finished(); ++step) {
            scoop::run_step(game.dir, {.demo = &demo});
        }
        game.dir.set_monitor(nullptr);
        ASSERT_TRUE(demo.finished()) << "stuck in " << running_class();
    }
    scene_list scenes;
};

} // namespace

TEST_F(Road, EveryFlavourPlaysFromTheSplashToTheFinishedIceCream) {
    const char* flavour_lines[] = {"",
                                   "level_vanilla=1",
                                   "level_chocolate=2",
                                   "level_greentea=3",
                                   "level_cookie=4",
                                   "level_strawberry=5"};
    for (int flavour = 1; flavour <= 5; ++flavour) {
        SCOPED_TRACE(flavour);
        state::reset();
        scenes.classes.clear();
        game.log.clear();
        game.sound.clear();
        host.calls.clear();
        play(flavour);
        if (HasFatalFailure()) return;

        EXPECT_EQ(scenes.classes, (std::vector<std::string>{
                                      "Loading_Screen", "HelloWorld", "level_screen",
                                      "market_playarea", "icecream_making_playarea",
                                      "machine_level_screen", "icecream_machine_playarea",
                                      "decoration_level_screen", "icecream_decoration_playarea"}));
        EXPECT_EQ(state::level_choose, flavour);
        EXPECT_TRUE(game.logged(flavour_lines[flavour]));
        EXPECT_EQ(game.log.errors(), std::vector<std::string>{}) << "nothing failed to load";
        EXPECT_EQ(host.calls, (std::vector<std::string>{"showFullAd", "showFullAd", "showFullAd"}))
            << "the flavour, machine and decoration choices each ask once; the demo watches no "
               "video";

        const auto effects = game.effects();
        for (const char* sound : {"play_btn.mp3", "touch.mp3", "chack.mp3", "milk_add.mp3",
                                  "suger_add.mp3", "egg.mp3", "flavoreadd.mp3", "switch.mp3",
                                  "icecream_making.mp3", "texture_change.mp3", "well_done.mp3"})
            EXPECT_NE(std::find(effects.begin(), effects.end(), sound), effects.end()) << sound;

        auto* decoration = screen<icecream_decoration_playarea>();
        ASSERT_NE(decoration, nullptr);
        EXPECT_TRUE(decoration->is_away(*decoration->main_panel())) << "done was tapped";
        EXPECT_NE(game.find_as<engine::sprite>("cone_sprite")->picture_name(), "deco_cone_04.png");
        EXPECT_GT(state::FullScreen_ad, 0);
    }
}

// The attract mode runs while a child may touch the screen: the mouse and the script's default
// finger (0) and a platform's first finger (1) press the market's settings button and hold it
// while the demo shops; the press lands when they lift, whatever the demo tapped meanwhile.
TEST_F(Road, AChildsPressLandsWhileTheDemoPlays) {
    for (const int id : {0, 1}) {
        SCOPED_TRACE(id);
        state::reset();
        native_start().applicationDidFinishLaunching();
        demo_player demo(1, true);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                scoop::run_step(game.dir, {.demo = &demo});
            }
        };
        frames(1); // the splash takes over
        for (long step = 0; step < engine::steps_in(60) && running_class() != "market_playarea";
             ++step)
            frames(1);
        ASSERT_EQ(running_class(), "market_playarea");
        frames(120); // the demo shops
        const engine::vec2 at = game.centre_of("items[1]");
        game.sound.clear();
        game.dir.queue_touch(engine::touch_phase::begin, id, at);
        const size_t taps_before = game.effects().size();
        frames(180);
        ASSERT_GT(game.effects().size(), taps_before) << "the demo went on shopping meanwhile";
        ASSERT_EQ(running_class(), "market_playarea");
        game.sound.clear();
        game.dir.queue_touch(engine::touch_phase::end, id, at);
        frames(1);
        const auto effects = game.effects();
        EXPECT_NE(std::find(effects.begin(), effects.end(), "tap_sound.mp3"), effects.end())
            << "the settings button heard the lift";
    }
}
