// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/sdl/sdl_input.h"

#include "engine/sdl/frame_fit.h"

#include <set>

namespace engine {

namespace {

// Turns SDL events into touches and keys queued on the director, and into callbacks for quitting,
// fullscreen and going to or from the background. pump drains SDL's queue through handle, which
// maps positions from window pixels to design points with the same fit_frame area for every kind
// of pointer. mouse_down_ and fingers_ record which touches have begun, so a move or an end is
// queued only for one of those. Losing focus or going to the background cancels them all. The
// mapping depends on the window size, which size events pass on.
frame_area area_of(int window_width, int window_height, size2 design) {
    // A side of zero or less takes the design's length, so the scales used as divisors stay above
    // zero. With both missing, the area is the design itself at scale 1.
    const float w = window_width > 0 ? static_cast<float>(window_width) : design.width;
    const float h = window_height > 0 ? static_cast<float>(window_height) : design.height;
    return fit_frame(w, h, design);
}

} // namespace

vec2 window_to_design(float x, float y, int window_width, int window_height, size2 design) {
    const frame_area a = area_of(window_width, window_height, design);
    // Window y runs down and design y runs up, hence the subtraction from the height. For a 768 x
    // 1024 design in a 1024 x 1024 window the area starts at x 128 with scale 1, so pixel (228,
    // 24) becomes (100, 1000). Nothing is clamped: a drag into the bars gives points outside the
    // design.
    return {(x - a.x) / a.scale_x, design.height - (y - a.y) / a.scale_y};
}

bool on_frame(float x, float y, int window_width, int window_height, size2 design) {
    return area_of(window_width, window_height, design).contains(x, y);
}

// Zero means a key the game does not use, and handle drops it. Shift is not seen here, so handle
// itself turns Tab into key_back_tab.
int key_code(SDL_Scancode sc) {
    switch (sc) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return key_back;
    case SDL_SCANCODE_TAB:
        return key_tab;
    case SDL_SCANCODE_SPACE:
        return key_space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return key_enter;
    case SDL_SCANCODE_LEFT:
        return key_left;
    case SDL_SCANCODE_RIGHT:
        return key_right;
    case SDL_SCANCODE_UP:
        return key_up;
    case SDL_SCANCODE_DOWN:
        return key_down;
    default:
        return 0;
    }
}

// Gives a finger the lowest id from 1 that no other finger holds: with 1 and 2 down, lifting 1
// lets the next finger take 1. Without allocate, an unknown finger gives -1 and is not recorded.
int sdl_input::finger_id(SDL_FingerID f, bool allocate) {
    if (auto it = fingers_.find(f); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    std::set<int> used;
    for (const auto& [finger, id] : fingers_)
        used.insert(id);
    int id = 1;
    while (used.count(id))
        ++id;
    fingers_[f] = id;
    return id;
}

// Forgetting the touches matters as much as cancelling them: a release or move that arrives later
// finds no open touch and is dropped, so no touch ends twice.
void sdl_input::cancel_touches() {
    if (mouse_down_) director_.queue_touch(touch_phase::cancel, mouse_touch, {});
    mouse_down_ = false;
    for (const auto& [finger, id] : fingers_)
        director_.queue_touch(touch_phase::cancel, id, {});
    fingers_.clear();
}

void sdl_input::background() {
    cancel_touches();
    // One change may bring several events, such as hidden and minimized; the flag lets the
    // callback run once until foreground clears it.
    if (in_background_) return;
    in_background_ = true;
    if (on_background) on_background();
}

void sdl_input::foreground() {
    if (!in_background_) return;
    in_background_ = false;
    if (on_foreground) on_foreground();
}

int sdl_input::pump() {
    int count = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handle(e);
        ++count;
    }
    // Counts every event taken from the queue, including those handle had no use for.
    return count;
}

bool sdl_input::handle(const SDL_Event& e) {
    const size2 design = design_size;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Fingers arrive as touch events of their own; their mouse copies would touch twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Drops a release whose press was never taken, because it fell in the bars or was
        // cancelled since, and a second press while one is held.
        if (down == mouse_down_) return false;
        // A click in the bars touches nothing; a press that began on the frame ends wherever
        // the mouse is let go, as it would outside the window.
        if (down && !on_frame(static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                              width_, height_, design))
            return false;
        mouse_down_ = down;
        const vec2 p = window_to_design(static_cast<float>(e.button.x),
                                        static_cast<float>(e.button.y), width_, height_, design);
        director_.queue_touch(down ? touch_phase::begin : touch_phase::end, mouse_touch, p);
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return false;
        director_.queue_touch(touch_phase::move, mouse_touch,
                              window_to_design(static_cast<float>(e.motion.x),
                                               static_cast<float>(e.motion.y), width_, height_,
                                               design));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window.
        const float x = e.tfinger.x * static_cast<float>(width_);
        const float y = e.tfinger.y * static_cast<float>(height_);
        if (e.type == SDL_FINGERDOWN && !on_frame(x, y, width_, height_, design)) return false;
        // Only a finger going down may get an id.
        const int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        // A finger that went down before we were listening, or in the bars.
        if (id < 0) return false;
        const vec2 p = window_to_design(x, y, width_, height_, design);
        const touch_phase phase = e.type == SDL_FINGERDOWN ? touch_phase::begin
                                  : e.type == SDL_FINGERUP ? touch_phase::end
                                                           : touch_phase::move;
        director_.queue_touch(phase, id, p);
        // Erased only after the end is queued, which frees the id for the next finger.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Taken before key_code, so the director never sees this key. Holding it switches once, as
        // repeats are swallowed without a call.
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
            if (e.type == SDL_KEYDOWN && !e.key.repeat && on_fullscreen) on_fullscreen();
            return e.type == SDL_KEYDOWN;
        }
        int code = key_code(e.key.keysym.scancode);
        // Repeats are dropped, so a held key queues one press and no more until its release.
        if (code == 0 || e.key.repeat) return false;
        if (code == key_tab && (e.key.keysym.mod & KMOD_SHIFT)) code = key_back_tab;
        director_.queue_key(code, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            set_window_size(e.window.data1, e.window.data2);
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // Read before cancel_touches clears both, so the result tells whether anything was
            // cancelled.
            const bool any = mouse_down_ || !fingers_.empty();
            cancel_touches();
            return any;
        }
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            background();
            return true;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            foreground();
            return true;
        default:
            return false;
        }
    case SDL_APP_WILLENTERBACKGROUND:
        background();
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        foreground();
        return true;
    // Nothing stops here: the callback decides what quitting means, and pump goes on to the events
    // left in the queue.
    case SDL_QUIT:
        if (on_quit) on_quit();
        return true;
    default:
        return false;
    }
}

} // namespace engine
