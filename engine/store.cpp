// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/store.h"

#include "engine/log.h"
#include "engine/monitor.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

// Loads integers and booleans from a JSON file into a map, serves reads and writes from that map,
// and writes it back whole on flush. Construction falls back to the previous copy when the file is
// absent or unreadable. Setters change only memory and note which keys are new; flush then decides
// what fits, builds the text and saves it. The sets of keys on file, new and kept for the run
// carry that decision from one flush to the next.
key_value_store::key_value_store(store_file& file, const monitor_slot& observer)
    : file_(file), monitor_(observer) {
    // Fills values_ as a side effect and returns the phrase for the log line. It uses the strict
    // parse, so a copy with even one value of another kind is refused whole.
    const auto previous = [&]() -> std::string {
        if (auto text = file_.load_previous()) {
            if (auto parsed = parse(*text)) {
                values_ = std::move(*parsed);
                return "the copy before the last save is used";
            }
            return "the copy before the last save cannot be read either; the settings start "
                   "afresh";
        }
        return "there is no copy before it; the settings start afresh";
    };
    if (auto text = file_.load()) {
        if (auto got = read(*text)) {
            values_ = std::move(got->values);
            if (got->left_out > 0) {
                // The next flush writes only the values that were read, so the copy is what
                // preserves those left out.
                const auto aside = file_.keep_aside();
                log_error("the settings file holds %d value(s) that are not integers or booleans; "
                          "the rest are used%s",
                          got->left_out,
                          aside ? ("; a copy of the file as it was is kept as " + *aside).c_str()
                                : "");
            }
        } else {
            const auto aside = file_.keep_aside();
            const std::string used = previous();
            log_error("the settings file cannot be read; %s; %s",
                      aside ? ("it is kept aside as " + *aside).c_str() : "it is left as it is",
                      used.c_str());
        }
    } else {
        // The phrase is dropped, so a first run with no file at all starts empty without an error
        // in the log.
        previous();
    }
    // Values taken from the previous copy count as on file too, which gives them precedence in
    // make_room.
    for (const auto& [key, v] : values_)
        on_file_.insert(key);
}

int key_value_store::get_int(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    // Either kind can be read as the other: a stored true reads here as 1, and any integer but 0
    // reads as true in get_bool.
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return std::get<bool>(it->second) ? 1 : 0;
}

bool key_value_store::get_bool(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return std::get<int>(it->second) != 0;
}

void key_value_store::set_int(const std::string& key, int v) {
    // The second member is true only when the key was inserted, so overwriting a known key does
    // not make it new.
    if (values_.insert_or_assign(key, v).second) new_keys_.insert(key);
    if (monitor_) monitor_->on_store_int(key, v);
}

void key_value_store::set_bool(const std::string& key, bool v) {
    // The kind is replaced along with the value: a key that held an integer is written as true or
    // false from now on.
    if (values_.insert_or_assign(key, v).second) new_keys_.insert(key);
    if (monitor_) monitor_->on_store_bool(key, v);
}

namespace {

// A key as a JSON string; most keys need no escaping and are copied as they are.
bool plain(const std::string& key) {
    for (const char c : key) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters, quotes, backslashes and every byte of a multibyte UTF-8 character
        // send the key to the JSON library for quoting.
        if (u < 0x20 || u >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

void append_key(std::string& out, const std::string& key) {
    if (plain(key)) {
        out += '"';
        out += key;
        out += '"';
    } else {
        out += nlohmann::json(key).dump();
    }
}

void append_value(std::string& out, const key_value_store::value& v) {
    if (const int* i = std::get_if<int>(&v)) {
        // The longest 32-bit value, -2147483648, takes 11 characters.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, *i).ptr;
        out.append(digits, end);
    } else {
        out += std::get<bool>(v) ? "true" : "false";
    }
}

// The room a value takes in the file without spaces: "key":value and a comma.
std::size_t room_of(const std::string& key, const key_value_store::value& v) {
    // The first 2 is for the quotes, which dump already includes, the last for the colon and
    // comma. "coins" with 250 takes 5 + 2 + 2 + 3 = 12.
    std::size_t n = (plain(key) ? key.size() + 2 : nlohmann::json(key).dump().size()) + 2;
    if (const int* i = std::get_if<int>(&v)) {
        char digits[16];
        n += static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, *i).ptr -
                                      digits);
    } else {
        n += std::get<bool>(v) ? 4 : 5;
    }
    return n;
}

// The file's text: one value a line, or without the spaces when that would not fit in the
// file. The values named in leave_out are left out.
std::string text_of(const std::map<std::string, key_value_store::value>& values,
                    const std::set<std::string>& leave_out) {
    const auto left_out = [&](const std::string& key) {
        return !leave_out.empty() && leave_out.count(key) > 0;
    };
    // Each value adds 3 for its leading space, the space after the colon and the newline. The sum
    // is one above the real length: "coins" with 250 gives 4 + 12 + 3 = 19 for a text of 18 bytes,
    // so the reserve always suffices.
    std::size_t spaced = 4, kept = 0;
    for (const auto& [key, v] : values) {
        if (left_out(key)) continue;
        spaced += room_of(key, v) + 3;
        ++kept;
    }
    if (kept == 0) return "{}\n";
    const bool compact = spaced > key_value_store::max_file_size;
    std::string out;
    out.reserve(spaced);
    out += compact ? "{" : "{\n";
    bool first = true;
    for (const auto& [key, v] : values) {
        if (left_out(key)) continue;
        if (!first) out += compact ? "," : ",\n";
        first = false;
        if (!compact) out += ' ';
        append_key(out, key);
        out += compact ? ":" : ": ";
        append_value(out, v);
    }
    out += compact ? "}\n" : "\n}\n";
    return out;
}

} // namespace

void key_value_store::make_room() {
    // Measures the compact form, the smallest the text can be. The last value's comma is counted
    // though not written, so the total errs one byte high.
    std::size_t room = 3; // the braces and the line's end
    for (const auto& [key, v] : values_)
        if (run_only_.empty() || !run_only_.count(key)) room += room_of(key, v);
    if (room <= max_file_size) return;
    // Too much: the file's own values first, then the new ones while there is room.
    room = 3;
    std::vector<std::string> refused;
    const auto take = [&](bool from_file) {
        for (const auto& [key, v] : values_) {
            // The count is 0 or 1, so comparing it with the flag picks one group for each pass. A
            // key already in run_only_ is passed over and stays there for the rest of the run,
            // even if space appears later.
            if (on_file_.count(key) != static_cast<std::size_t>(from_file) || run_only_.count(key))
                continue;
            const std::size_t more = room_of(key, v);
            if (room + more > max_file_size) {
                run_only_.insert(key);
                refused.push_back(key);
                // The pass goes on after a refusal, since a smaller value further on may still
                // fit.
                continue;
            }
            room += more;
        }
    };
    take(true);
    take(false);
    if (!refused.empty())
        log_error("the settings file has no room for %zu more value(s) (%s%s): it holds at most "
                  "%zu bytes; they are kept for this run",
                  refused.size(), refused.front().c_str(), refused.size() > 1 ? ", ..." : "",
                  max_file_size);
}

bool key_value_store::flush() {
    if (monitor_) monitor_->on_store_flush();
    // Must come before text_of, which leaves out the keys that this puts in run_only_.
    make_room();
    if (file_.save(text_of(values_, run_only_))) {
        if (save_failed_) log("the settings are saved again");
        save_failed_ = false;
        // Keys join on_file_ only after a save has succeeded; after a failure they stay new and
        // are considered again at the next flush.
        for (const std::string& key : new_keys_)
            if (!run_only_.count(key)) on_file_.insert(key);
        new_keys_.clear();
        return true;
    }
    if (!save_failed_) {
        const std::string why = file_.why_not_saved();
        log_error("the settings could not be saved%s; they are kept for this run",
                  why.empty() ? "" : (" (" + why + ")").c_str());
    }
    save_failed_ = true;
    return false;
}

std::string key_value_store::serialise(const std::map<std::string, value>& values) {
    // Leaves nothing out: past max_file_size the text loses its spaces but still holds every
    // value.
    return text_of(values, {});
}

std::optional<std::map<std::string, key_value_store::value>>
key_value_store::parse(const std::string& text) {
    auto got = read(text);
    if (!got || got->left_out > 0) return std::nullopt;
    return std::move(got->values);
}

std::optional<key_value_store::readable> key_value_store::read(const std::string& text) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    readable out;
    for (const auto& [key, v] : j.items()) {
        if (v.is_boolean()) {
            out.values[key] = v.get<bool>();
        } else if (v.is_number_unsigned()) {
            const auto n = v.get<unsigned long long>();
            if (n <= INT_MAX)
                out.values[key] = static_cast<int>(n);
            else
                ++out.left_out;
        } else if (v.is_number_integer()) {
            const auto n = v.get<long long>();
            if (n >= INT_MIN && n <= INT_MAX)
                out.values[key] = static_cast<int>(n);
            else
                ++out.left_out;
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            // 4.0 becomes 4, while 4.5 is left out. The range is checked before the cast, as
            // converting a double beyond an int is undefined.
            if (d == std::floor(d) && d >= INT_MIN && d <= INT_MAX)
                out.values[key] = static_cast<int>(d);
            else
                ++out.left_out;
        } else {
            ++out.left_out;
        }
    }
    return out;
}

} // namespace engine
