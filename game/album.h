// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The child's album: a picture of every ice cream finished, kept between runs and shown again,
// newest first. It keeps its pictures on a shelf the program gives it (a folder, the browser's
// storage, memory) under names of its own ("icecream-000001.png", numbered as they come), and
// knows its own by a mark it writes into each: a PNG text chunk ("scoop-kitchen" = "album")
// right after the picture's header, at its size. A file without the mark is not the album's,
// whatever its name: it is never listed, shown, replaced or removed. A new picture takes the
// next number whose name is free (the shelf writes only at a free name), so two games keeping
// at once both keep theirs. A picture that cannot be written stays in memory for the run.
//
// Reads are bounded: a file is read no further than most_bytes, and one longer, or whose header
// gives another size than the album's pictures, is left out before anything decodes it. The
// pictures are offered to the picture cache under "album/" (an asset source of their own), so a
// screen shows one as it shows any other picture, decoded only while a node shows it.
#pragma once

#include "engine/node.h"
#include "engine/platform.h"

#include <cstddef>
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
    // The size the album kept its pictures at before: those are shown still, fitted as the others.
    static constexpr int earlier_width = 384;
    static constexpr int earlier_height = 512;
    // The newest are kept, the oldest go first.
    static constexpr int most_kept = 60;
    // What the pictures are called in the picture cache: the prefix, then the shelf's name.
    static constexpr const char* prefix = "album/";

    album(engine::picture_shelf& shelf, picture_taker take);
    ~album() override;
    album(const album&) = delete;
    album& operator=(const album&) = delete;

    // The most a picture file of the album's may hold; a longer one is left out unread.
    static constexpr std::size_t most_bytes = 4u << 20;
    // The highest number a picture is given; past it nothing more is kept on the shelf.
    static constexpr int last_number = 999999999;

    // A picture kept: the name it goes by in the picture cache, and whether it lies on the
    // shelf (kept between runs) or only in memory for this run, because the shelf could not
    // take it (its folder cannot be written, the disk is full).
    struct kept_picture {
        std::string name;
        bool for_this_run = false;
    };
    // Keeps a picture of these nodes as they are drawn now, in this order; nothing when no
    // picture was kept (none could be made, keeping is off). One the shelf cannot take stays for
    // the run and the log says so (once, until the shelf takes one again).
    std::optional<kept_picture> keep(const std::vector<const engine::node*>& nodes);
    // How a picture keep kept stands, by the name it goes by: stored on the shelf for the next
    // runs, kept for this run only (the shelf refused it), or still being stored (a shelf that
    // stores in the background has not answered yet). What the child is shown says which.
    enum class kept_as { stored, for_run, storing };
    kept_as how_kept(const kept_picture& kept);
    // When keep keeps anything: the demo, which plays by itself, keeps nothing, so a program
    // whose demo plays says so here. Always, unless told.
    void set_keeping(std::function<bool()> when) { keeping_ = std::move(when); }
    bool keeping() const { return !keeping_ || keeping_(); }

    // The pictures there are, newest first, by their names in the picture cache. A file of the
    // album's that cannot be read as a picture (cut short, too long) is left out, with a log
    // line (once a file).
    std::vector<std::string> pictures();

    // --- engine::asset_source, for the names under the prefix
    std::optional<std::string> read(const std::string& name) override;
    std::optional<engine::size2> picture_size(const std::string& name) override;
    // The game's list of assets knows none of the album's pictures.
    std::optional<engine::size2> listed_size(const std::string&) override { return std::nullopt; }

    const engine::picture_shelf& shelf() const { return shelf_; }

    // What happens to the pictures, for the trace: "kept" (on the shelf), "kept_for_run" (the
    // shelf could not take it), "dropped" (an old one gone for a new one), "left_out" (cannot
    // be read), each with the picture's file name and where the shelf is.
    std::function<void(const char* op, const std::string& file, const std::string& where)> observer;

    // The number of a file name the album writes ("icecream-000042.png": 42, six digits or
    // more), or nothing for any other name.
    static std::optional<int> number_of(const std::string& file);
    static std::string file_of(int number);
    // The PNG bytes with the album's mark put in after the header; nothing for bytes that are
    // no PNG of the album's size.
    static std::optional<std::string> marked(const std::string& png);
    // Whether the start of a file (the first head_bytes of it) is a picture of the album's
    // size with the album's mark.
    static bool is_marked(const std::string& start);
    static constexpr std::size_t head_bytes = 64;

private:
    // The album's own files on the shelf (those with its mark) and those kept for the run, by
    // number.
    std::map<int, std::string> own_files();
    bool is_own(const std::string& file);
    void tell(const char* op, const std::string& file);
    std::optional<std::string> bytes_of(const std::string& file);

    engine::picture_shelf& shelf_;
    picture_taker take_;
    std::function<bool()> keeping_;
    std::map<std::string, std::string> run_only_; // file name -> bytes
    std::set<std::string> told_unreadable_;
    bool told_unwritable_ = false; // the shelf refused a picture: said once until it takes one
};

// The album the running program keeps, or null: the desktop and the page set one; a test that
// builds screens alone may set its own or none (then nothing is kept and the album is empty).
album* the_album();
void set_album(album* a);

} // namespace scoop
