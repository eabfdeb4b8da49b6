// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Peak resident memory of whole playthroughs, drawn frame by frame as on the desktop (SDL's
// software renderer, so every picture shown is decoded in memory), against the decoded size of
// the pictures of the largest scene. The picture cache must let go of what no node uses any more
// when a scene is replaced, so the peak stays near one scene's pictures plus the program's base.
//   build/bench/memory_run        prints the figures; the goal: peak <= base + 1.25 x largest scene
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_renderer.h"
#include "game/game_state.h"
#include "play/demo.h"
#include "road/application.h"
#include "road/frame.h"
#include "road/running_game.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long resident_kb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peak_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    engine::set_log_to_stderr(false);
    engine::folder_assets assets(SCOOP_ASSETS_DIR);
    engine::recording_sound sound(&assets);
    engine::memory_store store;
    engine::offscreen_frame frame(768, 1024);
    // The game as the programs make it, on this run's files, sound and store.
    scoop::running_game game({.files = assets, .sound = sound, .store = store, .focus = false});
    engine::director& dir = game.dir();
    engine::sdl_renderer painter(game.assets(), frame.renderer());
    scoop::native_start();
    const long base = resident_kb();

    size_t largest_scene = 0;
    long frames = 0;
    // Two flavours (their mixes and creams differ); every fourth frame drawn, which shows every
    // picture of every animation (the shortest is shown for 12 frames) at a quarter of the cost.
    for (int flavour : {1, 5}) {
        scoop::state::reset();
        game.launch();
        scoop::demo_player demo(flavour);
        for (long i = 0; i < engine::steps_in(300) && !demo.finished(); ++i, ++frames) {
            scoop::run_step(dir, {.demo = &demo});
            if (i % 4 == 0) dir.draw(painter);
            largest_scene = std::max(largest_scene, dir.pictures().decoded_bytes());
        }
    }
    const long peak = peak_kb();
    const double largest_kb = static_cast<double>(largest_scene) / 1024;
    const double goal = static_cast<double>(base) + 1.25 * largest_kb;
    std::printf("playthroughs: 2 (%ld frames, a quarter of them drawn)\n", frames);
    std::printf("base resident memory: %ld kB\n", base);
    std::printf("largest scene's pictures, decoded: %.0f kB\n", largest_kb);
    std::printf("peak resident memory: %ld kB (%.2f x the largest scene above the base)\n", peak,
                (static_cast<double>(peak - base)) / largest_kb);
    std::printf("goal: at most %.0f kB (base + 1.25 x largest scene): %s\n", goal,
                static_cast<double>(peak) <= goal ? "met" : "missed");
    SDL_Quit();
    return 0;
}
