// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The store file on disk, replaced atomically on every save through the one writer of whole
// files (engine/posix/whole_file.h: a temporary file, synced, swapped with the old one, whose
// content becomes the previous copy). A kill at any moment leaves a file that holds either the
// old or the new content.
//
// It only ever writes a regular file of its own: through a symbolic link it reads and writes the
// link's target; a directory, a device, a fifo or anything else that is not a regular file is
// neither read nor written, nor is a file that may not be written (it is read): each is left as
// it is, said so in the log, and the game plays on with its settings in memory. A new file is
// the player's alone (mode 0600); a file that is there keeps its permissions and owner. At most
// max_size bytes are read, and no more are written. A content that cannot be parsed is set
// aside once (named by its content) before a save may replace it.
#pragma once

#include "engine/platform.h"
#include "engine/store.h"

#include <cstddef>
#include <string>

namespace engine {

class file_store : public store_file {
public:
    static constexpr std::size_t max_size = key_value_store::max_file_size;

    explicit file_store(std::string path);
    std::optional<std::string> load() override;
    std::optional<std::string> load_previous() override;
    bool save(const std::string& content) override;
    std::string why_not_saved() const override { return why_; }
    std::optional<std::string> keep_aside() override;
    const std::string& path() const { return path_; }

    // The user's data folder for the game: $XDG_DATA_HOME/scoop-kitchen or
    // ~/.local/share/scoop-kitchen.
    static std::string default_path();
    // That data folder itself, where the game keeps what it keeps of the player's.
    static std::string data_folder();

private:
    // Looks at what stands at the path once: the file to work on, and whether it may be read
    // and written.
    void look();

    std::string path_;
    std::string file_; // the path, or the target of the link at the path
    bool looked_ = false;
    bool readable_ = true;
    bool writable_ = true;
    std::optional<std::string> last_read_; // what load read, for setting it aside
    std::string why_;                      // why the last save failed
};

} // namespace engine
