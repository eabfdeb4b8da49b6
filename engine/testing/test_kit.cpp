// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/testing/test_kit.h"

#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine::testing {

// Runs a game without a player: tests queue input, step the director and look nodes up by name.
// The game comes from the given maker or, without one, from own_game, and logging to stderr is off
// and the random seed fixed while it lives. The input helpers each run their own steps, so a
// call's effects can be checked as soon as it returns.
test_game::test_game(const std::string& assets_folder, game_maker make)
    : assets(assets_folder), sound(&assets), made_(make ? make(*this) : own_game()),
      all_assets(made_.assets), dir(made_.dir) {
    set_log_to_stderr(false);
    seed_random(1);
}

test_game::made_game test_game::own_game() {
    own_assets_ = std::make_unique<layered_assets>(assets);
    own_dir_ = std::make_unique<director>(*own_assets_, sound, store);
    // The owner is null because own_assets_ and own_dir_ already keep these two alive.
    return {*own_assets_, *own_dir_, nullptr};
}

test_game::~test_game() {
    // A made game goes first, while the assets, sound and store it may use still exist and stderr
    // logging is still off.
    made_.owner.reset();
    set_log_to_stderr(true);
}

void test_game::run(std::unique_ptr<scene> s) {
    if (!dir.running_scene()) {
        dir.run_with_scene(std::move(s));
    } else {
        dir.replace_scene(std::move(s));
        // A replacement gets one step to take effect; the first scene is started without one.
        steps(1);
    }
}

void test_game::steps(int n) {
    for (int i = 0; i < n; ++i) {
        if (step_once)
            step_once(dir);
        else
            dir.step();
    }
}

void test_game::advance(float seconds) {
    // Rounds to the nearest whole step, so less than half a step runs none.
    steps(static_cast<int>(std::lround(seconds / step_time)));
}

void test_game::touch_down(vec2 p, int id) {
    dir.queue_touch(touch_phase::begin, id, p);
    steps(1);
}

void test_game::touch_move(vec2 p, int id) {
    dir.queue_touch(touch_phase::move, id, p);
    steps(1);
}

void test_game::touch_up(vec2 p, int id) {
    dir.queue_touch(touch_phase::end, id, p);
    steps(1);
}

void test_game::touch_cancel(int id) {
    dir.queue_touch(touch_phase::cancel, id, {});
    steps(1);
}

void test_game::tap(vec2 p, int id) {
    touch_down(p, id);
    touch_up(p, id);
}

void test_game::tap_node(const std::string& node_name) {
    tap(centre_of(node_name));
}

void test_game::drag(vec2 from, vec2 to, float seconds, int id) {
    touch_down(from, id);
    // At least one move is made, even for 0 seconds, so the finger reaches the target before it
    // lifts. With 4 moves t is 0.25, 0.5, 0.75 and 1, and the whole drag takes 6 steps.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / step_time)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch_move(from + (to - from) * t, id);
    }
    touch_up(to, id);
}

void test_game::press_back() {
    dir.queue_key(key_back, true);
    dir.queue_key(key_back, false);
    // Press and release are both queued before this single step.
    steps(1);
}

std::vector<node*> test_game::find_all(const std::string& name) const {
    std::vector<node*> order, out;
    if (!dir.running_scene()) return out;
    // Searches the running scene only; overlays are looked at by find alone.
    dir.running_scene()->collect_in_drawing_order(order);
    for (node* n : order)
        if (n->name() == name) out.push_back(n);
    return out;
}

node* test_game::find(const std::string& name) const {
    // The overlays lie over the scene, the newest on top.
    const std::vector<node*> over = dir.overlays();
    for (auto it = over.rbegin(); it != over.rend(); ++it)
        if (node* n = find_visible_named(**it, name)) return n;
    return dir.running_scene() ? find_visible_named(*dir.running_scene(), name) : nullptr;
}

node* test_game::find_any(const std::string& name) const {
    auto all = find_all(name);
    // The last in drawing order is the one drawn on top.
    return all.empty() ? nullptr : all.back();
}

vec2 test_game::centre_of(const std::string& name) const {
    node* n = find(name);
    // Throwing makes a tap on an absent node stop the test with the name, instead of touching some
    // arbitrary point.
    if (!n) throw std::runtime_error("no visible node named " + name);
    return n->world_box().centre();
}

std::vector<std::string> listed_assets(const std::string& assets_folder) {
    std::ifstream in(assets_folder + "/manifest.txt");
    std::vector<std::string> names;
    // A manifest that cannot be opened ends the loop at once and gives an empty list.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

} // namespace engine::testing
