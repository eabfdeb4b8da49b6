// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The finger of a player beside the child (the focus ring, the demo): it takes what the running
// screen offers (screen_frame::tappables) as a child's finger would, a frame at a time, through
// the director's queue like any other touch, so that every rule of the screens (the input lock,
// the seconds a screen does not listen, the order of its hit tests) holds for it as for a child.
//
// A press is delivered whole or not at all: when its first touch's turn comes in the frame, the
// thing it was aimed at must still be offered by the running screen with its box over the point
// (still_offered); else the press is dropped, begin, moves and lift, rather than landing on
// whatever is there now.
#pragma once

#include "engine/director.h"
#include "game/screen_frame.h"

#include <deque>
#include <memory>
#include <vector>

namespace scoop {

// The running screen, or null while none runs (a scene of another kind, nothing yet).
screen_frame* running_screen(const engine::director& d);

// Where a player beside the child aims at a thing, and measures from: the middle of its box on
// the screen.
inline engine::vec2 centre(const engine::node* n) {
    return n->world_box().centre();
}

// Where a touch that begins must be for the screen to see it on `at`, whatever its banner
// lowering does to it (screen_frame's touch listener lowers a touch that begins inside the frame
// while the host shows a banner). A thing so near the top that the touch would have to begin
// above the frame gets the top edge: lowered, that lands as near its middle as a lowered touch
// can.
engine::vec2 aim(const screen_frame& on, engine::vec2 at);

// The touch ids of the players beside the child, one each and apart from every id a child's
// touch can have: the mouse (0) and a platform's fingers (numbered from 1 while they are down). A
// child's press during the attract mode is then never taken over by the demo's next tap. A script
// names fingers 0 to 1999, these among them, so that a recording replays the demo's presses as
// its own (the ring's it leaves out: the ring makes them again from the keys).
inline constexpr int focus_touch_id = 1000;
inline constexpr int demo_touch_id = 1001;

class finger {
public:
    // One press: what it was aimed at, and where on it (before the aiming).
    struct press {
        const engine::node* thing = nullptr;
        engine::vec2 at;
        bool dropped = false; // it had gone from under the point when the press came down
    };

    explicit finger(int touch_id) : touch_id_(touch_id) {}

    int touch_id() const { return touch_id_; }

    // A press on the thing, at its centre, as its kind wants: down and up on the next two
    // steps, aimed through the banner lowering for the screen's own hit test, as it is for a
    // menu button. A dragged thing is tapped, as a child may tap it.
    void tap(const screen_frame& on, const engine::node* thing, tappable::kind how);
    // A whole drag as one press: down on the thing, carried to `to` over `seconds` one move a
    // step, let go there; the moves and the lift go with the press, or are dropped with it.
    void drag(const screen_frame& on, const engine::node* thing, engine::vec2 to, float seconds);

    // A drag in two steps, as the ring makes it. Down on the thing (a press: whether it was
    // dropped shows on the press returned, once it has had its turn) ...
    std::shared_ptr<const press> take_hold(const screen_frame& on, const engine::node* thing);
    // ... then carried from where it was taken to `to` over `seconds` and let go there, or let
    // go where it was taken (put back). These go unchecked: the finger is down already.
    void carry(engine::vec2 from, engine::vec2 to, float seconds);
    void let_go(engine::vec2 at);

    // Queues this step's part of the presses on the director; call it before every step.
    void before_step(engine::director& d);

    // A press or a carry is still under way.
    bool busy() const { return !steps_.empty(); }
    // Forgets what was still to come (a new screen has taken over).
    void clear() { steps_.clear(); }

private:
    struct event {
        engine::touch_phase phase;
        engine::vec2 at;
        std::shared_ptr<press> of; // null: the rest of a carry, always delivered
    };
    std::shared_ptr<press> down(const screen_frame& on, const engine::node* thing,
                                tappable::kind how);
    void moves(engine::vec2 from, engine::vec2 to, float seconds, const std::shared_ptr<press>& of);

    int touch_id_;
    std::deque<std::vector<event>> steps_; // the touches of each coming step
};

} // namespace scoop
