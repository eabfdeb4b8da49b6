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

} // namespace engine
