// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/store.h"

#include "engine/log.h"
#include "engine/monitor.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

namespace engine {

key_value_store::key_value_store(store_file& file, const monitor_slot& observer)
    : file_(file), monitor_(observer) {
    if (auto text = file_.load()) {
        if (auto got = read(*text)) {
            values_ = std::move(got->values);
            if (got->left_out > 0) {
                log_error("the settings file holds %d value(s) that are not integers or booleans; "
                          "the rest are used and a copy of the file is kept aside",
                          got->left_out);
                file_.keep_aside();
            }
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
    if (monitor_) monitor_->on_store_flush();
    if (file_.save(serialise(values_))) {
        save_failed_ = false;
        return true;
    }
    if (!save_failed_) log_error("the settings could not be saved; they are kept for this run");
    save_failed_ = true;
    return false;
}

std::string key_value_store::serialise(const std::map<std::string, value>& values) {
    // The layout of a JSON object dumped with an indent of one, written out directly.
    if (values.empty()) return "{}\n";
    std::string out = "{\n";
    bool first = true;
    for (const auto& [key, v] : values) {
        if (!first) out += ",\n";
        first = false;
        out += ' ';
        out += nlohmann::json(key).dump();
        out += ": ";
        if (const int* i = std::get_if<int>(&v))
            out += std::to_string(*i);
        else
            out += std::get<bool>(v) ? "true" : "false";
    }
    out += "\n}\n";
    return out;
}

std::optional<std::map<std::string, key_value_store::value>>
key_value_store::parse(const std::string& text) {
    auto got = read(text);
    if (!got || got->left_out > 0) return std::nullopt;
    return std::move(got->values);
}

std::optional<key_value_store::readable> key_value_store::read(const std::string& text) {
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
