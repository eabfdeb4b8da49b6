// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The scene graph: nodes with a transform, drawing order, the actions and timers that run on them
// and the input listeners bound to them. A parent owns its children; everything bound to a node
// (actions, timers, listeners) lives and dies with it.
#pragma once

#include "engine/geometry.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class action;
class renderer;

struct touch {
    int id = 0;
    vec2 location;          // design points
    vec2 start_location;    // where the touch began
    vec2 previous_location; // the location before the latest move
};

// A one-by-one touch listener: begin says whether it claims the touch; only claimers get the
// touch's moves and its end, or its cancel when the touch ends without a lift (a release that
// takes nothing). A swallowing claimer keeps the begin from lower-priority listeners.
struct touch_listener {
    std::function<bool(const touch&)> on_begin;
    std::function<void(const touch&)> on_move;
    std::function<void(const touch&)> on_end;
    std::function<void(const touch&)> on_cancel;
    bool swallow = false;
};

struct key_listener {
    std::function<void(int)> on_pressed;
    std::function<void(int)> on_released;
    bool enabled = true;
};

// Identifies a scheduled member function of a node: the node and the member pointer's bytes.
struct timer_key {
    const void* target = nullptr;
    std::array<unsigned char, 16> fn{};
    bool operator==(const timer_key& o) const { return target == o.target && fn == o.fn; }
};

class node {
public:
    node();
    virtual ~node();
    node(const node&) = delete;
    node& operator=(const node&) = delete;

    // What the node is, for dumps: sprite, layer, colour_layer, menu, menu_item, particles, scene.
    virtual const char* kind() const { return "node"; }

    // --- tree -------------------------------------------------------------------------------
    // Children are kept ordered by z-order, then by the order they were added.
    template <class T> T* add_child(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        attach(std::unique_ptr<node>(std::move(child)), z);
        return raw;
    }
    node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<node>>& children() const { return children_; }
    // The topmost ancestor (the scene, for a node in a scene).
    const node* root() const;
    bool in_running_scene() const;

    // --- properties -------------------------------------------------------------------------
    vec2 position() const { return position_; }
    void set_position(vec2 p) { position_ = p; }
    void set_position(float x, float y) { position_ = {x, y}; }
    vec2 anchor() const { return anchor_; }
    void set_anchor(vec2 a) { anchor_ = a; }
    size2 content_size() const { return content_size_; }
    void set_content_size(size2 s) { content_size_ = s; }
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    void set_scale(float s) { scale_x_ = scale_y_ = s; }
    void set_scale(float sx, float sy) {
        scale_x_ = sx;
        scale_y_ = sy;
    }
    void set_scale_x(float s) { scale_x_ = s; }
    void set_scale_y(float s) { scale_y_ = s; }
    float rotation() const { return rotation_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    int opacity() const { return opacity_; }
    void set_opacity(int o) { opacity_ = o < 0 ? 0 : (o > 255 ? 255 : o); }
    int z_order() const { return z_; }
    int tag() const { return tag_; }
    void set_tag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Layers, scenes and menus put their bottom-left corner at their position; the anchor is then
    // only the pivot of scale and rotation.
    virtual bool ignores_anchor_for_position() const { return false; }

    // --- transforms and boxes ---------------------------------------------------------------
    affine node_to_parent() const;
    affine world_transform() const;
    vec2 convert_to_node_space(vec2 world) const;
    vec2 convert_to_world_space(vec2 local) const;
    // The box of the content rectangle in the parent's space.
    rect bounding_box() const;
    // The same box in the space of the scene (design points).
    rect world_box() const;
    // Visible itself and all its ancestors.
    bool visible_in_tree() const;

    // --- actions ----------------------------------------------------------------------------
    void run_action(std::unique_ptr<action> a);
    void stop_all_actions();
    int running_actions() const;

    // --- scheduler --------------------------------------------------------------------------
    // Timers call a member function of this node with the elapsed time. Asking again for a
    // member function that is still pending leaves the pending call as it is.
    template <class T> void schedule_once(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        add_timer(
            key_of(fn), [self, fn](float dt) { (self->*fn)(dt); }, delay, false);
    }
    template <class T> void schedule(void (T::*fn)(float)) {
        T* self = static_cast<T*>(this);
        add_timer(
            key_of(fn), [self, fn](float dt) { (self->*fn)(dt); }, 0, true);
    }
    template <class T> void unschedule(void (T::*fn)(float)) { remove_timer(key_of(fn)); }
    template <class T> bool is_scheduled(void (T::*fn)(float)) const {
        return has_timer(key_of(fn));
    }
    int pending_timers() const;
    // Seconds until a pending member function is due, or a negative number when none is.
    template <class T> float time_until(void (T::*fn)(float)) const {
        return time_until_key(key_of(fn));
    }

    // --- input ------------------------------------------------------------------------------
    std::shared_ptr<touch_listener> add_touch_listener(touch_listener l);
    std::shared_ptr<key_listener> add_key_listener(key_listener l);
    const std::vector<std::shared_ptr<touch_listener>>& touch_listeners() const {
        return touch_listeners_;
    }
    const std::vector<std::shared_ptr<key_listener>>& key_listeners() const {
        return key_listeners_;
    }

    // --- a step's work, called by the director (each step is frame_interval long) ----------
    void step_actions(std::uint64_t step);
    void run_timers(std::uint64_t step);
    virtual void draw(renderer&, const affine& /*world*/) const {}
    // Whether what draw() puts on screen lies within the node's box and fades with its opacity,
    // so that a node wholly outside the frame or fully transparent need not be drawn at all. A
    // particle system's particles fly around it in colours of their own.
    virtual bool drawn_in_box() const { return true; }

    // Every node of the subtree in drawing order: children with z < 0, the node, the others.
    void collect_in_drawing_order(std::vector<node*>& out);

private:
    void attach(std::unique_ptr<node> child, int z);
    template <class F> timer_key key_of(F fn) const {
        static_assert(sizeof(F) <= sizeof(timer_key::fn), "member pointer too large");
        timer_key k;
        k.target = this;
        std::memcpy(k.fn.data(), &fn, sizeof(F));
        return k;
    }
    void add_timer(const timer_key& key, std::function<void(float)> fn, float delay, bool repeat);
    void remove_timer(const timer_key& key);
    bool has_timer(const timer_key& key) const;
    float time_until_key(const timer_key& key) const;

    struct timer {
        timer_key key;
        std::function<void(float)> fn;
        double delay = 0;
        double elapsed = 0;
        bool repeat = false;
        bool dead = false;
        std::uint64_t born_step = 0;
    };

    node* parent_ = nullptr;
    std::vector<std::unique_ptr<node>> children_;
    vec2 position_;
    vec2 anchor_{0, 0};
    size2 content_size_;
    float scale_x_ = 1, scale_y_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    int opacity_ = 255;
    int z_ = 0;
    int tag_ = -1;
    std::string name_;

    std::vector<std::unique_ptr<action>> actions_;
    bool stepping_actions_ = false;
    std::vector<std::unique_ptr<timer>> timers_;
    bool running_timers_ = false;
    std::vector<std::shared_ptr<touch_listener>> touch_listeners_;
    std::vector<std::shared_ptr<key_listener>> key_listeners_;
};

// The topmost node of that name under root (the last in drawing order) that is visible with all
// its ancestors, or null. How tests, scripts and the demo find what a player would tap.
node* find_visible_named(node& root, const std::string& name);

// A scene: the root of a running tree, the size of the design frame.
class scene : public node {
public:
    scene();
    const char* kind() const override { return "scene"; }
    bool ignores_anchor_for_position() const override { return true; }
};

// A layer: a full-frame container whose anchor is only a pivot.
class layer : public node {
public:
    layer();
    const char* kind() const override { return "layer"; }
    bool ignores_anchor_for_position() const override { return true; }
};

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A layer filled with one colour; its alpha and opacity do not fade its children.
class colour_layer : public layer {
public:
    colour_layer(rgba colour, size2 size);
    const char* kind() const override { return "colour_layer"; }
    rgba colour() const { return colour_; }
    void set_colour(rgba c) { colour_ = c; }
    // A layer that covers the whole output, the bars beside the frame too, whatever its own
    // place and size (which stay its box): a shade over everything.
    void set_covers_output(bool on) { covers_output_ = on; }
    bool covers_output() const { return covers_output_; }
    void draw(renderer& r, const affine& world) const override;

private:
    rgba colour_;
    bool covers_output_ = false;
};

} // namespace engine
