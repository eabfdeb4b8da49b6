#include "engine/director.h"

#include "engine/log.h"
#include "engine/monitor.h"

#include <algorithm>

namespace engine {

namespace {
director*& current_director() {
    static director* d = nullptr;
    return d;
}
} // namespace

std::uint64_t current_frame() {
    const director* d = current_director();
    return d ? d->frame() : 0;
}

// --- event dispatcher ------------------------------------------------------------------------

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

// --- director --------------------------------------------------------------------------------

director::director(asset_source& assets, sound_backend& sound, store_file& store)
    : assets_(assets), pictures_(assets), sound_(sound, monitor_), store_(store, monitor_),
      dispatcher_(monitor_), previous_instance_(current_director()) {
    current_director() = this;
}

director::~director() {
    pending_.reset();
    running_.reset();
    overlays_.clear();
    if (current_director() == this) current_director() = previous_instance_;
}

director* director::instance() {
    return current_director();
}

void director::run_with_scene(std::unique_ptr<scene> s) {
    if (!running_) {
        running_ = std::move(s);
        ++generation_;
        dispatcher_.reset();
        if (monitor_ && running_) monitor_->on_scene(*running_);
    } else {
        replace_scene(std::move(s));
    }
}

void director::replace_scene(std::unique_ptr<scene> s) {
    // An earlier request of the same frame never ran; it goes now.
    pending_ = std::move(s);
}

void director::apply_pending_scene() {
    if (!pending_) return;
    std::unique_ptr<scene> old = std::move(running_);
    running_ = std::move(pending_);
    ++generation_;
    old.reset(); // with all its nodes, listeners, timers and actions
    dispatcher_.reset();
    pictures_.purge_unused();
    if (monitor_) monitor_->on_scene(*running_);
}

node* director::add_overlay(std::unique_ptr<node> n, bool modal) {
    node* raw = n.get();
    if (raw) overlays_.push_back({std::move(n), modal, false});
    return raw;
}

void director::remove_overlay(node* n) {
    for (auto& o : overlays_)
        if (o.root.get() == n) {
            o.removed = true;
            o.root->set_visible(false);
        }
}

std::vector<node*> director::overlays() const {
    std::vector<node*> out;
    for (const auto& o : overlays_)
        if (!o.removed) out.push_back(o.root.get());
    return out;
}

std::vector<input_tree> director::input_trees() const {
    std::vector<input_tree> trees;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        if (it->removed) continue;
        trees.push_back({it->root.get(), false});
        if (it->modal) return trees;
    }
    trees.push_back({running_.get(), true});
    return trees;
}

void director::create_view(const std::string& name) {
    view_name_ = name;
    if (view_backend_) view_backend_->open(name);
}

void director::set_design_resolution(size2 design) {
    if (view_backend_) view_backend_->set_design_resolution(design);
}

void director::resume() {
    if (paused_) just_resumed_ = true;
    paused_ = false;
}

void director::schedule_once(std::function<void()> fn, float delay) {
    if (fn) game_timers_.push_back({std::move(fn), delay, 0, frame_});
}

void director::queue_touch(touch_phase phase, int id, vec2 location) {
    queued_event e;
    e.phase = phase;
    e.id = id;
    e.location = location;
    input_.push_back(e);
}

void director::queue_cancel_all() {
    queued_event e;
    e.phase = touch_phase::cancel;
    e.cancel_all = true;
    input_.push_back(e);
}

void director::queue_key(int code, bool pressed) {
    queued_event e;
    e.is_key = true;
    e.code = code;
    e.pressed = pressed;
    input_.push_back(e);
}

void director::step(float dt) {
    if (paused_) return;
    if (just_resumed_) {
        dt = static_cast<float>(interval_);
        just_resumed_ = false;
    }
    ++frame_;
    time_ += dt;
    apply_pending_scene();
    std::erase_if(overlays_, [](const overlay& o) { return o.removed; });

    // Input: what was queued before this frame. Events the handlers cause wait for the next.
    // First the ends that the input lock kept back, once the lock is over.
    std::deque<queued_event> events;
    events.swap(input_);
    if (running_ && dispatcher_.owes_ends()) dispatcher_.end_stranded(input_trees());
    for (const auto& e : events) {
        if (!running_) break;
        if (overlays_.empty() && !e.cancel_all) {
            if (e.is_key)
                dispatcher_.dispatch_key(running_.get(), e.code, e.pressed);
            else
                dispatcher_.dispatch_touch(running_.get(), e.phase, e.id, e.location);
            continue;
        }
        // Asked for each event: a handler may have laid an overlay or taken one away.
        const std::vector<input_tree> trees = input_trees();
        if (e.is_key)
            dispatcher_.dispatch_key(trees, e.code, e.pressed);
        else if (e.cancel_all)
            dispatcher_.cancel_all(trees);
        else
            dispatcher_.dispatch_touch(trees, e.phase, e.id, e.location);
    }

    if (running_) {
        order_.clear();
        running_->collect_in_drawing_order(order_);
        for (node* n : order_)
            n->step_actions(dt, frame_);
        for (node* n : order_)
            n->run_timers(dt, frame_);
    }
    if (!overlays_.empty()) {
        // Collected first: an overlay laid meanwhile waits for the next frame.
        std::vector<node*> above;
        for (auto& o : overlays_)
            o.root->collect_in_drawing_order(above);
        for (node* n : above)
            n->step_actions(dt, frame_);
        for (node* n : above)
            n->run_timers(dt, frame_);
    }
    if (!game_timers_.empty()) {
        std::vector<std::function<void()>> due;
        for (auto& t : game_timers_) {
            if (t.born_frame >= frame_) continue;
            t.elapsed += dt;
            if (t.elapsed + 1e-6 >= t.delay) {
                due.push_back(std::move(t.fn));
                t.fn = nullptr;
            }
        }
        std::erase_if(game_timers_, [](const game_timer& t) { return !t.fn; });
        for (auto& fn : due)
            fn();
    }
    if (renderer_) draw(*renderer_);
}

void director::draw(renderer& r) {
    r.begin_frame();
    if (running_) {
        // Depth-first in drawing order, skipping hidden subtrees.
        struct walker {
            renderer& r;
            void visit(const node& n, const affine& parent) {
                if (!n.visible()) return;
                const affine world = parent * n.node_to_parent();
                const auto& kids = n.children();
                size_t i = 0;
                for (; i < kids.size() && kids[i]->z_order() < 0; ++i)
                    visit(*kids[i], world);
                n.draw(r, world);
                for (; i < kids.size(); ++i)
                    visit(*kids[i], world);
            }
        } w{r};
        w.visit(*running_, affine{});
        for (const auto& o : overlays_)
            w.visit(*o.root, affine{});
    }
    r.end_frame();
}

} // namespace engine
