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
    if (std::none_of(trees.begin(), trees.end(), open)) return;
    struct delivery {
        std::optional<int>& of;
        ~delivery() { of.reset(); }
    } during{delivering_ = id};
    if (phase == touch_phase::begin) {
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
    t.previous_location = t.location;
    t.location = location;
    it->second.t = t;
    // Copied: a listener may start another touch's bookkeeping meanwhile.
    auto claimers = it->second.claimers;
    if (phase == touch_phase::end) touches_.erase(it);
    for (auto& c : claimers) {
        auto l = c.listener.lock();
        // Only the trees offered this event hear it: a modal overlay laid since the touch began
        // keeps its moves and its end from the scene.
        const bool offered = std::any_of(trees.begin(), trees.end(), [&](const input_tree& tr) {
            return tr.root == c.tree && open(tr);
        });
        if (!l || !offered) continue;
        if (phase == touch_phase::move && l->on_move) l->on_move(t);
        if (phase == touch_phase::end && l->on_end) l->on_end(t);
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
