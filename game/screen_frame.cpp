// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/screen_frame.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "host/exit_question.h"
#include "host/host_bridge.h"

#include <cstdio>

namespace scoop {

screen_frame::screen_frame(stage at, float banner_k) : screen_frame(screen_name(at), banner_k) {}

// The key listener is added disabled, so the back key does nothing here until
// set_keypad_enabled(true). banner_k is how far a touch is shifted once a banner scale is in
// force; 0 means no shift.
screen_frame::screen_frame(const char* class_name, float banner_k) : banner_k_(banner_k) {
    set_name(class_name);
    engine::key_listener keys;
    keys.enabled = false;
    keys.on_released = [this](int code) {
        if (code != engine::key_back) return;
        engine::log("You pressed back button");
        on_back_key();
    };
    keys_ = add_key_listener(std::move(keys));
}

screen_frame::~screen_frame() {
    // The input lock belongs to the game, not to the screen that set it: if this screen goes
    // before its lock ends, the lock still ends when it was due, or the game would stop
    // answering for good.
    const float left = time_until(&screen_frame::set_touch_enable);
    // A negative time means no unlock is pending. The director is checked too, as a screen may be
    // destroyed when there is none.
    if (left >= 0 && engine::director::instance()) {
        // The rest of the wait goes to the director, and the lambda captures nothing of the dying
        // screen. A lock of 0.8 seconds whose screen goes after 0.3 is lifted 0.5 seconds later.
        engine::director::instance()->schedule_once(
            [] { engine::director::instance()->dispatcher().set_enabled(true); }, left);
    }
}

bool screen_frame::init_frame() {
    set_anchor({0.5f, 1.0f});
    read_window_size();
    return true;
}

// Gives window units per design unit: a window twice as wide as the design makes scale_x 2. It
// must run before touches or banner scaling use these factors.
void screen_frame::read_window_size() {
    win_size = director().win_size();
    scale_x = win_size.width / engine::design_size.width;
    scale_y = win_size.height / engine::design_size.height;
}

void screen_frame::set_keypad_enabled(bool on) {
    keys_->enabled = on;
}
bool screen_frame::keypad_enabled() const {
    return keys_->enabled;
}

void screen_frame::register_touch_listener() {
    engine::touch_listener l;
    l.on_begin = [this](const engine::touch& t) {
        touch_point_ = t.location;
        touch_location_ = t.location;
        // With a banner scale other than 1, a begin is moved down to match the squeezed screen:
        // banner_k_ 100 and scale_y 1.5 turn y 600 into 450. touch_location_ keeps the raw place.
        if (banner_k_ != 0 && touch_point_.y <= engine::design_size.height * scale_y &&
            state::scale_view != 1.0f)
            touch_point_.y -= banner_k_ * scale_y;
        on_touch_began(touch_point_);
        return true;
    };
    l.on_move = [this](const engine::touch& t) {
        touch_point_ = t.location;
        touch_location_ = t.location;
        on_touch_moved(touch_point_);
    };
    l.on_end = [this](const engine::touch& t) {
        touch_point_ = t.location;
        touch_location_ = t.location;
        on_touch_ended(touch_point_);
        engine::log("x= %f  y = %f", static_cast<double>(touch_location_.x),
                    static_cast<double>(touch_location_.y));
    };
    // The finger went away without a lift (the system took it, the game went to the background,
    // or its lift came while input was locked): the screen lets go of what it held, as when it
    // is let go away from its place. touch_point stays where the last begin put it.
    l.on_cancel = [this](const engine::touch& t) {
        touch_location_ = t.location;
        on_touch_cancelled(t.location);
    };
    add_touch_listener(std::move(l));
}

// The dispatcher is shared by the whole game, so this stops input everywhere, not just on this
// screen. set_touch_enable lifts the lock, or the destructor hands that over if the screen goes
// first.
void screen_frame::lock_input(float delay) {
    director().dispatcher().set_enabled(false);
    schedule_once(&screen_frame::set_touch_enable, delay);
}

void screen_frame::set_touch_enable(float) {
    director().dispatcher().set_enabled(true);
}

void screen_frame::delay_5_second(float) {
    schedule(&screen_frame::getscale_method);
}

// A scale of exactly 1 means no banner yet, so the host is asked again on each call. Once it
// answers 0.9, say, the following call ends the polling and hands over to view_scale.
void screen_frame::getscale_method(float) {
    if (state::scale_view == 1.0f) {
        AdmobHelper::getScale_View();
        engine::log("continues call= %f", static_cast<double>(state::scale_view));
    } else {
        unschedule(&screen_frame::getscale_method);
        engine::log("not zero call= %f", static_cast<double>(state::scale_view));
        schedule(&screen_frame::view_scale);
    }
}

// Both have to go: a delay_5_second still pending would start the polling again.
void screen_frame::stop_banner_polling() {
    unschedule(&screen_frame::delay_5_second);
    unschedule(&screen_frame::getscale_method);
}

// The qualified call reads the node's own scale; plain scale_y is this screen's window factor.
// While the node's scale is not 1 this stays scheduled and tries again. Then it applies the banner
// once, without animation: a factor of 1.2 with scale_view 0.9 gives 1.08.
void screen_frame::view_scale(float) {
    if (engine::node::scale_y() != 1.0f) return;
    run_action(engine::scale_to(0, scale_x, scale_y * state::scale_view));
    unschedule(&screen_frame::view_scale);
    engine::log("tobiro_VIEW_SCALE= %f", static_cast<double>(state::scale_view));
}

engine::sprite* screen_frame::add_picture(const std::string& name, const std::string& file,
                                          engine::vec2 at, float factor, int z) {
    engine::sprite* picture = add_named(engine::sprite::create(file), name, z);
    picture->set_position(design(at.x, at.y));
    give_design_scale(*picture, factor);
    return picture;
}

// Unlike in add_picture, the position is set as given, without design(), so the caller converts
// it. The result is null when the effect cannot be created.
engine::particle_system* screen_frame::add_particles(const std::string& name, const char* file,
                                                     engine::vec2 at, int z) {
    auto p = engine::particle_system::create(file);
    if (!p) return nullptr;
    p->set_position(at);
    give_design_scale(*p);
    return add_named(std::move(p), name, z);
}

engine::sprite* screen_frame::add_video_button(engine::vec2 at) {
    engine::sprite* button = add_picture("video_button", "video_ads_button.png", at);
    if (!host::offers(host::operation::video)) {
        // Hidden the game's way, far outside the frame, and not drawn either.
        send_away(*button);
        // test_video_button ignores a button that is not visible, so this also keeps it from
        // asking for a video. The caller gets the button either way.
        button->set_visible(false);
    }
    return button;
}

// The point is in this screen's coordinates, as hit expects. The lock keeps a quick second tap
// from asking for another video.
void screen_frame::test_video_button(const engine::node& button, engine::vec2 at) {
    if (!button.visible() || !hit(button, at)) return;
    play_effect("click.mp3");
    AdmobHelper::showVideo();
    lock_input(0.8f);
}

bool screen_frame::hit(const engine::node& n, engine::vec2 at) const {
    const engine::node* parent = n.parent();
    // A bounding box is in its parent's space, so for a node deeper in the tree the point goes
    // through world space into that parent's. For a direct child it already fits.
    if (parent && parent != this) at = parent->convert_to_node_space(convert_to_world_space(at));
    return n.bounding_box().contains(at);
}

// The pointer lets the caller fill in more of the entry, but it points into the vector: use it
// before the next offer, which may move the entries.
tappable* screen_frame::offer(std::vector<tappable>& out, engine::node* n, tappable::kind how,
                              bool way_on, bool hidden_area) {
    if (!n || !within_reach(*n, hidden_area)) return nullptr;
    out.push_back({.node = n, .how = how, .way_on = way_on, .hidden_area = hidden_area});
    return &out.back();
}

// A hidden area is let off the visibility test only; it still needs a box that is not empty and
// overlaps the design frame. Partly inside is enough, but a box ending exactly at x 0 is out.
bool screen_frame::within_reach(const engine::node& n, bool hidden_area) {
    if (!hidden_area && !n.visible_in_tree()) return false;
    const engine::rect b = n.world_box();
    return !b.empty() && b.max_x > 0 && b.min_x < engine::design_size.width && b.max_y > 0 &&
           b.min_y < engine::design_size.height;
}

// Checks again, at the moment of a tap, that the thing can still be tapped at that point. The
// pointer is only compared until it matches a current entry, so a node no longer listed gives
// false without being read.
bool still_offered(engine::director& d, const engine::node* thing, engine::vec2 at) {
    // The question before the game ends is all there is while it shows over the game.
    if (const host::exit_question* q = host::exit_question::showing_on(d)) {
        for (const engine::node* answer : q->answers())
            if (answer == thing) return thing->world_box().contains(at);
        return false;
    }
    engine::scene* sc = d.running_scene();
    if (!thing || !sc || sc->children().empty()) return false;
    // The screen is expected as the scene's first child; with anything else there, nothing counts
    // as offered.
    const auto* s = dynamic_cast<const screen_frame*>(sc->children().front().get());
    if (!s) return false;
    for (const tappable& t : s->tappables())
        if (t.node == thing) return t.node->world_box().contains(at);
    return false;
}

// The pattern must hold exactly one int conversion: "cone_%02d.png" with 3 gives "cone_03.png".
// Names over 63 characters are cut off.
std::string screen_frame::numbered(const char* pattern, int n) {
    char file[64];
    std::snprintf(file, sizeof file, pattern, n);
    return file;
}

void screen_frame::play_effect(const char* file) {
    director().sound().play_effect(file);
}

} // namespace scoop
