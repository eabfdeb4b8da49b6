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
    // The frame's drawings go to the target here, all at once.
    void end_frame() override;

    // A window holds a frame in which nothing on screen changed (the same pictures at the same
    // places on an output of the same size): end_frame sends nothing to the target, and the
    // window shows the last frame again (sdl_window::present skips). A still screen then costs
    // the walk through the tree alone.
    void set_hold_unchanged(bool on) { hold_unchanged_ = on; }
    // Whether the last frame was the same as the one before it, and whether it was held.
    bool unchanged() const { return unchanged_; }
    bool held() const { return held_; }
    // A held frame sent to the target after all (a picture of the screen is to be read back).
    void draw_held();
    // The next frame goes to the target whatever it holds (the window lost what it showed).
    void redraw_next() { redraw_ = true; }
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
    // One SDL_RenderGeometry call of a frame, or the bars beside the frame filled.
    struct draw_call {
        SDL_Texture* texture = nullptr;
        bool additive = false;
        bool bars = false;
        SDL_Color fill{0, 0, 0, 0};
        int first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;
        bool operator==(const draw_call& o) const {
            return texture == o.texture && additive == o.additive && bars == o.bars &&
                   fill.r == o.fill.r && fill.g == o.fill.g && fill.b == o.fill.b &&
                   fill.a == o.fill.a && first_vertex == o.first_vertex &&
                   vertex_count == o.vertex_count && first_index == o.first_index &&
                   index_count == o.index_count;
        }
    };
    struct frame_calls {
        std::vector<draw_call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void clear() {
            calls.clear();
            vertices.clear();
            indices.clear();
        }
        bool operator==(const frame_calls& o) const;
    };

    void quad(SDL_Texture* tex, const affine& world, size2 size, SDL_Color colour);
    void add_call(SDL_Texture* tex, bool additive);
    void issue(const frame_calls& f);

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
    // The frame being gathered, and the last one (sent, or held).
    frame_calls frame_, shown_;
    int out_w_ = 0, out_h_ = 0, shown_w_ = 0, shown_h_ = 0, shown_loaded_ = -1;
    rgba shown_bars_{}, shown_clear_{};
    bool hold_unchanged_ = false, unchanged_ = false, held_ = false, redraw_ = false;
};

} // namespace engine
