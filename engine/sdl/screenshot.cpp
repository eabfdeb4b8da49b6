// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/screenshot.h"

#include "engine/log.h"
#include "engine/sdl/sdl_renderer.h"

#include <SDL2/SDL_image.h>

namespace engine {

bool save_png(SDL_Renderer* r, const std::string& path, const SDL_Rect* area) {
    int w = 0, h = 0;
    if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Rect whole{0, 0, w, h}, part = whole;
    if (area && !SDL_IntersectRect(area, &whole, &part)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r, &part, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log_error("sdl: cannot write the picture %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

offscreen_frame::offscreen_frame(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) log_error("sdl: no offscreen frame: %s", SDL_GetError());
}

offscreen_frame::~offscreen_frame() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::uint32_t offscreen_frame::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4; // RGBA32: the bytes are R, G, B, A in memory
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

bool offscreen_frame::save_png(const std::string& path) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    log_error("sdl: cannot write the picture %s: %s", path.c_str(), IMG_GetError());
    return false;
}

namespace {
// An SDL stream that appends what is written to a string.
SDL_RWops* into_string(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}
} // namespace

std::optional<std::string> take_picture(asset_source& assets, int width, int height,
                                        const std::function<void(renderer&)>& draw) {
    offscreen_frame frame(width, height);
    if (!frame.ok()) return std::nullopt;
    {
        sdl_renderer painter(assets, frame.renderer());
        draw(painter);
    }
    std::string png;
    SDL_RWops* rw = into_string(png);
    if (!rw || IMG_SavePNG_RW(frame.surface(), rw, 1) != 0) {
        log_error("sdl: cannot make a picture: %s", IMG_GetError());
        return std::nullopt;
    }
    return png;
}

} // namespace engine
