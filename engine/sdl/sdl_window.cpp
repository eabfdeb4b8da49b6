// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/sdl_window.h"

#include "engine/log.h"
#include "engine/sdl/png_file.h"

#include <algorithm>

namespace engine {

// Opens the desktop window with its SDL renderer and lends that renderer to the engine's
// sdl_renderer for drawing. Size comes from the options or, failing that, from a 3:4 fit to the
// display. open does the work once and later calls just retitle the window; present then shows
// what was drawn, and the destructor takes the renderer back before destroying it.
SDL_Point fit_portrait(int usable_width, int usable_height) {
    // Leave a little of the height for the window's title bar and the desktop's panels.
    int h = std::max(256, usable_height * 92 / 100);
    // Height leads: a usable 1920 x 1040 gives h = 956 and w = 717.
    int w = h * 3 / 4;
    if (w > usable_width * 92 / 100) {
        // Too wide, so width leads instead: a usable 600 x 1000 first gives 690 x 920, over the
        // limit of 552, and ends as 552 x 736. The floors keep at least 192 x 256 even on a
        // smaller display.
        w = std::max(192, usable_width * 92 / 100);
        h = w * 4 / 3;
    }
    return {w, h};
}

sdl_window::sdl_window(sdl_renderer& renderer, window_options options)
    : renderer_(renderer), options_(options) {
    // A frame in which nothing on screen changed is not drawn again: the window keeps showing
    // the last one.
    renderer_.set_hold_unchanged(true);
}

sdl_window::~sdl_window() {
    if (window_) SDL_DelEventWatch(&sdl_window::watch, this);
    renderer_.set_hold_unchanged(false);
    renderer_.set_target(nullptr);
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (own_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void sdl_window::open(const std::string& view_name) {
    const std::string& name = options_.title.empty() ? view_name : options_.title;
    if (window_) {
        SDL_SetWindowTitle(window_, name.c_str());
        return;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log_error("sdl: no video: %s", SDL_GetError());
            return;
        }
        own_video_ = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Mouse clicks come as mouse events and fingers as touch events, each once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, options_.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, options_.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, options_.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options_.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options_.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options_.stencil);

    int w = options_.width, h = options_.height;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, design_width, design_height};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            usable = {0, 0, design_width, design_height};
        const SDL_Point fit = fit_portrait(usable.w, usable.h);
        w = fit.x;
        h = fit.y;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        log_error("sdl: cannot open the window: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 96, 128);
    SDL_AddEventWatch(&sdl_window::watch, this);
    sdl_renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_renderer_) {
        log_error("sdl: no renderer for the window: %s", SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log("sdl: window %dx%d, renderer %s%s", w, h, info.name ? info.name : "?",
        vsync_ ? ", vsync" : "");
    renderer_.set_target(sdl_renderer_);
}

void sdl_window::set_design_resolution(size2 design) {
    renderer_.set_design_size(design);
}

void sdl_window::set_icon(const std::string& png) {
    if (!window_ || png.empty()) return;
    std::string why;
    SDL_Surface* icon = decode_png(png, why);
    if (!icon) {
        log_error("sdl: the window's icon cannot be read: %s", why.c_str());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void sdl_window::toggle_fullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_error("sdl: cannot change to or from full screen: %s", SDL_GetError());
}

void sdl_window::present() {
    // A held frame is the one on screen already.
    if (sdl_renderer_ && !renderer_.held()) SDL_RenderPresent(sdl_renderer_);
}

int sdl_window::watch(void* self, SDL_Event* event) {
    // Called as the events are queued: by SDL_PumpEvents, which the input calls on the game
    // thread, the one that draws. A window that lost what it showed (uncovered, shown again,
    // resized) draws its next frame whatever it holds.
    auto* w = static_cast<sdl_window*>(self);
    if (event->type != SDL_WINDOWEVENT || !w->window_ ||
        event->window.windowID != SDL_GetWindowID(w->window_))
        return 0;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        w->renderer_.redraw_next();
        break;
    default:
        break;
    }
    return 0;
}

} // namespace engine
