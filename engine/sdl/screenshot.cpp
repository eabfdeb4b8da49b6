// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/screenshot.h"

#include "engine/log.h"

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

} // namespace engine
