// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The language of scripted runs and of recorded sessions: one command a line, '#' starts a
// comment. Each command is one row of one table (script.cpp): its name, how its words are read,
// what it does, how a recording writes it, and whether it lets a frame pass. The parser, the
// runner (road/script_runner.h) and the recording (road/recording.h) all go by that row, so a
// command is added, renamed or given another argument in one place.
//
// Reading and writing are pure functions of the text, so that they can be tested and fuzzed on
// their own; what a command does goes through script_actions, which the runner implements.
#pragma once

#include "engine/geometry.h"
#include "engine/input.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scoop {

// A design point, or "@NAME": the centre of the topmost visible node of that name, found when
// the command runs.
struct script_point {
    engine::vec2 at;
    std::string node; // empty for a plain point
    bool named() const { return !node.empty(); }
};

// Which command a line is. The keys are one command with the key's code in `id`, each key a row
// of its own in the table.
enum class script_op {
    wait,   // seconds
    frames, // count
    tap,    // a
    down,   // id, a
    move,   // id, a
    up,     // id, a
    cancel, // id: the touch ends without a lift
    drag,   // a, b, seconds
    key,    // id: the key's code (back, tab, space, ...); half
    background,
    foreground,
    host_scale, // value
    host_lacks, // text: the method
    host_reward,
    dump,
    store,
    album,      // the album's pages
    screenshot, // text: the file
    quit,
};

struct script_command {
    script_op op = script_op::wait;
    int line = 0;
    int id = 0;        // the finger, or the key's code
    int count = 0;     // frames to advance (wait, frames) or moves (drag)
    float seconds = 0; // wait, drag
    float value = 0;   // host scale
    script_point a, b;
    std::string text;
    // A key pressed and released (both), or only pressed or only released ("key back press").
    enum class key_half { both, press, release } half = key_half::both;
    // "and" before the command: it goes with the input command before it, in the same frame
    // (that one lets no frame pass); commands that let no frame pass may stand between.
    bool joined = false;
};

// How a command lets the game go on.
enum class script_pace {
    own,     // lets its own frames pass (wait, frames, tap, drag)
    input,   // one piece of input, then one frame, unless the next input command is joined
    between, // lets no frame pass, and may stand between input commands joined in one frame
             // (where a recording writes the trips to the background and the host's answers)
    none,    // lets no frame pass, and ends a frame's joined input (looks at the game, quits)
};

// What the commands act on: the runner gives the game, the program its host and its trace.
class script_actions {
public:
    virtual ~script_actions() = default;
    virtual void frames(int n) = 0;
    virtual void touch(engine::touch_phase phase, int finger, engine::vec2 at) = 0;
    virtual void key(int code, bool pressed) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void host_scale(float value) = 0;
    virtual void host_lacks(const std::string& method) = 0;
    virtual void host_reward() = 0;
    virtual void dump() = 0;
    virtual void store() = 0;
    virtual void album() = 0;
    virtual void screenshot(const std::string& file) = 0;
};

struct script_error {
    int line = 0;
    std::string message;
};

using script_result = std::variant<std::vector<script_command>, script_error>;

script_result parse_script(std::string_view text);

// The line a recording writes for the command (without its end of line; "and " before a joined
// one), which parse_script reads back to the same command. Empty for a key the language has no
// name for.
std::string script_line(const script_command& c);

// Whether the language has a name for the key (a recording leaves the others out).
bool script_names_key(int code);

// How the command lets the game go on.
script_pace script_pace_of(const script_command& c);

// Does what the command does (its points resolved); false when it ends the run.
bool run_script_command(const script_command& c, script_actions& on);

// The command's name in a script, for messages and the documentation.
std::string script_name(const script_command& c);

// The longest line and the longest script read: an endless or binary source (a device, a fifo
// that never ends) stops with an error there instead of filling the memory.
inline constexpr std::size_t max_script_line = 4096;
inline constexpr std::size_t max_script_size = 4 << 20;

// The fingers a script may name: the player's, and the players' beside the child as a recording
// writes them (play/finger.h).
inline constexpr int max_script_finger = 1999;

} // namespace scoop
