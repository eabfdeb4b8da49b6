// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/sdl_renderer.h"

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sdl/frame_fit.h"
#include "engine/sdl/png_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// What a picture keeps of its texture: the texture and the renderer it belongs to. Destroyed with
// the picture; the texture goes with it unless its renderer has already gone (SDL then freed it).
struct sdl_texture {
    static constexpr unsigned kind = 0x5d17e7u;
    unsigned tag = kind;
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;
    sdl_texture(SDL_Texture* t, std::weak_ptr<int> o) : texture(t), owner(std::move(o)) {}
    ~sdl_texture() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
    sdl_texture(const sdl_texture&) = delete;
    sdl_texture& operator=(const sdl_texture&) = delete;
};

// Adds one textured quad (corners in order around it, v[0] to v[1] along the texture's u) as
// triangles. SDL's software renderer blits a quad that forms an upright rectangle as a plain
// (possibly flipped) copy, which would lose a quarter turn: such a quad, u running up or down
// the screen, goes as a fan around its centre instead, which no blit matches.
void append_piece(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                  const SDL_Vertex (&v)[4]) {
    const int b = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), v, v + 4);
    const float dx = v[1].position.x - v[0].position.x, dy = v[1].position.y - v[0].position.y;
    const bool quarter_turned = std::fabs(dx) <= 1e-3f * std::fabs(dy);
    if (!quarter_turned) {
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(b + i);
        return;
    }
    SDL_Vertex centre = v[0];
    centre.position = {(v[0].position.x + v[2].position.x) / 2,
                       (v[0].position.y + v[2].position.y) / 2};
    centre.tex_coord = {(v[0].tex_coord.x + v[2].tex_coord.x) / 2,
                        (v[0].tex_coord.y + v[2].tex_coord.y) / 2};
    vertices.push_back(centre);
    for (int i : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0})
        indices.push_back(b + i);
}

// The software renderer (SDL 2.26) maps the texture of a large triangle wrongly: a full-screen
// picture shows a shifted copy of itself in one half. Quads larger than 256 pixels across go as
// a grid of smaller pieces, each drawn as above; the picture looks the same.
void append_quad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                 const SDL_Vertex (&v)[4]) {
    auto length = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const float across =
        std::max(length(v[0].position, v[1].position), length(v[1].position, v[2].position));
    const int n = std::clamp(static_cast<int>(std::ceil(across / 256.0f)), 1, 8);
    if (n == 1) return append_piece(vertices, indices, v);
    auto at = [&](float s, float t) {
        // Bilinear between the corners: s along v[0] -> v[1], t along v[0] -> v[3].
        auto mix = [&](auto get) {
            const auto a = get(v[0]), b = get(v[1]), c = get(v[2]), d = get(v[3]);
            return SDL_FPoint{(a.x * (1 - s) + b.x * s) * (1 - t) + (d.x * (1 - s) + c.x * s) * t,
                              (a.y * (1 - s) + b.y * s) * (1 - t) + (d.y * (1 - s) + c.y * s) * t};
        };
        SDL_Vertex out = v[0];
        out.position = mix([](const SDL_Vertex& x) { return x.position; });
        out.tex_coord = mix([](const SDL_Vertex& x) { return x.tex_coord; });
        return out;
    };
    const float step = 1.0f / static_cast<float>(n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const float s0 = static_cast<float>(i) * step, s1 = s0 + step;
            const float t0 = static_cast<float>(j) * step, t1 = t0 + step;
            const SDL_Vertex piece[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
            append_piece(vertices, indices, piece);
        }
    }
}

bool same_colour(rgba a, rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Uint8 to_byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

sdl_renderer::sdl_renderer(asset_source& assets, SDL_Renderer* target)
    : assets_(assets), target_(target), token_(std::make_shared<int>(0)) {}

sdl_renderer::~sdl_renderer() = default;

void sdl_renderer::set_target(SDL_Renderer* target) {
    if (target == target_) return;
    target_ = target;
    // Textures of the old target are no longer ours to draw or to destroy.
    token_ = std::make_shared<int>(0);
    failed_.clear();
}

SDL_Texture* sdl_renderer::texture_of(const picture& pic) {
    if (!target_ || !pic.ok) return nullptr;
    if (auto* held = static_cast<sdl_texture*>(pic.texture.get());
        held && held->tag == sdl_texture::kind && held->owner.lock() == token_)
        return held->texture;
    if (failed_.count(pic.name)) return nullptr;
    SDL_Texture* tex = nullptr;
    std::string why = "cannot be read";
    if (const auto bytes = assets_.read(pic.name)) {
        if (SDL_Surface* s = decode_png(*bytes, why)) {
            tex = SDL_CreateTextureFromSurface(target_, s);
            if (!tex) why = SDL_GetError();
            SDL_FreeSurface(s);
        }
    }
    if (!tex) {
        failed_.insert(pic.name);
        log_error("sdl: cannot make a texture of %s: %s", pic.name.c_str(), why.c_str());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    pic.texture = std::make_shared<sdl_texture>(tex, token_);
    ++loaded_;
    return tex;
}

SDL_FPoint sdl_renderer::to_pixels(vec2 p) const {
    return {left_ + p.x * scale_x_, top_ + (design_.height - p.y) * scale_y_};
}

void sdl_renderer::begin_frame() {
    if (!target_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) w = h = 1;
    const frame_area a = fit_frame(static_cast<float>(w), static_cast<float>(h), design_);
    scale_x_ = a.scale_x;
    scale_y_ = a.scale_y;
    left_ = a.x;
    top_ = a.y;
    // Whole pixels: what the frame draws covers its area exactly.
    view_ = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width),
             static_cast<int>(a.height)};
    // The frame's drawings are gathered and go to the target at its end (end_frame).
    out_w_ = w;
    out_h_ = h;
    frame_.clear();
}

static_assert(sizeof(SDL_Vertex) == 5 * sizeof(float), "a vertex without padding");

bool sdl_renderer::frame_calls::operator==(const frame_calls& o) const {
    // A vertex is floats and bytes with no padding: the same bytes are the same drawing.
    return calls == o.calls && indices == o.indices && vertices.size() == o.vertices.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(),
                                            vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void sdl_renderer::end_frame() {
    if (!target_) return;
    // Nothing on screen changed: the same calls on the same output, with no texture made since
    // (a texture freed and made again may come back at the same address). A window that holds
    // such frames shows the last one again instead.
    const bool same = !redraw_ && frame_ == shown_ && out_w_ == shown_w_ && out_h_ == shown_h_ &&
                      loaded_ == shown_loaded_ && same_colour(bars_, shown_bars_) &&
                      same_colour(clear_, shown_clear_);
    std::swap(frame_, shown_);
    shown_w_ = out_w_;
    shown_h_ = out_h_;
    shown_loaded_ = loaded_;
    shown_bars_ = bars_;
    shown_clear_ = clear_;
    redraw_ = false;
    unchanged_ = same;
    if (same && hold_unchanged_) {
        held_ = true;
        return;
    }
    held_ = false;
    issue(shown_);
}

void sdl_renderer::draw_held() {
    if (!held_ || !target_) return;
    held_ = false;
    issue(shown_);
}

void sdl_renderer::issue(const frame_calls& f) {
    // The bars over the whole output, then the frame's own ground inside its area, to which
    // every drawing of the frame is kept.
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, bars_.r, bars_.g, bars_.b, bars_.a);
    SDL_RenderClear(target_);
    SDL_RenderSetClipRect(target_, &view_);
    SDL_SetRenderDrawColor(target_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderFillRect(target_, &view_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    for (const draw_call& c : f.calls) {
        if (c.bars) {
            // The bars around the frame, beyond its clip.
            const SDL_Rect& v = view_;
            const SDL_Rect bars[4] = {
                {0, 0, out_w_, v.y},
                {0, v.y + v.h, out_w_, out_h_ - v.y - v.h},
                {0, v.y, v.x, v.h},
                {v.x + v.w, v.y, out_w_ - v.x - v.w, v.h},
            };
            SDL_RenderSetClipRect(target_, nullptr);
            SDL_SetRenderDrawColor(target_, c.fill.r, c.fill.g, c.fill.b, c.fill.a);
            for (const SDL_Rect& bar : bars)
                if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(target_, &bar);
            SDL_RenderSetClipRect(target_, &view_);
            continue;
        }
        if (c.additive) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_ADD);
        SDL_RenderGeometry(target_, c.texture, f.vertices.data() + c.first_vertex, c.vertex_count,
                           f.indices.data() + c.first_index, c.index_count);
        if (c.additive) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
}

void sdl_renderer::add_call(SDL_Texture* tex, bool additive) {
    // The pieces gathered in vertices_ and indices_ since the last call, as one call.
    draw_call c;
    c.texture = tex;
    c.additive = additive;
    c.first_vertex = static_cast<int>(frame_.vertices.size());
    c.vertex_count = static_cast<int>(vertices_.size());
    c.first_index = static_cast<int>(frame_.indices.size());
    c.index_count = static_cast<int>(indices_.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices_.begin(), vertices_.end());
    frame_.indices.insert(frame_.indices.end(), indices_.begin(), indices_.end());
    frame_.calls.push_back(c);
}

void sdl_renderer::quad(SDL_Texture* tex, const affine& world, size2 size, SDL_Color colour) {
    // Local (0, 0) is the picture's bottom-left corner: texture row 1, since y points up.
    const SDL_Vertex v[4] = {
        {to_pixels(world.apply({0, 0})), colour, {0, 1}},
        {to_pixels(world.apply({size.width, 0})), colour, {1, 1}},
        {to_pixels(world.apply({size.width, size.height})), colour, {1, 0}},
        {to_pixels(world.apply({0, size.height})), colour, {0, 0}},
    };
    vertices_.clear();
    indices_.clear();
    append_quad(vertices_, indices_, v);
    add_call(tex, false);
}

void sdl_renderer::draw_picture(const picture& pic, const affine& world, size2 size,
                                float opacity) {
    if (!target_ || opacity <= 0) return;
    SDL_Texture* tex = texture_of(pic);
    if (!tex) return;
    quad(tex, world, size, SDL_Color{255, 255, 255, to_byte(opacity)});
}

void sdl_renderer::draw_rect(const affine& world, size2 size, rgba colour, float opacity) {
    if (!target_) return;
    const float alpha = static_cast<float>(colour.a) / 255.0f * opacity;
    if (alpha <= 0) return;
    quad(nullptr, world, size, SDL_Color{colour.r, colour.g, colour.b, to_byte(alpha)});
}

void sdl_renderer::draw_cover(rgba colour, float opacity) {
    if (!target_) return;
    // The frame as a rectangle of its size is covered, then the bars around it, beyond the
    // frame's clip.
    draw_rect(affine{}, design_, colour, opacity);
    const float alpha = static_cast<float>(colour.a) / 255.0f * opacity;
    if (alpha <= 0) return;
    draw_call c;
    c.bars = true;
    c.fill = SDL_Color{colour.r, colour.g, colour.b, to_byte(alpha)};
    frame_.calls.push_back(c);
}

void sdl_renderer::draw_particles(const picture& texture, const particle_vertex* particles,
                                  int count, const affine& world, blend_mode blend) {
    if (!target_ || count <= 0) return;
    SDL_Texture* tex = texture_of(texture);
    if (!tex) return;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < count; ++i) {
        const particle_vertex& p = particles[i];
        const float h = p.size / 2;
        // The square turned by the particle's spin (clockwise, like nodes), around its centre.
        const affine local =
            affine::translation(p.position.x, p.position.y) * affine::rotation(p.rotation);
        const affine m = world * local;
        const SDL_Color c{to_byte(p.colour[0]), to_byte(p.colour[1]), to_byte(p.colour[2]),
                          to_byte(p.colour[3])};
        const SDL_Vertex v[4] = {
            {to_pixels(m.apply({-h, -h})), c, {0, 1}},
            {to_pixels(m.apply({h, -h})), c, {1, 1}},
            {to_pixels(m.apply({h, h})), c, {1, 0}},
            {to_pixels(m.apply({-h, h})), c, {0, 0}},
        };
        append_quad(vertices_, indices_, v);
    }
    // One call for the whole system.
    add_call(tex, blend == blend_mode::additive);
}

} // namespace engine
