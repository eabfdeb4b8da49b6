// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play/focus.h"

#include "host/exit_question.h"

#include <algorithm>

namespace scoop {

focus_ring::~focus_ring() {
    // The scene may outlive the ring's keeper: its keys must not reach it any more.
    if (auto l = on_.keys.lock()) {
        l->enabled = false;
        l->on_pressed = nullptr;
    }
}

void focus_ring::set_scan(float seconds) {
    scan_ = seconds > 0 ? seconds : 0;
    since_move_ = 0;
    if (scan_ > 0) wake();
}

std::vector<tappable> focus_ring::offered() const {
    std::vector<tappable> out;
    if (question_.tree) {
        // Over the question nothing of the game under it can be taken: its answers are all.
        if (const host::exit_question* q = host::exit_question::showing_on(director_))
            for (engine::node* n : q->answers())
                if (n) out.push_back({n, tappable::kind::button, {}, false});
        return out;
    }
    if (on_.held) {
        // A place is where the carried thing is let go, found by its box: the mixing bowl's
        // drop target is kept hidden over the bowl.
        for (engine::node* n : on_.places)
            if (n && screen_frame::within_reach(*n, true))
                out.push_back({n, tappable::kind::tap, {}, false});
        out.push_back({on_.held, tappable::kind::tap, {}, false});
        return out;
    }
    // What shows (or is a hit area kept hidden on purpose, which takes the touch by its box all
    // the same) and a finger can reach.
    if (const screen_frame* s = running_screen(director_))
        for (tappable& t : s->tappables())
            if (t.node && screen_frame::within_reach(*t.node, t.hidden_area))
                out.push_back(std::move(t));
    return out;
}

std::weak_ptr<engine::key_listener> focus_ring::listen_on(engine::node& n) {
    engine::key_listener keys;
    keys.on_pressed = [this](int code) { on_key(code); };
    return n.add_key_listener(std::move(keys));
}

bool focus_ring::follow_scene() {
    // A screen about to take over gets the keys of the coming step: they are listened for on
    // it already, so that a key pressed as it comes in counts.
    engine::scene* coming = director_.pending_scene();
    engine::scene* s = coming ? coming : director_.running_scene();
    if (s != on_.scene || on_.keys.expired()) {
        // A new screen: the keys are listened for on its scene, and the ring starts afresh on it.
        on_ = {};
        on_.scene = s;
        finger_.clear();
        since_move_ = 0;
        if (s) on_.keys = listen_on(*s);
    }
    return coming == nullptr;
}

void focus_ring::before_step() {
    const double now = director_.time();
    const float dt = last_time_ < 0 ? 0 : static_cast<float>(now - last_time_);
    last_time_ = now;
    if (!follow_scene()) return;
    follow_question();
    if (on_.taking && on_.taking->dropped) {
        // The thing was gone before the ring's finger came down on it: nothing is held.
        if (on_.held == on_.taking->thing) {
            on_.held = nullptr;
            on_.places.clear();
        }
        on_.taking.reset();
    }
    if (on_.held && !finger_.busy() && !listed(on_.held)) {
        // A finger carried the thing the ring took (to its place, or away): the carry is over,
        // and the ring goes back to what the screen offers.
        on_.held = nullptr;
        on_.places.clear();
        on_.taking.reset();
        on_.place.put(nullptr);
    }
    on_.place.pass(dt);
    if (awake_) {
        const bool was_shown = on_.shown;
        refresh();
        // The ring that comes back after a time with nothing to take gives the whole time again.
        if (on_.shown && !was_shown) since_move_ = 0;
        // While the ring waits for what comes next, the scan waits with it: what the child
        // takes then is what came.
        if (scan_ > 0 && !busy() && !on_.place.waiting()) {
            since_move_ += dt;
            // A press already on its way to this step is meant for what the ring is on now:
            // the ring moves on once it has been taken.
            if (on_.shown && since_move_ + 1e-4f >= scan_ && director_.queued_input() == 0) {
                if (engine::node* n = on_.place.next(offered())) ring(n);
                since_move_ = 0;
            }
        }
    }
    finger_.before_step(director_);
}

void focus_ring::follow_question() {
    host::exit_question* q = host::exit_question::showing_on(director_);
    engine::node* tree = q ? q->shown() : nullptr;
    if (tree == question_.tree) return;
    if (question_.tree) {
        // Answered: its tree goes with its ring and its keys; the ring goes back to where it was.
        question_ = {};
        engine::node* back = on_.before_question;
        on_.before_question = nullptr;
        if (on_.picture) on_.picture->set_visible(false);
        on_.place.put(back, back ? centre(back) : on_.place.last_centre());
        if (back && !listed(back)) on_.place.put(nullptr);
    }
    if (!tree) {
        if (awake_) refresh();
        return;
    }
    // The question over the game hears the keys first and keeps them from the screen: the ring
    // listens there too, and starts on "stay".
    question_.tree = tree;
    on_.before_question = on_.held ? nullptr : on_.place.target();
    on_.place.put(nullptr);
    since_move_ = 0;
    if (on_.picture) on_.picture->ring(nullptr);
    question_.keys = listen_on(*tree);
    if (awake_) refresh();
}

bool focus_ring::listed(const engine::node* n) const {
    if (const screen_frame* s = running_screen(director_))
        for (const tappable& t : s->tappables())
            if (t.node == n) return true;
    return false;
}

void focus_ring::leave_out_of_picture() {
    if (on_.picture) on_.picture->set_visible(false);
    if (question_.picture) question_.picture->set_visible(false);
}

void focus_ring::on_key(int code) {
    switch (code) {
    case engine::key_tab:
    case engine::key_back_tab:
    case engine::key_space:
    case engine::key_enter:
    case engine::key_left:
    case engine::key_right:
    case engine::key_up:
    case engine::key_down:
        break;
    default:
        return;
    }
    if (!awake_) {
        // Enter answers the question by itself ("leave") for one who has not played with the
        // keys' ring.
        if (question_.tree && code == engine::key_enter) return;
        // The first key only shows the ring, so that a child sees what the next press takes.
        wake();
        return;
    }
    if (busy()) return;
    refresh();
    if (!on_.shown) return;
    since_move_ = 0;
    on_.place.stop_standing_in(); // the child moves the ring, or takes what it is on
    if (code == engine::key_space || code == engine::key_enter) return take();
    // The arrows, right, left, up and down, as steps on the screen.
    constexpr std::pair<int, engine::vec2> arrows[] = {{engine::key_right, {1, 0}},
                                                       {engine::key_left, {-1, 0}},
                                                       {engine::key_up, {0, 1}},
                                                       {engine::key_down, {0, -1}}};
    const std::vector<tappable> list = offered();
    engine::node* to = code == engine::key_tab        ? on_.place.next(list)
                       : code == engine::key_back_tab ? on_.place.previous(list)
                                                      : nullptr;
    for (const auto& [key, way] : arrows)
        if (code == key) to = on_.place.towards(list, way);
    if (to) ring(to);
    on_.place.chosen();
}

void focus_ring::wake() {
    awake_ = true;
    refresh();
}

void focus_ring::refresh() {
    const ring_place::stop at = on_.place.look(offered(), on_.held != nullptr, question_.tree);
    if (at.afresh) since_move_ = 0;
    if (!at.node) {
        // Out of sight until something may be taken again.
        on_.shown = false;
        if (on_.picture) on_.picture->ring(nullptr);
        if (question_.picture) question_.picture->ring(nullptr);
        return;
    }
    if (at.waits) {
        // Where the thing went, for what comes next.
        on_.shown = true;
        if (on_.picture) on_.picture->hold_still();
        return;
    }
    ring(at.node);
}

void focus_ring::ring(engine::node* n) {
    on_.place.ring(n);
    on_.shown = n != nullptr;
    if (!n) return;
    if (question_.tree) {
        // Drawn over the question, in its tree; the one on the screen under it waits.
        if (!question_.picture)
            question_.picture =
                question_.tree->add_child(std::make_unique<ring_picture>(), ring_picture::z_order);
        question_.picture->ring(n);
        if (on_.picture) on_.picture->ring(nullptr);
        if (host::exit_question* q = host::exit_question::showing_on(director_))
            q->set_ringed(true);
        return;
    }
    if (!on_.picture && director_.running_scene())
        on_.picture = director_.running_scene()->add_child(std::make_unique<ring_picture>(),
                                                           ring_picture::z_order);
    if (on_.picture) on_.picture->ring(n);
}

void focus_ring::take() {
    engine::node* target = on_.place.target();
    if (!target) return;
    const engine::vec2 c = centre(target);
    if (on_.held) {
        engine::node* thing = on_.held;
        on_.held = nullptr;
        on_.taking.reset();
        if (target == thing) {
            // Put back: the finger lifts where it took the thing.
            finger_.let_go(on_.taken_at);
        } else {
            // Carried along the way a finger would go, one move a step, and let go there.
            finger_.carry(on_.taken_at, c, carry_seconds);
        }
        on_.places.clear();
        // Back to the screen's list, on the thing carried if it is still there (else the
        // nearest to where it was taken).
        on_.place.put(thing, on_.taken_at);
        refresh();
        return;
    }
    tappable what;
    for (tappable& t : offered())
        if (t.node == target) what = std::move(t);
    const screen_frame* s = running_screen(director_);
    if (!what.node || !s) return;
    switch (what.how) {
    case tappable::kind::button:
    case tappable::kind::tap:
        finger_.tap(*s, what.node, what.how);
        on_.place.chosen();
        return;
    case tappable::kind::drag:
        on_.taking = finger_.take_hold(*s, what.node);
        on_.held = what.node;
        on_.taken_at = c;
        on_.places = what.onto;
        // The ring goes to the first place the thing may go.
        on_.place.put(on_.places.empty() ? on_.held : on_.places.front());
        refresh();
        return;
    }
}

} // namespace scoop
