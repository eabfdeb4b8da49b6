// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The freezing machine: the child carries the bowl up to the machine's opening, switches the
// machine on and pulls the handle; the cone fills with ice cream of the chosen flavour.
#pragma once

#include "game/flavours.h"
#include "screens/playarea.h"

namespace scoop {

class icecream_machine_playarea : public screen<icecream_machine_playarea, playarea> {
public:
    icecream_machine_playarea() : screen(stage::machine, 40) {}
    ~icecream_machine_playarea() override;
    bool init();

    // The timed steps: the pour into the machine, the machine's run, the end of the filling,
    // the celebration.
    void bowl_down_method(float);
    void machine_off(float);
    void handle_anim_done(float);
    void particle(float);

    // The bowl: waits on the table, follows the finger, has reached the machine.
    enum class bowl { waits = 1, follows = 2, in_machine = 3 };
    // The switch and the handle: not yet, they answer, done (the machine is on; the cone is
    // full).
    enum class control { inactive = 0, active = 1, done = 2 };

    bowl bowl_step() const { return bowl_step_; }
    control switch_state() const { return switch_state_; }
    control handle_state() const { return handle_state_; }
    // 2 once the celebration has been shown.
    int particle_kind() const { return particle_kind_; }

    // The video, the next button once it grows, the switch and the handle while they answer, and
    // the bowl while it waits, carried onto the machine's opening; each of those but the video
    // leads on, the handle until it has been pulled. Then the settings panel's.
    std::vector<tappable> tappables() const override;

protected:
    void on_touch_began(engine::vec2 at) override;
    void on_touch_moved(engine::vec2 at) override;
    void on_touch_ended(engine::vec2 at) override;
    // A release sends what is carried home wherever the finger is, so a touch that ends without
    // a lift lets go of it the same way.
    void on_touch_cancelled(engine::vec2 at) override { on_touch_ended(at); }
    void on_back_key() override;

private:
    const scoop::flavour* flavour() const;
    void hide_hint_hand();
    void place_bowl(engine::vec2 at);
    bowl bowl_step_ = bowl::waits;
    control switch_state_ = control::inactive;
    control handle_state_ = control::inactive;
    engine::node* machine_bg = nullptr;
    engine::node* machine_body = nullptr;
    engine::node* machine_lid = nullptr;
    engine::node* handle = nullptr;
    engine::node* switch_button = nullptr;
    engine::node* power_light = nullptr;
    engine::node* cone_stand = nullptr;
    engine::node* cone_front = nullptr;
    engine::node* cone_back = nullptr;
    engine::node* bowl_front = nullptr;
    engine::node* bowl_back = nullptr;
    engine::node* pour_bowl = nullptr;
    engine::node* pour_stream = nullptr;
    engine::node* drop_marker = nullptr;
    // One slot per flavour, by number from 0; only the chosen one.
    engine::node* bowl_mix[5] = {};
    engine::node* hint_hand = nullptr;
    engine::node* cream_fill[5] = {};
    engine::node* crush_stream[5] = {};
    engine::node* particle_node = nullptr;
    engine::node* next_button = nullptr;
    engine::node* video_button = nullptr;
    engine::node* touch_layer = nullptr;
    int particle_kind_ = 0;
    int slot_ = -1; // the chosen flavour's slot in the arrays; -1 for a flavour the machine lacks
    int hum_ = 0;   // the looping machine sound while it plays
};

} // namespace scoop
