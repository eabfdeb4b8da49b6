// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What a frame of the busiest scene costs: the decoration with every category visited and
// twenty celebrations alive, against the same scene at rest, in the same run. And a whole road
// played by the demo, headless, for what the game logic costs end to end.
#include "built_game.h"
#include "engine/testing/test_kit.h"
#include "game/game_state.h"
#include "play/demo.h"
#include "road/application.h"
#include "road/frame.h"
#include "screens/decoration/icecream_decoration_playarea.h"

#include <benchmark/benchmark.h>

using namespace scoop;

namespace {

icecream_decoration_playarea* open_decoration(engine::testing::test_game& game) {
    state::reset();
    game.run(icecream_decoration_playarea::scene());
    return dynamic_cast<icecream_decoration_playarea*>(game.running()->children().front().get());
}

void decoration_frame_at_rest(benchmark::State& state) {
    // The game as the programs make it.
    engine::testing::test_game game{SCOOP_ASSETS_DIR, scoop_test::built_game()};
    open_decoration(game);
    game.advance(1);
    for (auto _ : state)
        scoop::run_step(game.dir, {});
}
BENCHMARK(decoration_frame_at_rest)->Unit(benchmark::kMicrosecond);

void decoration_frame_busy(benchmark::State& state) {
    // The game as the programs make it.
    engine::testing::test_game game{SCOOP_ASSETS_DIR, scoop_test::built_game()};
    auto* d = open_decoration(game);
    // Every category opened and an item put on, paging where there are pages.
    for (const char* button : {"cone_button", "cream_button", "caibain_button", "sprinkle_button",
                               "fruits_button", "bg_button"}) {
        game.tap_node(button);
        game.advance(1.05f);
        game.tap_node("next_arrow");
        game.advance(1.05f);
    }
    int frame = 0;
    for (auto _ : state) {
        // Twenty celebrations alive: a new twenty every second, as their bursts fade.
        if (frame++ % 60 == 0) {
            state.PauseTiming();
            for (int i = 0; i < 20; ++i) {
                d->celebrate_at({200.0f + 20 * i, 500});
            }
            game.dir.dispatcher().set_enabled(true);
            state.ResumeTiming();
        }
        if (frame % 7 == 0) game.dir.queue_touch(engine::touch_phase::begin, 1, {384, 60});
        if (frame % 7 == 1) game.dir.queue_touch(engine::touch_phase::end, 1, {384, 60});
        scoop::run_step(game.dir, {});
    }
}
BENCHMARK(decoration_frame_busy)->Unit(benchmark::kMicrosecond);

void whole_road_headless(benchmark::State& state) {
    // The game as the programs make it.
    engine::testing::test_game game{SCOOP_ASSETS_DIR, scoop_test::built_game()};
    int flavour = 0;
    for (auto _ : state) {
        state::reset();
        native_start().applicationDidFinishLaunching();
        demo_player demo(flavour++ % 5 + 1);
        long steps = 0;
        while (!demo.finished() && steps++ < engine::steps_in(300)) {
            scoop::run_step(game.dir, {.demo = &demo});
        }
        state.counters["steps"] = static_cast<double>(steps);
    }
}
BENCHMARK(whole_road_headless)->Unit(benchmark::kMillisecond);

} // namespace
