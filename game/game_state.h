// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's process-wide state: what one stage decides and a later one needs. Plain globals
// with static storage, set when the program is loaded and never reset by a scene; a restart
// brings them back to these values. Everything runs on the game thread, so there is no lock.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class key_value_store;
}

namespace scoop {

namespace state {

// The chosen flavour: its number in the flavour table (game/flavours.h), 1 to 5.
inline int level_choose = 1;
// Index 0-10 of the language last tapped in the language chooser during this run.
inline int LanguageID = 0;
// The sound switch: music at 0.5 and effects at 1.0 when on, both at 0 when off.
inline bool is_music_on = true;
// The vertical scale the host reports to make room for its banner; exactly 1.0 means none.
inline float scale_view = 1.0f;
// Decoration items applied since the last full-screen ad.
inline int FullScreen_ad = 0;
// The 1-based index of the item last applied in each decoration category.
inline int cone_count = 0;
inline int cream_count = 0;
inline int caibain_count = 0;
inline int sprinkle_count = 0;
inline int fruite_count = 0;
inline int bg_count = 0;
// Cached handles of the shared store; they hold no game state.
inline engine::key_value_store* set_language = nullptr;
inline engine::key_value_store* temp_lang = nullptr;
inline engine::key_value_store* chack_lock = nullptr;
inline engine::key_value_store* temp = nullptr;
// The host activity's class path, which every host call names (a build setting).
extern const char* const AppActivityClassName;

// Every variable above by its name, for dumps and traces. (The in-game settings panels' four
// globals live with their panel, screens/panels/settings_panel.h, and are dumped beside these.)
nlohmann::json as_json();
// Back to the values of a fresh start (a new process), for tests and repeated demo runs.
void reset();

} // namespace state

// The first-run seeding of the stored settings, run once per launch: the "temp2" marker, then,
// on a fresh installation only, the "temp" marker and the item keys.
void seed_stored_settings(engine::key_value_store& store);

} // namespace scoop
