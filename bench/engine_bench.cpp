// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What one frame costs the engine: stepping 1,000 sprites each running two actions (with the
// timers and the input of a frame), and a box hit test over 200 nodes. The baseline is a plain
// loop doing the same arithmetic on an array, measured in the same run.
#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/testing/test_kit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

struct pulsing : sprite {
    using sprite::sprite;
    int ticks = 0;
    void tick(float) { ++ticks; }
};

std::unique_ptr<testing::test_game> make_game() {
    return std::make_unique<testing::test_game>(SCOOP_ASSETS_DIR);
}

void frame_step_1000_sprites(benchmark::State& state) {
    auto game = make_game();
    auto s = std::make_unique<scene>();
    touch_listener l;
    l.on_begin = [](const touch&) { return true; };
    s->add_touch_listener(l);
    for (int i = 0; i < 1000; ++i) {
        auto* p = s->add_child(std::make_unique<pulsing>("bench.png"));
        p->set_position(static_cast<float>(i % 768), static_cast<float>(i % 1024));
        p->run_action(repeat_forever(jump_by(1, {0, 0}, 5, 3)));
        p->run_action(repeat_forever(sequence(scale_to(0.8f, 0.8f), scale_to(0.7f, 0.7f))));
        if (i % 10 == 0) p->schedule(&pulsing::tick);
    }
    game->run(std::move(s));
    int f = 0;
    for (auto _ : state) {
        if (++f % 4 == 0) game->dir.queue_touch(touch_phase::begin, 0, {100, 100});
        game->dir.step();
    }
}
BENCHMARK(frame_step_1000_sprites)->Unit(benchmark::kMicrosecond);

// The same work without the engine: 1,000 records, two curves each.
void baseline_plain_loop_1000(benchmark::State& state) {
    struct rec {
        float x, y, sx, sy, t1, t2, prev;
    };
    std::vector<rec> r(1000, rec{0, 0, 1, 1, 0, 0, 0});
    for (auto _ : state) {
        for (auto& q : r) {
            q.t1 += frame_interval;
            if (q.t1 > 1) q.t1 -= 1;
            const float j = q.t1 * 3, f = j - std::floor(j), off = 5 * 4 * f * (1 - f);
            q.y += off - q.prev;
            q.prev = off;
            q.t2 += frame_interval;
            if (q.t2 > 1.5f) q.t2 -= 1.5f;
            q.sx = q.sy = q.t2 < 0.8f ? 1 - 0.2f * q.t2 / 0.8f : 0.8f - 0.1f * (q.t2 - 0.8f) / 0.7f;
        }
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(baseline_plain_loop_1000)->Unit(benchmark::kMicrosecond);

void box_hit_test_200_nodes(benchmark::State& state) {
    auto game = make_game();
    auto s = std::make_unique<scene>();
    std::vector<node*> nodes;
    for (int i = 0; i < 200; ++i) {
        auto n = std::make_unique<node>();
        n->set_content_size({60, 40});
        n->set_anchor({0.5f, 0.5f});
        n->set_position(static_cast<float>(i * 37 % 768), static_cast<float>(i * 91 % 1024));
        n->set_rotation(static_cast<float>(i % 7) * 10);
        n->set_scale(1 + static_cast<float>(i % 3) * 0.1f);
        nodes.push_back(s->add_child(std::move(n)));
    }
    game->run(std::move(s));
    const vec2 p{384, 512};
    for (auto _ : state) {
        int hits = 0;
        for (node* n : nodes)
            hits += n->bounding_box().contains(p);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(box_hit_test_200_nodes);

} // namespace

BENCHMARK_MAIN();
