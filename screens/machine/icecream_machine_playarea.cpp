// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/machine/icecream_machine_playarea.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/flavours.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "screens/panels/settings_panel.h"

#include <string>
#include <vector>

namespace scoop {

using M = icecream_machine_playarea;

namespace {
// The machine's layout, in design points.
constexpr engine::vec2 bowl_home{130, 200}; // where the bowl stands before it is carried up

// The three pour frames before the running stream, from the flavour's first.
constexpr const char* pour_frame_pattern = "machine__down_icecream_%02d.png";

std::vector<std::string> crush_frames(const flavour& f) {
    std::vector<std::string> out;
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i <= 3; ++i)
            out.push_back(std::string(f.crush) + "_crush_0" + std::to_string(i) + ".png");
    return out;
}

std::vector<std::string> cream_frames(const flavour& f) {
    std::vector<std::string> out;
    for (int i = 1; i <= 4; ++i)
        out.push_back(std::string("cream_") + f.word + "_0" + std::to_string(i) + ".png");
    return out;
}

// The hint hand bobbing over a control: five moves of a second each, 120 and 100 points above it.
engine::action_ptr bob_over(engine::vec2 at, float wait) {
    // The moves run once, for the wait plus five seconds, and leave the hand 120 points above the
    // control. The position is taken when the action is built, so a control that moved later would
    // not be followed.
    std::vector<engine::action_ptr> parts;
    parts.push_back(engine::delay(wait));
    for (float rise : {120.0f, 100.0f, 120.0f, 100.0f, 120.0f})
        parts.push_back(engine::move_to(1.0f, at + engine::vec2{0, rise}));
    return engine::sequence_of(std::move(parts));
}

} // namespace

const flavour* icecream_machine_playarea::flavour() const {
    return flavour_numbered(slot_ + 1);
}

// hum_ is 0 when there is no hum to stop: the switch sets it and handle_anim_done clears it. The
// director is checked as well, because the screen may be destroyed when no director is left.
icecream_machine_playarea::~icecream_machine_playarea() {
    // Whichever way the child leaves while the machine runs (the back key, the settings panel),
    // the machine's hum must not follow onto the next screen.
    if (hum_ != 0 && engine::director::instance())
        engine::director::instance()->sound().stop_effect(hum_);
}

bool icecream_machine_playarea::init() {
    set_keypad_enabled(true);
    if (!init_frame()) return false;
    engine::log("1_level");
    if (const scoop::flavour* chosen = chosen_flavour()) slot_ = chosen->number - 1;

    touch_layer =
        add_named(std::make_unique<engine::colour_layer>(
                      engine::rgba{0, 0, 0, 0},
                      engine::size2{4 * engine::design_size.width, engine::design_size.height}),
                  "touch_layer", 50);
    touch_layer->set_opacity(0);

    // A picture of the machine at a design point, kept in its member.
    auto picture = [this](engine::node*& member, const char* name, const std::string& file,
                          engine::vec2 at, bool visible = true) {
        member = add_picture(name, file, at);
        member->set_visible(visible);
        return member;
    };
    // One that stands where another already stands, or near it.
    auto picture_on = [&](engine::node*& member, const char* name, const std::string& file,
                          engine::vec2 at, bool visible) {
        picture(member, name, file, {}, visible)->set_position(at);
    };
    picture(machine_bg, "machine_bg", "machine_playarea_bg.png", {384, 512});
    picture(machine_body, "machine_body", "machine.png", {428.925781f, 539.954102f});
    picture(machine_lid, "machine_lid", "machine_01.png", {377.011505f, 829.477539f});
    picture(switch_button, "switch_button", "switch_02.png", {614.620789f, 759.593323f});
    picture(power_light, "power_light", "light_01.png", {565.701172f, 757.596619f});
    picture(handle, "handle", "handle_01.png", {387.993408f, 695.697693f});
    picture(cone_stand, "cone_stand", "cone_01.png", {580.676331f, 530.968811f});
    picture(drop_marker, "drop_marker", "light_01.png", {283.165192f, 831.475281f}, false);
    picture(bowl_back, "bowl_back", "machine_bowl_02.png", bowl_home);
    const scoop::flavour* f = flavour();
    const std::string slot_name = "[" + std::to_string(slot_) + "]";
    if (f) picture(bowl_mix[slot_], ("bowl_mix" + slot_name).c_str(), f->machine_bowl, bowl_home);
    picture(bowl_front, "bowl_front", "machine_bowl_01.png", bowl_home);
    const engine::vec2 tipped = drop_marker->position() + engine::vec2{-10, 60};
    picture_on(pour_bowl, "pour_bowl", "machine__down_bowl_01_anim.png", tipped, false);
    picture_on(pour_stream, "pour_stream", "machine__down_icecream_anim.png", tipped, false);
    picture_on(cone_back, "cone_back", "cone_04.png", cone_stand->position(), false);
    if (f) {
        picture(crush_stream[slot_], ("crush_stream" + slot_name).c_str(), crush_frames(*f)[0],
                {386.995087f, 545.944153f}, false);
        picture(cream_fill[slot_], ("cream_fill" + slot_name).c_str(), cream_frames(*f)[0],
                {383.001617f, 585.878479f}, false);
    }
    picture_on(cone_front, "cone_front", "cone_03.png", cone_stand->position(), false);

    picture(hint_hand, "hint_hand", "Hint_hand.png", {-384, 512});
    hint_hand->set_rotation(90);
    const engine::vec2 over_bowl = bowl_front->position() + engine::vec2{0, 50};
    const engine::vec2 over_opening = drop_marker->position() + engine::vec2{0, 100};
    hint_hand->run_action(engine::repeat_forever(
        engine::sequence(engine::move_to(1.0f, over_bowl), engine::move_to(1.0f, over_opening))));

    video_button = add_video_button();
    picture(next_button, "next_button", "next.png", {700, 800});
    next_button->set_scale(0);

    add_settings_panel(state::Setting_Playarea_machine);

    register_touch_listener();
    return true;
}

void icecream_machine_playarea::hide_hint_hand() {
    send_away(*hint_hand);
    hint_hand->stop_all_actions();
}

// The bowl is up to three separate nodes, and moving them only through here keeps them aligned.
// The point is used as it is: touch points go in directly, while layout points must pass through
// design() first.
void icecream_machine_playarea::place_bowl(engine::vec2 at) {
    bowl_front->set_position(at);
    bowl_back->set_position(at);
    if (slot_ >= 0) bowl_mix[slot_]->set_position(at);
}

void icecream_machine_playarea::on_touch_began(engine::vec2 at) {
    test_video_button(*video_button, at);
    if (hit(*next_button, at)) {
        play_effect("click.mp3");
        go_to(stage::decoration_choice);
    }
    // The table's things are tested in the space of the touch layer laid over them.
    if (bowl_step_ == bowl::waits && hit(*bowl_back, at)) {
        play_effect("click.mp3");
        bowl_step_ = bowl::follows;
        hide_hint_hand();
    }
    if (switch_state_ == control::active && hit(*switch_button, at)) {
        play_effect("switch.mp3");
        hum_ = director().sound().play_effect("icecream_making.mp3", true);
        switch_state_ = control::done;
        hide_hint_hand();
        static_cast<engine::sprite*>(switch_button)->set_picture("switch_01.png");
        static_cast<engine::sprite*>(power_light)->set_picture("light_02.png");
        schedule_once(&M::machine_off, 2.0f);
    }
    if (handle_state_ == control::active && hit(*handle, at)) {
        play_effect("click.mp3");
        hide_hint_hand();
        static_cast<engine::sprite*>(handle)->set_picture("handle_02.png");
        if (const scoop::flavour* f = flavour()) {
            // A second pull starts both animations again from their first picture.
            engine::node* stream = crush_stream[slot_];
            engine::node* cream = cream_fill[slot_];
            stream->stop_all_actions();
            cream->stop_all_actions();
            stream->set_visible(true);
            stream->run_action(engine::repeat_forever(engine::animate(crush_frames(*f), 0.5f)));
            cream->set_visible(true);
            cream->run_action(engine::animate(cream_frames(*f), 0.5f));
        }
        schedule_once(&M::handle_anim_done, 2.0f);
    }
}

void icecream_machine_playarea::on_touch_moved(engine::vec2 at) {
    if (bowl_step_ != bowl::follows) return;
    place_bowl(at);
    if (!bowl_front->bounding_box().intersects(drop_marker->bounding_box())) return;
    // Set before anything is started: further moves of the same finger now return early, so the
    // lid and the timer start once, and lifting the finger no longer sends the bowl home.
    bowl_step_ = bowl::in_machine;
    // The lid takes 1 second to slide aside and the bowl tips after 1.5, so the opening is clear
    // for half a second first.
    machine_lid->run_action(engine::move_to(1.0f, design(556.045471f, 829.491638f)));
    schedule_once(&M::bowl_down_method, 1.5f);
}

void icecream_machine_playarea::on_touch_ended(engine::vec2 /*at*/) {
    // The step stays at follows, so the next moving finger carries the bowl again without having
    // to touch it first.
    if (bowl_step_ == bowl::follows) place_bowl(design(bowl_home.x, bowl_home.y));
}

void icecream_machine_playarea::bowl_down_method(float) {
    place_bowl(away());
    bowl_front->stop_all_actions();
    bowl_back->stop_all_actions();
    if (slot_ >= 0) bowl_mix[slot_]->stop_all_actions();

    pour_bowl->set_visible(true);
    pour_stream->set_visible(true);
    if (const scoop::flavour* f = flavour()) {
        std::vector<std::string> frames;
        for (int i = 0; i < 3; ++i)
            frames.push_back(numbered(pour_frame_pattern, f->pour_from + i));
        frames.emplace_back("machine__down_icecream_anim.png");
        // The pour's first frame shows with the tipped bowl, in this step: an action takes its
        // first step on the next, and the stream's picture till then is the pour's end.
        static_cast<engine::sprite*>(pour_stream)->set_picture(frames.front());
        pour_stream->run_action(engine::animate(std::move(frames), 0.3f));
    }
    machine_lid->run_action(
        engine::sequence(engine::delay(1.2f), engine::move_to(1.0f, design(377, 829.491638f))));
    pour_bowl->run_action(engine::sequence(engine::delay(1.2f), engine::move_to(0.1f, away())));
    hint_hand->run_action(bob_over(switch_button->position(), 1.2f));
    switch_state_ = control::active; // the switch answers while the mix still pours
}

// Brings the cone under the machine and unlocks the handle; the hum goes on until
// handle_anim_done. The cone halves were placed at the stand, so showing them as the stand changes
// its picture makes the cone seem to leave it. They arrive after 0.5 seconds, before the hand sets
// off at 1.
void icecream_machine_playarea::machine_off(float) {
    hint_hand->run_action(bob_over(handle->position(), 1.0f));
    cone_front->set_visible(true);
    cone_front->run_action(engine::move_to(0.5f, design(383.001617f, 476.059174f)));
    cone_back->set_visible(true);
    cone_back->run_action(engine::move_to(0.5f, design(383.001617f, 479.05423f)));
    static_cast<engine::sprite*>(cone_stand)->set_picture("cone_02.png");
    handle_state_ = control::active;
}

void icecream_machine_playarea::handle_anim_done(float) {
    handle_state_ = control::done;
    if (const scoop::flavour* f = flavour()) {
        crush_stream[slot_]->set_visible(false);
        crush_stream[slot_]->stop_all_actions();
        // The cream stays, full. A second pull late in the filling started the cream frames
        // again, and they are stopped before they reach the end: the full cone is shown here
        // so that the filling always ends with it.
        cream_fill[slot_]->stop_all_actions();
        static_cast<engine::sprite*>(cream_fill[slot_])->set_picture(cream_frames(*f).back());
    }
    director().sound().stop_all_effects();
    hum_ = 0;
    // The next button, once the cone is full: it grows at once, then beats without end.
    show_next_button(*next_button, growing_next_button(0));
    schedule_once(&M::particle, 0.5f);
}

// The kind is set before celebrate() is called. If that returns null, particle_node keeps its
// earlier value.
void icecream_machine_playarea::particle(float) {
    particle_kind_ = 2;
    if (auto* p = celebrate()) particle_node = p;
}

std::vector<tappable> icecream_machine_playarea::tappables() const {
    std::vector<tappable> out;
    using kind = tappable::kind;
    offer(out, video_button, kind::tap);
    // The next button is ready once it has grown.
    if (tappable* next = offer(out, next_button, kind::tap, true))
        next->ready = next_button->scale_x() >= 0.75f;
    if (switch_state_ == control::active) offer(out, switch_button, kind::tap, true);
    // A second pull only starts the filling again: it leads on until the filling runs.
    if (handle_state_ == control::active)
        offer(out, handle, kind::tap, slot_ < 0 || !crush_stream[slot_]->visible());
    // A bowl let go away from the machine is back home but still follows the next finger that
    // moves: a drag from there carries it on, as from the start.
    const bool at_home =
        bowl_step_ == bowl::follows && bowl_back->position() == design(bowl_home.x, bowl_home.y);
    if (bowl_step_ == bowl::waits || at_home)
        if (tappable* carried = offer(out, bowl_back, kind::drag, true))
            carried->onto = {drop_marker};
    add_settings_tappables(out);
    return out;
}

void icecream_machine_playarea::on_back_key() {
    go_to(stage::machine_choice);
}

} // namespace scoop
