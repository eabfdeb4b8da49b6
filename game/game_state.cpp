// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/game_state.h"

#include "engine/store.h"
#include "host/host_bridge.h"

#include <string>
#include <vector>

namespace scoop {
namespace state {

const char* const AppActivityClassName = host::host_class_path;

nlohmann::json as_json() {
    auto ref = [](const void* p) -> nlohmann::json {
        return p ? nlohmann::json("set") : nlohmann::json();
    };
    return {
        {"level_choose", level_choose},
        {"LanguageID", LanguageID},
        {"is_music_on", is_music_on},
        {"scale_view", scale_view},
        {"FullScreen_ad", FullScreen_ad},
        {"cone_count", cone_count},
        {"cream_count", cream_count},
        {"caibain_count", caibain_count},
        {"sprinkle_count", sprinkle_count},
        {"fruite_count", fruite_count},
        {"bg_count", bg_count},
        {"set_language", ref(set_language)},
        {"temp_lang", ref(temp_lang)},
        {"chack_lock", ref(chack_lock)},
        {"temp", ref(temp)},
        {"AppActivityClassName", AppActivityClassName},
    };
}

void reset() {
    level_choose = 1;
    LanguageID = 0;
    is_music_on = true;
    scale_view = 1.0f;
    FullScreen_ad = 0;
    cone_count = cream_count = caibain_count = sprinkle_count = fruite_count = bg_count = 0;
    set_language = temp_lang = chack_lock = temp = nullptr;
}

} // namespace state

namespace {

// The item keys of a fresh installation, in the order they are written.
std::vector<std::string> item_keys() {
    std::vector<std::string> keys;
    auto key = [](const char* family, int i) {
        return std::string(family) + "[" + std::to_string(i) + "]";
    };
    for (int i = 2; i <= 12; i += 2)
        for (const char* family : {"cone", "cream", "fruite", "bg"})
            keys.push_back(key(family, i));
    for (int i = 2; i <= 16; i += 2)
        keys.push_back(key("caibain", i));
    for (int i = 2; i <= 30; i += 2)
        keys.push_back(key("sprinkle", i));
    return keys;
}

void seed_items(engine::key_value_store& store, bool only_missing) {
    for (const auto& key : item_keys()) {
        if (only_missing && store.values().count(key)) continue;
        store.set_bool(key, true);
        store.flush();
    }
}

} // namespace

void seed_stored_settings(engine::key_value_store& store) {
    state::set_language = &store;
    const bool had_temp2 = store.get_int("temp2") == 1;
    if (!had_temp2) {
        store.set_int("temp2", 1);
        store.flush();
        state::temp_lang = &store;
    }
    state::chack_lock = &store;
    if (store.get_int("temp") == 1) {
        // A first launch stopped in the middle of its seeding (the game killed, the battery
        // gone) leaves "temp" and "temp2" without all the item keys: they are written now, once.
        // ("temp2" comes first, so a store with "temp" alone was seeded by an older game.)
        if (had_temp2) seed_items(store, true);
        return;
    }
    store.set_int("temp", 1);
    store.flush();
    state::temp = &store;
    seed_items(store, false);
}

} // namespace scoop
