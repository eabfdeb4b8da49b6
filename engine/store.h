// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The persistent key-value store: integers and booleans by text key. Every flush replaces the
// file as a whole and atomically (the backend's store_file). A file that cannot be parsed is kept
// aside and the store starts from the copy before it, or empty; a file that holds some values of
// another kind keeps every value it can read, and a copy of it as it was is kept aside. A failed
// write is logged (once, until a write succeeds again) and the values stay in memory.
//
// The file never grows past max_file_size, the most the store reads back: a value that would
// take it past is kept for the run only, with a log line, and the values the file held come
// first. A large store is written without the spaces, so that what was read is written again.
#pragma once

#include "engine/platform.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

class monitor_slot;

class key_value_store {
public:
    using value = std::variant<int, bool>;
    // The most a settings file holds, read or written.
    static constexpr std::size_t max_file_size = 1 << 20;

    key_value_store(store_file& file, const monitor_slot& observer);

    int get_int(const std::string& key) const;
    bool get_bool(const std::string& key) const;
    void set_int(const std::string& key, int v);
    void set_bool(const std::string& key, bool v);
    // Writes the whole store; false (and logged) when the file could not be written.
    bool flush();

    const std::map<std::string, value>& values() const { return values_; }

    // The values kept for this run only: the file had no room for them.
    const std::set<std::string>& kept_for_run() const { return run_only_; }

    // The file format: a JSON object of integers and booleans, one value a line, or without
    // any spaces when that would pass max_file_size. Written in time linear in the number of
    // values, so that the first run's many flushes stay cheap in a large file.
    static std::string serialise(const std::map<std::string, value>& values);
    // Every value, or nothing when the text is not such an object or holds anything else.
    static std::optional<std::map<std::string, value>> parse(const std::string& text);
    // What can be read of a JSON object: its integers and booleans (a whole number written with
    // a fraction, as 4.0, is an integer), and how many values of another kind (a text, a number
    // with a fraction or beyond an int) were left out. Nothing when the text is no JSON object.
    struct readable {
        std::map<std::string, value> values;
        int left_out = 0;
    };
    static std::optional<readable> read(const std::string& text);

private:
    store_file& file_;
    const monitor_slot& monitor_;
    // When the values would not fit in the file: the file's own first, then the new ones while
    // there is room; the rest join run_only_ (and the log says so once for each that does).
    void make_room();

    std::map<std::string, value> values_;
    std::set<std::string> on_file_;  // read from the file or written to it
    std::set<std::string> run_only_; // no room for them in the file
    std::set<std::string> new_keys_; // set since the last save, not yet on file
    bool save_failed_ = false;       // the last save failed and was logged
};

} // namespace engine
