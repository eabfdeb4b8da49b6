// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's sound in the page; the browser side is web_audio.js.
#pragma once

#include "engine/platform.h"

#include <string>

namespace engine {

// Music and effects through Web Audio. The audio context can only start on the player's first
// tap: until then the music asked for waits, and effects play nothing. A file counts as playable
// when the page's list of assets has it.
class web_audio : public sound_backend {
public:
    bool play_music(const std::string& file, bool loop) override;
    void stop_music() override;
    void pause_music() override;
    void resume_music() override;
    void set_music_volume(float v) override;
    int play_effect(const std::string& file, bool loop, float pitch, float pan,
                    float gain) override;
    void stop_effect(int id) override;
    void stop_all_effects() override;
    void pause_all_effects() override;
    void resume_all_effects() override;
    void set_effects_volume(float v) override;
};

} // namespace engine
