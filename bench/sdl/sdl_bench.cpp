// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Drawing 300 sprites through the engine and the SDL renderer, against the same quads drawn by a
// plain SDL_RenderGeometry loop in the same run (both on the software renderer, 768 x 1024); the
// CPU a frame of the window takes at the main menu (the game stepped and drawn at 600 x 800), and
// a frame in which nothing changed, both against a plain loop drawing the same pictures; and the
// time from the program's start to its first frame shown (dummy video driver).
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sprite.h"
#include "game/game_state.h"
#include "road/application.h"

#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// What both drawing benchmarks start from. The director is built from assets, sound and store, so
// it has to be declared after them and is destroyed before them.
struct bench_scene {
    folder_assets assets{SCOOP_ASSETS_DIR};
    recording_sound sound;
    memory_store store;
    director dir{assets, sound, store};
    std::vector<affine> worlds;
    size2 size;

    // The fixed seed gives both benchmarks the same positions, scales and angles, so the ratio of
    // their times compares equal pictures.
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
            // Opacity runs from 200 to 255 and starts again: sprite 55 gets 255, sprite 56 gets
            // 200. The plain loop repeats this formula and must change with it.
            p->set_opacity(200 + i % 56);
        }
        // With no scene running yet, this one is installed at once, so running_scene() can be read
        // on the next line.
        dir.run_with_scene(std::move(s));
        for (const auto& child : dir.running_scene()->children()) {
            worlds.push_back(child->world_transform());
            // All sprites show the same picture, so the size kept from the last one holds for all
            // of them.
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
    // The library may call this function several times while it settles the number of iterations;
    // the mean of the last call is the one that stays.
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
    // The stream reads straight from bytes without copying, so bytes must live until the picture
    // is decoded. The final 1 lets SDL_image close the stream.
    SDL_Texture* tex = IMG_LoadTexture_RW(
        r, SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // Two triangles that share the diagonal from corner 0 to corner 2.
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
                // The engine's y grows upwards and SDL's downwards: y = 0 lands on 1024, the
                // bottom edge.
                return SDL_FPoint{p.x, 1024 - p.y};
            };
            // Corners go round from the bottom left. Texture rows count from the top, so the
            // bottom corners take 1 as their second texture coordinate.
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

// The CPU this process has used, in seconds: a frame's cost whatever the machine's other work.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds a frame of the window at the menu, drawn; a frame with nothing changed; the
// plain loop's frame of the same pictures.
double menu_cpu = 0, still_cpu = 0, plain_menu_cpu = 0;

// The game at its main menu as the window shows it: 600 x 800 (the window of a 3:4 screen), on
// the software renderer, holding a frame in which nothing changed as the window does.
struct menu_game {
    folder_assets assets{SCOOP_ASSETS_DIR};
    recording_sound sound{&assets};
    memory_store store;
    director dir{assets, sound, store};
    offscreen_frame frame{600, 800};
    sdl_renderer painter{assets, frame.renderer()};

    menu_game() {
        set_log_to_stderr(false);
        scoop::native_start();
        scoop::state::reset();
        scoop::application::instance()->applicationDidFinishLaunching();
        for (int i = 0; i < 60 * 8; ++i) // the splash's 5 s, and the menu come in
            dir.step();
        painter.set_hold_unchanged(true);
        dir.draw(painter); // the textures load once, outside the timing
    }
    static menu_game& get() {
        static menu_game game;
        return game;
    }
};

void window_menu_frame(benchmark::State& state) {
    menu_game& g = menu_game::get();
    long drawn = 0;
    const double start = cpu_seconds();
    for (auto _ : state) {
        g.dir.step();
        g.dir.draw(g.painter);
        drawn += g.painter.held() ? 0 : 1;
        benchmark::DoNotOptimize(g.frame.surface()->pixels);
    }
    menu_cpu = (cpu_seconds() - start) / static_cast<double>(state.iterations());
    state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(window_menu_frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void window_still_frame(benchmark::State& state) {
    // The menu as it is, drawn again and again with nothing stepped: nothing on screen changed.
    menu_game& g = menu_game::get();
    g.dir.draw(g.painter);
    long held = 0;
    const double start = cpu_seconds();
    for (auto _ : state) {
        g.dir.draw(g.painter);
        held += g.painter.held() ? 1 : 0;
    }
    still_cpu = (cpu_seconds() - start) / static_cast<double>(state.iterations());
    if (held != static_cast<long>(state.iterations())) {
        state.SkipWithError("a frame with nothing changed was drawn");
        failed = true;
    }
}
BENCHMARK(window_still_frame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// What a frame of the menu draws, kept to be drawn again by a plain loop.
struct picture_list : renderer {
    struct item {
        const picture* pic = nullptr; // null: a rectangle of colour
        affine world;
        size2 size;
        SDL_Color colour{255, 255, 255, 255};
        std::vector<particle_vertex> particles;
        bool additive = false;
    };
    std::vector<item> items;
    void draw_picture(const picture& pic, const affine& world, size2 size, float opacity) override {
        items.push_back({&pic, world, size, {255, 255, 255, byte(opacity)}, {}, false});
    }
    void draw_rect(const affine& world, size2 size, rgba c, float opacity) override {
        items.push_back(
            {nullptr, world, size, {c.r, c.g, c.b, byte(c.a / 255.0f * opacity)}, {}, false});
    }
    void draw_particles(const picture& texture, const particle_vertex* p, int count,
                        const affine& world, blend_mode blend) override {
        items.push_back({&texture,
                         world,
                         {},
                         {},
                         std::vector<particle_vertex>(p, p + count),
                         blend == blend_mode::additive});
    }
    static Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); }
};

void plain_menu_frame(benchmark::State& state) {
    // The same pictures, at the same places, with one SDL_RenderGeometry each (a particle
    // system's squares in one), on a frame of the same size: no tree, no steps.
    menu_game& g = menu_game::get();
    picture_list list;
    g.dir.draw(list);
    g.painter.begin_frame(); // its scale and place in the output
    g.painter.end_frame();
    SDL_Renderer* r = g.frame.renderer();
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const auto square = [&](const affine& m, float x0, float y0, float x1, float y1, SDL_Color c) {
        const int b = static_cast<int>(v.size());
        v.push_back({g.painter.to_pixels(m.apply({x0, y0})), c, {0, 1}});
        v.push_back({g.painter.to_pixels(m.apply({x1, y0})), c, {1, 1}});
        v.push_back({g.painter.to_pixels(m.apply({x1, y1})), c, {1, 0}});
        v.push_back({g.painter.to_pixels(m.apply({x0, y1})), c, {0, 0}});
        for (int i : {0, 1, 2, 0, 2, 3})
            idx.push_back(b + i);
    };
    const double start = cpu_seconds();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 241, 210, 232, 255);
        SDL_RenderClear(r);
        for (const auto& it : list.items) {
            v.clear();
            idx.clear();
            SDL_Texture* tex = it.pic ? g.painter.texture_of(*it.pic) : nullptr;
            if (it.pic && !tex) continue;
            if (it.particles.empty()) {
                square(it.world, 0, 0, it.size.width, it.size.height, it.colour);
            } else {
                for (const particle_vertex& p : it.particles) {
                    const float h = p.size / 2;
                    const SDL_Color c{Uint8(p.colour[0] * 255), Uint8(p.colour[1] * 255),
                                      Uint8(p.colour[2] * 255), Uint8(p.colour[3] * 255)};
                    square(it.world * affine::translation(p.position.x, p.position.y) *
                               affine::rotation(p.rotation),
                           -h, -h, h, h, c);
                }
            }
            if (it.additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
            SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()), idx.data(),
                               static_cast<int>(idx.size()));
            if (it.additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
        benchmark::DoNotOptimize(g.frame.surface()->pixels);
    }
    plain_menu_cpu = (cpu_seconds() - start) / static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(list.items.size());
}
BENCHMARK(plain_menu_frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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
    if (menu_cpu > 0 && plain_menu_cpu > 0)
        std::printf("window frame at the menu (CPU), engine / plain SDL loop of the same pictures: "
                    "%.2f; a frame with nothing changed: %.4f (%.1f us)\n",
                    menu_cpu / plain_menu_cpu, still_cpu / plain_menu_cpu, still_cpu * 1e6);
    return failed ? 1 : 0;
}
