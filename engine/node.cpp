// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/node.h"

#include "engine/action.h"
#include "engine/director.h"
#include "engine/platform.h"

#include <algorithm>

namespace engine {

namespace {
// Places nodes in their tree, steps the actions and timers bound to them, and answers for their
// boxes, root and drawing order. Positions go through node_to_parent, which world_transform chains
// up to the root. step_actions and run_timers both take a step number and skip entries born in
// that step or later. While either walks its list, callbacks may add or stop entries: stopping
// only marks an entry, and a sweep after the loop frees it.
constexpr double timer_epsilon = 1e-6;
}

node::node() = default;

node::~node() {
    // Children go first, each with everything bound to it; then our own actions and timers.
    children_.clear();
}

void node::attach(std::unique_ptr<node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // upper_bound puts the child after siblings of equal z, which keeps the order of adding: a z
    // of 0 joining siblings at 0, 0 and 5 lands at index 2.
    auto it =
        std::upper_bound(children_.begin(), children_.end(), z,
                         [](int value, const std::unique_ptr<node>& c) { return value < c->z_; });
    children_.insert(it, std::move(child));
}

const node* node::root() const {
    const node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n;
}

bool node::in_running_scene() const {
    const director* d = director::instance();
    return d && d->running_scene() && root() == d->running_scene();
}

// The rightmost factor acts first: a point is moved by minus the anchor, scaled, rotated, then
// moved to the position, so scale and rotation pivot on the anchor. Where the anchor is ignored
// for position, adding it here cancels that first move. Unscaled and unrotated, with size 100 by
// 50, anchor 0.5, 0.5 and position 10, 20, the corner lands on -40, -5 normally and on 10, 20 when
// ignored.
affine node::node_to_parent() const {
    const vec2 a{anchor_.x * content_size_.width, anchor_.y * content_size_.height};
    vec2 p = position_;
    if (ignores_anchor_for_position()) p = p + a;
    affine m = affine::translation(p.x, p.y);
    if (rotation_ != 0) m = m * affine::rotation(rotation_);
    if (scale_x_ != 1 || scale_y_ != 1) m = m * affine::scaling(scale_x_, scale_y_);
    if (a.x != 0 || a.y != 0) m = m * affine::translation(-a.x, -a.y);
    return m;
}

affine node::world_transform() const {
    affine m = node_to_parent();
    // Each parent multiplies from the left, because its transform acts after the child's.
    for (const node* p = parent_; p; p = p->parent_)
        m = p->node_to_parent() * m;
    return m;
}

vec2 node::convert_to_node_space(vec2 world) const {
    return world_transform().inverse().apply(world);
}
vec2 node::convert_to_world_space(vec2 local) const {
    return world_transform().apply(local);
}

rect node::bounding_box() const {
    return node_to_parent().box_of(content_size_);
}
rect node::world_box() const {
    return world_transform().box_of(content_size_);
}

bool node::visible_in_tree() const {
    for (const node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- actions ---------------------------------------------------------------------------------

void node::run_action(std::unique_ptr<action> a) {
    if (!a) return;
    a->born_step = current_step();
    a->start(*this);
    actions_.push_back(std::move(a));
}

void node::stop_all_actions() {
    // step_actions holds an index and a raw pointer into the list, so clearing it here could free
    // the very action that is making this call.
    if (stepping_actions_) {
        for (auto& a : actions_)
            a->stopped = true;
        return;
    }
    actions_.clear();
}

int node::running_actions() const {
    int n = 0;
    for (const auto& a : actions_)
        n += !a->stopped;
    return n;
}

void node::step_actions(std::uint64_t step) {
    if (actions_.empty()) return;
    stepping_actions_ = true;
    // Actions started during this step (even by a step below) wait for the next one.
    for (size_t i = 0; i < actions_.size(); ++i) {
        action* a = actions_[i].get();
        if (a->stopped || a->born_step >= step) continue;
        // A result below zero means the action goes on; zero or more ends it.
        if (a->step(frame_interval) >= 0) a->stopped = true;
    }
    stepping_actions_ = false;
    std::erase_if(actions_, [](const std::unique_ptr<action>& a) { return a->stopped; });
}

// --- timers ----------------------------------------------------------------------------------

void node::add_timer(const timer_key& key, std::function<void(float)> fn, float delay,
                     bool repeat) {
    for (const auto& t : timers_)
        if (!t->dead && t->key == key) return; // still pending: left as it is
    auto t = std::make_unique<timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->delay = delay;
    t->repeat = repeat;
    t->born_step = current_step();
    timers_.push_back(std::move(t));
}

void node::remove_timer(const timer_key& key) {
    for (auto& t : timers_)
        if (t->key == key) t->dead = true;
    // While run_timers is walking, the entry stays in the list: freeing it could destroy the
    // function object that is running right now.
    if (!running_timers_)
        std::erase_if(timers_, [](const std::unique_ptr<timer>& t) { return t->dead; });
}

bool node::has_timer(const timer_key& key) const {
    for (const auto& t : timers_)
        if (!t->dead && t->key == key) return true;
    return false;
}

float node::time_until_key(const timer_key& key) const {
    for (const auto& t : timers_)
        if (!t->dead && t->key == key)
            return static_cast<float>(std::max(0.0, t->delay - t->elapsed));
    return -1;
}

int node::pending_timers() const {
    int n = 0;
    for (const auto& t : timers_)
        n += !t->dead;
    return n;
}

void node::run_timers(std::uint64_t step) {
    constexpr float dt = frame_interval;
    if (timers_.empty()) return;
    // Only the outermost call sweeps; a nested one, made from a timer's function, must leave the
    // entries the outer loop still points to.
    const bool outer = !running_timers_;
    running_timers_ = true;
    for (size_t i = 0; i < timers_.size(); ++i) {
        timer* t = timers_[i].get();
        if (t->dead || t->born_step >= step) continue;
        t->elapsed += dt;
        // A repeating timer ignores its delay and gets the step's length; a one-shot gets its
        // whole elapsed time. timer_epsilon forgives rounding in the sum: with a delay of 0.5, an
        // elapsed 0.4999995 is already due instead of waiting one more step.
        if (t->repeat) {
            t->fn(dt);
        } else if (t->elapsed + timer_epsilon >= t->delay) {
            t->dead = true; // before the call, so that the call may ask for itself again
            t->fn(static_cast<float>(t->elapsed));
        }
    }
    if (outer) {
        running_timers_ = false;
        std::erase_if(timers_, [](const std::unique_ptr<timer>& t) { return t->dead; });
    }
}

// --- listeners -------------------------------------------------------------------------------

std::shared_ptr<touch_listener> node::add_touch_listener(touch_listener l) {
    auto p = std::make_shared<touch_listener>(std::move(l));
    touch_listeners_.push_back(p);
    return p;
}

std::shared_ptr<key_listener> node::add_key_listener(key_listener l) {
    auto p = std::make_shared<key_listener>(std::move(l));
    key_listeners_.push_back(p);
    return p;
}

// children_ is sorted by z, so one index serves both loops: with children at -1, 0 and 2 the order
// is the subtree at -1, this node, then the subtrees at 0 and 2.
void node::collect_in_drawing_order(std::vector<node*>& out) {
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->collect_in_drawing_order(out);
    out.push_back(this);
    for (; i < children_.size(); ++i)
        children_[i]->collect_in_drawing_order(out);
}

node* find_visible_named(node& root, const std::string& name) {
    std::vector<node*> order;
    root.collect_in_drawing_order(order);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->name() == name && (*it)->visible_in_tree()) return *it;
    return nullptr;
}

// --- scene, layers ---------------------------------------------------------------------------

scene::scene() {
    set_content_size(design_size);
    set_anchor({0.5f, 0.5f});
}

layer::layer() {
    set_content_size(design_size);
    set_anchor({0.5f, 0.5f});
}

colour_layer::colour_layer(rgba colour, size2 size) : colour_(colour) {
    set_content_size(size);
}

void colour_layer::draw(renderer& r, const affine& world) const {
    // Opacity runs from 0 to 255 and becomes a fraction here: 51 gives 0.2.
    const float o = static_cast<float>(opacity()) / 255.0f;
    if (covers_output_)
        r.draw_cover(colour_, o);
    else
        r.draw_rect(world, content_size(), colour_, o);
}

} // namespace engine
