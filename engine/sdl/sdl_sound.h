// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's sound on the desktop, over SDL_mixer: one music track and effects on mixer channels,
// with loop, pan and gain. With no audio device (or when asked) a silent backend takes its place
// and the game runs the same.
#pragma once

#include "engine/platform.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class sdl_sound : public sound_backend {
public:
    // Opens the audio device; null (with the reason logged) when there is none.
    static std::unique_ptr<sdl_sound> open(asset_source& assets);
    ~sdl_sound() override;
    sdl_sound(const sdl_sound&) = delete;
    sdl_sound& operator=(const sdl_sound&) = delete;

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

    // Whether an effect id is sounding now.
    bool effect_playing(int id) const;
    static constexpr int channels = 32;

private:
    explicit sdl_sound(asset_source& assets);
    Mix_Chunk* chunk(const std::string& file);
    void apply_volume(int channel);

    asset_source& assets_;
    Mix_Music* music_ = nullptr;
    std::string music_file_;
    std::string music_bytes_; // SDL_mixer streams the music from these bytes
    float music_volume_ = 1, effects_volume_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;
    struct channel_state {
        int id = 0;
        float gain = 1;
    };
    std::vector<channel_state> channel_;
    int next_id_ = 1;
    bool pitch_warned_ = false;
};

// Plays nothing: what the game hears with --nosound or with no audio device. A file counts as
// playable when the assets have it, so the game's log reads the same as with sound.
class silent_sound : public sound_backend {
public:
    explicit silent_sound(asset_source& assets) : assets_(assets) {}
    bool play_music(const std::string& file, bool) override { return playable(file); }
    void stop_music() override {}
    void pause_music() override {}
    void resume_music() override {}
    void set_music_volume(float) override {}
    int play_effect(const std::string& file, bool, float, float, float) override {
        return playable(file) ? next_id_++ : 0;
    }
    void stop_effect(int) override {}
    void stop_all_effects() override {}
    void pause_all_effects() override {}
    void resume_all_effects() override {}
    void set_effects_volume(float) override {}

private:
    bool playable(const std::string& file);
    asset_source& assets_;
    std::map<std::string, bool> known_;
    int next_id_ = 1;
};

// The real sound when it can be had and is wanted, the silent one otherwise.
std::unique_ptr<sound_backend> open_sound(asset_source& assets, bool wanted);

} // namespace engine
