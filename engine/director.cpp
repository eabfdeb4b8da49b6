// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/director.h"

#include "engine/log.h"
#include "engine/monitor.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {
// The pointer is handed out by reference so that the constructor and destructor below can assign
// through it. It is null until the first director is built.
director*& current_director() {
    static director* d = nullptr;
    return d;
}
} // namespace

// Falls back to 0 when no director is current, so it can be called before one is built or after
// the last is gone.
std::uint64_t current_step() {
    const director* d = current_director();
    return d ? d->steps() : 0;
}

// previous_instance_ reads the current director before the body overwrites it. Directors can
// therefore nest: destroyed in reverse order, each hands the place back to the one before it.
director::director(asset_source& assets, sound_backend& sound, store_file& store)
    : assets_(assets), pictures_(assets), sound_(sound, monitor_), store_(store, monitor_),
      dispatcher_(monitor_), previous_instance_(current_director()) {
    current_director() = this;
}

director::~director() {
    // Scenes and overlays go while this director is still the current one, so a node's destructor
    // that asks for instance() finds it. If a director built later is current, the last line
    // leaves it in place.
    pending_.reset();
    running_.reset();
    overlays_.clear();
    if (current_director() == this) current_director() = previous_instance_;
}

director* director::instance() {
    return current_director();
}

// The first scene takes its place at once, without waiting for a step. With one already running,
// the new scene only becomes pending and is swapped in by the next unpaused step.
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

void director::request_scene(scene_maker make) {
    if (!make || has_pending_scene()) return;
    requested_ = std::move(make);
}

void director::replace_scene(std::unique_ptr<scene> s) {
    if (!s || has_pending_scene()) return;
    pending_ = std::move(s);
}

void director::build_requested_scene() {
    if (!requested_ || paused_) return;
    // Emptied before the maker runs, so one request is built only once.
    const scene_maker make = std::exchange(requested_, nullptr);
    pending_ = make();
}

void director::apply_pending_scene() {
    if (!pending_) return;
    std::unique_ptr<scene> old = std::move(running_);
    running_ = std::move(pending_);
    ++generation_;
    // The new scene is already in running_ when the old one is destroyed. The purge has to come
    // after this, since pictures held by the old nodes would still count as used; those the new
    // scene shares with it are kept.
    old.reset(); // with all its nodes, listeners, timers and actions
    dispatcher_.reset();
    pictures_.purge_unused();
    if (monitor_) monitor_->on_scene(*running_);
}

// The director owns the overlay, and the returned pointer serves as the handle for remove_overlay.
// Later overlays are drawn above earlier ones and are offered input before them.
node* director::add_overlay(std::unique_ptr<node> n, bool modal) {
    node* raw = n.get();
    if (raw) overlays_.push_back({std::move(n), modal, false});
    return raw;
}

void director::remove_overlay(node* n) {
    for (auto& o : overlays_)
        if (o.root.get() == n) {
            // Only marked and hidden here, because the call may come from the overlay's own
            // handler, action or timer while step() holds pointers to its nodes. The next unpaused
            // step erases it.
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
    // Topmost first, ending at a modal overlay. With A, modal B and C laid in that order, the list
    // is C, B; A and the running scene get nothing.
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

void director::schedule_once(std::function<void()> fn, float delay) {
    if (fn) game_timers_.push_back({std::move(fn), delay, 0, steps_});
}

void director::queue_touch(touch_phase phase, int id, vec2 location) {
    input_.push(queued_touch{phase, id, location, {}});
}

void director::queue_touch(touch_phase phase, int id, vec2 location,
                           std::function<bool()> still_aimed) {
    input_.push(queued_touch{phase, id, location, std::move(still_aimed)});
}

void director::queue_cancel_all() {
    input_.push(queued_cancel_all{});
}

void director::queue_key(int code, bool pressed) {
    input_.push(queued_key{code, pressed});
}

// While paused, time stands still and queued input, scene requests and timers all wait. The
// requested scene is built before the step count rises, so a schedule_once made by its maker
// already counts this step.
void director::step() {
    if (paused_) return;
    build_requested_scene();
    ++steps_;
    time_ += frame_interval;
    apply_pending_scene();
    std::erase_if(overlays_, [](const overlay& o) { return o.removed; });

    // Input: what was queued before this step. Events the handlers cause wait for the next.
    // First the ends that the input lock kept back, once the lock is over.
    const std::deque<input_event> events = input_.take_all();
    if (running_ && dispatcher_.owes_ends()) dispatcher_.end_stranded(input_trees());
    for (const input_event& e : events) {
        // With no scene to receive it, the batch already taken from the queue is dropped.
        if (!running_) break;
        const auto* touch = std::get_if<queued_touch>(&e);
        // Asked at delivery rather than when queued, as earlier events of the same batch may have
        // changed what lies under the touch. A touch dropped here is not reported to
        // delivery_watch_ either.
        if (touch && touch->still_aimed && !touch->still_aimed()) continue;
        const auto* key = std::get_if<queued_key>(&e);
        if (delivery_watch_) {
            delivered_input told;
            if (key) {
                told.is_key = true;
                told.code = key->code;
                told.pressed = key->pressed;
            } else if (touch) {
                told.phase = touch->phase;
                told.id = touch->id;
                told.location = touch->location;
            } else {
                told.cancel_all = true;
                told.phase = touch_phase::cancel;
            }
            delivery_watch_(told);
        }
        // An overlay removed during this step still counts here, and input_trees() then leaves it
        // out. A cancel-all matches neither branch and goes on to the general path.
        if (overlays_.empty()) {
            // No overlay: the running scene alone.
            if (key) {
                dispatcher_.dispatch_key(running_.get(), key->code, key->pressed);
                continue;
            }
            if (touch) {
                dispatcher_.dispatch_touch(running_.get(), touch->phase, touch->id,
                                           touch->location);
                continue;
            }
        }
        // Asked for each event: a handler may have laid an overlay or taken one away.
        const std::vector<input_tree> trees = input_trees();
        if (key)
            dispatcher_.dispatch_key(trees, key->code, key->pressed);
        else if (touch)
            dispatcher_.dispatch_touch(trees, touch->phase, touch->id, touch->location);
        else
            dispatcher_.cancel_all(trees);
    }

    if (running_) {
        order_.clear();
        // Every node's actions run before the first timer, so timers see the positions of this
        // step. A scene replaced meanwhile only becomes pending, which keeps the running tree in
        // place for these pointers.
        running_->collect_in_drawing_order(order_);
        for (node* n : order_)
            n->step_actions(steps_);
        for (node* n : order_)
            n->run_timers(steps_);
    }
    if (!overlays_.empty()) {
        // Collected first: an overlay laid meanwhile waits for the next step.
        std::vector<node*> above;
        for (auto& o : overlays_)
            o.root->collect_in_drawing_order(above);
        for (node* n : above)
            n->step_actions(steps_);
        for (node* n : above)
            n->run_timers(steps_);
    }
    if (!game_timers_.empty()) {
        std::vector<std::function<void()>> due;
        for (auto& t : game_timers_) {
            // A timer set between steps 10 and 11 is stamped 10 and first counts at step 11; one
            // set during step 11 waits for step 12, even with a delay of 0.
            if (t.born_step >= steps_) continue;
            t.elapsed += frame_interval;
            // The small slack absorbs rounding in the summed intervals, which could otherwise make
            // a timer fire a frame late.
            if (t.elapsed + 1e-6 >= t.delay) {
                due.push_back(std::move(t.fn));
                t.fn = nullptr;
            }
        }
        // Due functions are moved out and their entries erased before the calls, since a function
        // may call schedule_once and grow game_timers_.
        std::erase_if(game_timers_, [](const game_timer& t) { return !t.fn; });
        for (auto& fn : due)
            fn();
    }
}

namespace {
// Depth-first in drawing order, skipping what cannot be seen: hidden subtrees, subtrees scaled to
// nothing (their whole world collapses to a line or a point), and nodes fully transparent or, when
// the frame is given, whose box lies wholly outside it (their children, which may reach into the
// frame or be opaque, are still visited).
struct walker {
    renderer& r;
    std::optional<size2> frame;
    bool seen(const node& n, const affine& world) const {
        // A node that does not draw in its box cannot be judged by it, so it is drawn even at zero
        // opacity.
        if (!n.drawn_in_box()) return true;
        if (n.opacity() <= 0) return false;
        const size2 s = n.content_size();
        if (!frame || !(s.width > 0) || !(s.height > 0)) return true;
        // All four corners are needed because the node may be turned; their upright bounds are
        // compared with the frame.
        const vec2 corners[] = {world.apply({0, 0}), world.apply({s.width, 0}),
                                world.apply({0, s.height}), world.apply({s.width, s.height})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const vec2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        // Touching an edge is not enough: a box spanning x from -100 to 0 is left out, one from
        // -99 to 1 can be seen.
        return x1 > 0 && y1 > 0 && x0 < frame->width && y0 < frame->height;
    }
    void visit(const node& n, const affine& parent) {
        if (!n.visible()) return;
        const affine world = parent * n.node_to_parent();
        // A scale of 0 on either axis makes this determinant 0, and the return skips the children
        // too. The test is exact, so a tiny scale is still visited.
        if (world.a * world.d - world.b * world.c == 0) return;
        const auto& kids = n.children();
        size_t i = 0;
        // Children with a negative z order are drawn behind their parent, the rest in front. The
        // loop stops at the first that is not negative, so it relies on children being sorted by z
        // order.
        for (; i < kids.size() && kids[i]->z_order() < 0; ++i)
            visit(*kids[i], world);
        if (seen(n, world)) n.draw(r, world);
        for (; i < kids.size(); ++i)
            visit(*kids[i], world);
    }
};
} // namespace

void director::draw_nodes(renderer& r, const std::vector<const node*>& nodes) {
    r.begin_frame();
    walker w{r, std::nullopt}; // drawn into a picture of their own: no frame to leave out
    for (const node* n : nodes) {
        if (!n || !n->visible_in_tree()) continue;
        // Starting from the parent's world transform puts the node where it stands in its scene.
        // Hidden ancestors are checked above because visit() looks only at the node and those
        // below it.
        const node* up = n->parent();
        w.visit(*n, up ? up->world_transform() : affine{});
    }
    r.end_frame();
}

void director::draw(renderer& r) {
    r.begin_frame();
    if (running_) {
        // Overlays start from the identity transform, so the scene's own position or scale does
        // not move them. Removed ones are skipped because they were hidden.
        walker w{r, win_size()};
        w.visit(*running_, affine{});
        for (const auto& o : overlays_)
            w.visit(*o.root, affine{});
    }
    r.end_frame();
}

} // namespace engine
