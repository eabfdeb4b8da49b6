// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_storage.h"

#include <cstdlib>

#include <emscripten.h>

// The calls into the browser side (web_storage.js). Strings go in as UTF-8 pointers; a string that
// comes back is malloc'ed by the browser side and freed here.

// clang-format off
EM_JS(char*, scoop_js_storage_get, (const char* key), { return scoopWeb.storageGet(UTF8ToString(key)); });
EM_JS(int, scoop_js_storage_set, (const char* key, const char* value), {
    return scoopWeb.storageSet(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, scoop_js_storage_remove, (const char* key), { scoopWeb.storageRemove(UTF8ToString(key)); });
// clang-format on

namespace engine {

namespace {
std::optional<std::string> storage_get(const std::string& key) {
    char* text = scoop_js_storage_get(key.c_str());
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}
} // namespace

std::optional<std::string> local_storage_store::load() {
    return storage_get(key_);
}

std::optional<std::string> local_storage_store::load_previous() {
    return storage_get(key_ + ".previous");
}

bool local_storage_store::save(const std::string& content) {
    if (const auto old = storage_get(key_); old && *old != content)
        scoop_js_storage_set((key_ + ".previous").c_str(), old->c_str());
    return scoop_js_storage_set(key_.c_str(), content.c_str()) != 0;
}

std::optional<std::string> local_storage_store::keep_aside() {
    const auto bad = storage_get(key_);
    if (!bad) return std::nullopt;
    const std::string aside = key_ + ".unreadable";
    if (scoop_js_storage_set(aside.c_str(), bad->c_str()) == 0) return std::nullopt;
    scoop_js_storage_remove(key_.c_str());
    return aside;
}

} // namespace engine
