// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/screenshot.h"

#include "engine/log.h"
#include "engine/posix/whole_file.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine {

// Turns rendered frames into PNG bytes or files, either from a live renderer or from a software
// renderer that draws into a surface in memory. The live path reads the pixels back into a
// temporary surface, while the offscreen paths encode the frame's own surface directly. All go
// through encode_png, and those that end in a file hand the bytes to write_whole_file. Failures to
// encode or write are logged here, so callers get only an empty result or false.
std::optional<std::string> png_of(SDL_Renderer* r, const SDL_Rect* area) {
    int w = 0, h = 0;
    if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    SDL_Rect whole{0, 0, w, h}, part = whole;
    // The area is cut to what the output has: 200 pixels wide from x 700 in an 800-wide output
    // gives 100. One wholly outside gives nothing, without a log line.
    if (area && !SDL_IntersectRect(area, &whole, &part)) return std::nullopt;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return std::nullopt;
    std::optional<std::string> out;
    std::string why = SDL_GetError();
    if (SDL_RenderReadPixels(r, &part, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0)
        out = encode_png(s, why);
    else
        why = SDL_GetError();
    if (!out) log_error("sdl: cannot make a picture of the frame: %s", why.c_str());
    SDL_FreeSurface(s);
    return out;
}

bool save_png(SDL_Renderer* r, const std::string& path, const SDL_Rect* area) {
    const auto bytes = png_of(r, area);
    if (!bytes) return false;
    const whole_file_result written = write_whole_file(path, *bytes);
    if (!written.written)
        log_error("sdl: cannot write the picture %s: %s", path.c_str(), written.why.c_str());
    return written.written;
}

// The renderer draws straight into surface_, so its pixels are the picture. If either step fails
// renderer_ stays null, which is what ok() tests; callers must check it before drawing.
offscreen_frame::offscreen_frame(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) log_error("sdl: no offscreen frame: %s", SDL_GetError());
}

offscreen_frame::~offscreen_frame() {
    // The renderer goes first because it draws into the surface and must not outlive it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Rows are stepped by pitch, as they may be padded. Bytes 12 34 56 FF (hex) give 0x123456FF.
// Outside the frame the result is 0, the same as a fully transparent black pixel.
std::uint32_t offscreen_frame::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4; // RGBA32: the bytes are R, G, B, A in memory
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

bool offscreen_frame::save_png(const std::string& path) const {
    if (!surface_) return false;
    std::string why;
    const auto bytes = encode_png(surface_, why);
    if (bytes) {
        const whole_file_result written = write_whole_file(path, *bytes);
        if (written.written) return true;
        why = written.why;
    }
    log_error("sdl: cannot write the picture %s: %s", path.c_str(), why.c_str());
    return false;
}

std::optional<std::string> take_picture(asset_source& assets, int width, int height,
                                        const std::function<void(renderer&)>& draw) {
    offscreen_frame frame(width, height);
    if (!frame.ok()) return std::nullopt;
    {
        // The painter borrows the frame's renderer, so it lives only in this block: it is gone
        // before the surface is encoded and before the frame destroys that renderer.
        sdl_renderer painter(assets, frame.renderer());
        draw(painter);
    }
    std::string why;
    auto png = encode_png(frame.surface(), why);
    if (!png) log_error("sdl: cannot make a picture: %s", why.c_str());
    return png;
}

} // namespace engine
