// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Play without a fine finger, for a child who cannot aim a finger or a mouse: a big ring over one
// of the things the running screen lets a child tap or take now (screen_frame::tappables), or
// over the two answers of the question before the game ends while it shows ("stay" first). Tab
// moves it to the next thing in reading order, Shift+Tab to the one before, an arrow to the
// nearest thing that way; with one switch it moves by itself every few seconds. Space or Enter
// takes the ringed thing with a finger of the ring's own, queued on the director like any other
// touch, so that every rule of the screens (the input lock, the seconds a screen does not
// listen, the order of its hit tests) holds as it does for a finger. A thing that is dragged is
// taken by one press, and a second press on one of the places it may go carries it there.
//
// Until the first of these keys (or a switch's scanning) nothing of it shows: no ring, no node,
// no touch.
#pragma once

#include "engine/director.h"
#include "game/screen_frame.h"
#include "play/finger.h"
#include "play/ring_picture.h"
#include "play/ring_place.h"

#include <memory>
#include <vector>

namespace scoop {

class focus_ring {
public:
    explicit focus_ring(engine::director& d) : director_(d), finger_(touch_id) {}
    ~focus_ring();
    focus_ring(const focus_ring&) = delete;
    focus_ring& operator=(const focus_ring&) = delete;

    // The ring moves by itself every `seconds` (0: only the keys move it) and shows at once.
    void set_scan(float seconds);
    float scan() const { return scan_; }

    // Call before every director step: keeps up with the running screen and what it offers,
    // moves the ring on the scanning beat and queues this step's part of a tap or a carry.
    void before_step();

    // The thing the ring is on, or null while no ring shows.
    engine::node* ringed() const { return on_.shown ? on_.place.target() : nullptr; }
    // A dragged thing is taken and waits to be carried to one of its places.
    bool holding() const { return on_.held != nullptr; }
    // A tap or a carry is still under way.
    bool busy() const { return finger_.busy(); }

    // The finger the ring takes things with.
    static constexpr int touch_id = focus_touch_id;
    // How long a carry takes, as a child's finger would.
    static constexpr float carry_seconds = 0.6f;

    // Leaves the ring out of the frame drawn next (a picture of the screen being kept), as a
    // child sees the screen without keys; it shows again the frame after.
    void leave_out_of_picture();

private:
    // What the ring may be on now: the screen's list, or the places of a thing held (and the
    // thing itself, to put it back), leaving out what cannot be seen (but for the hit areas
    // and places a screen keeps hidden on purpose) and what lies outside the frame.
    std::vector<tappable> offered() const;
    // Keeps up with the running screen; false while another screen is about to take over (the
    // keys of the coming step are listened for on that one already).
    bool follow_scene();
    // Keeps up with the question before the game ends: its answers are the ring's list while
    // it shows, and the ring comes back to where it was on the screen once it is answered.
    void follow_question();
    // The ring's keys, heard on that node's tree.
    std::weak_ptr<engine::key_listener> listen_on(engine::node& n);
    // Whether the running screen lists the thing now.
    bool listed(const engine::node* n) const;
    void on_key(int code);
    void wake();
    // Looks at the list again: keeps the ring on its thing, or on what comes next, or on the
    // nearest one left, or on the first one.
    void refresh();
    // Rings the thing in the picture (over the question while it shows).
    void ring(engine::node* n);
    void take();

    engine::director& director_;
    float scan_ = 0;
    float since_move_ = 0;
    double last_time_ = -1;
    bool awake_ = false; // a key has come, or the switch scans
    finger finger_;

    // What the ring keeps about the running screen: a new screen starts it afresh, whole.
    struct on_screen {
        engine::scene* scene = nullptr;
        std::weak_ptr<engine::key_listener> keys;
        ring_picture* picture = nullptr;
        bool shown = false;
        ring_place place;                        // where the ring is, and where it goes
        engine::node* before_question = nullptr; // what the ring was on under the question
        // A dragged thing taken: the press that took it, where, and the places it may go.
        engine::node* held = nullptr;
        std::shared_ptr<const finger::press> taking;
        engine::vec2 taken_at;
        std::vector<engine::node*> places;
    } on_;

    // The question before the game ends while it shows, which stays over a change of screen:
    // its tree, the ring drawn in it, and the ring's keys there.
    struct over_question {
        engine::node* tree = nullptr;
        ring_picture* picture = nullptr;
        std::weak_ptr<engine::key_listener> keys;
    } question_;
};

} // namespace scoop
