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
// Tab with Shift held: the ring moves back. Not a key of its own, so a code no key has.
constexpr int key_back_tab = 1009;
constexpr int key_enter = 13;
constexpr int key_space = 32;
constexpr int key_left = 37;
constexpr int key_up = 38;
constexpr int key_right = 39;
constexpr int key_down = 40;

// A touch begins, moves, and ends with a lift, or is cancelled: it ends without a lift (the
// system took it, the window lost focus, the game went to the background). A claimer treats a
// cancel as a release that takes nothing.
enum class touch_phase { begin, move, end, cancel };

// A tree that input is offered to, in the order of a list of them (the topmost first). The
// running scene is the game's own; an overlay is not.
struct input_tree {
    node* root = nullptr;
    bool game = true;
};

// One dispatcher for the whole game, with an on/off switch: while off, every touch and key event
// is dropped for every listener of the game. Overlays are not the game: they go on answering.
// One thing is kept, not dropped: the end of a touch that a listener claimed before the switch
// went off. Its finger went away (a lift or a cancel) while nothing could hear it, so the
// claimer is owed that end; it gets it as a cancel once its tree hears input again, so that no
// carry waits for a lift that already happened, and no tap lands while the switch is off.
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
    // Every touch down ends without a lift, as if each were cancelled.
    void cancel_all(const std::vector<input_tree>& trees);
    // Hands the ends owed since the switch went off to those claimers whose tree hears input
    // now, as cancels. The director calls it before the input of each step.
    void end_stranded(const std::vector<input_tree>& trees);
    void reset() {
        touches_.clear();
        stranded_.clear();
    }
    // Whether a finger is on the glass: a touch has begun whose end has not come, or whose end
    // waits for the switch to be on again.
    bool touch_down() const { return !touches_.empty() || !stranded_.empty(); }
    // Whether an end is owed to a claimer that could not hear it yet.
    bool owes_ends() const { return !stranded_.empty(); }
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
    // A claimer whose touch ended while its tree heard nothing, and the touch as it ended.
    struct owed_end {
        touch t;
        claimer to;
    };
    std::map<int, active_touch> touches_;
    std::vector<owed_end> stranded_;
    std::optional<int> delivering_;
};

} // namespace engine
