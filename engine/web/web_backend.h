// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The browser backend: the game's pictures, drawing, sound, stored settings and log over the
// page's own interfaces. The browser side lives in web_backend.js (bundled into the module's
// script): it fetches the assets, draws on a Canvas 2D, plays through Web Audio, keeps the
// settings in localStorage and turns pointer, touch and key events into the game's input.
#pragma once

#include "engine/platform.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The assets in the page's folder. Every picture's size comes from the page's list of files, so it
// is known before the picture is fetched; the pictures themselves arrive as the game draws them
// (and in the background). The other files' bytes are fetched before the game starts; the sounds
// come later, with the audio.
class web_assets : public asset_source {
public:
    std::optional<std::string> read(const std::string& name) override;
    std::optional<size2> picture_size(const std::string& name) override;
    // The page's handle of a decoded picture, or -1 when it has none of that name.
    static int picture_handle(const std::string& name);
};

// Draws the tree on the page's canvas with Canvas 2D: every picture with its full affine
// transform (setTransform + drawImage), colour layers as filled rectangles, particles as tinted
// squares, normal or additive ("lighter"). The design frame (y up) is stretched over the canvas.
// The page paints a frame whole at its end; a frame whose pictures are not all decoded yet is
// held (the canvas keeps the last one) and painted once they are.
class canvas_renderer : public renderer {
public:
    void set_design_size(size2 design) { design_ = design; }
    size2 design_size() const { return design_; }

    void begin_frame() override;
    void end_frame() override;
    void draw_picture(const picture& pic, const affine& world, size2 size, float opacity) override;
    void draw_rect(const affine& world, size2 size, rgba colour, float opacity) override;
    void draw_particles(const picture& texture, const particle_vertex* particles, int count,
                        const affine& world, blend_mode blend) override;

    // Design points to canvas pixels for the canvas size of this frame (y flipped).
    affine to_pixels() const;
    // Draw calls made in the last frame.
    int draw_calls() const { return calls_; }

private:
    int handle_of(const picture& pic);

    size2 design_ = engine::design_size;
    float width_ = engine::design_size.width, height_ = engine::design_size.height;
    std::vector<float> particles_; // reused every frame
    int calls_ = 0;
};

// The game's window in the page: the canvas. Opening it sizes the canvas to the page.
class canvas_view : public view_backend {
public:
    explicit canvas_view(canvas_renderer& r) : renderer_(r) {}
    void open(const std::string& name) override;
    void set_design_resolution(size2 design) override;
    bool is_open() const { return open_; }

private:
    canvas_renderer& renderer_;
    bool open_ = false;
};

// Music and effects through Web Audio. The audio context can only start on the player's first
// tap: until then the music asked for waits, and effects play nothing. A file counts as playable
// when the page's list of assets has it.
class web_audio : public sound_backend {
public:
    bool play_music(const std::string& file, bool loop) override;
    void stop_music() override;
    void pause_music() override;
    void resume_music() override;
    void set_music_volume(float v) override;
    int play_effect(const std::string& file, bool loop, float pitch, float pan,
                    float gain) override;
    void stop_effect(int id) override;
    void stop_all_effects() override;
    void pause_all_effects() override;
    void resume_all_effects() override;
    void set_effects_volume(float v) override;
};

// The stored settings in the browser's localStorage under one key. A save is one setItem, which
// the browser applies whole or not at all; the content before it is kept under "KEY.previous",
// and a content that cannot be read is moved to "KEY.unreadable".
class local_storage_store : public store_file {
public:
    explicit local_storage_store(std::string key) : key_(std::move(key)) {}
    std::optional<std::string> load() override;
    std::optional<std::string> load_previous() override;
    bool save(const std::string& content) override;
    void keep_aside() override;
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// The game's log to the browser's console: lines to console.log, errors to console.error.
void log_to_console();

} // namespace engine
