// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The demo: plays the whole road by itself, from the splash to the finished ice cream, the way a
// child would: it tells the running screen by its name, lets it settle, and takes what the screen
// offers (its list of tappable things) with a finger of its own, by a plan of its own for each
// screen (a table by screen). It is the attract mode of the desktop program and the driver of
// the end-to-end tests, the monkey and the benchmarks.
#pragma once

#include "engine/director.h"
#include "game/stages.h"
#include "play/finger.h"

#include <deque>
#include <vector>

namespace scoop {

class demo_player {
public:
    // flavour: its number in the flavour table (game/flavours.h). With loop, after the
    // finished ice cream it goes back and plays the next flavour, without end.
    explicit demo_player(int flavour, bool loop = false);

    // Queues this step's input on the director; call it before every director step.
    void before_step(engine::director& d);

    // The finished ice cream has been reached (and, without loop, the demo rests from then on,
    // on every screen).
    bool finished() const { return finished_; }
    int flavour() const { return flavour_; }

    // What the demo does on one screen, looked at afresh whenever the last of it is done: the
    // screen, what it offers now, and the wait after a way on that the screen's row gives.
    using plan_fn = void (demo_player::*)(const screen_frame& screen,
                                          const std::vector<tappable>& list, float then);
    // How the demo plays one screen, by its stage (whose row names the screen): what it does over
    // the screen before it has settled (true: something was done), how long it lets the screen
    // settle (looking again every 0.2 s), its plan, and how long it waits after taking a way on.
    struct screen_plan {
        stage screen;
        bool (demo_player::*first)(const screen_frame& screen,
                                   const std::vector<tappable>& list) = nullptr;
        double settle = 0;
        plan_fn play = nullptr;
        float then = 0;
    };

private:
    void plan(engine::director& d);
    void wait(float seconds);
    void press_back();

    // Takes a thing the screen offers as its kind wants: a tap, a menu tap, or a drag onto the
    // first of its places over the given time.
    void take(const screen_frame& on, const tappable& t, float drag_seconds);

    bool close_chooser(const screen_frame& screen, const std::vector<tappable>& list);
    void play_way_on(const screen_frame& screen, const std::vector<tappable>& list, float then);
    void play_flavour_choice(const screen_frame& screen, const std::vector<tappable>& list, float);
    void play_market(const screen_frame& screen, const std::vector<tappable>& list, float);
    void play_mixing(const screen_frame& screen, const std::vector<tappable>& list, float);
    void play_machine(const screen_frame& screen, const std::vector<tappable>& list, float);
    void play_decoration(const screen_frame& screen, const std::vector<tappable>& list, float);

    static const screen_plan plans[];

    int flavour_;
    bool loop_;
    finger finger_;
    std::deque<int> keys_; // back key presses, one a step
    int wait_steps_ = 0;
    const engine::scene* scene_ = nullptr;
    double entered_ = 0;
    double now_ = 0;
    int decoration_step_ = 0;
    bool finished_ = false;
};

} // namespace scoop
