// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's sound: one background track and effects, over a backend. A file that cannot be
// played is logged once and plays nothing.
#pragma once

#include "engine/platform.h"

#include <set>
#include <string>

namespace engine {

class monitor_slot;

class sound_engine {
public:
    sound_engine(sound_backend& backend, const monitor_slot& observer)
        : backend_(backend), monitor_(observer) {}

    void play_music(const std::string& file, bool loop);
    void stop_music();
    void pause_music();
    void resume_music();
    void set_music_volume(float v);
    float music_volume() const { return music_volume_; }

    int play_effect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                    float gain = 1);
    void stop_effect(int id);
    void stop_all_effects();
    void pause_all_effects();
    void resume_all_effects();
    void set_effects_volume(float v);
    float effects_volume() const { return effects_volume_; }

private:
    void failed(const std::string& file);
    sound_backend& backend_;
    const monitor_slot& monitor_;
    float music_volume_ = 1;
    float effects_volume_ = 1;
    std::set<std::string> failed_;
};

} // namespace engine
