// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Pictures kept in a folder on disk. The folder is made when the first picture is written; a
// picture is written to a temporary file beside it and renamed over its name, so a name never
// holds half a picture, even when the disk fills or the program is killed.
#pragma once

#include "engine/platform.h"

#include <string>
#include <vector>

namespace engine {

class picture_folder : public picture_shelf {
public:
    explicit picture_folder(std::string folder) : folder_(std::move(folder)) {}
    // The regular files of the folder (not what lies in its subfolders, nor the temporary files
    // of a write under way).
    std::vector<std::string> names() override;
    std::optional<std::string> read(const std::string& name) override;
    std::string write(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    std::string where() const override { return folder_; }

private:
    // The path of a file of the folder; nothing for a name that would leave it.
    std::optional<std::string> path_of(const std::string& name) const;
    std::string folder_;
};

} // namespace engine
