// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "play/ring_place.h"

#include "play/finger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scoop {

namespace {

float distance(engine::vec2 a, engine::vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The first thing the screen offers as its way on, or null.
engine::node* way_on_of(const std::vector<tappable>& list) {
    for (const tappable& t : list)
        if (t.way_on) return t.node;
    return nullptr;
}

// The thing the screen wants the ring to start on, or null.
engine::node* first_stop_of(const std::vector<tappable>& list) {
    for (const tappable& t : list)
        if (t.first_stop) return t.node;
    return nullptr;
}

} // namespace

void ring_place::pass(float seconds) {
    stand_in_ = std::max(0.0f, stand_in_ - seconds);
    waits_ = std::max(0.0f, waits_ - seconds);
}

void ring_place::ring(engine::node* n) {
    if (n != target_) chosen_ = false; // the ring moved by itself
    target_ = n;
    waiting_ = false;
    waits_ = 0;
    if (!n) return;
    last_centre_ = centre(n);
    const engine::rect box = n->world_box();
    last_size_ = {box.width(), box.height()};
}

void ring_place::put(engine::node* n, engine::vec2 at) {
    target_ = n;
    last_centre_ = at;
}

ring_place::stop ring_place::look(const std::vector<tappable>& list, bool holding,
                                  bool over_question) {
    const stop found = settle(list, holding, over_question);
    // What the list holds is kept for the next look, whichever way this one ended.
    listed_.clear();
    for (const tappable& t : list)
        listed_.push_back(t.node);
    if (found.waits) waiting_ = true;
    return found;
}

ring_place::stop ring_place::settle(const std::vector<tappable>& list, bool holding,
                                    bool over_question) {
    // Nothing to take now (a screen still coming in, everything done): the ring waits out of
    // sight and comes back on what is nearest to where it was.
    if (list.empty()) return {};
    const tappable* keep = nullptr;
    for (const tappable& t : list)
        if (t.node == target_) keep = &t;
    if (over_question) return {keep ? keep->node : list.front().node};
    // A screen that names where the ring starts (the first thing to do, its way on being the
    // end) has it there on coming in and each time it names a new start (a category opened).
    engine::node* first = holding ? nullptr : first_stop_of(list);
    if (first && first != first_stop_) {
        first_stop_ = first;
        way_on_ = way_on_of(list);
        return {first, false, true};
    }
    // The screen's way on is the ring's first stop, and its stop after each step (a new way on:
    // the next ingredient, the button that has come): a child does not scan past the corner
    // buttons to go on. While a thing is held, its places are all there is. A ring the child
    // put on another thing (or took another thing with) that is still there stays on it: the
    // flavour choice's arrow pages on press after press.
    engine::node* way = holding ? nullptr : way_on_of(list);
    const bool new_way = way && way != way_on_;
    // The way on has gone and none has come in its place: what the child set off is on its way
    // (a bought item flying to the basket, an ingredient pouring), and the next step comes after.
    const bool way_went = !way && way_on_ && !holding;
    engine::node* const old_way = way_on_;
    way_on_ = way;
    if (new_way && !first_stop_ && (!keep || !chosen_ || target_ == old_way))
        return {way, false, true};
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
            return {in_place->node};
        }
    }
    if (keep) return {keep->node};
    if (way && !first_stop_) return {way};
    if (target_) {
        // What the ring was on has gone: the nearest of what came with its going, else (while
        // the next step is on its way) the ring waits where the thing was, for what comes next;
        // else the nearest thing left, standing in for a moment for what may still come (a row
        // that is listed once it has begun to unfold).
        keep = nearest(last_centre_, true);
        if (!keep && way_went) waits_ = wait_seconds;
        if (!keep && waits_ > 0) return {target_, true};
        if (!keep) {
            keep = nearest(last_centre_, false);
            lost_at_ = last_centre_;
            stand_in_ = stand_in_seconds;
        }
    }
    return {keep ? keep->node : first ? first : list.front().node};
}

engine::node* ring_place::next(const std::vector<tappable>& list) const {
    if (list.empty()) return nullptr;
    size_t i = 0;
    while (i < list.size() && list[i].node != target_)
        ++i;
    return list[i < list.size() ? (i + 1) % list.size() : 0].node;
}

engine::node* ring_place::previous(const std::vector<tappable>& list) const {
    if (list.empty()) return nullptr;
    size_t i = 0;
    while (i < list.size() && list[i].node != target_)
        ++i;
    return list[i < list.size() ? (i + list.size() - 1) % list.size() : list.size() - 1].node;
}

engine::node* ring_place::towards(const std::vector<tappable>& list, engine::vec2 way) const {
    // The nearest thing that way, a step aside counting double a step along. A thing lies that
    // way when its centre lies beyond the ringed thing's edge (a button a little higher on the
    // same row is not above it); only when there is none, one whose centre lies that way at all.
    const engine::vec2 from = last_centre_;
    const float edge =
        (std::fabs(way.x) * last_size_.width + std::fabs(way.y) * last_size_.height) / 2;
    for (const float beyond : {std::max(edge, 0.5f), 0.5f}) {
        engine::node* best = nullptr;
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
        if (best) return best;
    }
    return nullptr;
}

} // namespace scoop
