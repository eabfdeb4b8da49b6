// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The persistent key-value store: integers and booleans by text key. Every flush replaces the
// file as a whole and atomically (the backend's store_file). A file that cannot be parsed is kept
// aside and the store starts from the copy before it, or empty; a failed write is logged and the
// values stay in memory.
#pragma once

#include "engine/platform.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class monitor_slot;

class key_value_store {
public:
    using value = std::variant<int, bool>;

    key_value_store(store_file& file, const monitor_slot& observer);

    int get_int(const std::string& key) const;
    bool get_bool(const std::string& key) const;
    void set_int(const std::string& key, int v);
    void set_bool(const std::string& key, bool v);
    // Writes the whole store; false (and logged) when the file could not be written.
    bool flush();

    const std::map<std::string, value>& values() const { return values_; }

    // The file format: a JSON object of integers and booleans.
    static std::string serialise(const std::map<std::string, value>& values);
    static std::optional<std::map<std::string, value>> parse(const std::string& text);

private:
    store_file& file_;
    const monitor_slot& monitor_;
    std::map<std::string, value> values_;
};

} // namespace engine
