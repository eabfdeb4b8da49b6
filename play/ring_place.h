// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Where the keys' ring is on what a screen offers, and where it goes: each time it looks at the
// list again (the screen's first stop or way on comes, what it was on goes, something comes in
// its place) and when a key moves it (Tab, Shift+Tab, an arrow). It knows nothing of keys,
// pictures or fingers: the focus ring (play/focus.h) asks it and shows the answer.
#pragma once

#include "game/screen_frame.h"

#include <vector>

namespace scoop {

class ring_place {
public:
    // What a look at the list found.
    struct stop {
        engine::node* node = nullptr; // what to ring; null: nothing to take now (out of sight)
        bool waits = false;           // the ring stays where its thing went, for what comes next
        bool afresh = false; // the screen put it on a new start: a switch's time starts again
    };

    // Looks at the list again (a thing's places while one is held, the question's answers over
    // the game) and says where the ring is now.
    stop look(const std::vector<tappable>& list, bool holding, bool over_question);
    // Lets game time pass: the moments for what comes in place of a thing that went.
    void pass(float seconds);

    // Where Tab, Shift+Tab and an arrow (a unit step: right, left, up, down) take the ring from
    // its thing; null when the list is empty or nothing lies that way.
    engine::node* next(const std::vector<tappable>& list) const;
    engine::node* previous(const std::vector<tappable>& list) const;
    engine::node* towards(const std::vector<tappable>& list, engine::vec2 way) const;

    // The ring is on the thing now.
    void ring(engine::node* n);
    // The child put it there with a key, or took the thing: a new way on leaves it there.
    void chosen() { chosen_ = true; }
    // The child moves the ring or takes what it is on: no more standing in.
    void stop_standing_in() { stand_in_ = 0; }
    // The ring is to be on the thing at the next look (without ringing it yet), looked for near
    // `at` if it has gone by then.
    void put(engine::node* n, engine::vec2 at);
    void put(engine::node* n) { put(n, last_centre_); }

    engine::node* target() const { return target_; }
    bool waiting() const { return waiting_; }
    // Where the ring's thing was when last ringed.
    engine::vec2 last_centre() const { return last_centre_; }

private:
    stop settle(const std::vector<tappable>& list, bool holding, bool over_question);

    engine::node* target_ = nullptr;
    bool chosen_ = false;
    engine::node* way_on_ = nullptr;     // the screen's way on when last looked at
    engine::node* first_stop_ = nullptr; // the last start the screen named (kept while none is)
    std::vector<engine::node*> listed_;  // what the ring could be on when last looked at
    engine::vec2 last_centre_;
    engine::size2 last_size_; // of the thing last ringed, for the arrows' "beyond its edge"

    // For how long the ring, moved off a thing that went, gives way to what comes in its place.
    float stand_in_ = 0;
    engine::vec2 lost_at_;
    static constexpr float stand_in_seconds = 1.0f;
    // For how long, at most, the ring waits where a thing went for the next step to come (the
    // market's list comes back 2 s after a bought item has set off).
    float waits_ = 0;
    bool waiting_ = false;
    static constexpr float wait_seconds = 3.0f;
};

} // namespace scoop
