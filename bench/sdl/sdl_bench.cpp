// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Drawing 300 sprites through the engine and the SDL renderer, against the same quads drawn by a
// plain SDL_RenderGeometry loop in the same run (both on the software renderer, 768 x 1024), and
// the time from the program's start to its first frame shown (dummy video driver).
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sprite.h"

#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

using namespace engine;

namespace {

constexpr int sprites = 300;
const char* const picture_file = "cookie.png";

// The seconds one frame took in each way, for the ratio printed at the end.
double engine_seconds = 0, plain_seconds = 0;
// A figure could not be had: the run ends with a failure.
bool failed = false;

struct bench_scene {
    folder_assets assets{SCOOP_ASSETS_DIR};
    recording_sound sound;
    memory_store store;
    director dir{assets, sound, store};
    std::vector<affine> worlds;
    size2 size;

    bench_scene() {
        auto s = std::make_unique<scene>();
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0, 768), y(0, 1024), turn(-180, 180),
            scale(0.3f, 0.8f);
        for (int i = 0; i < sprites; ++i) {
            auto* p = s->add_child(sprite::create(picture_file));
            p->set_position(x(rng), y(rng));
            p->set_scale(scale(rng));
            // Every other sprite upright, the rest turned.
            if (i % 2) p->set_rotation(turn(rng));
            p->set_opacity(200 + i % 56);
        }
        dir.run_with_scene(std::move(s));
        for (const auto& child : dir.running_scene()->children()) {
            worlds.push_back(child->world_transform());
            size = child->content_size();
        }
    }
};

void engine_draw_300_sprites(benchmark::State& state) {
    bench_scene b;
    offscreen_frame frame(768, 1024);
    sdl_renderer painter(b.assets, frame.renderer());
    b.dir.draw(painter); // the texture loads once, outside the timing
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        b.dir.draw(painter);
        benchmark::DoNotOptimize(frame.surface()->pixels);
    }
    engine_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(engine_draw_300_sprites)->Unit(benchmark::kMillisecond);

void plain_geometry_300_quads(benchmark::State& state) {
    bench_scene b;
    offscreen_frame frame(768, 1024);
    SDL_Renderer* r = frame.renderer();
    const auto bytes = b.assets.read(picture_file);
    SDL_Texture* tex = IMG_LoadTexture_RW(
        r, SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < sprites; ++i) {
            const affine& m = b.worlds[static_cast<size_t>(i)];
            const SDL_Color c{255, 255, 255, static_cast<Uint8>(200 + i % 56)};
            auto px = [&](float lx, float ly) {
                const vec2 p = m.apply({lx, ly});
                return SDL_FPoint{p.x, 1024 - p.y};
            };
            const SDL_Vertex v[4] = {{px(0, 0), c, {0, 1}},
                                     {px(b.size.width, 0), c, {1, 1}},
                                     {px(b.size.width, b.size.height), c, {1, 0}},
                                     {px(0, b.size.height), c, {0, 0}}};
            SDL_RenderGeometry(r, tex, v, 4, idx, 6);
        }
        benchmark::DoNotOptimize(frame.surface()->pixels);
    }
    plain_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    SDL_DestroyTexture(tex);
    state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(plain_geometry_300_quads)->Unit(benchmark::kMillisecond);

// The whole program, started as a player would start it, until its first frame is shown. The
// figure is the program's own, from main to the frame shown, as it writes it with --verbose; a
// run that does not write it fails, rather than report a figure it never measured.
void start_to_first_frame(benchmark::State& state) {
    const std::string store =
        (std::filesystem::temp_directory_path() / "scoop-bench-store.json").string();
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                            SCOOP_PROGRAM + "' --window 600x800 --store '" + store +
                            "' --quit-after 1 --verbose 2>&1";
    double total_ms = 0;
    int reported = 0;
    for (auto _ : state) {
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) {
            state.SkipWithError("cannot start the program");
            failed = true;
            break;
        }
        char line[512];
        bool found = false;
        while (std::fgets(line, sizeof line, p)) {
            double ms = 0;
            if (std::sscanf(line, "first frame shown %lf ms after start", &ms) == 1) {
                total_ms += ms;
                found = true;
            }
        }
        if (pclose(p) != 0) {
            state.SkipWithError("the program failed");
            failed = true;
            break;
        }
        if (!found) {
            state.SkipWithError("the program did not say when its first frame was shown");
            failed = true;
            break;
        }
        ++reported;
    }
    // As the program measures it, from main: the mean of the runs.
    if (reported > 0) state.counters["first_frame_ms"] = total_ms / reported;
    std::filesystem::remove(store);
}
BENCHMARK(start_to_first_frame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (engine_seconds > 0 && plain_seconds > 0)
        std::printf("draw ratio, engine / plain SDL loop: %.2f (goal: at most 1.3)\n",
                    engine_seconds / plain_seconds);
    return failed ? 1 : 0;
}
