// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's files in the page's folder; the browser side is web_assets.js.
#pragma once

#include "engine/platform.h"

#include <optional>
#include <string>

namespace engine {

// The assets in the page's folder. Every picture's size comes from the page's list of files, so it
// is known before the picture is fetched; the pictures themselves arrive as the game draws them
// (and in the background). The other files' bytes are fetched before the game starts; the sounds
// come later, with the audio.
class web_assets : public asset_source {
public:
    std::optional<std::string> read(const std::string& name) override;
    std::optional<size2> picture_size(const std::string& name) override;
    // The page's list gives every picture's size, whether or not the server has its file.
    std::optional<size2> listed_size(const std::string& name) override {
        return picture_size(name);
    }
    // The page's handle of a decoded picture, or -1 when it has none of that name.
    static int picture_handle(const std::string& name);
};

} // namespace engine
