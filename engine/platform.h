// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What a backend supplies to the core: asset files, drawing, sound output and the store file.
// The core itself knows nothing of SDL, the disk or the wall clock.
#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A picture as the cache knows it. A renderer keeps its texture in `texture`, so the texture
// goes when the last sprite using the picture goes.
struct picture {
    std::string name;
    int width = 0;
    int height = 0;
    bool ok = false;
    mutable std::shared_ptr<void> texture;
};

class asset_source {
public:
    virtual ~asset_source() = default;
    // The bytes of an asset file by name, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // The pixel size of a picture, or nothing when it is missing or cannot be decoded.
    virtual std::optional<size2> picture_size(const std::string& name) = 0;
    // The size the list of the game's assets gives a picture, whether or not its file is there:
    // a picture that is missing or cannot be decoded keeps it (its hit area and its place in a
    // layout stay, though nothing is drawn). Nothing when the list does not know the picture.
    // Every source answers it, and a source that wraps another passes it on: a wrapper that
    // dropped it would leave a missing picture without its size, and the child stranded.
    virtual std::optional<size2> listed_size(const std::string& name) = 0;
};

struct particle_vertex; // see particles.h

enum class blend_mode { normal, additive };

class renderer {
public:
    virtual ~renderer() = default;
    virtual void begin_frame() {}
    // The picture's full rectangle mapped onto (0, 0, size) by world.
    virtual void draw_picture(const picture& pic, const affine& world, size2 size,
                              float opacity) = 0;
    virtual void draw_rect(const affine& world, size2 size, rgba colour, float opacity) = 0;
    // A colour over the whole output: the design frame and, in an output of another shape, the
    // bars beside it too (the shade under a question that stops the game). An output without
    // bars has the frame alone to cover.
    virtual void draw_cover(rgba colour, float opacity) {
        draw_rect(affine{}, design_size, colour, opacity);
    }
    // Square particles centred on their positions, in the emitter's space mapped by world.
    virtual void draw_particles(const picture& texture, const particle_vertex* particles, int count,
                                const affine& world, blend_mode blend) = 0;
    virtual void end_frame() {}
};

class sound_backend {
public:
    virtual ~sound_backend() = default;
    // Each returns false when the file cannot be played (missing, undecodable).
    virtual bool play_music(const std::string& file, bool loop) = 0;
    virtual void stop_music() = 0;
    virtual void pause_music() = 0;
    virtual void resume_music() = 0;
    virtual void set_music_volume(float v) = 0;
    // Returns an effect id > 0, or 0 when the file cannot be played.
    virtual int play_effect(const std::string& file, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stop_effect(int id) = 0;
    virtual void stop_all_effects() = 0;
    virtual void pause_all_effects() = 0;
    virtual void resume_all_effects() = 0;
    virtual void set_effects_volume(float v) = 0;
};

// The window or screen the game shows itself in. The launch opens it by name if there is none.
class view_backend {
public:
    virtual ~view_backend() = default;
    virtual void open(const std::string& name) = 0;
    // The design frame stretched over the whole view (both axes, the aspect ratio not kept). A
    // window or screen of another shape makes its view the largest area of the frame's shape,
    // centred, with bars beside it (the desktop window: engine/sdl/frame_fit.h).
    virtual void set_design_resolution(size2 /*design*/) {}
};

// Where the key-value store lives between runs.
class store_file {
public:
    virtual ~store_file() = default;
    // The last content saved, or nothing when there is none.
    virtual std::optional<std::string> load() = 0;
    // The copy before the last save, for when the last one cannot be read.
    virtual std::optional<std::string> load_previous() { return std::nullopt; }
    // Replaces the content atomically; false when it could not be written.
    virtual bool save(const std::string& content) = 0;
    // Why the last save failed, in words for the log; empty when there is nothing to say.
    virtual std::string why_not_saved() const { return {}; }
    // Sets a content that could not be parsed aside, so that it is not lost when the next save
    // replaces it: where it went, for the log, or nothing when nothing was set aside (the
    // content is left where it is and will not be replaced).
    virtual std::optional<std::string> keep_aside() { return std::nullopt; }
};

// Where pictures the game made itself are kept between runs: PNG files by name in one place (a
// folder, the browser's storage, memory). It holds whatever else lies there too; whoever keeps
// pictures in it picks out its own and leaves the others alone.
class picture_shelf {
public:
    // What came of a write.
    struct written {
        bool ok = false;
        bool taken = false; // the name was in use: nothing was written
        std::string why;    // what went wrong, for the log; empty when written

        static written done() { return {true, false, {}}; }
        static written name_taken(const std::string& name) {
            return {false, true, name + " is taken"};
        }
        static written failed(std::string why) { return {false, false, std::move(why)}; }
    };

    virtual ~picture_shelf() = default;
    // The names of the files there now (not links, folders or anything else), in no order.
    virtual std::vector<std::string> names() = 0;
    // At most limit + 1 bytes from the start of a file (one more than the limit tells a file
    // that is longer), or nothing when it cannot be read. A longer file is never read further.
    virtual std::optional<std::string> read(const std::string& name, std::size_t limit) = 0;
    // Writes a new file whole under a name nothing stands at yet (never half of it under its
    // name, never over anything there): taken when the name is in use, so that two games that
    // keep at once each keep their own.
    virtual written write(const std::string& name, const std::string& bytes) = 0;
    // False when it could not be removed (a file already gone counts as removed).
    virtual bool remove(const std::string& name) = 0;
    // Where it is, for the log and the trace: a folder's path, "memory", ...
    virtual std::string where() const = 0;
};

// The game's asset files with further pictures beside them: a name that begins with a prefix
// added here is answered by that source, any other name by the files.
class layered_assets : public asset_source {
public:
    explicit layered_assets(asset_source& files) : files_(files) {}
    void add(std::string prefix, asset_source& more) {
        more_.push_back({std::move(prefix), &more});
    }
    void remove(const asset_source& more) {
        std::erase_if(more_, [&](const layer& l) { return l.source == &more; });
    }
    std::optional<std::string> read(const std::string& name) override {
        return source_of(name).read(name);
    }
    std::optional<size2> picture_size(const std::string& name) override {
        return source_of(name).picture_size(name);
    }
    std::optional<size2> listed_size(const std::string& name) override {
        return source_of(name).listed_size(name);
    }

private:
    struct layer {
        std::string prefix;
        asset_source* source;
    };
    asset_source& source_of(const std::string& name) {
        for (const layer& l : more_)
            if (name.rfind(l.prefix, 0) == 0) return *l.source;
        return files_;
    }
    asset_source& files_;
    std::vector<layer> more_;
};

} // namespace engine
