// The freezing machine: the child carries the bowl up to the machine's opening, switches the
// machine on and pulls the handle; the cone fills with ice cream of the chosen flavour.
#pragma once

#include "game/screen_frame.h"

namespace scoop {

class icecream_machine_playarea : public screen<icecream_machine_playarea> {
public:
    icecream_machine_playarea() : screen("icecream_machine_playarea", 40) {}
    ~icecream_machine_playarea() override;
    bool init();

    // The timed steps: the pour into the machine, the machine's run, the end of the filling,
    // the celebration.
    void bowl_down_method(float);
    void machine_off(float);
    void handle_anim_done(float);
    void particle(float);

    // 1: the bowl waits, 2: it follows drags, 3: it has reached the machine.
    int bowl_step = 1;
    // 0: inactive, 1: active, 2: the machine is on.
    int switch_state = 0;
    // 0: inactive, 1: active, 2: the filling is finished.
    int handle_state = 0;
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
    // One slot per flavour (vanilla, chocolate, greentea, cookie, strawberry); only the chosen one.
    engine::node* bowl_mix[5] = {};
    engine::node* hint_hand = nullptr;
    engine::node* cream_fill[5] = {};
    engine::node* crush_stream[5] = {};
    engine::node* particle_node = nullptr;
    engine::node* next_button = nullptr;
    engine::node* video_button = nullptr;
    engine::node* touch_layer = nullptr;
    int particle_kind = 0;

    // The pictures of each flavour (in the source).
    struct flavour_row;

protected:
    void on_touch_began() override;
    void on_touch_moved() override;
    void on_touch_ended() override;
    void on_back_key() override;

private:
    const flavour_row* flavour() const;
    void hide_hint_hand();
    void place_bowl(engine::vec2 at);
    int slot_ = -1; // the chosen flavour's slot in the arrays; -1 for a flavour the machine lacks
    int hum_ = 0;   // the looping machine sound while it plays
};

} // namespace scoop
