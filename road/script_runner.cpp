// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/script_runner.h"

#include "engine/director.h"
#include "host/handover.h"
#include "host/host_bridge.h"
#include "road/application.h"

namespace scoop {

void script_runner::frames(int n) {
    for (int i = 0; i < n; ++i)
        run_frame(director_, players, engine::frame_interval, scripted_frames, clock_);
}

void script_runner::touch(engine::touch_phase phase, int finger, engine::vec2 at) {
    director_.queue_touch(phase, finger, at);
}

void script_runner::key(int code, bool pressed) {
    director_.queue_key(code, pressed);
}

void script_runner::background() {
    if (application* app = application::instance()) app->applicationDidEnterBackground();
}

void script_runner::foreground() {
    if (application* app = application::instance()) app->applicationWillEnterForeground();
}

void script_runner::host_reward() {
    // The host's callback, then at once what the game thread does with it: the script stands
    // between two frames.
    host::reward_callback();
    host::run_handed_over();
}

bool script_runner::resolve(script_point& p, std::string& error) const {
    if (!p.named()) return true;
    engine::scene* s = director_.running_scene();
    engine::node* n = s ? engine::find_visible_named(*s, p.node) : nullptr;
    if (!n) {
        error = "no visible node named '" + p.node + "' in the running scene";
        return false;
    }
    p.at = n->world_box().centre();
    return true;
}

namespace {

// Whether the next input command goes in the same frame as the one at i: then i lets no frame
// pass. Commands that let no frame pass may stand between them.
bool next_is_joined(const std::vector<script_command>& commands, size_t i) {
    for (size_t j = i + 1; j < commands.size(); ++j)
        if (script_pace_of(commands[j]) != script_pace::between) return commands[j].joined;
    return false;
}

} // namespace

int script_runner::run(const std::vector<script_command>& commands, std::ostream& err) {
    for (size_t i = 0; i < commands.size(); ++i) {
        script_command c = commands[i];
        std::string error;
        if (!resolve(c.a, error) || !resolve(c.b, error)) {
            err << "script:" << c.line << ": " << error << '\n';
            return 2;
        }
        if (!run_script_command(c, *this)) return 0;
        // The frame after an input command, unless the next one goes in the same frame.
        if (script_pace_of(c) == script_pace::input && !next_is_joined(commands, i)) frames(1);
    }
    return 0;
}

} // namespace scoop
