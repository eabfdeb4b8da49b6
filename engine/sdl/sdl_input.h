// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Turns SDL's events into the game's input: the left mouse button and every finger are touches
// (in design points, y up; one that goes down in the bars beside the frame is none), Escape and
// the Android back key are the back key, Tab (Shift+Tab back), Space, Enter and the arrows are
// the keys of play without a finger, F11 asks for full screen and back, and the window being
// hidden or minimised is the game going to the background. The window losing the focus, or going
// to the background, ends every touch down without a lift (a cancel): its lift may never come to
// this window. SDL2 itself reports no finger that the system cancels; a finger it lifts is a lift.
#pragma once

#include "engine/director.h"

#include <SDL2/SDL.h>

#include <functional>
#include <map>

namespace engine {

// A point of the window (pixels from the top-left corner) in the design frame fitted into it
// (engine/sdl/frame_fit.h); a point in the bars lies outside the frame's 0..768 x 0..1024.
vec2 window_to_design(float x, float y, int window_width, int window_height,
                      size2 design = design_size);
// Whether a point of the window lies on the design frame rather than in the bars beside it.
bool on_frame(float x, float y, int window_width, int window_height, size2 design = design_size);

// The game's key code of a key, or 0 for a key the game does not use.
int key_code(SDL_Scancode sc);

class sdl_input {
public:
    explicit sdl_input(director& d) : director_(d) {}

    std::function<void()> on_background; // the window was hidden or minimised
    std::function<void()> on_foreground; // it is shown again
    std::function<void()> on_quit;       // the window was closed
    std::function<void()> on_fullscreen; // F11: full screen, or back to the window

    // The window's size in the units of mouse events; kept up to date by size events.
    void set_window_size(int w, int h) {
        width_ = w;
        height_ = h;
    }
    // Queues what the event means on the director; false when it means nothing to the game.
    bool handle(const SDL_Event& e);
    // Takes every event SDL holds and handles each once: the window's whole input of a frame.
    // Returns how many events there were.
    int pump();

    bool in_background() const { return in_background_; }
    bool mouse_down() const { return mouse_down_; }

    // The mouse is touch 0; fingers get 1, 2, ... for as long as they are down.
    static constexpr int mouse_touch = 0;

private:
    void background();
    void foreground();
    // Every touch of this window that is down ends without a lift, and is forgotten.
    void cancel_touches();
    int finger_id(SDL_FingerID f, bool allocate);

    director& director_;
    int width_ = design_width, height_ = design_height;
    bool mouse_down_ = false;
    bool in_background_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace engine
