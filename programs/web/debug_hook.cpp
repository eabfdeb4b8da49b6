// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The page's debug hook on the game's side: read-only questions about the running game (its
// screen, a node by name, its steps, whether it is paused), which the browser test and a tester at
// the console ask through window.scoopKitchen.
#include "engine/director.h"
#include "engine/sprite.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

std::string answer; // the last answer, kept until the next question

std::string picture_of(const engine::node& n) {
    if (const auto* s = dynamic_cast<const engine::sprite*>(&n)) return s->picture_name();
    if (const auto* m = dynamic_cast<const engine::menu_item_image*>(&n)) return m->picture_name();
    return {};
}

} // namespace

extern "C" {

// The class of the running screen (the name of the scene's root layer), or "".
EMSCRIPTEN_KEEPALIVE const char* scoop_web_scene_class() {
    const engine::director* d = engine::director::instance();
    if (!d) return "";
    if (!d->running_scene() || d->running_scene()->children().empty()) return "";
    answer = d->running_scene()->children().front()->name();
    return answer.c_str();
}

// The topmost visible node of that name in the running screen or the overlays over it (the top
// one first), as JSON: its kind, its box in design points [min x, min y, max x, max y] and its
// picture; "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* scoop_web_node(const char* name) {
    const engine::director* d = engine::director::instance();
    if (!d) return "";
    if (!d->running_scene() || !name) return "";
    engine::node* n = nullptr;
    const std::vector<engine::node*> overlays = d->overlays();
    for (auto o = overlays.rbegin(); o != overlays.rend() && !n; ++o)
        n = engine::find_visible_named(**o, name);
    if (!n) n = engine::find_visible_named(*d->running_scene(), name);
    if (!n) return "";
    const engine::rect box = n->world_box();
    nlohmann::json j = {{"kind", n->kind()},
                        {"box", {box.min_x, box.min_y, box.max_x, box.max_y}},
                        {"picture", picture_of(*n)}};
    answer = j.dump();
    return answer.c_str();
}

// The steps the director has run, and whether the game is paused (in the background).
EMSCRIPTEN_KEEPALIVE double scoop_web_director_frame() {
    const engine::director* d = engine::director::instance();
    return d ? static_cast<double>(d->steps()) : 0;
}
EMSCRIPTEN_KEEPALIVE int scoop_web_paused() {
    const engine::director* d = engine::director::instance();
    return d && d->paused() ? 1 : 0;
}

} // extern "C"
