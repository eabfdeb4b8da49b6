// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's window on the desktop: portrait, titled as the program says (else with the view's
// name), sized to fit the display at 3:4 (or as asked), resizable, optionally full screen. It is
// the engine's view: the launch opens it by name, and the design frame is stretched over the
// largest area of its inside that has the frame's shape, with bars beside it.
#pragma once

#include "engine/platform.h"
#include "engine/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <string>

namespace engine {

struct window_options {
    bool fullscreen = false;
    int width = 0; // 0: fitted to the display
    int height = 0;
    // The drawing surface the game asks for (bits of colour, depth and stencil).
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    std::string title = {}; // what the desktop shows for the window; empty: the view's name
};

// The largest 3:4 portrait size that fits a display's usable area with room for the title bar.
SDL_Point fit_portrait(int usable_width, int usable_height);

class sdl_window : public view_backend {
public:
    sdl_window(sdl_renderer& renderer, window_options options);
    ~sdl_window() override;
    sdl_window(const sdl_window&) = delete;
    sdl_window& operator=(const sdl_window&) = delete;

    // Opens the window and its renderer; on failure logs why and stays closed.
    void open(const std::string& name) override;
    void set_design_resolution(size2 design) override;

    bool is_open() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return sdl_renderer_; }
    // Whether presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    // Shows the frame drawn since the last one; a frame the renderer held (nothing on screen
    // changed) is already on screen.
    void present();
    // The picture the desktop shows for the window (its taskbar and title bar), from PNG bytes.
    void set_icon(const std::string& png);
    // Full screen on the window's display, or back to the window it was.
    void toggle_fullscreen();

private:
    static int watch(void* self, SDL_Event* event);

    sdl_renderer& renderer_;
    window_options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    bool vsync_ = false;
    bool own_video_ = false;
};

} // namespace engine
