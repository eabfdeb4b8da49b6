// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/canvas_view.h"

#include "engine/particles.h"
#include "engine/web/web_assets.h"
#include "engine/web/web_input.h"

#include <emscripten.h>

#include <cmath>

// The calls into the browser side (canvas_view.js). Strings go in as UTF-8 pointers.

// clang-format off
EM_JS(void, scoop_js_acquire_picture, (int handle), { scoopWeb.acquire(handle); });
EM_JS(void, scoop_js_release_picture, (int handle), { scoopWeb.release(handle); });
EM_JS(void, scoop_js_begin_frame, (float* size), {
    const s = scoopWeb.beginFrame();
    HEAPF32[size >> 2] = s[0];
    HEAPF32[(size >> 2) + 1] = s[1];
});
EM_JS(void, scoop_js_draw_image, (int handle, float a, float b, float c, float d, float e, float f,
                                  float w, float h, float opacity), {
    scoopWeb.drawImage(handle, a, b, c, d, e, f, w, h, opacity);
});
EM_JS(void, scoop_js_fill_rect, (float a, float b, float c, float d, float e, float f, float w, float h,
                                 int red, int green, int blue, float alpha), {
    scoopWeb.fillRect(a, b, c, d, e, f, w, h, red, green, blue, alpha);
});
EM_JS(void, scoop_js_draw_particles, (int handle, const float* data, int count, int additive), {
    scoopWeb.drawParticles(handle, data, count, additive);
});
EM_JS(void, scoop_js_end_frame, (), { scoopWeb.endFrame(); });
EM_JS(void, scoop_js_open_view, (const char* name), { scoopWeb.openView(UTF8ToString(name)); });
EM_JS(void, scoop_js_set_design, (float w, float h), { scoopWeb.setDesign(w, h); });
// clang-format on

namespace engine {

namespace {

// What a picture keeps of its image on the page: the page's handle of the picture, which the page
// decodes when the picture is first drawn and lets go of when the picture goes (when the scene
// that used it is replaced), so that only the pictures in use take memory, as on the desktop.
struct canvas_image {
    static constexpr unsigned kind = 0xca5e1eu;
    unsigned tag = kind;
    int handle = -1;

    explicit canvas_image(int h) : handle(h) {
        if (handle >= 0) scoop_js_acquire_picture(handle);
    }
    ~canvas_image() {
        if (handle >= 0) scoop_js_release_picture(handle);
    }
    canvas_image(const canvas_image&) = delete;
    canvas_image& operator=(const canvas_image&) = delete;
};

float unit(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

} // namespace

int canvas_renderer::handle_of(const picture& pic) {
    if (!pic.ok) return -1;
    if (auto* held = static_cast<canvas_image*>(pic.texture.get());
        held && held->tag == canvas_image::kind)
        return held->handle;
    auto image = std::make_shared<canvas_image>(web_assets::picture_handle(pic.name));
    pic.texture = image;
    return image->handle;
}

affine canvas_renderer::to_pixels() const {
    return {width_ / design_.width, 0, 0, -height_ / design_.height, 0, height_};
}

void canvas_renderer::begin_frame() {
    float size[2] = {engine::design_size.width, engine::design_size.height};
    scoop_js_begin_frame(size);
    width_ = size[0] > 0 ? size[0] : 1;
    height_ = size[1] > 0 ? size[1] : 1;
    calls_ = 0;
}

void canvas_renderer::end_frame() {
    scoop_js_end_frame();
}

void canvas_renderer::draw_picture(const picture& pic, const affine& world, size2 size,
                                   float opacity) {
    if (opacity <= 0) return;
    const int handle = handle_of(pic);
    if (handle < 0) return;
    // The image's rows run down from its top edge; local (0, 0) is its bottom-left corner.
    affine m = to_pixels() * world * affine{1, 0, 0, -1, 0, size.height};
    // A picture at its own size, upright (most of them), lands on whole pixels: the canvas copies
    // it as it is, with no filtering, which is both the sharpest and the cheapest.
    if (std::abs(m.a - 1) < 1e-4f && std::abs(m.d - 1) < 1e-4f && std::abs(m.b) < 1e-4f &&
        std::abs(m.c) < 1e-4f)
        m = affine::translation(std::round(m.tx), std::round(m.ty));
    scoop_js_draw_image(handle, m.a, m.b, m.c, m.d, m.tx, m.ty, size.width, size.height,
                        unit(opacity));
    ++calls_;
}

void canvas_renderer::draw_rect(const affine& world, size2 size, rgba colour, float opacity) {
    const float alpha = static_cast<float>(colour.a) / 255.0f * opacity;
    if (alpha <= 0) return;
    const affine m = to_pixels() * world;
    scoop_js_fill_rect(m.a, m.b, m.c, m.d, m.tx, m.ty, size.width, size.height, colour.r, colour.g,
                       colour.b, unit(alpha));
    ++calls_;
}

void canvas_renderer::draw_particles(const picture& texture, const particle_vertex* particles,
                                     int count, const affine& world, blend_mode blend) {
    if (count <= 0) return;
    const int handle = handle_of(texture);
    if (handle < 0) return;
    // Per particle: the canvas transform of its square's image (6), its size, its colour (4).
    particles_.resize(static_cast<size_t>(count) * 11);
    const affine base = to_pixels() * world;
    for (int i = 0; i < count; ++i) {
        const particle_vertex& p = particles[i];
        const float h = p.size / 2;
        const affine m = base * affine::translation(p.position.x, p.position.y) *
                         affine::rotation(p.rotation) * affine{1, 0, 0, -1, -h, h};
        float* out = &particles_[static_cast<size_t>(i) * 11];
        out[0] = m.a;
        out[1] = m.b;
        out[2] = m.c;
        out[3] = m.d;
        out[4] = m.tx;
        out[5] = m.ty;
        out[6] = p.size;
        for (int k = 0; k < 4; ++k)
            out[7 + k] = unit(p.colour[k]);
    }
    scoop_js_draw_particles(handle, particles_.data(), count,
                            blend == blend_mode::additive ? 1 : 0);
    ++calls_;
}

void canvas_view::open(const std::string& name) {
    scoop_js_open_view(name.c_str());
    attach_page_input();
    open_ = true;
}

void canvas_view::set_design_resolution(size2 design) {
    renderer_.set_design_size(design);
    scoop_js_set_design(design.width, design.height);
}

} // namespace engine
