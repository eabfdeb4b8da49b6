// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// A session that records itself: what reached the game in a window or on the page (the touches
// with their finger and point in the design frame, the keys, the cancels, the trips to the
// background and back, the host's banner answer and rewards, the demo's presses), written as a
// script with the frames between them, each line as the script language writes it (road/script.h).
// Played headless, the script runs the same steps with the same input, so its trace is the
// session's: a fault met live can be replayed and looked at.
//
// The keys' ring's own presses are left out: the ring makes them again from the keys.
#pragma once

#include "engine/director.h"
#include "road/script.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace scoop {

class session_recording {
public:
    // Watches the director's input and the host's rewards until destroyed; the banner scale is
    // what the host answers.
    session_recording(engine::director& d, float banner_scale);
    ~session_recording();
    session_recording(const session_recording&) = delete;
    session_recording& operator=(const session_recording&) = delete;

    // The game went to the background, came back (called where the program sends it).
    void background();
    void foreground();

    // The script so far, ending with the frames run since the last thing recorded.
    std::string text() const;

private:
    void delivered(const engine::director::delivered_input& e);
    // One line of the script, as the language writes the command.
    void write(const script_command& c);
    // Before a command that lets no frame pass, between the steps.
    void between_steps();
    // The frames the script still has to let pass to reach the start of `step`.
    void frames_until(std::uint64_t step);

    engine::director& director_;
    std::ostringstream out_;
    std::uint64_t written_ = 0;   // the frames the script lets pass so far
    std::uint64_t open_step_ = 0; // the step of the input lines written last, still to pass; 0 none
    int backgrounds_ = 0;         // the game's own cancels to come, one for each trip away
};

} // namespace scoop
