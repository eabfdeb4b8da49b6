// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Observes what the game does through the engine: scenes, sounds, the store and the input
// switch. Scripted runs write a trace from it; the default does nothing.
#pragma once

#include <string>

namespace engine {

class scene;

class monitor {
public:
    virtual ~monitor() = default;
    virtual void on_scene(const scene&) {}
    virtual void on_effect(const std::string& /*file*/, bool /*loop*/, float /*pitch*/,
                           float /*pan*/, float /*gain*/) {}
    // "stop" (one effect), "stop_all", "pause_all", "resume_all"
    virtual void on_effects(const char* /*op*/) {}
    // "play" (with file and loop), "pause", "resume", "stop"
    virtual void on_music(const char* /*op*/, const std::string& /*file*/, bool /*loop*/) {}
    virtual void on_volume(bool /*music*/, float /*value*/) {}
    virtual void on_store_int(const std::string& /*key*/, int /*value*/) {}
    virtual void on_store_bool(const std::string& /*key*/, bool /*value*/) {}
    virtual void on_store_flush() {}
    virtual void on_input_switch(bool /*enabled*/) {}
};

// Where a director keeps its one observer. The director owns it and alone sets it; the parts
// that report what they do (the sound engine, the store, the event dispatcher) hold it read-only
// and see at once whichever observer is set, or none.
class monitor_slot {
public:
    void set(monitor* m) { current_ = m; }
    monitor* get() const { return current_; }
    explicit operator bool() const { return current_ != nullptr; }
    monitor* operator->() const { return current_; }

private:
    monitor* current_ = nullptr;
};

} // namespace engine
