// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_audio.h"

#include <emscripten.h>

// The calls into the browser side (web_audio.js). Strings go in as UTF-8 pointers.

// clang-format off
EM_JS(int, scoop_js_play_music, (const char* file, int loop), { return scoopWeb.audio.playMusic(UTF8ToString(file), !!loop); });
EM_JS(void, scoop_js_stop_music, (), { scoopWeb.audio.stopMusic(); });
EM_JS(void, scoop_js_pause_music, (), { scoopWeb.audio.pauseMusic(); });
EM_JS(void, scoop_js_resume_music, (), { scoopWeb.audio.resumeMusic(); });
EM_JS(void, scoop_js_music_volume, (float v), { scoopWeb.audio.setMusicVolume(v); });
// The flag crosses as an int, since EM_JS passes numbers: true arrives as 1 and `!!` turns it back
// into a JavaScript boolean.
EM_JS(int, scoop_js_play_effect, (const char* file, int loop, float pitch, float pan, float gain), {
    return scoopWeb.audio.playEffect(UTF8ToString(file), !!loop, pitch, pan, gain);
});
EM_JS(void, scoop_js_stop_effect, (int id), { scoopWeb.audio.stopEffect(id); });
EM_JS(void, scoop_js_stop_all_effects, (), { scoopWeb.audio.stopAllEffects(); });
EM_JS(void, scoop_js_pause_all_effects, (), { scoopWeb.audio.pauseAllEffects(); });
EM_JS(void, scoop_js_resume_all_effects, (), { scoopWeb.audio.resumeAllEffects(); });
EM_JS(void, scoop_js_effects_volume, (float v), { scoopWeb.audio.setEffectsVolume(v); });
// clang-format on

namespace engine {

bool web_audio::play_music(const std::string& file, bool loop) {
    return scoop_js_play_music(file.c_str(), loop) != 0;
}
void web_audio::stop_music() {
    scoop_js_stop_music();
}
void web_audio::pause_music() {
    scoop_js_pause_music();
}
void web_audio::resume_music() {
    scoop_js_resume_music();
}
// The volume is passed on as given, with no clamping on this side.
void web_audio::set_music_volume(float v) {
    scoop_js_music_volume(v);
}
// The page's number for the effect is returned unchanged, and stop_effect hands its id back the
// same way, with no table of playing effects kept here.
int web_audio::play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    return scoop_js_play_effect(file.c_str(), loop, pitch, pan, gain);
}
void web_audio::stop_effect(int id) {
    scoop_js_stop_effect(id);
}
void web_audio::stop_all_effects() {
    scoop_js_stop_all_effects();
}
// Asks for the effects alone; music has its own call, so silencing both for a while takes
// pause_music as well, and resuming takes the matching pair.
void web_audio::pause_all_effects() {
    scoop_js_pause_all_effects();
}
void web_audio::resume_all_effects() {
    scoop_js_resume_all_effects();
}
void web_audio::set_effects_volume(float v) {
    scoop_js_effects_volume(v);
}

} // namespace engine
