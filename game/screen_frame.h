// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What every screen of the game repeats, written once: how a screen is made and wrapped in a
// scene, the window size and design-frame scale, the touch point with the banner adjustment, the
// one hit test, the input lock, the back key, and the banner polling. A screen derives from
// screen<itself> and adds only its own members, layout, hit tests and timed steps.
#pragma once

#include "engine/director.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "game/stages.h"

#include <memory>
#include <string>
#include <vector>

namespace scoop {

// One thing a child may tap or take on the running screen now. Each screen lists them in its
// reading order (top to bottom, left to right); the demo, the keyboard and switch play and the
// monkey's checks all read the same list, so they never disagree about what a screen offers.
struct tappable {
    enum class kind {
        tap,    // the screen's own hit test: a touch that begins is lowered by the banner amount
        button, // an item of a menu (panel, chooser, paging buttons): the touch lands as it is
        drag,   // taken with a finger and carried onto one of `onto`, released there
    };
    engine::node* node = nullptr; // aimed at through its box; its name is what a script names
    kind how = kind::tap;
    std::vector<engine::node*> onto = {}; // for a drag: the places it may be put
    bool way_on = false;                  // taking it moves the stage on (what the demo plays)
    // A hit area the screen keeps hidden over a picture drawn beneath it (a shelf of the
    // market): it takes the touch by its box, so the ring goes to it though it is not shown.
    bool hidden_area = false;
    // Whether a child who waits to see what comes would take it now: false while it is still
    // on its way (growing to its size, the mix still swirling), or once what it does has been
    // done (the ice cream finished) and taking it again would only do it again. It is offered
    // all the same: a finger or a key may take it; the demo waits for it.
    bool ready = true;
    // For a button that turns pages: the things on the pages its way, nearest first (the
    // flavours beyond the one on show), so that a player who looks for one knows which way.
    std::vector<engine::node*> towards = {};
    // Where the keys' ring starts on a screen whose way on ends what a child came to do (the
    // decoration's done): the first thing to do, rather than the way on.
    bool first_stop = false;
};

// Whether the running screen still offers the thing, with its box over the point: what a press
// aimed there a moment ago asks before it lands (the thing may have been taken, moved or sent
// away by other input since).
bool still_offered(engine::director& d, const engine::node* thing, engine::vec2 at);

class screen_frame : public engine::layer {
public:
    // What may be tapped or taken now, in reading order: the screen's own things first, then
    // those of the panels open over it. What would do nothing now is left out; a game-wide input
    // lock is not the screen's to tell (the dispatcher drops those touches whatever the list).
    virtual std::vector<tappable> tappables() const { return {}; }
    // Whether the screen's own work is done and all that is left is to go on once the way on
    // comes (the basket holds the whole shopping): a player beside the child then waits for
    // the way on rather than looking for more to do.
    virtual bool stage_done() const { return false; }

    // The frame members. touch_point is where the last touch was, as the frame stores it: a
    // touch that begins is lowered by the banner amount while a banner shows, a move or an end
    // lands as it is. Only the frame writes it; the handlers get the same point as an argument.
    const engine::vec2& touch_point = touch_point_;
    engine::size2 win_size;
    float scale_x = 1;
    float scale_y = 1;

    // Ends the input lock: switches event delivery back on.
    void set_touch_enable(float);

    // The banner polling, started only by the language chooser.
    void delay_5_second(float);
    void getscale_method(float);
    void view_scale(float);
    // Stops asking the host for the banner scale (a scale already answered is still applied).
    void stop_banner_polling();

    // Switches the back-key handler on or off for this layer.
    void set_keypad_enabled(bool on);
    bool keypad_enabled() const;

    ~screen_frame() override;

    // How far a touch that begins is lowered while the host shows a banner (0 for none).
    float banner_amount() const { return banner_k_; }

    // The one reach test: whether a finger can reach the node now. It is shown (or is a hit area
    // the screen keeps hidden over a picture: it is its box that takes the touch), and its box is
    // not empty and overlaps the frame. What a screen lists and what a player beside the child
    // aims at are both within reach.
    static bool within_reach(const engine::node& n, bool hidden_area = false);

    // Where a screen sends what it keeps out of sight and out of reach, for good or until it is
    // wanted again: far outside the frame, on any window. Whether a node has been sent there.
    engine::vec2 away() const { return design(2000, 2000); }
    bool is_away(const engine::node& n) const { return n.position().x >= away().x - 1; }

protected:
    // The screen of a stage, its layer named by the stage's row; banner_k: how far a touch
    // that begins is lowered while the host shows a banner (0 for none).
    screen_frame(stage at, float banner_k);
    // A layer of the frame that is no stage's screen (a panel, the language chooser), named by
    // its class.
    screen_frame(const char* class_name, float banner_k);

    // The frame part of the build step: the layer's anchor at the middle of its top edge, the
    // window size and the scale factors. Returns false if the layer cannot be initialised.
    bool init_frame();
    void read_window_size();
    // The one-by-one touch listener of the screen: begin, move, end and cancel call the touch
    // operations below; the begin always claims the touch; touches are not swallowed.
    void register_touch_listener();

    // Where the finger is, as the touch reported it: before the banner lowering of touch_point.
    engine::vec2 touch_location() const { return touch_location_; }

    // The touch operations, each with the touch point as the frame stores it (see touch_point).
    virtual void on_touch_began(engine::vec2 /*at*/) {}
    virtual void on_touch_moved(engine::vec2 /*at*/) {}
    virtual void on_touch_ended(engine::vec2 /*at*/) {}
    // A touch that ended without a lift: a release that takes nothing. A screen that carries
    // something with a finger sends it home; a screen that only answers taps has nothing to do.
    // `at` is where the finger went away; touch_point stays where the last begin put it.
    virtual void on_touch_cancelled(engine::vec2 /*at*/) {}
    // Called on release of the back key after "You pressed back button" is written.
    virtual void on_back_key() {}

    // Switches input off for the whole game and back on after delay seconds.
    void lock_input(float delay);

    // Design-frame helpers.
    engine::vec2 design(float x, float y) const { return {scale_x * x, scale_y * y}; }
    void give_design_scale(engine::node& n, float factor = 1) const {
        n.set_scale(scale_x * factor, scale_y * factor);
    }
    float uniform_scale() const { return (scale_x + scale_y) / 2; }

    // Sends a node away (see away()).
    void send_away(engine::node& n) const { n.set_position(away()); }
    // A picture's file name from a numbered pattern: ("milk_anim_%02d.png", 3) gives
    // "milk_anim_03.png".
    static std::string numbered(const char* pattern, int n);

    // A picture of the layout, named after its member: at a design point, with the design scale
    // (times factor).
    engine::sprite* add_picture(const std::string& name, const std::string& file, engine::vec2 at,
                                float factor = 1, int z = 0);
    // A particle effect at a point of this screen, with the design scale; null (and nothing
    // added) when its description cannot be loaded.
    engine::particle_system* add_particles(const std::string& name, const char* file,
                                           engine::vec2 at, int z = 0);
    // The video button, the same on every screen: "video_ads_button.png" named "video_button"
    // at a design point (the top-right corner unless told), with the design scale. On a host
    // without videos it is out of sight and out of reach, so it is neither drawn, hit nor offered.
    engine::sprite* add_video_button(engine::vec2 at = {700.430603f, 958.25061f});
    // The video button's hit test, the same on every screen: a click, a video asked of the host,
    // and all input off for 0.8 s; nothing where the button is hidden.
    void test_video_button(const engine::node& button, engine::vec2 at);

    // The hit test of every screen: whether a touch at `at` (a point of the frame, as the
    // handlers get it) lies on the node's box. The box lies in the space of the node's parent:
    // for a node laid out inside another that may slide or scale (a card on the flavour strip),
    // however deep, the point is taken into that space first.
    bool hit(const engine::node& n, engine::vec2 at) const;

    // Adds a node to a list of what may be taken, as a thing of its kind, when it is within
    // reach (a null node is never). Returns its entry, for the screen to say more of it before
    // it adds anything else (where a drag may be put, whether it is ready), or null.
    static tappable* offer(std::vector<tappable>& out, engine::node* n, tappable::kind how,
                           bool way_on = false, bool hidden_area = false);

    // Adds a node to the screen under a member's name.
    template <class N> N* add_named(std::unique_ptr<N> n, const std::string& name, int z = 0) {
        n->set_name(name);
        return add_child(std::move(n), z);
    }

    // An effect with the defaults: once, pitch 1, pan 0, gain 1.
    static void play_effect(const char* file);
    static engine::director& director() { return *engine::director::instance(); }

private:
    float banner_k_;
    engine::vec2 touch_point_;
    std::shared_ptr<engine::key_listener> keys_;
    engine::vec2 touch_location_; // the touch's own location, for the end-of-touch line
};

// The factory and the scene wrapper of a screen class T (derived from Base, the frame or a
// design shared by several screens).
template <class T, class Base = screen_frame> class screen : public Base {
public:
    // Makes the screen and runs its build step; null when the build step fails.
    static std::unique_ptr<T> create() {
        auto s = std::make_unique<T>();
        if (!s->init()) return nullptr;
        return s;
    }
    // A new scene holding a new screen as its only child.
    static std::unique_ptr<engine::scene> scene() {
        auto sc = std::make_unique<engine::scene>();
        if (auto s = create()) sc->add_child(std::move(s));
        return sc;
    }

protected:
    using Base::Base;
};

} // namespace scoop
