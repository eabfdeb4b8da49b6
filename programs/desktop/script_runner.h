// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Runs a parsed script on the game, frame by frame, one step of the frame interval each, as fast as
// the machine allows, writing what happens to the trace.
#pragma once

#include "engine/director.h"
#include "host/desktop/desktop_host.h"
#include "programs/desktop/script.h"
#include "programs/desktop/trace.h"
#include "road/frame.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace scoop::desktop {

class script_runner {
public:
    script_runner(engine::director& d, host::desktop_host& host, trace& tr)
        : director_(d), host_(host), trace_(tr) {}

    // Writes the current frame as a PNG; false when it could not be written.
    std::function<bool(const std::string& file)> screenshot;
    // Who plays beside the script in every frame (the demo, the focus ring).
    frame_players players;
    // The host going to the background and coming back.
    std::function<void()> background;
    std::function<void()> foreground;

    // Runs the commands in order. Returns the exit code: 0 at the end or on quit, 2 when a
    // command cannot run (its message, "script:LINE: ...", goes to err before it does anything).
    int run(const std::vector<script_command>& commands, std::ostream& err);

    static constexpr float frame_time = engine::frame_interval;

private:
    void frames(int n);
    // The point in design points, or an error message when a named node is not there.
    bool resolve(const script_point& p, engine::vec2& out, std::string& error) const;

    engine::director& director_;
    host::desktop_host& host_;
    trace& trace_;
    frame_clock clock_; // handed exactly one frame interval a frame: one step each
};

} // namespace scoop::desktop
