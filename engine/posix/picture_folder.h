// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Pictures kept in a folder on disk. The folder is made when the first picture is written; a
// picture is written through the one writer of whole files (engine/posix/whole_file.h), under a
// name that must be free, so a name never holds half a picture, even when the disk fills or the
// program is killed, and nothing that stands there is written over or through. The folder itself
// may be a link (the parent's choice); a link inside it is not one of its files.
#pragma once

#include "engine/platform.h"

#include <string>
#include <vector>

namespace engine {

class picture_folder : public picture_shelf {
public:
    explicit picture_folder(std::string folder) : folder_(std::move(folder)) {}
    // The regular files of the folder (not links, not what lies in its subfolders, nor the
    // temporary files of a write under way, whose names begin with a dot).
    std::vector<std::string> names() override;
    std::optional<std::string> read(const std::string& name, std::size_t limit) override;
    written write(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    std::string where() const override { return folder_; }

private:
    // The path of a file of the folder; nothing for a name that would leave it.
    std::optional<std::string> path_of(const std::string& name) const;
    std::string folder_;
};

} // namespace engine
