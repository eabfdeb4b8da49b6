// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Frames as pictures: a PNG of what a renderer shows, and an offscreen frame (SDL's software
// renderer drawing into a surface) that needs no window, no display and no graphics driver.
#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What the renderer has drawn so far this frame (before it is presented) as the bytes of a PNG:
// the whole output, or only the area given (the frame without the bars beside it).
std::optional<std::string> png_of(SDL_Renderer* r, const SDL_Rect* area = nullptr);
// The same written whole to a file (through the one writer of whole files, replacing a file
// there, never writing through a link).
bool save_png(SDL_Renderer* r, const std::string& path, const SDL_Rect* area = nullptr);

// A picture of what `draw` draws on a frame of its own, off the screen, width x height pixels
// with the design frame stretched over it, as the bytes of a PNG file; nothing when it cannot be
// made. The pictures it draws are read from assets.
std::optional<std::string> take_picture(asset_source& assets, int width, int height,
                                        const std::function<void(renderer&)>& draw);

class offscreen_frame {
public:
    offscreen_frame(int width = design_width, int height = design_height);
    ~offscreen_frame();
    offscreen_frame(const offscreen_frame&) = delete;
    offscreen_frame& operator=(const offscreen_frame&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The pixel at (x, y), x to the right and y down from the top-left corner, as 0xRRGGBBAA.
    std::uint32_t pixel(int x, int y) const;
    bool save_png(const std::string& path) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace engine
