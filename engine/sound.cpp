// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sound.h"

#include "engine/log.h"
#include "engine/monitor.h"

#include <algorithm>

namespace engine {

// Passes sound requests from the game to the backend, telling the monitor about each one first
// when there is one. Volumes are clamped and remembered here, so the getters match what the
// backend was given. Music and effects share one set of failed names, so a file that fails as both
// is logged once.
void sound_engine::failed(const std::string& file) {
    if (failed_.insert(file).second) log_error("cannot play sound \"%s\"", file.c_str());
}

void sound_engine::play_music(const std::string& file, bool loop) {
    if (monitor_) monitor_->on_music("play", file, loop);
    // A failure is logged and not returned, so callers can't tell that the music didn't start.
    if (!backend_.play_music(file, loop)) failed(file);
}

void sound_engine::stop_music() {
    if (monitor_) monitor_->on_music("stop", "", false);
    backend_.stop_music();
}

void sound_engine::pause_music() {
    if (monitor_) monitor_->on_music("pause", "", false);
    backend_.pause_music();
}

void sound_engine::resume_music() {
    if (monitor_) monitor_->on_music("resume", "", false);
    backend_.resume_music();
}

void sound_engine::set_music_volume(float v) {
    // The clamped value is what gets stored, reported and passed on: 1.5 becomes 1.
    music_volume_ = std::clamp(v, 0.0f, 1.0f);
    if (monitor_) monitor_->on_volume(true, music_volume_);
    backend_.set_music_volume(music_volume_);
}

int sound_engine::play_effect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
    // Reported before the backend tries, so the monitor also sees effects that fail to play.
    if (monitor_) monitor_->on_effect(file, loop, pitch, pan, gain);
    const int id = backend_.play_effect(file, loop, pitch, pan, gain);
    // The backend's 0 means nothing was started; it is still returned, and callers may get it as
    // an id.
    if (id == 0) failed(file);
    return id;
}

void sound_engine::stop_effect(int id) {
    if (monitor_) monitor_->on_effects("stop");
    backend_.stop_effect(id);
}

void sound_engine::stop_all_effects() {
    if (monitor_) monitor_->on_effects("stop_all");
    backend_.stop_all_effects();
}

void sound_engine::pause_all_effects() {
    if (monitor_) monitor_->on_effects("pause_all");
    backend_.pause_all_effects();
}

void sound_engine::resume_all_effects() {
    if (monitor_) monitor_->on_effects("resume_all");
    backend_.resume_all_effects();
}

void sound_engine::set_effects_volume(float v) {
    effects_volume_ = std::clamp(v, 0.0f, 1.0f);
    if (monitor_) monitor_->on_volume(false, effects_volume_);
    backend_.set_effects_volume(effects_volume_);
}

} // namespace engine
