// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The language of scripted runs: one command a line, '#' starts a comment. Parsing is a pure
// function of the text, so that it can be tested and fuzzed on its own.
#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scoop::desktop {

// A design point, or "@NAME": the centre of the topmost visible node of that name, found when
// the command runs.
struct script_point {
    engine::vec2 at;
    std::string node; // empty for a plain point
    bool named() const { return !node.empty(); }
};

// Each command has its row, with its name and how it reads its arguments, in the command table
// of script.cpp, in this order.
enum class script_op {
    wait,     // seconds
    frames,   // count
    tap,      // a
    down,     // id, a
    move,     // id, a
    up,       // id, a
    cancel,   // id: the touch ends without a lift
    drag,     // a, b, seconds
    key_back, // half
    key,      // id: the key's code (tab, space, enter, left, right, up, down); half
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
    int id = 0;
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

// Input commands let one frame pass after them (unless the next input command is joined).
bool single_frame_input(script_op op);

struct script_error {
    int line = 0;
    std::string message;
};

using script_result = std::variant<std::vector<script_command>, script_error>;

script_result parse_script(std::string_view text);

// The longest line and the longest script read: an endless or binary source (a device, a fifo
// that never ends) stops with an error there instead of filling the memory.
inline constexpr size_t max_script_line = 4096;
inline constexpr size_t max_script_size = 4 << 20;

// The text of a script file, or what is wrong with it (line 0: the file as a whole).
std::variant<std::string, script_error> read_script(const std::string& path);

// What the command's name is in a script, for messages and the documentation.
const char* script_op_name(script_op op);

} // namespace scoop::desktop
