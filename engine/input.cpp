// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/input.h"

#include "engine/monitor.h"

#include <algorithm>

namespace engine {

void event_dispatcher::set_enabled(bool on) {
    enabled_ = on;
    if (monitor_) monitor_->on_input_switch(on);
}

namespace {
// Listeners in priority order: the reverse of the drawing order of their nodes.
template <class L, class Get>
std::vector<std::shared_ptr<L>> listeners_by_priority(node* root, Get get) {
    std::vector<node*> order;
    root->collect_in_drawing_order(order);
    std::vector<std::shared_ptr<L>> out;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const auto& ls = get(**it);
        for (auto l = ls.rbegin(); l != ls.rend(); ++l)
            out.push_back(*l);
    }
    return out;
}
} // namespace

void event_dispatcher::dispatch_touch(node* root, touch_phase phase, int id, vec2 location) {
    dispatch_touch(std::vector<input_tree>{{root, true}}, phase, id, location);
}

void event_dispatcher::dispatch_key(node* root, int code, bool pressed) {
    dispatch_key(std::vector<input_tree>{{root, true}}, code, pressed);
}

void event_dispatcher::dispatch_touch(const std::vector<input_tree>& trees, touch_phase phase,
                                      int id, vec2 location) {
    // Whether the switch was on when the event came: a handler that switches it drops the events
    // after this one, not the rest of this one's delivery.
    const bool on = enabled_;
    const auto open = [on](const input_tree& t) { return t.root && (on || !t.game); };
    const bool ends = phase == touch_phase::end || phase == touch_phase::cancel;
    // An end is kept even when no tree hears it: its claimers are owed it (below).
    if (!ends && std::none_of(trees.begin(), trees.end(), open)) return;
    if (phase == touch_phase::begin) {
        // What the lock kept back is over before anything new begins.
        if (!stranded_.empty()) end_stranded(trees);
        struct delivery {
            std::optional<int>& of;
            ~delivery() { of.reset(); }
        } during{delivering_ = id};
        active_touch& at = touches_[id];
        at.t = touch{id, location, location, location};
        at.claimers.clear();
        for (const input_tree& tree : trees) {
            if (!open(tree)) continue;
            auto listeners = listeners_by_priority<touch_listener>(
                tree.root, [](node & n) -> const auto& { return n.touch_listeners(); });
            for (auto& l : listeners) {
                if (!l->on_begin) continue;
                if (l->on_begin(at.t)) {
                    at.claimers.push_back({l, tree.root});
                    if (l->swallow) return;
                }
            }
        }
        return;
    }
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    touch t = it->second.t;
    // A cancel says where nothing is: the touch ends where it was last seen.
    if (phase != touch_phase::cancel) {
        t.previous_location = t.location;
        t.location = location;
    }
    it->second.t = t;
    // Copied: a listener may start another touch's bookkeeping meanwhile.
    auto claimers = it->second.claimers;
    if (ends) touches_.erase(it);
    struct delivery {
        std::optional<int>& of;
        ~delivery() { of.reset(); }
    } during{delivering_ = id};
    for (auto& c : claimers) {
        auto l = c.listener.lock();
        if (!l) continue;
        // Only the trees offered this event hear it: a modal overlay laid since the touch began,
        // or the switch gone off, keeps its moves and its end from the scene. The end is then
        // owed, and comes as a cancel once the scene hears input again.
        const bool offered = std::any_of(trees.begin(), trees.end(), [&](const input_tree& tr) {
            return tr.root == c.tree && open(tr);
        });
        if (!offered) {
            if (ends) stranded_.push_back({t, c});
            continue;
        }
        if (phase == touch_phase::move && l->on_move) l->on_move(t);
        if (phase == touch_phase::end && l->on_end) l->on_end(t);
        if (phase == touch_phase::cancel && l->on_cancel) l->on_cancel(t);
    }
}

void event_dispatcher::cancel_all(const std::vector<input_tree>& trees) {
    std::vector<std::pair<int, vec2>> down;
    for (const auto& [id, at] : touches_)
        down.emplace_back(id, at.t.location);
    for (const auto& [id, where] : down)
        dispatch_touch(trees, touch_phase::cancel, id, where);
}

void event_dispatcher::end_stranded(const std::vector<input_tree>& trees) {
    if (stranded_.empty()) return;
    const bool on = enabled_;
    // Taken out first: a claimer's cancel may start another touch's bookkeeping.
    std::vector<owed_end> due;
    std::erase_if(stranded_, [&](const owed_end& o) {
        if (o.to.listener.expired()) return true; // its node is gone: nobody is owed anything
        const bool hears = std::any_of(trees.begin(), trees.end(), [&](const input_tree& tr) {
            return tr.root == o.to.tree && tr.root && (on || !tr.game);
        });
        if (hears) due.push_back(o);
        return hears;
    });
    for (const owed_end& o : due) {
        auto l = o.to.listener.lock();
        if (!l || !l->on_cancel) continue;
        struct delivery {
            std::optional<int>& of;
            ~delivery() { of.reset(); }
        } during{delivering_ = o.t.id};
        l->on_cancel(o.t);
    }
}

void event_dispatcher::dispatch_key(const std::vector<input_tree>& trees, int code, bool pressed) {
    const bool on = enabled_;
    for (const input_tree& tree : trees) {
        if (!tree.root || (tree.game && !on)) continue;
        auto listeners = listeners_by_priority<key_listener>(
            tree.root, [](node & n) -> const auto& { return n.key_listeners(); });
        for (auto& l : listeners) {
            if (!l->enabled) continue;
            if (pressed && l->on_pressed) l->on_pressed(code);
            if (!pressed && l->on_released) l->on_released(code);
        }
    }
}

} // namespace engine
