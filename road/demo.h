// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The demo: plays the whole road by itself, from the splash to the finished ice cream, the way a
// child would: it tells the running screen by its name, takes what the screen offers as its way
// on (its list of tappable things), finds the rest by node names and boxes, and taps and drags
// them. It is the attract mode of the desktop program and the driver of the
// end-to-end tests, the monkey and the benchmarks.
#pragma once

#include "engine/director.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace scoop {

struct tappable;

class demo_player {
public:
    // flavour: 1 vanilla, 2 chocolate, 3 greentea, 4 cookie, 5 strawberry. With loop, after the
    // finished ice cream it goes back and plays the next flavour, without end.
    explicit demo_player(int flavour, bool loop = false, int touch_id = 0);

    // Queues this frame's input on the director; call it before every director step.
    void before_frame(engine::director& d);

    // The finished ice cream has been reached (and, without loop, the demo rests).
    bool finished() const { return finished_; }
    int flavour() const { return flavour_; }

private:
    // A press is delivered whole or not at all: dropped when what it was aimed at has gone
    // from under it (taken, moved, sent away by other input) by the time its first touch lands.
    struct press {
        const engine::node* thing = nullptr;
        engine::vec2 at;
        bool dropped = false;
    };
    struct event {
        engine::touch_phase phase;
        engine::vec2 at;
        std::shared_ptr<press> of;
    };
    void plan(engine::director& d);
    // A tap on a screen's own target (lowered by the screen while a banner shows).
    void tap(const engine::node* thing);
    // A tap on a menu button, which takes the point as it is.
    void tap_button(const engine::node* thing);
    engine::vec2 aim(engine::vec2 at) const;
    void drag(const engine::node* thing, engine::vec2 to, float seconds);
    void wait(float seconds);
    void press_back();

    // Takes a thing the screen offers as its kind wants: a tap, a menu tap, or a drag onto the
    // first of its places over the given time.
    void take(const tappable& t, float drag_seconds);

    void plan_flavour_choice(engine::node& screen, const std::vector<tappable>& list);
    void plan_market(engine::node& screen, const std::vector<tappable>& list);
    void plan_mixing(engine::node& screen, const std::vector<tappable>& list);
    void plan_machine(const std::vector<tappable>& list);
    void plan_decoration(engine::node& screen);

    int flavour_;
    bool loop_;
    int touch_id_;
    float banner_k_ = 0;
    std::deque<std::vector<event>> frames_; // the input of each coming frame
    std::deque<int> keys_;                  // back key presses, one a frame
    int wait_frames_ = 0;
    const engine::scene* scene_ = nullptr;
    double entered_ = 0;
    double now_ = 0;
    int decoration_step_ = 0;
    bool finished_ = false;
};

} // namespace scoop
