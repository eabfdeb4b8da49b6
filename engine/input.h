// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Input as the engine hands it to the game: the key codes, the phases of a touch, and the one
// event dispatcher that offers touches and keys to the listeners of the running scene and of the
// overlays over it.
#pragma once

#include "engine/node.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class monitor_slot;

constexpr int key_back = 6;
// The keys of play without a finger: Tab and the arrows move a ring over what may be taken,
// Space and Enter take it.
constexpr int key_tab = 9;
constexpr int key_enter = 13;
constexpr int key_space = 32;
constexpr int key_left = 37;
constexpr int key_up = 38;
constexpr int key_right = 39;
constexpr int key_down = 40;

enum class touch_phase { begin, move, end };

// A tree that input is offered to, in the order of a list of them (the topmost first). The
// running scene is the game's own; an overlay is not.
struct input_tree {
    node* root = nullptr;
    bool game = true;
};

// One dispatcher for the whole game, with an on/off switch: while off, every touch and key event
// is dropped for every listener of the game. Overlays are not the game: they go on answering.
class event_dispatcher {
public:
    explicit event_dispatcher(const monitor_slot& observer) : monitor_(observer) {}
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }

    void dispatch_touch(node* root, touch_phase phase, int id, vec2 location);
    void dispatch_key(node* root, int code, bool pressed);
    // The same, offered to several trees one after another, the first one first.
    void dispatch_touch(const std::vector<input_tree>& trees, touch_phase phase, int id,
                        vec2 location);
    void dispatch_key(const std::vector<input_tree>& trees, int code, bool pressed);
    void reset() { touches_.clear(); }
    // Whether a finger is on the glass: a touch has begun whose end has not come (an end dropped
    // while the switch was off leaves its touch counted until a touch of the same id begins).
    bool touch_down() const { return !touches_.empty(); }
    // The touch whose event the listeners are being handed now, or nothing between events: what
    // an observer sees happen meanwhile (an effect, a stored value) is that touch's doing, not
    // the frame's actions' or timers'.
    std::optional<int> delivering() const { return delivering_; }

private:
    struct claimer {
        std::weak_ptr<touch_listener> listener;
        const node* tree = nullptr; // the root of the tree it was found in
    };
    struct active_touch {
        touch t;
        std::vector<claimer> claimers;
    };
    const monitor_slot& monitor_;
    bool enabled_ = true;
    std::map<int, active_touch> touches_;
    std::optional<int> delivering_;
};

} // namespace engine
