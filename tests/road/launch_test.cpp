// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The launch: the first-run seeding of the stored settings, the first scene, and the trips to
// the background and back.
#include "engine/monitor.h"
#include "game/game_state.h"
#include "game_fixture.h"
#include "road/application.h"

#include <gtest/gtest.h>

#include <regex>

using namespace scoop;

namespace {

// Notes the key of a write in the order it comes and drops the value, so a test can compare which
// keys were written, in what order, and how many flushes followed.
struct store_writes : engine::monitor {
    std::vector<std::string> keys;
    int flushes = 0;
    void on_store_int(const std::string& k, int) override { keys.push_back(k); }
    void on_store_bool(const std::string& k, bool) override { keys.push_back(k); }
    void on_store_flush() override { ++flushes; }
};

class Launch : public scoop_test::game_test {
protected:
    // The monitor is set just for the launch itself: what a test stores beforehand is not noted,
    // and the game keeps no pointer to the monitor afterwards.
    void launch() {
        game.dir.set_monitor(&writes);
        ASSERT_TRUE(native_start().applicationDidFinishLaunching());
        game.dir.set_monitor(nullptr);
    }
    // Belongs to the derived fixture and so is destroyed before the game in the base class;
    // launch() has taken the pointer back by then.
    store_writes writes;
};

} // namespace

TEST_F(Launch, AFreshInstallationIsSeededBeforeTheSplashAndOnlyOnce) {
    launch();
    auto& values = game.dir.store().values();
    EXPECT_EQ(game.dir.store().get_int("temp"), 1);
    EXPECT_EQ(game.dir.store().get_int("temp2"), 1);
    // The whole key must match, so "temp" and "temp2" are passed over; the second group is the
    // index, 30 in "sprinkle[30]".
    const std::regex item(R"((cone|cream|fruite|bg|caibain|sprinkle)\[(\d+)\])");
    int items = 0;
    for (const auto& [key, value] : values) {
        std::smatch m;
        if (!std::regex_match(key, m, item)) continue;
        ++items;
        EXPECT_EQ(std::stoi(m[2]) % 2, 0) << key << ": odd indices get no key";
        // std::get throws if the value is held as another type, so this checks the type as well as
        // the value.
        EXPECT_TRUE(std::get<bool>(value)) << key;
    }
    EXPECT_EQ(items, 47);
    // 47 items plus temp and temp2 make 49, which leaves no room for a key of another kind.
    EXPECT_EQ(values.size(), 49u);
    EXPECT_TRUE(game.dir.store().get_bool("sprinkle[30]"));
    // 18 is even, so the rule on odd indices does not explain this one. The loop found each stored
    // item true, so false means the key is absent.
    EXPECT_FALSE(game.dir.store().get_bool("caibain[18]"));
    EXPECT_EQ(writes.flushes, 49) << "every write is flushed at once";
    EXPECT_EQ(running_class(), "Loading_Screen");
    EXPECT_EQ(game.dir.view_name(), "marbleswirl_studio");
    EXPECT_EQ(state::temp, &game.dir.store());

    // The second launch writes nothing.
    writes = {};
    // The same store is used again, now with both markers in it. Without the reset above, the 49
    // flushes of the first launch would still be counted.
    launch();
    EXPECT_TRUE(writes.keys.empty());
    EXPECT_EQ(writes.flushes, 0);
}

// The exact list also shows that temp alone holds back the seeding of the items: not one item key
// is written.
TEST_F(Launch, AStoreWithTempButNoTemp2GetsOnlyTemp2) {
    game.dir.store().set_int("temp", 1);
    launch();
    EXPECT_EQ(writes.keys, (std::vector<std::string>{"temp2"}));
    EXPECT_EQ(state::temp, nullptr);
    EXPECT_EQ(state::temp_lang, &game.dir.store());
}

TEST_F(Launch, MusicStartsLoopingAtHalfVolumeEveryLaunch) {
    state::is_music_on = false; // a switch from an earlier run does not matter: it is not stored
    launch();
    const auto& events = game.sound.events();
    // Stops the test here when the list is short, since the first event is read by index below.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0].op, "music");
    EXPECT_EQ(events[0].file, "icecream.mp3");
    EXPECT_TRUE(events[0].loop);
    EXPECT_FLOAT_EQ(game.sound.music_volume(), 0.5f);
    EXPECT_FLOAT_EQ(game.sound.effects_volume(), 1.0f);
}

TEST_F(Launch, BackgroundStopsTheFrameLoopAndPausesMusicAndEffects) {
    launch();
    game.advance(1);
    application& app = *application::instance();
    // The sound switched off: both volumes at 0, as the settings panels leave them.
    game.dir.sound().set_music_volume(0);
    game.dir.sound().set_effects_volume(0);
    // Drops the events of the launch, so the list compared below holds just those of the trip.
    game.sound.clear();
    app.applicationDidEnterBackground();
    const double time_then = game.dir.time();
    // Ten seconds would outlast the splash, which has left by 1 + 4.1 = 5.1 seconds of stepped
    // time at the end of this test.
    game.advance(10);
    EXPECT_EQ(game.dir.time(), time_then) << "nothing steps in the background";
    EXPECT_EQ(running_class(), "Loading_Screen") << "the splash did not run on while away";
    app.applicationWillEnterForeground();
    std::vector<std::string> ops;
    for (const auto& e : game.sound.events())
        ops.push_back(e.op);
    EXPECT_EQ(ops,
              (std::vector<std::string>{"pause_music", "pause_all", "resume_music", "resume_all"}));
    EXPECT_FLOAT_EQ(game.sound.music_volume(), 0) << "the resumed music stays silent";
    game.advance(4.1f);
    EXPECT_EQ(running_class(), "HelloWorld");
}
