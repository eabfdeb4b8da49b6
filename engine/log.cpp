// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The one lock of the log: the sinks, the stderr switch and every capture's lines, whichever
// thread writes or reads them.
std::recursive_mutex& lock() {
    // Built on first use, so a log call made during static initialisation still finds it ready. It
    // is recursive because sinks run with it held: a sink that reads a log_capture on the same
    // thread would deadlock on a plain mutex.
    static std::recursive_mutex m;
    return m;
}

struct sink_entry {
    int id;
    log_sink sink;
};

std::vector<sink_entry>& sinks() {
    static std::vector<sink_entry> s;
    return s;
}

bool& to_stderr() {
    static bool on = true;
    return on;
}

// Formats before taking the lock, so other threads wait for the output alone. Short lines need
// just the stack buffer; longer ones are formatted a second time straight into the string.
void write(log_level level, const char* format, va_list args) {
    char small[512];
    // A vsnprintf call uses up the va_list it is given, so the first pass works on a copy and args
    // stays fresh for a second pass.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    std::string line;
    // A negative count means the formatting failed; the raw format string is logged so that the
    // call still leaves a trace.
    if (n < 0) {
        line = format;
    } else if (static_cast<size_t>(n) < sizeof small) {
        // The count leaves out the terminating zero, so 511 characters fit in the 512 bytes while
        // 512 take the branch below.
        line.assign(small, static_cast<size_t>(n));
    } else {
        // One extra character makes room for the zero that vsnprintf writes, and the second resize
        // drops it: a line of 600 goes to 601 and back to 600.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(n));
    }
    std::lock_guard<std::recursive_mutex> guard(lock());
    if (to_stderr())
        std::fprintf(stderr, "%s%s\n", level == log_level::error ? "error: " : "", line.c_str());
    for (auto& s : sinks())
        s.sink(level, line);
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(log_level::info, format, args);
    va_end(args);
}

void log_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(log_level::error, format, args);
    va_end(args);
}

int add_log_sink(log_sink sink) {
    static int next_id = 1;
    std::lock_guard<std::recursive_mutex> guard(lock());
    sinks().push_back({next_id, std::move(sink)});
    // Raised under the lock, so two threads cannot get the same id; an id is not given out again
    // after its sink is removed.
    return next_id++;
}

// An id that is not in the list changes nothing. The return right after erase matters, since erase
// invalidates the iterator.
void remove_log_sink(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    auto& s = sinks();
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->id == id) {
            s.erase(it);
            return;
        }
    }
}

void set_log_to_stderr(bool on) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    to_stderr() = on;
}

log_capture::log_capture()
    : id_(add_log_sink([this](log_level level, const std::string& text) {
          // Runs inside write, which already holds the lock that guards entries_.
          entries_.push_back({level, text});
      })) {}

log_capture::~log_capture() {
    // Takes the lock, so it waits for a line another thread is writing; entries_ is destroyed
    // after this, when no sink call can reach it.
    remove_log_sink(id_);
}

std::vector<std::string> log_capture::lines() const {
    std::lock_guard<std::recursive_mutex> guard(lock());
    std::vector<std::string> out;
    for (const auto& e : entries_)
        out.push_back(e.text);
    return out;
}

std::vector<std::string> log_capture::errors() const {
    std::lock_guard<std::recursive_mutex> guard(lock());
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == log_level::error) out.push_back(e.text);
    return out;
}

// Takes no lock itself; count does.
bool log_capture::contains(const std::string& line) const {
    return count(line) > 0;
}

// Compares whole lines, not parts of them. The "error: " prefix goes to stderr alone, so it must
// not be in the text looked for.
int log_capture::count(const std::string& line) const {
    std::lock_guard<std::recursive_mutex> guard(lock());
    int n = 0;
    for (const auto& e : entries_)
        n += e.text == line;
    return n;
}

size_t log_capture::size() const {
    std::lock_guard<std::recursive_mutex> guard(lock());
    return entries_.size();
}

size_t log_capture::error_count() const {
    std::lock_guard<std::recursive_mutex> guard(lock());
    size_t n = 0;
    for (const auto& e : entries_)
        n += e.level == log_level::error;
    return n;
}

// Forgets the lines but leaves the sink registered, so later lines are collected again.
void log_capture::clear() {
    std::lock_guard<std::recursive_mutex> guard(lock());
    entries_.clear();
}

} // namespace engine
