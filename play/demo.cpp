// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play/demo.h"

#include "game/flavours.h"

#include <cmath>
#include <string>

namespace scoop {

namespace {

// The entry of the list for the node of that name, or null.
const tappable* entry(const std::vector<tappable>& list, const std::string& name) {
    for (const auto& t : list)
        if (t.node->name() == name) return &t;
    return nullptr;
}

const tappable* first_way_on(const std::vector<tappable>& list) {
    for (const auto& t : list)
        if (t.way_on) return &t;
    return nullptr;
}

// The demo's flavour; a number outside the five plays the first.
const flavour& demo_flavour(int number) {
    const flavour* f = flavour_numbered(number);
    return f ? *f : flavours().front();
}

// Its card on the flavour choice and its item's word in the market.
std::string flavour_picture(int number) {
    return std::string(demo_flavour(number).word) + "_picture";
}

const char* flavour_word(int number) {
    return demo_flavour(number).word;
}

// What the demo does in the decoration: for each category, open it, put an item on, and for
// the first categories turn a page and put another on; then done.
struct decoration_move {
    std::string target; // the name of a button, a thumbnail, "next_arrow" or "done_button"
    float wait;
};

std::vector<decoration_move> decoration_plan(int flavour) {
    auto item = [](const char* items, int i) {
        return std::string(items) + "[" + std::to_string(i) + "]";
    };
    std::vector<decoration_move> plan;
    auto add = [&](const std::string& target, float wait) { plan.push_back({target, wait}); };
    const int f = flavour - 1;
    add("bg_button", 1.1f);
    add(item("bg_items", 1 + (f + 2) % 6), 1.1f);
    add("cone_button", 1.1f);
    add(item("cone_items", 1 + (f * 2) % 6), 1.1f); // never 4, the cone it starts with
    add("cream_button", 1.1f);
    add(item("cream_items", 1 + (f + 1) % 6), 1.1f);
    add("caibain_button", 1.1f);
    add("next_arrow", 1.1f);
    add(item("caibain_items", 7 + f % 6), 1.1f);
    add("sprinkle_button", 1.1f);
    add(item("sprinkle_items", 1 + (f + 3) % 6), 1.1f);
    add("fruits_button", 1.1f);
    add("next_arrow", 1.1f);
    add(item("fruits_items", 7 + (f + 4) % 6), 1.1f);
    add("done_button", 2.0f);
    return plan;
}

} // namespace

demo_player::demo_player(int flavour, bool loop)
    : flavour_(flavour >= 1 && flavour <= 5 ? flavour : 1), loop_(loop), finger_(demo_touch_id) {}

// The demo's plan on each screen it plays; the splash is let be.
const demo_player::screen_plan demo_player::plans[] = {
    {.screen = stage::main_menu,
     .first = &demo_player::close_chooser,
     .settle = 1.5,
     .play = &demo_player::play_way_on,
     .then = 1.0f},
    {.screen = stage::flavour_choice, .settle = 0.8, .play = &demo_player::play_flavour_choice},
    {.screen = stage::market, .play = &demo_player::play_market},
    {.screen = stage::mixing, .play = &demo_player::play_mixing},
    {.screen = stage::machine_choice,
     .settle = 2.2,
     .play = &demo_player::play_way_on,
     .then = 1.0f},
    {.screen = stage::machine, .settle = 1.0, .play = &demo_player::play_machine},
    {.screen = stage::decoration_choice,
     .settle = 2.2,
     .play = &demo_player::play_way_on,
     .then = 1.0f},
    {.screen = stage::decoration, .settle = 0.5, .play = &demo_player::play_decoration},
};

void demo_player::wait(float seconds) {
    wait_steps_ = std::max(1, static_cast<int>(std::lround(seconds / engine::frame_interval)));
}

void demo_player::press_back() {
    keys_.push_back(engine::key_back);
}

void demo_player::before_step(engine::director& d) {
    // Its road played once, the demo rests for good: whatever comes next (a script's own taps,
    // a child) is not the demo's, wherever it leads.
    if (finished_ && !loop_) return;
    now_ = d.time();
    if (d.running_scene() != scene_) {
        scene_ = d.running_scene();
        entered_ = now_;
        decoration_step_ = 0;
        finger_.clear();
        wait_steps_ = 0;
    }
    if (!keys_.empty()) {
        d.queue_key(keys_.front(), true);
        d.queue_key(keys_.front(), false);
        keys_.pop_front();
        return;
    }
    if (!finger_.busy()) {
        if (wait_steps_ > 0) {
            --wait_steps_;
            return;
        }
        plan(d);
    }
    finger_.before_step(d);
}

void demo_player::take(const screen_frame& on, const tappable& t, float drag_seconds) {
    switch (t.how) {
    case tappable::kind::tap:
    case tappable::kind::button:
        return finger_.tap(on, t.node, t.how);
    case tappable::kind::drag:
        if (!t.onto.empty()) finger_.drag(on, t.node, centre(t.onto.front()), drag_seconds);
        return;
    }
}

void demo_player::plan(engine::director& d) {
    engine::scene* s = d.running_scene();
    if (!s || s->children().empty() || !d.dispatcher().enabled()) {
        wait(0.1f);
        return;
    }
    screen_frame* screen = running_screen(d);
    const screen_plan* row = nullptr;
    if (const std::optional<stage> at = screen ? stage_named(screen->name()) : std::nullopt)
        for (const screen_plan& p : plans)
            if (p.screen == *at) row = &p;
    if (!row) return wait(0.5f); // the splash
    const std::vector<tappable> list = screen->tappables();
    if (row->first && (this->*row->first)(*screen, list)) return;
    if (now_ - entered_ < row->settle) return wait(0.2f);
    (this->*row->play)(*screen, list, row->then);
}

bool demo_player::close_chooser(const screen_frame& screen, const std::vector<tappable>& list) {
    // A language chooser left open over the menu covers it: the menu then offers the chooser's
    // buttons alone (none while they come in), not its own play button. It is closed first, as
    // a child would.
    if (entry(list, "play_button")) return false;
    if (const tappable* close = first_way_on(list)) take(screen, *close, 0);
    wait(0.5f);
    return true;
}

void demo_player::play_way_on(const screen_frame& screen, const std::vector<tappable>& list,
                              float then) {
    // The main menu and the two choices: the one way on.
    if (const tappable* t = first_way_on(list)) take(screen, *t, 0);
    wait(then);
}

void demo_player::play_flavour_choice(const screen_frame& screen, const std::vector<tappable>& list,
                                      float) {
    // The way on is the flavour on show; page towards the demo's own until it shows.
    const tappable* shown = first_way_on(list);
    if (!shown) return;
    const std::string picture = flavour_picture(flavour_);
    if (shown->node->name() == picture) {
        take(screen, *shown, 0);
        return wait(3.0f);
    }
    for (const tappable& pager : list)
        for (const engine::node* n : pager.towards)
            if (n->name() == picture) {
                take(screen, pager, 0);
                return wait(0.8f);
            }
    wait(0.8f);
}

void demo_player::play_market(const screen_frame& screen, const std::vector<tappable>& list,
                              float) {
    if (screen.stage_done()) {
        // The basket is full: the next button once it shows.
        if (const tappable* next = entry(list, "next_button")) take(screen, *next, 0);
        return wait(0.3f);
    }
    // The demo's shopping in its own order, off the shelves while they are open (the list
    // offers those still on them).
    const std::string shopping[] = {"bowl", "milk",  "sugar",
                                    "egg",  "whisk", flavour_word(flavour_)};
    for (const auto& word : shopping) {
        if (const tappable* shelf = entry(list, word + "_area")) {
            take(screen, *shelf, 0);
            return wait(0.6f);
        }
    }
    if (const tappable* close = entry(list, "close_button"); close && close->ready) {
        // The list is closed once it has grown to full size, as a child waits to see it.
        take(screen, *close, 0);
        return wait(0.4f);
    }
    wait(0.2f);
}

void demo_player::play_mixing(const screen_frame& screen, const std::vector<tappable>& list,
                              float) {
    for (const auto& t : list) {
        if (t.way_on && t.how == tappable::kind::drag) {
            take(screen, t, 0.6f);
            return wait(1.0f);
        }
    }
    // Mixed: the next button once the mix has finished swirling.
    const tappable* next = entry(list, "next_button");
    if (!next || !next->ready) return wait(0.3f);
    take(screen, *next, 0);
    wait(1.0f);
}

void demo_player::play_machine(const screen_frame& screen, const std::vector<tappable>& list,
                               float) {
    // The bowl, the switch, the handle, then the next button once it has grown.
    for (const auto& t : list) {
        if (!t.way_on || !t.ready) continue;
        if (t.how == tappable::kind::drag) {
            take(screen, t, 0.8f);
            return wait(0.5f);
        }
        take(screen, t, 0);
        return wait(t.node->name() == "next_button" ? 1.0f : 0.5f);
    }
    wait(0.3f);
}

void demo_player::play_decoration(const screen_frame& screen, const std::vector<tappable>& list,
                                  float) {
    const auto moves = decoration_plan(flavour_);
    if (decoration_step_ < static_cast<int>(moves.size())) {
        const decoration_move& move = moves[static_cast<size_t>(decoration_step_++)];
        if (const tappable* t = entry(list, move.target)) take(screen, *t, 0);
        return wait(move.wait);
    }
    // Finished once done has cleared the panels away (done is then no longer ready).
    if (const tappable* done = entry(list, "done_button"); !done || done->ready) {
        if (done) take(screen, *done, 0);
        return wait(1.1f);
    }
    finished_ = true;
    if (!loop_) return wait(1.0f);
    // Round again with the next flavour: back to the decoration choice, then to the flavours.
    finished_ = false;
    flavour_ = flavour_ % 5 + 1;
    press_back();
    keys_.push_back(engine::key_back);
    wait(4.0f);
}

} // namespace scoop
