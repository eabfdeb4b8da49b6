// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's window and drawing on the page's canvas; the browser side is canvas_view.js.
#pragma once

#include "engine/platform.h"

#include <string>
#include <vector>

namespace engine {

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

} // namespace engine
