// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/script.h"

#include "engine/director.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

namespace scoop {

namespace {

// Limits that keep a script's numbers sane: a day of game time, points near the design frame.
constexpr double max_seconds = 86400;
constexpr long max_frames = engine::steps_in(max_seconds);
constexpr float max_coordinate = 100000;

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

// A decimal number: an optional sign, digits with an optional point, an optional exponent. Read
// by hand, then by strtod on what was checked: every standard library the game is built with
// reads it the same (some have no from_chars for floating point), and no hex or "inf" slips in.
bool decimal(std::string_view w) {
    size_t i = 0, digits = 0;
    if (i < w.size() && w[i] == '-') ++i;
    for (; i < w.size() && std::isdigit(static_cast<unsigned char>(w[i])); ++i)
        ++digits;
    if (i < w.size() && w[i] == '.')
        for (++i; i < w.size() && std::isdigit(static_cast<unsigned char>(w[i])); ++i)
            ++digits;
    if (digits == 0) return false;
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        size_t exponent = 0;
        for (; i < w.size() && std::isdigit(static_cast<unsigned char>(w[i])); ++i)
            ++exponent;
        if (exponent == 0) return false;
    }
    return i == w.size();
}

std::optional<double> number(std::string_view w) {
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    if (!decimal(w)) return std::nullopt;
    const std::string text(w);
    errno = 0;
    const double v = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(v)) return std::nullopt;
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
    if (!id || *id < 0 || *id > max_script_finger)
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

// How a recording writes the words after a command's name, each the reverse of its reader.

// A number as the script reads it back to the same float.
std::string written(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

void write_nothing(const script_command&, std::string&) {}

void write_wait(const script_command& c, std::string& out) {
    out += ' ' + written(c.seconds);
}

void write_frames(const script_command& c, std::string& out) {
    out += ' ' + std::to_string(c.count);
}

void write_point_of(const script_point& p, std::string& out) {
    if (p.named())
        out += " @" + p.node;
    else
        out += ' ' + written(p.at.x) + ' ' + written(p.at.y);
}

void write_point(const script_command& c, std::string& out) {
    write_point_of(c.a, out);
}

// The finger always: a recording names whose touch it was.
void write_finger(const script_command& c, std::string& out) {
    out += ' ' + std::to_string(c.id);
    write_point_of(c.a, out);
}

void write_finger_id(const script_command& c, std::string& out) {
    out += ' ' + std::to_string(c.id);
}

void write_drag(const script_command& c, std::string& out) {
    write_point_of(c.a, out);
    write_point_of(c.b, out);
    out += ' ' + written(c.seconds);
}

void write_half(const script_command& c, std::string& out) {
    if (c.half == script_command::key_half::press) out += " press";
    if (c.half == script_command::key_half::release) out += " release";
}

void write_scale(const script_command& c, std::string& out) {
    out += ' ' + written(c.value);
}

void write_text(const script_command& c, std::string& out) {
    out += ' ' + c.text;
}

// How the words after a command's name are read, and written again.
struct script_words {
    bool (*read)(parser&, script_command&);
    void (*write)(const script_command&, std::string&);
};

constexpr script_words no_words{read_nothing, write_nothing};
constexpr script_words wait_words{read_wait, write_wait};
constexpr script_words frames_words{read_frames, write_frames};
constexpr script_words point_words{read_point, write_point};
constexpr script_words finger_words{read_finger, write_finger};
constexpr script_words finger_id_words{read_finger_id, write_finger_id};
constexpr script_words drag_words{read_drag, write_drag};
constexpr script_words half_words{read_half, write_half};
constexpr script_words scale_words{read_scale, write_scale};
constexpr script_words method_words{read_method, write_text};
constexpr script_words file_words{read_file, write_text};

// What each command does.

bool run_frames(const script_command& c, script_actions& on) {
    on.frames(c.count);
    return true;
}

bool run_tap(const script_command& c, script_actions& on) {
    on.touch(engine::touch_phase::begin, 0, c.a.at);
    on.frames(1);
    on.touch(engine::touch_phase::end, 0, c.a.at);
    on.frames(1);
    return true;
}

template <engine::touch_phase phase> bool run_touch(const script_command& c, script_actions& on) {
    on.touch(phase, c.id, phase == engine::touch_phase::cancel ? engine::vec2{} : c.a.at);
    return true;
}

bool run_drag(const script_command& c, script_actions& on) {
    on.touch(engine::touch_phase::begin, 0, c.a.at);
    on.frames(1);
    for (int k = 1; k <= c.count; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(c.count);
        on.touch(engine::touch_phase::move, 0, c.a.at + (c.b.at - c.a.at) * t);
        on.frames(1);
    }
    on.touch(engine::touch_phase::end, 0, c.b.at);
    on.frames(1);
    return true;
}

bool run_key(const script_command& c, script_actions& on) {
    using half = script_command::key_half;
    if (c.half != half::release) on.key(c.id, true);
    if (c.half != half::press) on.key(c.id, false);
    return true;
}

template <void (script_actions::*action)()> bool run_on(const script_command&, script_actions& on) {
    (on.*action)();
    return true;
}

bool run_host_scale(const script_command& c, script_actions& on) {
    on.host_scale(c.value);
    return true;
}

bool run_host_lacks(const script_command& c, script_actions& on) {
    on.host_lacks(c.text);
    return true;
}

bool run_screenshot(const script_command& c, script_actions& on) {
    on.screenshot(c.text);
    return true;
}

bool run_quit(const script_command&, script_actions&) {
    return false;
}

struct command_row {
    const char* name; // as a script writes it; "family what" for a command of a family
    script_op op;
    int key; // a key's code: each key is a row of its own
    script_words words;
    bool (*run)(const script_command&, script_actions&);
    script_pace pace;
};

using op = script_op;
using touch = engine::touch_phase;
using pace = script_pace;
using act = script_actions;

// Every command of the language, in the order of script_op (the keys share one).
// clang-format off
constexpr command_row command_table[] = {
    {"wait",        op::wait,        0,                    wait_words,      run_frames,                pace::own},
    {"frames",      op::frames,      0,                    frames_words,    run_frames,                pace::own},
    {"tap",         op::tap,         0,                    point_words,     run_tap,                   pace::own},
    {"down",        op::down,        0,                    finger_words,    run_touch<touch::begin>,   pace::input},
    {"move",        op::move,        0,                    finger_words,    run_touch<touch::move>,    pace::input},
    {"up",          op::up,          0,                    finger_words,    run_touch<touch::end>,     pace::input},
    {"cancel",      op::cancel,      0,                    finger_id_words, run_touch<touch::cancel>,  pace::input},
    {"drag",        op::drag,        0,                    drag_words,      run_drag,                  pace::own},
    {"key back",    op::key,         engine::key_back,     half_words,      run_key,                   pace::input},
    {"key tab",     op::key,         engine::key_tab,      half_words,      run_key,                   pace::input},
    {"key backtab", op::key,         engine::key_back_tab, half_words,      run_key,                   pace::input},
    {"key space",   op::key,         engine::key_space,    half_words,      run_key,                   pace::input},
    {"key enter",   op::key,         engine::key_enter,    half_words,      run_key,                   pace::input},
    {"key left",    op::key,         engine::key_left,     half_words,      run_key,                   pace::input},
    {"key right",   op::key,         engine::key_right,    half_words,      run_key,                   pace::input},
    {"key up",      op::key,         engine::key_up,       half_words,      run_key,                   pace::input},
    {"key down",    op::key,         engine::key_down,     half_words,      run_key,                   pace::input},
    {"background",  op::background,  0,                    no_words,        run_on<&act::background>,  pace::between},
    {"foreground",  op::foreground,  0,                    no_words,        run_on<&act::foreground>,  pace::between},
    {"host scale",  op::host_scale,  0,                    scale_words,     run_host_scale,            pace::between},
    {"host lacks",  op::host_lacks,  0,                    method_words,    run_host_lacks,            pace::between},
    {"host reward", op::host_reward, 0,                    no_words,        run_on<&act::host_reward>, pace::between},
    {"dump",        op::dump,        0,                    no_words,        run_on<&act::dump>,        pace::none},
    {"store",       op::store,       0,                    no_words,        run_on<&act::store>,       pace::none},
    {"album",       op::album,       0,                    no_words,        run_on<&act::album>,       pace::none},
    {"screenshot",  op::screenshot,  0,                    file_words,      run_screenshot,            pace::none},
    {"quit",        op::quit,        0,                    no_words,        run_quit,                  pace::none},
};
// clang-format on

constexpr bool table_follows_the_ops() {
    size_t last = 0;
    for (const command_row& row : command_table) {
        const auto at = static_cast<size_t>(row.op);
        if (at == last + 1)
            ++last;
        else if (at != last)
            return false;
    }
    return last == static_cast<size_t>(script_op::quit);
}
static_assert(table_follows_the_ops(), "every script_op has its rows, in its order");

// The command's row; a key's is found by its code (null for a key of no name).
const command_row* row_of(const script_command& c) {
    for (const command_row& row : command_table)
        if (row.op == c.op && (c.op != script_op::key || row.key == c.id)) return &row;
    return nullptr;
}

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

// The names of the commands that go with "and", for its message: "down, move, up, cancel or key".
std::string joinable() {
    std::vector<std::string_view> words;
    for (const command_row& row : command_table) {
        if (row.pace != pace::input) continue;
        std::string_view name = row.name;
        name = name.substr(0, name.find(' '));
        if (std::find(words.begin(), words.end(), name) == words.end()) words.push_back(name);
    }
    std::string list;
    for (size_t i = 0; i < words.size(); ++i)
        list += std::string(i == 0                  ? ""
                            : i + 1 == words.size() ? " or "
                                                    : ", ") +
                std::string(words[i]);
    return list;
}

} // namespace

script_pace script_pace_of(const script_command& c) {
    const command_row* row = row_of(c);
    return row ? row->pace : script_pace::none;
}

bool run_script_command(const script_command& c, script_actions& on) {
    const command_row* row = row_of(c);
    return !row || row->run(c, on);
}

bool script_names_key(int code) {
    script_command c;
    c.op = script_op::key;
    c.id = code;
    return row_of(c) != nullptr;
}

std::string script_name(const script_command& c) {
    const command_row* row = row_of(c);
    return row ? row->name : "?";
}

std::string script_line(const script_command& c) {
    const command_row* row = row_of(c);
    if (!row) return {};
    std::string line = c.joined ? "and " : "";
    line += row->name;
    row->words.write(c, line);
    return line;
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
        if (!row || !row->words.read(p, c)) return script_error{line_no, p.error};
        c.op = row->op;
        if (row->op == script_op::key) c.id = row->key;
        if (c.joined) {
            if (row->pace != pace::input)
                return script_error{line_no, "and goes with " + joinable() + ", not " + row->name};
            const script_command* before = nullptr;
            for (auto it = commands.rbegin(); it != commands.rend() && !before; ++it)
                if (script_pace_of(*it) == pace::input)
                    before = &*it;
                else if (script_pace_of(*it) != pace::between)
                    break;
            if (!before) return script_error{line_no, "and follows no input command of one frame"};
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

} // namespace scoop
