// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Draws the engine's tree with an SDL_Renderer: every picture, colour layer and particle system
// as textured triangles (SDL_RenderGeometry), so that any affine transform comes out right. The
// 768 x 1024 design frame (y up) is stretched over its view: the largest area of the output with
// the frame's shape, centred (engine/sdl/frame_fit.h). The rest of the output is bars of one
// colour, and nothing the frame holds beyond its edges is drawn into them.
#pragma once

#include "engine/platform.h"

#include <SDL2/SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class asset_source;

class sdl_renderer : public renderer {
public:
    // Pictures are read from assets when first drawn. The target may come later (set_target).
    explicit sdl_renderer(asset_source& assets, SDL_Renderer* target = nullptr);
    ~sdl_renderer() override;
    sdl_renderer(const sdl_renderer&) = delete;
    sdl_renderer& operator=(const sdl_renderer&) = delete;

    void set_target(SDL_Renderer* target);
    SDL_Renderer* target() const { return target_; }
    void set_design_size(size2 design) { design_ = design; }
    size2 design_size() const { return design_; }
    // The colour the frame is cleared to.
    void set_clear_colour(rgba c) { clear_ = c; }
    // The colour of the bars beside the frame in an output of another shape.
    void set_bar_colour(rgba c) { bars_ = c; }
    // The frame's area in the output of this frame, in pixels.
    SDL_Rect frame_pixels() const { return view_; }

    void begin_frame() override;
    void draw_picture(const picture& pic, const affine& world, size2 size, float opacity) override;
    void draw_rect(const affine& world, size2 size, rgba colour, float opacity) override;
    void draw_cover(rgba colour, float opacity) override;
    void draw_particles(const picture& texture, const particle_vertex* particles, int count,
                        const affine& world, blend_mode blend) override;

    // The picture's texture on this renderer, loaded on first use; null when it cannot be.
    SDL_Texture* texture_of(const picture& pic);
    // Design point to output pixel (y flipped), with the output size of this frame.
    SDL_FPoint to_pixels(vec2 p) const;
    // Textures made so far (pictures drawn for the first time on this renderer).
    int textures_loaded() const { return loaded_; }

private:
    void quad(SDL_Texture* tex, const affine& world, size2 size, SDL_Color colour);

    asset_source& assets_;
    SDL_Renderer* target_ = nullptr;
    // Lives as long as this renderer; textures check it to know they are still ours.
    std::shared_ptr<int> token_;
    size2 design_ = engine::design_size;
    rgba clear_{0, 0, 0, 255};
    rgba bars_{0, 0, 0, 255};
    float scale_x_ = 1, scale_y_ = 1, left_ = 0, top_ = 0;
    SDL_Rect view_{0, 0, design_width, design_height};
    std::set<std::string> failed_;
    std::vector<SDL_Vertex> vertices_; // reused by every draw
    std::vector<int> indices_;
    int loaded_ = 0;
};

} // namespace engine
