// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_assets.h"

#include <emscripten.h>

// The calls into the browser side (web_assets.js). Strings go in as UTF-8 pointers.

// clang-format off
EM_JS(int, scoop_js_file_size, (const char* name), { return scoopWeb.fileSize(UTF8ToString(name)); });
// `out` is an address in the module's own memory, which the browser side fills directly, so the
// caller must first make room for the size that scoop_js_file_size gave for the same name.
EM_JS(void, scoop_js_file_copy, (const char* name, char* out), { scoopWeb.fileCopy(UTF8ToString(name), out); });
EM_JS(int, scoop_js_picture_handle, (const char* name), { return scoopWeb.pictureHandle(UTF8ToString(name)); });
// Indexes the page's list without a check: for -1 the entry is undefined and reading its width
// throws, so callers rule out negative handles first.
EM_JS(int, scoop_js_picture_width, (int handle), { return scoopWeb.pictures[handle].width; });
EM_JS(int, scoop_js_picture_height, (int handle), { return scoopWeb.pictures[handle].height; });
// clang-format on

namespace engine {

std::optional<std::string> web_assets::read(const std::string& name) {
    const int size = scoop_js_file_size(name.c_str());
    // A negative size means no file, while 0 is an empty file: that one skips the copy and comes
    // back as an empty string, not as nullopt.
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0) scoop_js_file_copy(name.c_str(), bytes.data());
    return bytes;
}

std::optional<size2> web_assets::picture_size(const std::string& name) {
    const int handle = picture_handle(name);
    if (handle < 0) return std::nullopt;
    return size2{static_cast<float>(scoop_js_picture_width(handle)),
                 static_cast<float>(scoop_js_picture_height(handle))};
}

int web_assets::picture_handle(const std::string& name) {
    return scoop_js_picture_handle(name.c_str());
}

} // namespace engine
