// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/sdl_sound.h"

#include "engine/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Plays one music track and overlapping effects through SDL_mixer, with a silent backend to fall
// back on. open starts the audio subsystem and device before the object exists; the destructor
// frees what was loaded, then undoes both. An effect is decoded once into chunks_, started on a
// mixer channel, and its id and gain are kept in channel_ under that channel's number, which is
// how later calls find it and how volume changes are recomputed.
int mixer_volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<sdl_sound> sdl_sound::open(asset_source& assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("sound: no audio (%s); the game plays silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("sound: no audio device (%s); the game plays silently", Mix_GetError());
        // Undo the earlier steps by hand: no object exists yet, so no destructor will do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer's channel count must match the size of channel_, which is indexed by mixer channel
    // number.
    Mix_AllocateChannels(channels);
    return std::unique_ptr<sdl_sound>(new sdl_sound(assets));
}

sdl_sound::sdl_sound(asset_source& assets) : assets_(assets), channel_(channels) {}

sdl_sound::~sdl_sound() {
    // Playback stops first, then music and chunks are freed while the mixer is still open. A null
    // chunk marks a file that failed to load.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool sdl_sound::play_music(const std::string& file, bool loop) {
    // Asking for the loaded track again skips reading and decoding and restarts it.
    if (!music_ || file != music_file_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        music_file_.clear();
        auto bytes = assets_.read(file);
        if (!bytes) return false;
        // The old music was freed above because it streams from music_bytes_, which is overwritten
        // here. The name is stored after a successful load, so a failed file is tried again next
        // time.
        music_bytes_ = std::move(*bytes);
        SDL_RWops* rw =
            SDL_RWFromConstMem(music_bytes_.data(), static_cast<int>(music_bytes_.size()));
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music_) {
            log_error("sound: cannot decode %s: %s", file.c_str(), Mix_GetError());
            return false;
        }
        music_file_ = file;
    }
    Mix_VolumeMusic(mixer_volume(music_volume_));
    // Here 1 means play once, while Mix_PlayChannel counts extra repeats and takes 0 for the same
    // thing.
    return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void sdl_sound::stop_music() {
    Mix_HaltMusic();
}
void sdl_sound::pause_music() {
    Mix_PauseMusic();
}
void sdl_sound::resume_music() {
    Mix_ResumeMusic();
}

void sdl_sound::set_music_volume(float v) {
    music_volume_ = v;
    Mix_VolumeMusic(mixer_volume(v));
}

Mix_Chunk* sdl_sound::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (const auto bytes = assets_.read(file)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr; // decodes the whole effect now
        if (!c) log_error("sound: cannot decode %s: %s", file.c_str(), Mix_GetError());
    }
    // A failure is stored as null too, so a bad file is read and logged once. The source bytes can
    // go, since the chunk holds decoded samples.
    chunks_[file] = c;
    return c;
}

// Gain and effects volume are multiplied before clamping: gain 2 at volume 0.5 gives the full 128,
// gain 0.5 at 0.5 gives 32.
void sdl_sound::apply_volume(int ch) {
    Mix_Volume(ch, mixer_volume(channel_[static_cast<size_t>(ch)].gain * effects_volume_));
}

int sdl_sound::play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    if (pitch != 1 && !pitch_warned_) {
        pitch_warned_ = true;
        log("sound: effects play at their own pitch here (asked %.2f for %s)",
            static_cast<double>(pitch), file.c_str());
    }
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel busy: the oldest effect makes room.
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) Mix_HaltChannel(oldest);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= channels) return 0;
    // A reused channel gets a new id, so an old id no longer matches it and cannot stop the
    // newcomer. Ids start at 1, leaving 0 for failure.
    auto& st = channel_[static_cast<size_t>(ch)];
    st.id = next_id_++;
    st.gain = gain;
    apply_volume(ch);
    // Panning turns down the far side and leaves the near one full: pan 0.5 gives left 128, right
    // 255.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * (p > 0 ? 1 - p : 1.0f)));
    const auto right = static_cast<Uint8>(std::lround(255 * (p < 0 ? 1 + p : 1.0f)));
    Mix_SetPanning(ch, left, right);
    return st.id;
}

// An id stays in channel_ after its effect ends, so the mixer is asked as well. A paused effect
// still counts as playing.
bool sdl_sound::effect_playing(int id) const {
    for (int ch = 0; ch < channels; ++ch)
        if (channel_[static_cast<size_t>(ch)].id == id) return Mix_Playing(ch) != 0;
    return false;
}

void sdl_sound::stop_effect(int id) {
    for (int ch = 0; ch < channels; ++ch)
        if (channel_[static_cast<size_t>(ch)].id == id && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void sdl_sound::stop_all_effects() {
    Mix_HaltChannel(-1);
}
void sdl_sound::pause_all_effects() {
    Mix_Pause(-1);
}
void sdl_sound::resume_all_effects() {
    Mix_Resume(-1);
}

void sdl_sound::set_effects_volume(float v) {
    effects_volume_ = v;
    for (int ch = 0; ch < channels; ++ch)
        apply_volume(ch);
}

bool silent_sound::playable(const std::string& file) {
    auto it = known_.find(file);
    // The whole file is read to learn whether it exists, so the answer is kept for later calls.
    if (it == known_.end()) it = known_.emplace(file, assets_.read(file).has_value()).first;
    return it->second;
}

std::unique_ptr<sound_backend> open_sound(asset_source& assets, bool wanted) {
    if (wanted) {
        if (auto s = sdl_sound::open(assets)) return s;
    }
    return std::make_unique<silent_sound>(assets);
}

} // namespace engine
