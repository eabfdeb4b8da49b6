// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The child's album: a picture of every ice cream finished, kept between runs and shown again,
// newest first. It keeps its pictures on a shelf the program gives it (a folder, the browser's
// storage, memory) under names of its own ("icecream-000001.png", numbered as they come); it
// never reads, moves or deletes anything else that lies there. A picture that cannot be written
// stays in memory for the run. The pictures are offered to the picture cache under "album/"
// (an asset source of their own), so a screen shows one as it shows any other picture, decoded
// only while a node shows it.
#pragma once

#include "engine/node.h"
#include "engine/platform.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace scoop {

class album : public engine::asset_source {
public:
    // Draws the nodes on a picture of the given size and gives its PNG bytes (nothing when it
    // cannot be made): the backend's way of taking a picture off the screen.
    using picture_taker = std::function<std::optional<std::string>(
        int width, int height, const std::vector<const engine::node*>& nodes)>;

    // The size the album shows a picture large at (in design points), so it is sharp there; the
    // page shows it smaller.
    static constexpr int picture_width = 672;
    static constexpr int picture_height = 896;
    // The newest are kept, the oldest go first.
    static constexpr int most_kept = 60;
    // What the pictures are called in the picture cache: the prefix, then the shelf's name.
    static constexpr const char* prefix = "album/";

    album(engine::picture_shelf& shelf, picture_taker take);
    ~album() override;
    album(const album&) = delete;
    album& operator=(const album&) = delete;

    // Keeps a picture of these nodes as they are drawn now, in this order; the name it goes by
    // in the picture cache, or nothing when no picture was kept (none could be made, keeping is
    // off). One the shelf cannot take stays for the run and the log says so.
    std::optional<std::string> keep(const std::vector<const engine::node*>& nodes);
    // When keep keeps anything: the demo, which plays by itself, keeps nothing, so a program
    // whose demo plays says so here. Always, unless told.
    void set_keeping(std::function<bool()> when) { keeping_ = std::move(when); }
    bool keeping() const { return !keeping_ || keeping_(); }

    // The pictures there are, newest first, by their names in the picture cache. A file of the
    // album's that cannot be read as a picture is left out, with a log line (once a file).
    std::vector<std::string> pictures();

    // --- engine::asset_source, for the names under the prefix
    std::optional<std::string> read(const std::string& name) override;
    std::optional<engine::size2> picture_size(const std::string& name) override;

    const engine::picture_shelf& shelf() const { return shelf_; }

    // What happens to the pictures, for the trace: "kept" (on the shelf), "kept_for_run" (the
    // shelf could not take it), "dropped" (an old one gone for a new one), "left_out" (cannot
    // be read), each with the picture's file name and where the shelf is.
    std::function<void(const char* op, const std::string& file, const std::string& where)> observer;

    // The number of a file name the album writes ("icecream-000042.png": 42), or nothing for
    // any other name.
    static std::optional<int> number_of(const std::string& file);
    static std::string file_of(int number);

private:
    // The album's own files on the shelf and those kept for the run, by number.
    std::map<int, std::string> own_files();
    void tell(const char* op, const std::string& file);
    std::optional<std::string> bytes_of(const std::string& file);

    engine::picture_shelf& shelf_;
    picture_taker take_;
    std::function<bool()> keeping_;
    std::map<std::string, std::string> run_only_; // file name -> bytes
    std::set<std::string> told_unreadable_;
};

// The album the running program keeps, or null: the desktop and the page set one; a test that
// builds screens alone may set its own or none (then nothing is kept and the album is empty).
album* the_album();
void set_album(album* a);

} // namespace scoop
