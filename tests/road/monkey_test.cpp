// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The monkey: random taps, drags, several fingers at once, touches the system takes away, the
// back key mashed, trips to the background, banner answers and rewards, mixed with the demo's
// progress so that every screen is reached. Its fingers play as fingers do: one goes down only
// when it is up, moves and lifts only while it is down, and is sometimes cancelled instead of
// lifted (a system gesture); the background takes every finger on the glass. The game must never
// crash, write an error, stay deaf longer than its longest lock or let a step counter leave its
// range or go back where it only goes forward; and a child's play must hold throughout
// (play_invariants.h): a held press lands once, what may be tapped stays in reach, and the demo
// always finds a way on.
//
// Long runs: SCOOP_MONKEY_EVENTS=10000000 build-asan/tests/game_tests --gtest_filter='Monkey.*'
// (SCOOP_MONKEY_SEED picks another stream); scripts/monkey.sh runs many seeds side by side.
#include "game_fixture.h"
#include "play/demo.h"
#include "play_invariants.h"
#include "road/application.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/level_screen.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

using namespace scoop;

namespace {

long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Watches the step counters of the running screen from frame to frame.
class counter_watch {
public:
    // Returns a description of the first broken rule, or an empty string.
    // generation: the director's count of scenes run, which tells a new screen from the old one
    // even when it was made at the old one's address.
    std::string check(engine::node* screen, std::uint64_t generation) {
        if (generation != generation_) {
            generation_ = generation;
            last_.clear();
        }
        if (!screen) return {};
        std::string broken;
        auto value = [&](const char* name, int v, int low, int high, bool forward) {
            if (!broken.empty()) return;
            if (v < low || v > high)
                broken = std::string(name) + " out of range: " + std::to_string(v);
            auto it = last_.find(name);
            if (forward && it != last_.end() && v < it->second)
                broken = std::string(name) + " went back from " + std::to_string(it->second) +
                         " to " + std::to_string(v);
            last_[name] = v;
        };
        auto number = [](auto state) { return static_cast<int>(state); };
        if (auto* s = dynamic_cast<level_screen*>(screen)) value("page", s->page(), 0, 4, false);
        if (auto* m = dynamic_cast<market_playarea*>(screen)) {
            value("list_state", number(m->list_state()), 1, 2, false);
            value("touch_var", number(m->touch_var()), 0, 2, false);
            for (const char* item : {"bowl", "milk", "egg", "sugar", "whisk", "vanilla",
                                     "chocolate", "cookie", "greentea", "strawberry"})
                value((std::string(item) + "_state").c_str(), number(m->state_of(item)), 1, 2,
                      true);
        }
        if (auto* m = dynamic_cast<icecream_making_playarea*>(screen)) {
            value("making_step", number(m->making_step()), 1, 7, true);
            for (const char* item :
                 {"milk", "sugar", "egg1", "egg2", "whisk", "vanilla", "chocolate", "cookie",
                  "greentea", "berry1", "berry2", "berry3"})
                value((std::string(item) + "_state").c_str(), number(m->state_of(item)), 0, 2,
                      true);
            for (const char* berry : {"berry1", "berry2", "berry3"})
                value((std::string(berry) + "_ready").c_str(), number(m->ready_of(berry)), 0, 2,
                      true);
        }
        if (auto* m = dynamic_cast<icecream_machine_playarea*>(screen)) {
            value("bowl_step", number(m->bowl_step()), 1, 3, true);
            value("switch_state", number(m->switch_state()), 0, 2, true);
            value("handle_state", number(m->handle_state()), 0, 2, true);
        }
        if (auto* d = dynamic_cast<icecream_decoration_playarea*>(screen)) {
            value("open category", static_cast<int>(d->open_category()), -1, 5, false);
        }
        return broken;
    }

private:
    std::uint64_t generation_ = 0;
    std::map<std::string, int> last_;
};

class Monkey : public scoop_test::game_test {};

} // namespace

TEST_F(Monkey, AHundredThousandRandomEventsNeverBreakTheGame) {
    const long budget = env_number("SCOOP_MONKEY_EVENTS", 100000);
    std::mt19937 rng(static_cast<std::uint32_t>(env_number("SCOOP_MONKEY_SEED", 7)));
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto point = [&] {
        return engine::vec2{std::uniform_real_distribution<float>(-20, 788)(rng),
                            std::uniform_real_distribution<float>(-20, 1044)(rng)};
    };

    native_start().applicationDidFinishLaunching();
    application& app = *application::instance();
    demo_player demo(1, true);
    counter_watch watch;
    scoop_test::play_watch play(game,
                                static_cast<std::uint32_t>(env_number("SCOOP_MONKEY_SEED", 7)));
    std::set<std::string> classes_seen;
    long events = 0;
    bool away = false;
    double deaf_since = -1;
    float answer = 1.0f;
    host.scale_answer = [&] { return answer; };

    long frame = 0;
    bool wild = false;
    // The monkey's fingers 1 to 4 on the glass, by id, and where each is.
    std::map<int, std::optional<engine::vec2>> down;
    while (events < budget) {
        // The demo makes progress all the time; every few seconds a storm of a child's
        // randomness breaks in for a second or two.
        const long phase = frame++ % 600;
        if (phase == 0) wild = chance(0.3); // a third of the storms also mash the back key
        const bool storm = phase < 90;
        if (!away) demo.before_step(game.dir);
        const int burst = storm ? std::uniform_int_distribution<int>(1, 4)(rng) : 0;
        for (int i = 0; i < burst; ++i, ++events) {
            int kind = std::uniform_int_distribution<int>(0, 99)(rng);
            if (!wild && kind >= 85 && kind < 90) kind = 0;
            const int finger = std::uniform_int_distribution<int>(1, 4)(rng);
            if (kind < 85) {
                // A finger that is up goes down; one that is down moves, lifts, or now and then
                // is taken by the system (a gesture of its own) and ends without a lift.
                std::optional<engine::vec2>& at = down[finger];
                const engine::vec2 p = point();
                if (!at) {
                    game.dir.queue_touch(engine::touch_phase::begin, finger, p);
                    at = p;
                } else if (kind < 40) {
                    game.dir.queue_touch(engine::touch_phase::move, finger, p);
                    at = p;
                } else if (kind < 82) {
                    game.dir.queue_touch(engine::touch_phase::end, finger, p);
                    at.reset();
                } else if (kind < 84) {
                    game.dir.queue_touch(engine::touch_phase::cancel, finger, p);
                    at.reset();
                } else {
                    // The whole gesture taken: every finger on the glass.
                    game.dir.queue_cancel_all();
                    play.fingers_taken();
                    down.clear();
                }
            } else if (kind < 90) {
                game.dir.queue_key(engine::key_back, true);
                game.dir.queue_key(engine::key_back, false);
            } else if (kind < 93) {
                if (!away) {
                    app.applicationDidEnterBackground();
                    play.fingers_taken();
                    down.clear(); // the system took them with the game
                } else {
                    app.applicationWillEnterForeground();
                }
                away = !away;
            } else if (kind < 96) {
                answer = chance(0.7) ? 1.0f : (chance(0.5) ? 0.9f : 0.0f);
            } else {
                host::reward_callback();
            }
        }
        // Never away for long: the host brings the game back.
        if (away && chance(0.05)) {
            app.applicationWillEnterForeground();
            away = false;
        }
        play.before_step();
        scoop::run_step(game.dir, {});
        ASSERT_EQ(play.after_step(), "");

        if (!game.dir.dispatcher().enabled()) {
            if (deaf_since < 0) deaf_since = game.dir.time();
            ASSERT_LE(game.dir.time() - deaf_since, 1.0 + 2.5 * engine::frame_interval)
                << "input left off too long in " << running_class();
        } else {
            deaf_since = -1;
        }
        engine::node* s = game.running() && !game.running()->children().empty()
                              ? game.running()->children().front().get()
                              : nullptr;
        const std::string broken = watch.check(s, game.dir.scene_generation());
        ASSERT_EQ(broken, "") << "in " << running_class();
        classes_seen.insert(running_class());
        if (game.log.error_count() > 0) FAIL() << game.log.errors().front();
        if (game.log.size() > 5000) game.log.clear();
        if (phase == 89 && !away && game.dir.dispatcher().enabled() && chance(0.25)) {
            // The child lets the game play: its hands leave the glass first.
            bool lifted = false;
            for (auto& [f, at] : down)
                if (at) {
                    game.dir.queue_touch(engine::touch_phase::end, f, *at);
                    lifted = true;
                }
            down.clear();
            if (lifted) {
                scoop::run_step(game.dir, {});
                ASSERT_EQ(play.after_step(), "");
            }
            ASSERT_EQ(play.demo_goes_on(), "");
        }
    }
    std::printf("%s\n", play.summary().c_str());
    for (const char* c :
         {"HelloWorld", "level_screen", "market_playarea", "icecream_making_playarea",
          "machine_level_screen", "icecream_machine_playarea", "decoration_level_screen",
          "icecream_decoration_playarea"})
        EXPECT_TRUE(classes_seen.count(c)) << c << " was never reached";
}
