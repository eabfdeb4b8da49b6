// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/store.h"

#include "engine/log.h"
#include "engine/monitor.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace engine {

// Keeps integer and boolean settings in memory and moves them to and from one JSON text.
// Construction takes the current file if it parses. Text that does not parse is set aside before
// the previous copy is tried, while a file that does not load goes straight to the previous copy
// without a log line. The setters change only the map and tell the monitor, so nothing reaches the
// file until flush writes the whole map.
key_value_store::key_value_store(store_file& file, const monitor_slot& observer)
    : file_(file), monitor_(observer) {
    if (auto text = file_.load()) {
        if (auto parsed = parse(*text)) {
            values_ = std::move(*parsed);
            return;
        }
        log_error("the settings file cannot be read; it is kept aside and the previous copy used");
        file_.keep_aside();
    }
    if (auto previous = file_.load_previous()) {
        if (auto parsed = parse(*previous)) values_ = std::move(*parsed);
    }
}

int key_value_store::get_int(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    // The variant holds an int or a bool, so this get cannot throw once the int is ruled out.
    return std::get<bool>(it->second) ? 1 : 0;
}

bool key_value_store::get_bool(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return std::get<int>(it->second) != 0;
}

void key_value_store::set_int(const std::string& key, int v) {
    values_[key] = v;
    if (monitor_) monitor_->on_store_int(key, v);
}

void key_value_store::set_bool(const std::string& key, bool v) {
    values_[key] = v;
    if (monitor_) monitor_->on_store_bool(key, v);
}

bool key_value_store::flush() {
    // Told before the write, so the monitor hears of a flush that fails too.
    if (monitor_) monitor_->on_store_flush();
    if (file_.save(serialise(values_))) return true;
    log_error("the settings could not be saved; they are kept for this run");
    return false;
}

std::string key_value_store::serialise(const std::map<std::string, value>& values) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // The map is walked in key order, so equal values give equal text.
    for (const auto& [key, v] : values) {
        if (const int* i = std::get_if<int>(&v))
            j[key] = *i;
        else
            j[key] = std::get<bool>(v);
    }
    return j.dump(1) + "\n";
}

std::optional<std::map<std::string, key_value_store::value>>
key_value_store::parse(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    std::map<std::string, value> out;
    for (const auto& [key, v] : j.items()) {
        if (v.is_boolean()) {
            out[key] = v.get<bool>();
        } else if (v.is_number_unsigned()) {
            // The library counts unsigned numbers as integers too, so this branch has to come
            // first.
            const auto n = v.get<unsigned long long>();
            // One entry out of range refuses the whole text: 3000000000 is above INT_MAX, so no
            // key is kept.
            if (n > INT_MAX) return std::nullopt;
            out[key] = static_cast<int>(n);
        } else if (v.is_number_integer()) {
            const auto n = v.get<long long>();
            if (n < INT_MIN || n > INT_MAX) return std::nullopt;
            out[key] = static_cast<int>(n);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace engine
