// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The window's loop and the page's loop, run on a clock of the test's own at the rates displays
// have: whatever the rate, a stall or an irregular beat, the demo plays the same steps as a
// scripted run, so its trace is the scripted run's line for line, and the game keeps to the wall
// clock. A session recorded live replays as a script to the same trace.
#include "engine/headless/headless.h"
#include "engine/random.h"
#include "engine/sdl/sdl_sound.h"
#include "game/game_state.h"
#include "host/desktop/desktop_host.h"
#include "host/handover.h"
#include "play/demo.h"
#include "programs/desktop/script_runner.h"
#include "programs/desktop/start_game.h"
#include "programs/desktop/trace.h"
#include "programs/desktop/window_loop.h"
#include "programs/web/page_loop.h"
#include "road/application.h"
#include "road/frame.h"
#include "road/recording.h"
#include "road/running_game.h"
#include "road/script.h"
#include "road/stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace {

using namespace scoop;
using scoop::script_result;

// A display: its rate, how far each of its frames may come early or late, and a stall (a busy
// moment of the machine) of `stall` seconds once the clock passes `stall_at`.
struct display {
    const char* name;
    double hz;
    double jitter = 0;
    double stall_at = 0;
    double stall = 0;
};

const display displays[] = {
    {"30 Hz", 30},
    {"60 Hz, irregular", 60, 0.002},
    {"120 Hz", 120},
    {"144 Hz", 144},
    {"60 Hz, a stall of half a second", 60, 0, 20, 0.5},
};

// The display's clock: the time, and when its next frame comes.
struct display_clock {
    const display& d;
    double now = 0;
    long frame = 0;
    bool stalled = false;

    // The time of the display's frame k, a little early or late by a fixed pattern.
    double frame_time(long k) const {
        const double wobble = d.jitter * std::sin(static_cast<double>(k) * 2.3999);
        return static_cast<double>(k) / d.hz + wobble;
    }
    // Waits for the display's next frame (as showing with vsync does, or the browser's frame
    // clock), through the stall if it falls now.
    void next_frame() {
        while (frame_time(frame) <= now)
            ++frame;
        now = frame_time(frame);
        if (d.stall > 0 && !stalled && now >= d.stall_at) {
            stalled = true;
            now += d.stall;
        }
    }
    // The wall time the game should have caught up: all of it but what a stall lets go.
    double caught_up() const { return now - (stalled ? d.stall - longest_frame : 0); }
};

// One run of the game as the desktop program starts it, its trace written to a string.
struct run {
    engine::folder_assets assets{SCOOP_ASSETS_DIR};
    engine::silent_sound sound{assets};
    engine::memory_store store;
    std::ostringstream out;
    host::desktop_host host{{1.0f, true, false, 1.0}};
    std::unique_ptr<running_game> game;
    engine::director* dir = nullptr;
    std::unique_ptr<desktop::trace> tr;

    explicit run(int flavour) {
        state::reset();
        fill_stages();
        engine::seed_random(1);
        host::run_handed_over();
        desktop::prepare_game(); // before the trace, as the program does
        game = std::make_unique<running_game>(game_platform{.files = assets,
                                                            .sound = sound,
                                                            .store = store,
                                                            .host = &host,
                                                            .demo = flavour,
                                                            .focus = false});
        dir = &game->dir();
        tr = std::make_unique<desktop::trace>(out, *dir);
        game->launch();
    }
    ~run() {
        tr.reset();
        game.reset();
        state::reset();
    }
    demo_player& demo() { return *game->demo(); }
    frame_players players() { return game->players(); }
    std::string trace() {
        tr.reset();
        return out.str();
    }
};

// The scripted run: the demo stepped one frame interval at a time, `steps` of them.
std::string scripted(int flavour, std::uint64_t steps) {
    run r(flavour);
    frame_clock clock;
    for (std::uint64_t i = 0; i < steps; ++i)
        run_frame(*r.dir, r.players(), engine::frame_interval, scripted_frames, clock);
    EXPECT_TRUE(r.demo().finished());
    return r.trace();
}

constexpr double most_seconds = 300; // far more than the road takes

class Cadence : public ::testing::TestWithParam<int> {};

TEST_P(Cadence, TheWindowsLoopPlaysTheDemoAsTheScriptedRunAtEveryDisplayRate) {
    const int flavour = GetParam();
    for (const display& shown_on : displays) {
        SCOPED_TRACE(shown_on.name);
        run r(flavour);
        display_clock clock{shown_on};
        desktop::window_loop loop{
            .dir = *r.dir,
            .players = r.players(),
            .now = [&] { return clock.now; },
            .sleep = [&](double seconds) { clock.now += seconds; },
            .pump = [&] { return !r.demo().finished() && clock.now < most_seconds; },
            .show = [&] { clock.next_frame(); },
            .wait_away = [] {},
        };
        const long shown = loop.run();
        ASSERT_TRUE(r.demo().finished());
        const std::uint64_t steps = r.dir->steps();
        // A display at 60 Hz or above shows a frame for every step; a slower one, fewer.
        EXPECT_LE(shown, static_cast<long>(steps));
        if (shown_on.hz >= 60 && shown_on.stall == 0) {
            EXPECT_GE(shown, static_cast<long>(steps) - 2);
        }
        EXPECT_NEAR(static_cast<double>(steps) * engine::frame_interval, clock.caught_up(),
                    2 * engine::frame_interval);
        const std::string live = r.trace(); // done before the scripted run's log begins
        EXPECT_EQ(live, scripted(flavour, steps));
    }
}

TEST_P(Cadence, ThePagesLoopPlaysTheDemoAsTheScriptedRunAtEveryDisplayRate) {
    const int flavour = GetParam();
    for (const display& shown_on : displays) {
        SCOPED_TRACE(shown_on.name);
        run r(flavour);
        display_clock clock{shown_on};
        web::page_loop loop;
        long drawn = 0;
        while (!r.demo().finished() && clock.now < most_seconds) {
            // The browser's frame clock calls the page with the frame's timestamp.
            drawn += loop.frame(*r.dir, r.players(), clock.now * 1000).drawn ? 1 : 0;
            clock.next_frame();
        }
        ASSERT_TRUE(r.demo().finished());
        const std::uint64_t steps = r.dir->steps();
        EXPECT_LE(drawn, static_cast<long>(steps));
        EXPECT_NEAR(static_cast<double>(steps) * engine::frame_interval, clock.caught_up(),
                    2 * engine::frame_interval);
        const std::string live = r.trace(); // done before the scripted run's log begins
        EXPECT_EQ(live, scripted(flavour, steps));
    }
}

// A live session with what a child, a parent and the host do at once: a key held over frames,
// a key and a touch in one frame, two moves in one frame, a finger the system takes, a trip to
// the background with a finger down, a reward, the demo's presses among them. Its recording,
// replayed as a script, gives the session's trace.
TEST(Recording, ASessionRecordedLiveReplaysAsAScriptToTheSameTrace) {
    std::string live, recorded;
    {
        run r(1);
        session_recording recording(*r.dir, 1.0f);
        display_clock clock{displays[1]};
        web::page_loop loop;
        engine::director& d = *r.dir;
        // What happens at which step of the session.
        const auto at = [&](std::uint64_t step, const std::function<void()>& what) {
            while (d.steps() < step) {
                loop.frame(d, r.players(), clock.now * 1000);
                clock.next_frame();
            }
            what();
        };
        at(340, [&] { d.queue_key(engine::key_tab, true); });
        at(345, [&] {
            d.queue_key(engine::key_tab, false);
            d.queue_touch(engine::touch_phase::begin, 3, {120.5f, 300.25f});
        });
        at(350, [&] {
            d.queue_touch(engine::touch_phase::move, 3, {130, 310});
            d.queue_touch(engine::touch_phase::move, 3, {140.125f, 320});
        });
        at(352, [&] { d.queue_touch(engine::touch_phase::cancel, 3, {}); });
        at(360, [&] {
            d.queue_touch(engine::touch_phase::begin, 4, {600, 100});
            recording.background();
            application::instance()->applicationDidEnterBackground();
            recording.foreground();
            application::instance()->applicationWillEnterForeground();
        });
        at(370, [&] { host::reward_callback(); });
        at(380, [&] { d.queue_key(engine::key_back, true); });
        at(381, [&] { d.queue_key(engine::key_back, false); });
        at(2400, [] {});
        recorded = recording.text();
        live = r.trace();
    }
    const script_result parsed = parse_script(recorded);
    ASSERT_TRUE(std::holds_alternative<std::vector<script_command>>(parsed))
        << std::get<script_error>(parsed).message << "\n"
        << recorded;
    run replay(1);
    desktop::traced_runner runner(*replay.dir, replay.host, *replay.tr);
    std::ostringstream err;
    ASSERT_EQ(runner.run(std::get<std::vector<script_command>>(parsed), err), 0) << err.str();
    EXPECT_EQ(live, replay.trace()) << recorded;
    EXPECT_NE(recorded.find("key tab release\nand down 3"), std::string::npos)
        << "a key and a touch in one frame:\n"
        << recorded;
    EXPECT_NE(recorded.find("host reward"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryFlavour, Cadence, ::testing::Range(1, 6));

} // namespace
