// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "host/host_bridge.h"

#include "engine/director.h"
#include "engine/log.h"
#include "host/handover.h"

#include <atomic>

namespace scoop::host {

namespace {
// Set on whichever thread loads the host (JNI_OnLoad), read on the game thread.
std::atomic<host_activity*> the_host{nullptr};
// Not owned and, unlike the host pointer, not atomic: set it on the game thread, where the bridge
// calls read it.
observer* the_observer = nullptr;

// For the banner scale this only tells whether there is an answer and drops the number;
// banner_scale() below keeps it.
bool ask(host_activity& h, operation op) {
    switch (op) {
    case operation::video:
        return h.show_video();
    case operation::full_screen_ad:
        return h.show_full_screen_ad();
    case operation::other_full_screen_ad:
        return h.show_other_full_screen_ad();
    case operation::exit_question:
        return h.ask_exit();
    case operation::share:
        return h.share();
    case operation::rate:
        return h.rate();
    case operation::more_games:
        return h.more_games();
    case operation::banner_scale:
        return h.banner_scale().has_value();
    }
    // Reached only by a value outside the enumeration, which counts as not found.
    return false;
}
} // namespace

const host_method& method_of(operation op) {
    for (const host_method& m : host_methods)
        if (m.op == op) return m;
    return host_methods.front(); // every operation has its row
}

// Compares whole names, case included: "rateUs" gives operation::rate, while "rate" gives nothing.
std::optional<operation> operation_named(std::string_view method_name) {
    for (const host_method& m : host_methods)
        if (method_name == m.name) return m.op;
    return std::nullopt;
}

// The bridge never deletes a host: whoever installed it clears it here with null before destroying
// it.
void set_host(host_activity* h) {
    the_host.store(h);
}
host_activity* current_host() {
    return the_host.load();
}
void set_observer(observer* o) {
    the_observer = o;
}
observer* current_observer() {
    return the_observer;
}

bool call(operation op) {
    // Loaded once, so that the null test and the call use the same pointer even if another thread
    // sets the host in between.
    host_activity* h = current_host();
    const bool found = h && ask(*h, op);
    if (the_observer) the_observer->on_lookup(op, found);
    return found;
}

// The observer hears the lookup first, then the value if there is one: a host answering 1 gives
// on_lookup(true) and on_answer(1), no host just on_lookup(false).
std::optional<float> banner_scale() {
    host_activity* h = current_host();
    const std::optional<float> answer = h ? h->banner_scale() : std::nullopt;
    if (the_observer) {
        the_observer->on_lookup(operation::banner_scale, answer.has_value());
        if (answer) the_observer->on_answer(operation::banner_scale, *answer);
    }
    return answer;
}

bool offers(operation op) {
    host_activity* h = current_host();
    return !h || h->offers(op);
}

namespace {
// Set and called on the game thread only.
std::function<void()>& reward_watch() {
    static std::function<void()> watch;
    return watch;
}
} // namespace

void set_reward_watch(std::function<void()> watch) {
    reward_watch() = std::move(watch);
}

void reward_callback() {
    // The watch is read when this runs, not when it is queued; two rewards before one frame call
    // it twice.
    hand_over([] {
        engine::log("get_free_item_video callRewardedVideo");
        if (reward_watch()) reward_watch()();
    });
}

void touches_cancelled() {
    hand_over([] {
        // Looked up on the game thread at run time; with no director by then, the cancel is
        // dropped.
        if (engine::director* d = engine::director::instance()) d->queue_cancel_all();
    });
}

} // namespace scoop::host
