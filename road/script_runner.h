// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Runs a parsed script (road/script.h) on the game, frame by frame, one step of the frame
// interval each, as fast as the machine allows. What the commands do to the game (frames,
// touches, keys, the trips to the background, the host's reward) it does itself; what reaches
// beyond the game (the host's answers and methods, the trace's dumps, the screenshots) a program
// gives by overriding those actions; left as they are, they do nothing.
#pragma once

#include "road/frame.h"
#include "road/script.h"

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class director;
}

namespace scoop {

class script_runner : public script_actions {
public:
    explicit script_runner(engine::director& d) : director_(d) {}

    // Who plays beside the script in every frame (the demo, the focus ring).
    frame_players players;

    // Runs the commands in order. Returns the exit code: 0 at the end or on quit, 2 when a
    // command cannot run (its message, "script:LINE: ...", goes to err before it does anything).
    int run(const std::vector<script_command>& commands, std::ostream& err);

    void frames(int n) override;
    void touch(engine::touch_phase phase, int finger, engine::vec2 at) override;
    void key(int code, bool pressed) override;
    void background() override;
    void foreground() override;
    void host_reward() override;
    void host_scale(float) override {}
    void host_lacks(const std::string&) override {}
    void dump() override {}
    void store() override {}
    void album() override {}
    void screenshot(const std::string&) override {}

protected:
    engine::director& director_;

private:
    // The point in design points, or an error message when a named node is not there.
    bool resolve(script_point& p, std::string& error) const;

    frame_clock clock_; // handed exactly one frame interval a frame: one step each
};

} // namespace scoop
