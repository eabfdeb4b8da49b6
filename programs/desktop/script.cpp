// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/script.h"

#include "engine/director.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace scoop::desktop {

namespace {

// Limits that keep a script's numbers sane: a day of game time, points near the design frame.
constexpr double max_seconds = 86400;
constexpr long max_frames = engine::steps_in(max_seconds);
constexpr float max_coordinate = 100000;
// The fingers of the player and the demo's own (demo_touch_id), as a recording writes them.
constexpr int max_finger = 1999;

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size()) break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::optional<double> number(std::string_view w) {
    double v = 0;
    const char* begin = w.data();
    const char* end = w.data() + w.size();
    if (begin != end && *begin == '+') ++begin;
    const auto r = std::from_chars(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long> integer(std::string_view w) {
    long v = 0;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return std::nullopt;
    return v;
}

struct parser {
    std::string_view line; // without its comment
    std::vector<std::string_view> w;
    size_t at = 1; // words[0] is the command
    std::string error;

    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
    size_t left() const { return w.size() - at; }

    // The line after the words read so far, without the blanks around it.
    std::string_view rest() const {
        const std::string_view last = w[at - 1];
        std::string_view r =
            line.substr(static_cast<size_t>(last.data() + last.size() - line.data()));
        while (!r.empty() && (r.front() == ' ' || r.front() == '\t'))
            r.remove_prefix(1);
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t'))
            r.remove_suffix(1);
        return r;
    }

    bool point(script_point& p, const char* what) {
        if (left() == 0) return fail(std::string("missing ") + what + " (X Y or @NAME)");
        if (w[at].front() == '@') {
            if (w[at].size() == 1) return fail(std::string("@ needs a node name for ") + what);
            p.node = std::string(w[at].substr(1));
            ++at;
            return true;
        }
        if (left() < 2) return fail(std::string("missing ") + what + " (X Y or @NAME)");
        const auto x = number(w[at]), y = number(w[at + 1]);
        if (!x || !y)
            return fail(std::string("bad ") + what + " '" + std::string(w[at]) + " " +
                        std::string(w[at + 1]) + "' (X Y or @NAME)");
        if (std::fabs(*x) > max_coordinate || std::fabs(*y) > max_coordinate)
            return fail(std::string(what) + " is too far outside the design frame");
        p.at = {static_cast<float>(*x), static_cast<float>(*y)};
        at += 2;
        return true;
    }

    bool seconds(float& out, const char* what) {
        if (left() == 0) return fail(std::string("missing ") + what);
        const auto v = number(w[at]);
        if (!v || *v < 0)
            return fail(std::string("bad ") + what + " '" + std::string(w[at]) +
                        "' (a number of seconds, 0 or more)");
        if (*v > max_seconds) return fail(std::string(what) + " longer than a day");
        out = static_cast<float>(*v);
        ++at;
        return true;
    }

    bool done() {
        if (left() == 0) return true;
        return fail("unexpected '" + std::string(w[at]) + "' after the command");
    }
};

int frames_of(float seconds) {
    return static_cast<int>(std::lround(static_cast<double>(seconds) * engine::steps_per_second));
}

// The readers of a command's arguments: each reads the words after the command's name into the
// command, or says what is wrong with them.

bool read_nothing(parser& p, script_command&) {
    return p.done();
}

bool read_wait(parser& p, script_command& c) {
    const bool ok = p.seconds(c.seconds, "time") && p.done();
    c.count = frames_of(c.seconds);
    return ok;
}

bool read_frames(parser& p, script_command& c) {
    if (p.left() == 0) return p.fail("missing the number of frames");
    const auto n = integer(p.w[p.at]);
    if (!n || *n < 0 || *n > max_frames)
        return p.fail("bad number of frames '" + std::string(p.w[p.at]) + "'");
    c.count = static_cast<int>(*n);
    ++p.at;
    return p.done();
}

bool read_point(parser& p, script_command& c) {
    return p.point(c.a, "point") && p.done();
}

// The finger id at the parser's word.
bool read_id(parser& p, script_command& c) {
    const auto id = integer(p.w[p.at]);
    if (!id || *id < 0 || *id > max_finger)
        return p.fail("bad finger id '" + std::string(p.w[p.at]) + "' (0 to 1999)");
    c.id = static_cast<int>(*id);
    ++p.at;
    return true;
}

// A finger id comes first when the words hold one more than the point needs.
bool read_finger(parser& p, script_command& c) {
    const size_t point_words = p.w.back().front() == '@' ? 1 : 2;
    if (p.left() == point_words + 1 && !read_id(p, c)) return false;
    return read_point(p, c);
}

// A finger id alone, 0 when left out; a word after it is what is wrong.
bool read_finger_id(parser& p, script_command& c) {
    if (p.left() >= 1 && !read_id(p, c)) return false;
    return p.done();
}

bool read_drag(parser& p, script_command& c) {
    const bool ok = p.point(c.a, "start point") && p.point(c.b, "end point") &&
                    p.seconds(c.seconds, "drag time") && p.done();
    c.count = std::max(1, frames_of(c.seconds));
    return ok;
}

bool read_scale(parser& p, script_command& c) {
    const auto v = p.left() ? number(p.w[p.at]) : std::nullopt;
    if (!v) return p.fail("host scale needs a number");
    // What a host can answer: a float, which this one would not hold.
    if (!std::isfinite(static_cast<float>(*v)))
        return p.fail("host scale '" + std::string(p.w[p.at]) + "' is beyond a host's numbers");
    c.value = static_cast<float>(*v);
    ++p.at;
    return p.done();
}

bool read_method(parser& p, script_command& c) {
    if (!p.left()) return p.fail("host lacks needs a method name");
    c.text = std::string(p.w[p.at++]);
    return p.done();
}

// The file is the rest of the line, so that a name may hold spaces.
bool read_file(parser& p, script_command& c) {
    c.text = std::string(p.rest());
    return !c.text.empty() || p.fail("screenshot needs a file name");
}

// A key pressed and released, or with "press" or "release" only that half.
bool read_half(parser& p, script_command& c) {
    if (p.left() == 1 && (p.w[p.at] == "press" || p.w[p.at] == "release")) {
        c.half = p.w[p.at] == "press" ? script_command::key_half::press
                                      : script_command::key_half::release;
        ++p.at;
    }
    return p.done();
}

// A key that moves the focus ring or takes what it rings: the command carries the key's code.
template <int code> bool read_key(parser& p, script_command& c) {
    c.id = code;
    return read_half(p, c);
}

struct command_row {
    const char* name; // as a script writes it; "family what" for a command of a family
    script_op op;
    bool (*read)(parser&, script_command&);
};

// Every command of the language, in the order of script_op (the keys of the ring share one).
constexpr command_row command_table[] = {
    {"wait", script_op::wait, read_wait},
    {"frames", script_op::frames, read_frames},
    {"tap", script_op::tap, read_point},
    {"down", script_op::down, read_finger},
    {"move", script_op::move, read_finger},
    {"up", script_op::up, read_finger},
    {"cancel", script_op::cancel, read_finger_id},
    {"drag", script_op::drag, read_drag},
    {"key back", script_op::key_back, read_half},
    {"key tab", script_op::key, read_key<engine::key_tab>},
    {"key backtab", script_op::key, read_key<engine::key_back_tab>},
    {"key space", script_op::key, read_key<engine::key_space>},
    {"key enter", script_op::key, read_key<engine::key_enter>},
    {"key left", script_op::key, read_key<engine::key_left>},
    {"key right", script_op::key, read_key<engine::key_right>},
    {"key up", script_op::key, read_key<engine::key_up>},
    {"key down", script_op::key, read_key<engine::key_down>},
    {"background", script_op::background, read_nothing},
    {"foreground", script_op::foreground, read_nothing},
    {"host scale", script_op::host_scale, read_scale},
    {"host lacks", script_op::host_lacks, read_method},
    {"host reward", script_op::host_reward, read_nothing},
    {"dump", script_op::dump, read_nothing},
    {"store", script_op::store, read_nothing},
    {"album", script_op::album, read_nothing},
    {"screenshot", script_op::screenshot, read_file},
    {"quit", script_op::quit, read_nothing},
};

constexpr bool table_follows_the_ops() {
    size_t op = 0;
    for (const command_row& row : command_table) {
        const auto at = static_cast<size_t>(row.op);
        if (at == op + 1)
            ++op;
        else if (at != op)
            return false;
    }
    return op + 1 == static_cast<size_t>(script_op::quit) + 1;
}
static_assert(table_follows_the_ops(), "every script_op has its rows, in its order");

// Commands whose name is two words, the first naming the family: what a line that stops at the
// family's word, or goes on with a word of no command, is told.
struct command_family {
    std::string_view word;
    const char* missing;
    const char* unknown;
};

constexpr command_family command_families[] = {
    {"key", "missing the key", "unknown key"},
    {"host", "missing what the host does", "unknown host command"},
};

// The second word of a command of the family, or empty for a command of none.
std::string_view member_of(const command_row& row, std::string_view family) {
    const std::string_view name = row.name;
    if (name.size() <= family.size() || name.substr(0, family.size()) != family ||
        name[family.size()] != ' ')
        return {};
    return name.substr(family.size() + 1);
}

// The second words of the family's commands, for its messages: "scale, lacks, reward".
std::string members(std::string_view family, int& count) {
    std::string list;
    count = 0;
    for (const command_row& row : command_table)
        if (const std::string_view what = member_of(row, family); !what.empty()) {
            if (count++) list += ", ";
            list += what;
        }
    return list;
}

// The row of the line's command; a family's command also takes its second word.
const command_row* command_named(parser& p) {
    const std::string_view name = p.w[0];
    for (const command_row& row : command_table)
        if (row.name == name) return &row;
    for (const command_family& f : command_families) {
        if (f.word != name) continue;
        int count = 0;
        const std::string list = members(f.word, count);
        if (p.left() == 0) {
            p.fail(std::string(f.missing) + " (" + list + ")");
            return nullptr;
        }
        const std::string_view what = p.w[p.at];
        for (const command_row& row : command_table)
            if (member_of(row, f.word) == what) {
                ++p.at;
                return &row;
            }
        p.fail(std::string(f.unknown) + " '" + std::string(what) + "' (" +
               (count == 1 ? "only " : "") + list + ")");
        return nullptr;
    }
    p.fail("unknown command '" + std::string(name) + "'");
    return nullptr;
}

} // namespace

bool single_frame_input(script_op op) {
    switch (op) {
    case script_op::down:
    case script_op::move:
    case script_op::up:
    case script_op::cancel:
    case script_op::key_back:
    case script_op::key:
        return true;
    default:
        return false;
    }
}

const char* script_op_name(script_op op) {
    for (const command_row& row : command_table)
        if (row.op == op) return row.name;
    return "?";
}

std::variant<std::string, script_error> read_script(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return script_error{0, "cannot read the script " + path};
    std::string text;
    int line_no = 1;
    size_t line_length = 0;
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<size_t>(in.gcount());
        for (size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                ++line_no;
                line_length = 0;
            } else if (++line_length > max_script_line) {
                return script_error{line_no, "line longer than " + std::to_string(max_script_line) +
                                                 " characters"};
            }
        }
        if (text.size() + got > max_script_size)
            return script_error{0, "the script " + path + " is longer than " +
                                       std::to_string(max_script_size >> 20) + " MB"};
        text.append(buffer, got);
    }
    if (in.bad()) return script_error{0, "cannot read the script " + path};
    return text;
}

script_result parse_script(std::string_view text) {
    std::vector<script_command> commands;
    int line_no = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++line_no;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r')
                return script_error{line_no, "a control character in the line"};

        parser p;
        p.line = line;
        p.w = words_of(line);
        if (p.w.empty()) continue;
        script_command c;
        c.line = line_no;
        if (p.w[0] == "and") {
            // The rest of the line is a command of its own, in the frame of the one before.
            p.w.erase(p.w.begin());
            if (p.w.empty()) return script_error{line_no, "and needs an input command after it"};
            c.joined = true;
        }
        const command_row* row = command_named(p);
        if (!row || !row->read(p, c)) return script_error{line_no, p.error};
        c.op = row->op;
        if (c.joined) {
            if (!single_frame_input(c.op))
                return script_error{line_no, std::string("and goes with down, move, up, cancel "
                                                         "or key, not ") +
                                                 row->name};
            const script_command* before = nullptr;
            for (auto it = commands.rbegin(); it != commands.rend() && !before; ++it)
                if (single_frame_input(it->op))
                    before = &*it;
                else if (it->op != script_op::background && it->op != script_op::foreground &&
                         it->op != script_op::host_scale && it->op != script_op::host_lacks &&
                         it->op != script_op::host_reward)
                    break;
            if (!before) return script_error{line_no, "and follows no input command of one frame"};
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

} // namespace scoop::desktop
