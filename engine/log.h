// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's diagnostic log: printf-style, one line a call. Safe to call from any thread: a host
// thread may write (the JNI host's lines on a thread it attached) while the game logs, so one
// lock guards the sinks, their calls and the lines a log_capture keeps. Sinks receive every line;
// tests and scripted runs add a capturing sink.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class log_level { info, error };

using log_sink = std::function<void(log_level, const std::string&)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Adds a sink and returns its id; sinks are called under the log's lock, in the order added.
int add_log_sink(log_sink sink);
void remove_log_sink(int id);
// Whether lines also go to stderr (the platform log on the desktop). On by default.
void set_log_to_stderr(bool on);

// Collects every line while it lives; what tests read.
class log_capture {
public:
    log_capture();
    ~log_capture();
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    bool contains(const std::string& line) const;
    int count(const std::string& line) const;
    // How many lines, and how many errors, so far: cheap enough to ask every frame.
    size_t size() const;
    size_t error_count() const;
    void clear();

private:
    int id_;
    struct entry {
        log_level level;
        std::string text;
    };
    std::vector<entry> entries_; // guarded by the log's lock
};

} // namespace engine
