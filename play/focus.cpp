// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play/focus.h"

#include "engine/platform.h"
#include "host/exit_question.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scoop {

namespace {

// Above everything a screen puts in its scene.
constexpr int ring_z = 1 << 20;

// Whether the ring may be on the thing: it shows (or is a hit area kept hidden on purpose, which
// takes the touch by its box all the same) and a finger can reach it.
bool on_screen(const engine::node& n, bool hidden_area = false) {
    return screen_frame::within_reach(n, hidden_area);
}

engine::vec2 centre(const engine::node* n) {
    return n->world_box().centre();
}

float distance(engine::vec2 a, engine::vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// The ring itself: a thick yellow frame with round corners, edged in dark blue so that it shows
// on light and dark pictures alike, breathing slowly so that a child's eye finds it. Its box is
// the box of the thing it rings (a dump shows what is ringed); the frame is drawn just outside
// that box so that the thing itself stays in view. It follows its thing every frame, after the
// actions have moved it.
class focus_ring::ring_node : public engine::node {
public:
    ring_node() {
        set_name("focus_ring");
        schedule(&ring_node::follow);
    }
    void ring(engine::node* target) {
        target_ = target;
        still_ = false;
        set_visible(target != nullptr);
        fit();
    }
    // Stays where it is, no longer following its thing (which has gone, or is on its way).
    void hold_still() { still_ = true; }
    void follow(float dt) {
        breath_ += dt;
        fit();
    }
    void fit() {
        if (!target_ || still_) return;
        const engine::rect b = target_->world_box();
        set_position(b.min_x, b.min_y);
        set_content_size({b.width(), b.height()});
    }
    void draw(engine::renderer& r, const engine::affine& world) const override {
        const float grow = 3 * (1 + std::sin(breath_ * 4.0f)); // 0 to 6 points, about 1.5 s
        // The whole ring stays inside the frame: by an edge of the screen (a corner button) it
        // is drawn that much further in, over the thing's own edge.
        const float reach = 30 + grow;
        const engine::size2 s = content_size();
        const engine::vec2 at = position();
        const inset in{std::max(0.0f, reach - at.x), std::max(0.0f, reach - at.y),
                       std::max(0.0f, at.x + s.width + reach - engine::design_size.width),
                       std::max(0.0f, at.y + s.height + reach - engine::design_size.height)};
        frame(r, world, in, 6 + grow, 24, 30, {20, 40, 110, 255});
        frame(r, world, in, 10 + grow, 16, 26, {255, 214, 0, 255});
    }

private:
    // How far each edge of the ring is moved in: left, bottom, right, top.
    struct inset {
        float left, bottom, right, top;
    };
    // A frame `thick` wide whose inner edge lies `gap` outside the box (less the inset), its
    // outer corners rounded with `radius`; the corners are drawn as thin strips of a ring's
    // quarter.
    void frame(engine::renderer& r, const engine::affine& world, inset edge, float gap, float thick,
               float radius, engine::rgba colour) const {
        const engine::size2 s = content_size();
        const float x0 = -gap - thick + edge.left, y0 = -gap - thick + edge.bottom;
        const float x1 = s.width + gap + thick - edge.right, y1 = s.height + gap + thick - edge.top;
        const float inner = radius - thick;
        auto bar = [&](float x, float y, float w, float h) {
            if (w > 0 && h > 0)
                r.draw_rect(world * engine::affine::translation(x, y), {w, h}, colour, 1);
        };
        bar(x0 + radius, y1 - thick, x1 - x0 - 2 * radius, thick); // top
        bar(x0 + radius, y0, x1 - x0 - 2 * radius, thick);         // bottom
        bar(x0, y0 + radius, thick, y1 - y0 - 2 * radius);         // left
        bar(x1 - thick, y0 + radius, thick, y1 - y0 - 2 * radius); // right
        constexpr float strip = 1.5f;
        for (float up = 0; up < radius; up += strip) {
            const float mid = up + strip / 2;
            const float out = std::sqrt(std::max(0.0f, radius * radius - mid * mid));
            const float in = mid < inner ? std::sqrt(inner * inner - mid * mid) : 0;
            const float w = out - in;
            // Above the upper corners' centres, and below the lower ones'.
            bar(x0 + radius - out, y1 - radius + up, w, strip);
            bar(x1 - radius + in, y1 - radius + up, w, strip);
            bar(x0 + radius - out, y0 + radius - up - strip, w, strip);
            bar(x1 - radius + in, y0 + radius - up - strip, w, strip);
        }
    }

    engine::node* target_ = nullptr;
    bool still_ = false;
    float breath_ = 0;
};

focus_ring::~focus_ring() {
    // The scene may outlive the ring's keeper: its keys must not reach it any more.
    if (auto l = listener_.lock()) {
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
    if (question_) {
        // Over the question nothing of the game under it can be taken: its answers are all.
        if (const host::exit_question* q = host::exit_question::showing_on(director_))
            for (engine::node* n : q->answers())
                if (n) out.push_back({n, tappable::kind::button, {}, false});
        return out;
    }
    if (held_) {
        // A place is where the carried thing is let go, found by its box: the mixing bowl's
        // drop target is kept hidden over the bowl.
        for (engine::node* n : places_)
            if (n && on_screen(*n, true)) out.push_back({n, tappable::kind::tap, {}, false});
        out.push_back({held_, tappable::kind::tap, {}, false});
        return out;
    }
    if (const screen_frame* s = running_screen(director_))
        for (tappable& t : s->tappables())
            if (t.node && on_screen(*t.node, t.hidden_area)) out.push_back(std::move(t));
    return out;
}

bool focus_ring::follow_scene() {
    // A screen about to take over gets the keys of the coming frame: they are listened for on
    // it already, so that a key pressed as it comes in counts.
    engine::scene* coming = director_.pending_scene();
    engine::scene* s = coming ? coming : director_.running_scene();
    if (s != scene_ || listener_.expired()) {
        // A new screen: the keys are listened for on its scene, and the ring starts afresh on it.
        scene_ = s;
        ring_ = nullptr;
        target_ = nullptr;
        way_on_ = nullptr;
        first_stop_ = nullptr;
        before_question_ = nullptr;
        stand_in_ = 0;
        shown_ = false;
        held_ = nullptr;
        taking_.reset();
        places_.clear();
        finger_.clear();
        since_move_ = 0;
        listener_.reset();
        if (s) {
            engine::key_listener keys;
            keys.on_pressed = [this](int code) { on_key(code); };
            listener_ = s->add_key_listener(std::move(keys));
        }
    }
    return coming == nullptr;
}

void focus_ring::before_step() {
    const double now = director_.time();
    const float dt = last_time_ < 0 ? 0 : static_cast<float>(now - last_time_);
    last_time_ = now;
    if (!follow_scene()) return;
    follow_question();
    if (taking_ && taking_->dropped) {
        // The thing was gone before the ring's finger came down on it: nothing is held.
        if (held_ == taking_->thing) {
            held_ = nullptr;
            places_.clear();
        }
        taking_.reset();
    }
    if (held_ && !finger_.busy() && !listed(held_)) {
        // A finger carried the thing the ring took (to its place, or away): the carry is over,
        // and the ring goes back to what the screen offers.
        held_ = nullptr;
        places_.clear();
        taking_.reset();
        target_ = nullptr;
    }
    stand_in_ = std::max(0.0f, stand_in_ - dt);
    waits_ = std::max(0.0f, waits_ - dt);
    if (awake_) {
        const bool was_shown = shown_;
        refresh();
        // The ring that comes back after a time with nothing to take gives the whole time again.
        if (shown_ && !was_shown) since_move_ = 0;
        // While the ring waits for what comes next, the scan waits with it: what the child
        // takes then is what came.
        if (scan_ > 0 && !busy() && !waiting_) {
            since_move_ += dt;
            // A press already on its way to this frame is meant for what the ring is on now:
            // the ring moves on once it has been taken.
            if (shown_ && since_move_ + 1e-4f >= scan_ && director_.queued_input() == 0) {
                next();
                since_move_ = 0;
            }
        }
    }
    finger_.before_step(director_);
}

void focus_ring::follow_question() {
    host::exit_question* q = host::exit_question::showing_on(director_);
    engine::node* tree = q ? q->shown() : nullptr;
    if (tree == question_) return;
    if (question_) {
        // Answered: its tree goes with its ring and its keys; the ring goes back to where it was.
        question_ = nullptr;
        question_ring_ = nullptr;
        question_keys_.reset();
        target_ = before_question_;
        before_question_ = nullptr;
        if (target_) last_centre_ = centre(target_);
        if (ring_) ring_->set_visible(false);
        if (target_ && !listed(target_)) target_ = nullptr;
    }
    if (!tree) {
        if (awake_) refresh();
        return;
    }
    // The question over the game hears the keys first and keeps them from the screen: the ring
    // listens there too, and starts on "stay".
    question_ = tree;
    before_question_ = held_ ? nullptr : target_;
    target_ = nullptr;
    since_move_ = 0;
    if (ring_) ring_->ring(nullptr);
    engine::key_listener keys;
    keys.on_pressed = [this](int code) { on_key(code); };
    question_keys_ = tree->add_key_listener(std::move(keys));
    if (awake_) refresh();
}

bool focus_ring::listed(const engine::node* n) const {
    if (const screen_frame* s = running_screen(director_))
        for (const tappable& t : s->tappables())
            if (t.node == n) return true;
    return false;
}

void focus_ring::leave_out_of_picture() {
    if (ring_) ring_->set_visible(false);
    if (question_ring_) question_ring_->set_visible(false);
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
        if (question_ && code == engine::key_enter) return;
        // The first key only shows the ring, so that a child sees what the next press takes.
        wake();
        return;
    }
    if (busy()) return;
    refresh();
    if (!shown_) return;
    since_move_ = 0;
    stand_in_ = 0; // the child moves the ring, or takes what it is on
    switch (code) {
    case engine::key_tab:
        next();
        break;
    case engine::key_back_tab:
        previous();
        break;
    case engine::key_left:
        towards({-1, 0});
        break;
    case engine::key_right:
        towards({1, 0});
        break;
    case engine::key_up:
        towards({0, 1});
        break;
    case engine::key_down:
        towards({0, -1});
        break;
    default:
        return take();
    }
    chosen_ = true;
}

void focus_ring::wake() {
    awake_ = true;
    refresh();
}

engine::node* focus_ring::way_on_of(const std::vector<tappable>& list) {
    for (const tappable& t : list)
        if (t.way_on) return t.node;
    return nullptr;
}

engine::node* focus_ring::first_stop_of(const std::vector<tappable>& list) {
    for (const tappable& t : list)
        if (t.first_stop) return t.node;
    return nullptr;
}

void focus_ring::refresh() {
    const std::vector<tappable> list = offered();
    // What the list holds is kept for the next look, whichever way this one ends.
    struct keep_for_next_look {
        std::vector<engine::node*>& listed;
        const std::vector<tappable>& list;
        ~keep_for_next_look() {
            listed.clear();
            for (const tappable& t : list)
                listed.push_back(t.node);
        }
    } kept{listed_, list};
    // What the list held when last looked at, kept for the next look.
    struct remember {
        std::vector<engine::node*>& to;
        const std::vector<tappable>& list;
        ~remember() {
            to.clear();
            for (const tappable& t : list)
                to.push_back(t.node);
        }
    } remembered{listed_, list};
    if (list.empty()) {
        // Nothing to take now (a screen still coming in, everything done): the ring waits out
        // of sight and comes back on what is nearest to where it was.
        shown_ = false;
        if (ring_) ring_->ring(nullptr);
        if (question_ring_) question_ring_->ring(nullptr);
        return;
    }
    const tappable* keep = nullptr;
    for (const tappable& t : list)
        if (t.node == target_) keep = &t;
    if (question_) return ring(keep ? keep->node : list.front().node);
    // A screen that names where the ring starts (the first thing to do, its way on being the
    // end) has it there on coming in and each time it names a new start (a category opened).
    engine::node* first = held_ ? nullptr : first_stop_of(list);
    if (first && first != first_stop_) {
        first_stop_ = first;
        way_on_ = way_on_of(list);
        since_move_ = 0;
        return ring(first);
    }
    // The screen's way on is the ring's first stop, and its stop after each step (a new way on:
    // the next ingredient, the button that has come): a child does not scan past the corner
    // buttons to go on. While a thing is held, its places are all there is. A ring the child
    // put on another thing (or took another thing with) that is still there stays on it: the
    // flavour choice's arrow pages on press after press.
    engine::node* way = held_ ? nullptr : way_on_of(list);
    const bool new_way = way && way != way_on_;
    // The way on has gone and none has come in its place: what the child set off is on its way
    // (a bought item flying to the basket, an ingredient pouring), and the next step comes after.
    const bool way_went = !way && way_on_ && !held_;
    engine::node* const old_way = way_on_;
    way_on_ = way;
    if (new_way && !first_stop_ && (!keep || !chosen_ || target_ == old_way)) {
        since_move_ = 0;
        return ring(way);
    }
    // What came since the last look (the row that the settings button unfolds), nearest first
    // to a point.
    const auto came = [&](const tappable& t) {
        return std::find(listed_.begin(), listed_.end(), t.node) == listed_.end();
    };
    const auto nearest = [&](engine::vec2 to, bool only_what_came) {
        const tappable* best = nullptr;
        float best_d = std::numeric_limits<float>::max();
        for (const tappable& t : list)
            if (const float d = distance(centre(t.node), to);
                d < best_d && (!only_what_came || came(t))) {
                best_d = d;
                best = &t;
            }
        return best;
    };
    if (keep && stand_in_ > 0) {
        // The ring stands in for a thing that went; what comes in its place takes it.
        if (const tappable* in_place = nearest(lost_at_, true)) {
            stand_in_ = 0;
            return ring(in_place->node);
        }
    }
    if (keep) return ring(keep->node);
    if (way && !first_stop_) return ring(way);
    if (target_) {
        // What the ring was on has gone: the nearest of what came with its going, else (while
        // the next step is on its way) the ring waits where the thing was, for what comes next;
        // else the nearest thing left, standing in for a moment for what may still come (a row
        // that is listed once it has begun to unfold).
        keep = nearest(last_centre_, true);
        if (!keep && way_went) waits_ = wait_seconds;
        if (!keep && waits_ > 0) return wait_for_next();
        if (!keep) {
            keep = nearest(last_centre_, false);
            lost_at_ = last_centre_;
            stand_in_ = stand_in_seconds;
        }
    }
    ring(keep ? keep->node : first ? first : list.front().node);
}

void focus_ring::wait_for_next() {
    waiting_ = true;
    shown_ = true;
    if (ring_) ring_->hold_still();
}

void focus_ring::ring(engine::node* n) {
    if (n != target_) chosen_ = false; // the ring moved by itself
    target_ = n;
    shown_ = n != nullptr;
    waiting_ = false;
    waits_ = 0;
    if (!n) return;
    last_centre_ = centre(n);
    const engine::rect box = n->world_box();
    last_size_ = {box.width(), box.height()};
    if (question_) {
        // Drawn over the question, in its tree; the one on the screen under it waits.
        if (!question_ring_)
            question_ring_ = question_->add_child(std::make_unique<ring_node>(), ring_z);
        question_ring_->ring(n);
        if (ring_) ring_->ring(nullptr);
        if (host::exit_question* q = host::exit_question::showing_on(director_))
            q->set_ringed(true);
        return;
    }
    if (!ring_ && director_.running_scene()) {
        auto made = std::make_unique<ring_node>();
        ring_ = director_.running_scene()->add_child(std::move(made), ring_z);
    }
    if (ring_) ring_->ring(n);
}

void focus_ring::next() {
    const std::vector<tappable> list = offered();
    if (list.empty()) return;
    size_t i = 0;
    while (i < list.size() && list[i].node != target_)
        ++i;
    ring(list[i < list.size() ? (i + 1) % list.size() : 0].node);
}

void focus_ring::previous() {
    const std::vector<tappable> list = offered();
    if (list.empty()) return;
    size_t i = 0;
    while (i < list.size() && list[i].node != target_)
        ++i;
    ring(list[i < list.size() ? (i + list.size() - 1) % list.size() : list.size() - 1].node);
}

void focus_ring::towards(engine::vec2 way) {
    // The nearest thing that way, a step aside counting double a step along. A thing lies that
    // way when its centre lies beyond the ringed thing's edge (a button a little higher on the
    // same row is not above it); only when there is none, one whose centre lies that way at all.
    const engine::vec2 from = last_centre_;
    const float edge =
        (std::fabs(way.x) * last_size_.width + std::fabs(way.y) * last_size_.height) / 2;
    const std::vector<tappable> list = offered();
    engine::node* best = nullptr;
    for (const float beyond : {std::max(edge, 0.5f), 0.5f}) {
        float best_score = std::numeric_limits<float>::max();
        for (const tappable& t : list) {
            if (t.node == target_) continue;
            const engine::vec2 c = centre(t.node);
            const float dx = c.x - from.x, dy = c.y - from.y;
            const float along = dx * way.x + dy * way.y;
            const float aside = std::fabs(dx * way.y - dy * way.x);
            if (along <= beyond) continue;
            if (const float score = along + 2 * aside; score < best_score) {
                best_score = score;
                best = t.node;
            }
        }
        if (best) break;
    }
    if (best) ring(best);
}

void focus_ring::take() {
    const engine::vec2 c = centre(target_);
    if (held_) {
        engine::node* thing = held_;
        held_ = nullptr;
        taking_.reset();
        if (target_ == thing) {
            // Put back: the finger lifts where it took the thing.
            finger_.let_go(taken_at_);
        } else {
            // Carried along the way a finger would go, one move a frame, and let go there.
            finger_.carry(taken_at_, c, carry_seconds);
        }
        places_.clear();
        // Back to the screen's list, on the thing carried if it is still there (else the
        // nearest to where it was taken).
        target_ = thing;
        last_centre_ = taken_at_;
        refresh();
        return;
    }
    tappable what;
    for (tappable& t : offered())
        if (t.node == target_) what = std::move(t);
    const screen_frame* s = running_screen(director_);
    if (!what.node || !s) return;
    switch (what.how) {
    case tappable::kind::button:
    case tappable::kind::tap:
        finger_.tap(*s, what.node, what.how);
        chosen_ = true;
        return;
    case tappable::kind::drag:
        taking_ = finger_.take_hold(*s, what.node);
        held_ = what.node;
        taken_at_ = c;
        places_ = what.onto;
        // The ring goes to the first place the thing may go.
        target_ = places_.empty() ? held_ : places_.front();
        refresh();
        return;
    }
}

} // namespace scoop
