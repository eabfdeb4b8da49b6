// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Sound over SDL_mixer on the dummy audio driver: every MP3 of the game decodes, effects get ids,
// and without a device the silent backend plays along.
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/sdl/sdl_sound.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

// The constructor puts the driver name in the environment before a test body opens the mixer,
// because SDL picks its driver when audio starts. The last argument, 1, replaces a value already
// set by the shell.
class sound_test : public ::testing::Test {
protected:
    sound_test() : assets(SCOOP_ASSETS_DIR) { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    folder_assets assets;
};

TEST_F(sound_test, every_mp3_of_the_game_decodes_as_an_effect_and_as_music) {
    auto sound = sdl_sound::open(assets);
    ASSERT_NE(sound, nullptr) << "the dummy audio driver opens";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SCOOP_ASSETS_DIR)) {
        if (entry.path().extension() != ".mp3") continue;
        const std::string name = entry.path().filename().string();
        ++files;
        EXPECT_GT(sound->play_effect(name, false, 1, 0, 1), 0) << name;
        EXPECT_TRUE(sound->play_music(name, false)) << name;
    }
    // Without this check a folder holding no MP3 would pass, since the loop would test nothing.
    EXPECT_GT(files, 0);
}

TEST_F(sound_test, effects_get_ids_stop_by_id_and_missing_files_play_nothing) {
    log_capture log;
    auto sound = sdl_sound::open(assets);
    ASSERT_NE(sound, nullptr);
    // Both effects loop, so they cannot run out before effect_playing is asked; only a stop can
    // turn the answer to false. They share one file, which shows that stopping goes by id and not
    // by name.
    const int looping = sound->play_effect("click.mp3", true, 1, -1, 0.5f);
    const int other = sound->play_effect("click.mp3", true, 1.5f, 1, 1);
    sound->play_effect("touch.mp3", false, 0.5f, 0.3f, 1);
    ASSERT_GT(looping, 0);
    EXPECT_NE(looping, other);
    EXPECT_TRUE(sound->effect_playing(looping));
    sound->stop_effect(looping);
    EXPECT_FALSE(sound->effect_playing(looping));
    EXPECT_TRUE(sound->effect_playing(other));
    sound->pause_all_effects();
    sound->resume_all_effects();
    sound->set_effects_volume(0.2f);
    sound->stop_all_effects();
    EXPECT_FALSE(sound->effect_playing(other));
    // 0 means that nothing plays, which is why the ids of started effects are checked to be above
    // 0.
    EXPECT_EQ(sound->play_effect("no-such-sound.mp3", false, 1, 0, 1), 0);
    EXPECT_FALSE(sound->play_music("no-such-tune.mp3", true));
    EXPECT_TRUE(sound->play_music("icecream.mp3", true));
    sound->pause_music();
    sound->resume_music();
    sound->set_music_volume(0.5f);
    sound->stop_music();
    // A pitch the mixer cannot play is said once, however often it is asked for.
    int pitch_lines = 0;
    // The capture began before the backend was opened. Two calls above ask for 1.5 and 0.5, yet
    // both together may add only one line.
    for (const auto& line : log.lines())
        pitch_lines += line.find("pitch") != std::string::npos;
    EXPECT_EQ(pitch_lines, 1);
}

TEST_F(sound_test, the_silent_backend_answers_as_the_real_one_does) {
    auto silent = open_sound(assets, false);
    // The cast gives null for any backend other than sdl_sound, so this proves that passing false
    // chose a different one.
    EXPECT_EQ(dynamic_cast<sdl_sound*>(silent.get()), nullptr);
    EXPECT_GT(silent->play_effect("click.mp3", false, 1, 0, 1), 0);
    EXPECT_EQ(silent->play_effect("no-such-sound.mp3", false, 1, 0, 1), 0);
    EXPECT_TRUE(silent->play_music("icecream.mp3", true));
    EXPECT_FALSE(silent->play_music("no-such-tune.mp3", true));
}

} // namespace
