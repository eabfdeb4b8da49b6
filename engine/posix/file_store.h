// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The store file on disk: mode 0600, replaced atomically on every save (a temporary file, synced,
// renamed over the old one, whose content becomes the previous copy). A kill at any moment
// leaves a file that holds either the old or the new content.
#pragma once

#include "engine/platform.h"

#include <string>

namespace engine {

class file_store : public store_file {
public:
    explicit file_store(std::string path);
    std::optional<std::string> load() override;
    std::optional<std::string> load_previous() override;
    bool save(const std::string& content) override;
    void keep_aside() override;
    const std::string& path() const { return path_; }

    // The user's data folder for the game: $XDG_DATA_HOME/scoop-kitchen or
    // ~/.local/share/scoop-kitchen.
    static std::string default_path();
    // That data folder itself, where the game keeps what it keeps of the player's.
    static std::string data_folder();

private:
    std::string path_;
};

} // namespace engine
