#include "programs/desktop/script.h"

#include "engine/director.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace scoop::desktop {

namespace {

// Limits that keep a script's numbers sane: a day of game time, points near the design frame.
constexpr double max_seconds = 86400;
constexpr long max_frames = 86400L * 60;
constexpr float max_coordinate = 100000;
constexpr int max_finger = 99;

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
    std::vector<std::string_view> w;
    size_t at = 1; // words[0] is the command
    std::string error;

    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
    size_t left() const { return w.size() - at; }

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

} // namespace

const char* script_op_name(script_op op) {
    switch (op) {
    case script_op::wait:
        return "wait";
    case script_op::frames:
        return "frames";
    case script_op::tap:
        return "tap";
    case script_op::down:
        return "down";
    case script_op::move:
        return "move";
    case script_op::up:
        return "up";
    case script_op::drag:
        return "drag";
    case script_op::key_back:
        return "key back";
    case script_op::key:
        return "key";
    case script_op::background:
        return "background";
    case script_op::foreground:
        return "foreground";
    case script_op::host_scale:
        return "host scale";
    case script_op::host_lacks:
        return "host lacks";
    case script_op::host_reward:
        return "host reward";
    case script_op::dump:
        return "dump";
    case script_op::store:
        return "store";
    case script_op::screenshot:
        return "screenshot";
    case script_op::quit:
        return "quit";
    }
    return "?";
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
        p.w = words_of(line);
        if (p.w.empty()) continue;
        script_command c;
        c.line = line_no;
        const std::string_view name = p.w[0];
        bool ok = true;
        if (name == "wait") {
            c.op = script_op::wait;
            ok = p.seconds(c.seconds, "time") && p.done();
            c.count = static_cast<int>(std::lround(static_cast<double>(c.seconds) * 60));
        } else if (name == "frames") {
            c.op = script_op::frames;
            if (p.left() == 0)
                ok = p.fail("missing the number of frames");
            else if (const auto n = integer(p.w[1]); !n || *n < 0 || *n > max_frames)
                ok = p.fail("bad number of frames '" + std::string(p.w[1]) + "'");
            else {
                c.count = static_cast<int>(*n);
                ++p.at;
                ok = p.done();
            }
        } else if (name == "tap") {
            c.op = script_op::tap;
            ok = p.point(c.a, "point") && p.done();
        } else if (name == "down" || name == "move" || name == "up") {
            c.op = name == "down"   ? script_op::down
                   : name == "move" ? script_op::move
                                    : script_op::up;
            // A finger id comes first when the words hold one more than the point needs.
            const size_t point_words = !p.w.empty() && p.w.back().front() == '@' ? 1 : 2;
            if (p.left() == point_words + 1) {
                const auto id = integer(p.w[1]);
                if (!id || *id < 0 || *id > max_finger)
                    ok = p.fail("bad finger id '" + std::string(p.w[1]) + "' (0 to 99)");
                else {
                    c.id = static_cast<int>(*id);
                    ++p.at;
                }
            }
            ok = ok && p.point(c.a, "point") && p.done();
        } else if (name == "drag") {
            c.op = script_op::drag;
            ok = p.point(c.a, "start point") && p.point(c.b, "end point") &&
                 p.seconds(c.seconds, "drag time") && p.done();
            c.count =
                std::max(1, static_cast<int>(std::lround(static_cast<double>(c.seconds) * 60)));
        } else if (name == "key") {
            // The back key, and the keys that move the focus ring and take what it rings.
            static const std::pair<std::string_view, int> keys[] = {
                {"tab", engine::key_tab},     {"space", engine::key_space},
                {"enter", engine::key_enter}, {"left", engine::key_left},
                {"right", engine::key_right}, {"up", engine::key_up},
                {"down", engine::key_down}};
            c.op = script_op::key_back;
            if (p.left() > 0)
                for (const auto& [key, code] : keys)
                    if (p.w[1] == key) {
                        c.op = script_op::key;
                        c.id = code;
                    }
            if (p.left() == 0)
                ok = p.fail("missing the key (back, tab, space, enter, left, right, up, down)");
            else if (p.w[1] != "back" && c.op != script_op::key)
                ok = p.fail("unknown key '" + std::string(p.w[1]) +
                            "' (back, tab, space, enter, left, right, up, down)");
            else {
                ++p.at;
                ok = p.done();
            }
        } else if (name == "background" || name == "foreground" || name == "dump" ||
                   name == "store" || name == "quit") {
            c.op = name == "background"   ? script_op::background
                   : name == "foreground" ? script_op::foreground
                   : name == "dump"       ? script_op::dump
                   : name == "store"      ? script_op::store
                                          : script_op::quit;
            ok = p.done();
        } else if (name == "host") {
            const std::string_view what = p.left() ? p.w[1] : std::string_view{};
            if (what.empty())
                ok = p.fail("missing what the host does (scale, lacks, reward)");
            else {
                ++p.at;
                if (what == "scale") {
                    c.op = script_op::host_scale;
                    const auto v = p.left() ? number(p.w[p.at]) : std::nullopt;
                    if (!v)
                        ok = p.fail("host scale needs a number");
                    else {
                        c.value = static_cast<float>(*v);
                        ++p.at;
                        ok = p.done();
                    }
                } else if (what == "lacks") {
                    c.op = script_op::host_lacks;
                    if (!p.left())
                        ok = p.fail("host lacks needs a method name");
                    else {
                        c.text = std::string(p.w[p.at++]);
                        ok = p.done();
                    }
                } else if (what == "reward") {
                    c.op = script_op::host_reward;
                    ok = p.done();
                } else {
                    ok = p.fail("unknown host command '" + std::string(what) +
                                "' (scale, lacks, reward)");
                }
            }
        } else if (name == "screenshot") {
            c.op = script_op::screenshot;
            // The file is the rest of the line, so that a name may hold spaces.
            const size_t start = line.find("screenshot") + 10;
            std::string_view file = line.substr(start);
            while (!file.empty() && (file.front() == ' ' || file.front() == '\t'))
                file.remove_prefix(1);
            while (!file.empty() && (file.back() == ' ' || file.back() == '\t'))
                file.remove_suffix(1);
            if (file.empty()) ok = p.fail("screenshot needs a file name");
            c.text = std::string(file);
        } else {
            ok = p.fail("unknown command '" + std::string(name) + "'");
        }
        if (!ok) return script_error{line_no, p.error};
        commands.push_back(std::move(c));
    }
    return commands;
}

} // namespace scoop::desktop
