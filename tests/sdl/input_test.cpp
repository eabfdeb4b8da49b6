// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// SDL events as the game receives them: touches in design points, the back key, the trips to
// the background.
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/sdl/frame_fit.h"
#include "engine/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

TEST(window_to_design, fits_the_frame_whole_and_centred_and_flips_y) {
    // The frame keeps its shape: a wide window has bars left and right, a tall one above and
    // below; a point in a bar maps outside the frame.
    const struct {
        // A point in the window, y down; the window's size; the point wanted in the 768 x 1024
        // design, y up; and whether the point lies on the frame. In 1920 x 1080 the frame is 810
        // wide behind a bar of 555, so x 100 gives (100 - 555) * 1024 / 1080 = -431.407.
        float x, y;
        int w, h;
        vec2 want;
        bool on;
    } cases[] = {
        {0, 0, 768, 1024, {0, 1024}, true},
        {768, 1024, 768, 1024, {768, 0}, true},
        {192, 256, 384, 512, {384, 512}, true},
        {960, 540, 1920, 1080, {384, 512}, true},
        {555, 0, 1920, 1080, {0, 1024}, true},
        {1365, 1080, 1920, 1080, {768, 0}, true},
        {100, 540, 1920, 1080, {-431.407f, 512}, false},
        {1800, 0, 1920, 1080, {1180.444f, 1024}, false},
        {300, 500, 600, 1000, {384, 512}, true},
        {0, 100, 600, 1000, {0, 1024}, true},
        {300, 50, 600, 1000, {384, 1088}, false},
        {500, 300, 1000, 600, {384, 512}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " in " << c.w << "x" << c.h);
        const vec2 got = window_to_design(c.x, c.y, c.w, c.h);
        EXPECT_NEAR(got.x, c.want.x, 0.01f);
        EXPECT_NEAR(got.y, c.want.y, 0.01f);
        // The far edges count as on the frame: 1365 = 555 + 810 is the right one at 1920 x 1080.
        EXPECT_EQ(on_frame(c.x, c.y, c.w, c.h), c.on);
    }
}

TEST(fit_frame, whole_pixels_edge_to_edge_and_centred_for_any_size) {
    // The area drawn and touched is whole pixels, as large as fits with the frame's shape, its
    // two bars a pixel apart at most; its corners are the frame's corners for a finger too.
    const struct {
        int w, h;
    } sizes[] = {{768, 1024}, {1400, 500}, {1000, 601}, {1366, 768}, {1920, 1080}, {601, 800},
                 {767, 1023}, {3, 4},      {1, 1},      {5000, 3},   {333, 1999}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        const float W = static_cast<float>(size.w), H = static_cast<float>(size.h);
        const frame_area a = fit_frame(W, H);
        for (float v : {a.x, a.y, a.width, a.height})
            EXPECT_EQ(v, std::floor(v)) << "not a whole pixel";
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_TRUE(a.width == W || a.height == H) << "not as large as fits";
        // The bars cannot be equal when an odd number of pixels is left over: 1000 x 601 has a
        // frame 451 wide (601 * 0.75 = 450.75, rounded) and 549 to share, so bars of 274 and 275.
        EXPECT_LE(std::abs((W - a.x - a.width) - a.x), 1) << "the side bars";
        EXPECT_LE(std::abs((H - a.y - a.height) - a.y), 1) << "the bars above and below";
        EXPECT_LE(std::abs(a.width - a.height * 0.75f), 0.5f) << "not the frame's shape";
        // The touch mapping must use the same rounded area, each axis with its own scale. At 1000
        // x 601 the area's 451 pixels have to span 768; scaled by 1024 / 601 like the height they
        // would give 768.43, outside the tolerance.
        const vec2 top_left = window_to_design(a.x, a.y, size.w, size.h);
        const vec2 bottom_right = window_to_design(a.x + a.width, a.y + a.height, size.w, size.h);
        EXPECT_NEAR(top_left.x, 0, 0.01f);
        EXPECT_NEAR(top_left.y, 1024, 0.01f);
        EXPECT_NEAR(bottom_right.x, 768, 0.01f);
        EXPECT_NEAR(bottom_right.y, 0, 0.01f);
    }
}

// Runs sdl_input against a real director with one scene, whose listeners write what reaches them
// into seen as lines of text. Tests feed SDL events in and compare the lines that come out.
class input_test : public ::testing::Test {
protected:
    input_test() : assets("."), dir(assets, sound, store), input(dir) {
        auto s = std::make_unique<scene>();
        touch_listener l;
        l.on_begin = [this](const touch& t) {
            note("begin", t);
            return true;
        };
        l.on_move = [this](const touch& t) { note("move", t); };
        l.on_end = [this](const touch& t) { note("end", t); };
        l.on_cancel = [this](const touch& t) { note("cancel", t); };
        s->add_touch_listener(l);
        key_listener k;
        k.on_pressed = [this](int code) { seen.push_back("pressed " + std::to_string(code)); };
        k.on_released = [this](int code) { seen.push_back("released " + std::to_string(code)); };
        s->add_key_listener(k);
        dir.run_with_scene(std::move(s));
        // Half the design in each direction, so a window point doubles and y turns over: (192,
        // 256) becomes (384, 512), and (0, 0) becomes (0, 1024).
        input.set_window_size(384, 512);
        input.on_background = [this] { seen.push_back("background"); };
        input.on_foreground = [this] { seen.push_back("foreground"); };
    }
    void note(const char* phase, const touch& t) {
        std::ostringstream o;
        o << phase << " " << t.id << " " << t.location.x << "," << t.location.y;
        seen.push_back(o.str());
    }
    // Hands the events over, then lets one frame deliver them.
    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        for (const auto& e : events)
            input.handle(e);
        dir.step();
        // Empties the log as it returns it, so each call answers for its own events alone.
        return std::exchange(seen, {});
    }

    // The argument which tells a real mouse from a copy: SDL marks the mouse events it makes up
    // from touches with SDL_TOUCH_MOUSEID.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                           Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields have to be written through the member that belongs
        // to the type; for a motion the button argument is ignored.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        return e;
    }
    // SDL gives fingers as fractions of the window, y down. In a window of the frame's shape
    // (0.25, 0.75) is 0.25 * 768 = 192 and (1 - 0.75) * 1024 = 256 in the design.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // The order matters: dir is built from assets, sound and store, and input from dir, while
    // members are built top down and destroyed bottom up.
    folder_assets assets;
    recording_sound sound;
    memory_store store;
    director dir;
    sdl_input input;
    std::vector<std::string> seen;
};

using lines = std::vector<std::string>;

TEST_F(input_test, the_left_button_is_touch_zero_and_copies_from_fingers_are_ignored) {
    EXPECT_EQ(feed({mouse(SDL_MOUSEMOTION, 10, 10)}), lines{}) << "no button down: no touch";
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT)}), lines{});
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              lines{});
    // The copied motion to (50, 50) falls in the middle of a real drag. It would add a move to
    // 100,924 if it were not told apart by its which.
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 0, 0), mouse(SDL_MOUSEMOTION, 192, 256),
                    mouse(SDL_MOUSEMOTION, 50, 50, 0, SDL_TOUCH_MOUSEID),
                    mouse(SDL_MOUSEBUTTONUP, 384, 512)}),
              (lines{"begin 0 0,1024", "move 0 384,512", "end 0 768,0"}));
}

TEST_F(input_test, fingers_keep_their_own_ids_for_as_long_as_they_are_down) {
    // Id 0 belongs to the mouse, so fingers begin at 1 whatever numbers SDL gives them: 900
    // becomes 1 and 901 becomes 2.
    EXPECT_EQ(
        feed({finger(SDL_FINGERDOWN, 900, 0.25f, 0.75f), finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f),
              finger(SDL_FINGERMOTION, 900, 0.5f, 0.25f), finger(SDL_FINGERUP, 900, 0.5f, 0.25f)}),
        (lines{"begin 1 192,256", "begin 2 384,512", "move 1 384,768", "end 1 384,768"}));
    // A new finger takes the free id; the one still down keeps its own; an unknown finger is
    // ignored.
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 77, 0, 1), finger(SDL_FINGERMOTION, 901, 0, 0),
                    finger(SDL_FINGERMOTION, 12345, 0, 0)}),
              (lines{"begin 1 0,0", "move 2 0,1024"}));
}

TEST_F(input_test, escape_and_the_android_back_key_are_the_back_key) {
    // The repeat in the middle is dropped, so holding the key is one press and one release, both
    // with code 6.
    EXPECT_EQ(feed({key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1),
                    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)}),
              (lines{"pressed 6", "released 6"}));
    EXPECT_EQ(feed({key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), key(SDL_KEYUP, SDL_SCANCODE_AC_BACK)}),
              (lines{"pressed 6", "released 6"}));
    EXPECT_EQ(feed({key(SDL_KEYDOWN, SDL_SCANCODE_F1), key(SDL_KEYUP, SDL_SCANCODE_A)}), lines{});
}

TEST_F(input_test, tab_space_enter_and_the_arrows_reach_the_game_without_their_repeats) {
    const std::pair<SDL_Scancode, int> keys[] = {
        {SDL_SCANCODE_TAB, key_tab},      {SDL_SCANCODE_SPACE, key_space},
        {SDL_SCANCODE_RETURN, key_enter}, {SDL_SCANCODE_KP_ENTER, key_enter},
        {SDL_SCANCODE_LEFT, key_left},    {SDL_SCANCODE_RIGHT, key_right},
        {SDL_SCANCODE_UP, key_up},        {SDL_SCANCODE_DOWN, key_down},
    };
    for (const auto& [sc, code] : keys) {
        SCOPED_TRACE(SDL_GetScancodeName(sc));
        const std::string c = std::to_string(code);
        EXPECT_EQ(feed({key(SDL_KEYDOWN, sc), key(SDL_KEYDOWN, sc, 1), key(SDL_KEYUP, sc)}),
                  (lines{"pressed " + c, "released " + c}));
    }
}

TEST_F(input_test, hiding_or_minimising_goes_to_the_background_once_and_showing_comes_back) {
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_SHOWN)}), lines{}) << "shown at the start is no return";
    // Two events for one departure: the second finds the game already in the background and adds
    // nothing. The same holds for the return.
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN)}),
              lines{"background"});
    EXPECT_TRUE(input.in_background());
    EXPECT_EQ(feed({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN)}),
              lines{"foreground"});
    SDL_Event away{}, back{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    back.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(feed({away, back}), (lines{"background", "foreground"}));
}

TEST_F(input_test, losing_the_focus_or_going_away_cancels_every_touch_down_once) {
    for (Uint8 away : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_MINIMIZED)}) {
        SCOPED_TRACE(int(away));
        // Leaves two touches down, both last seen in the middle: the mouse moved to (192, 256),
        // which is 384,512, and the finger at half of each side.
        feed({mouse(SDL_MOUSEBUTTONDOWN, 0, 0), finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f),
              mouse(SDL_MOUSEMOTION, 192, 256)});
        lines got =
            feed({window(away), mouse(SDL_MOUSEMOTION, 0, 0), finger(SDL_FINGERMOTION, 900, 0, 0),
                  mouse(SDL_MOUSEBUTTONUP, 0, 0), finger(SDL_FINGERUP, 900, 0, 0)});
        // Minimising also logs "background" while losing the focus does not; without that line
        // both rounds expect the same result.
        std::erase(got, std::string("background"));
        // Where each was last seen; what comes after of those touches is not theirs any more.
        EXPECT_EQ(got, (lines{"cancel 0 384,512", "cancel 1 384,512"}));
        EXPECT_FALSE(input.mouse_down());
        feed({window(SDL_WINDOWEVENT_RESTORED)});
        EXPECT_EQ(feed({window(SDL_WINDOWEVENT_FOCUS_LOST)}), lines{}) << "nothing down";
        // A new press after it is a touch of its own.
        EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 0, 0), mouse(SDL_MOUSEBUTTONUP, 0, 0)}),
                  (lines{"begin 0 0,1024", "end 0 0,1024"}));
    }
}

TEST_F(input_test, in_a_window_of_another_shape_a_touch_in_the_bars_is_none) {
    input.set_window_size(1920, 1080); // the frame: 810 x 1080 from x 555
    // A press in the bar does not become a touch, so the move and lift that follow have nothing to
    // belong to, though they are over the frame. What counts is where the press began.
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 100, 500), mouse(SDL_MOUSEMOTION, 960, 540),
                    mouse(SDL_MOUSEBUTTONUP, 960, 540)}),
              lines{})
        << "a click in the bar, and its lift over the frame, touch nothing";
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 5, 0.98f, 0.5f), finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f),
                    finger(SDL_FINGERUP, 5, 0.5f, 0.5f)}),
              lines{});
    // A press on the frame lands as it does in a window of the frame's shape; it goes on into
    // the bar, as it would beyond the window's edge.
    EXPECT_EQ(feed({mouse(SDL_MOUSEBUTTONDOWN, 960, 540), mouse(SDL_MOUSEMOTION, 150, 540),
                    mouse(SDL_MOUSEBUTTONUP, 150, 540)}),
              (lines{"begin 0 384,512", "move 0 -384,512", "end 0 -384,512"}));
}

TEST_F(input_test, shift_tab_is_the_ring_going_back_and_f11_asks_for_full_screen) {
    int asked = 0;
    input.on_fullscreen = [&] { ++asked; };
    SDL_Event down = key(SDL_KEYDOWN, SDL_SCANCODE_TAB), up = key(SDL_KEYUP, SDL_SCANCODE_TAB);
    // The release carries shift as well, so press and release come out with the same code and make
    // a pair.
    down.key.keysym.mod = up.key.keysym.mod = KMOD_LSHIFT;
    const std::string back = std::to_string(key_back_tab);
    EXPECT_EQ(feed({down, up}), (lines{"pressed " + back, "released " + back}));
    EXPECT_EQ(feed({key(SDL_KEYDOWN, SDL_SCANCODE_F11), key(SDL_KEYDOWN, SDL_SCANCODE_F11, 1),
                    key(SDL_KEYUP, SDL_SCANCODE_F11)}),
              lines{})
        << "the window's key, not the game's";
    // Three F11 events, one request: the repeat and the release ask for nothing.
    EXPECT_EQ(asked, 1);
}

TEST_F(input_test, a_resized_window_maps_its_new_size) {
    SDL_Event e = window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // data1 and data2 are the new width and height. At 768 x 1024 window and design agree in size,
    // so (384, 512) stays as it is; by the old 384 x 512 it would come out as 768,0.
    e.window.data1 = 768;
    e.window.data2 = 1024;
    EXPECT_EQ(feed({e, mouse(SDL_MOUSEBUTTONDOWN, 384, 512)}), lines{"begin 0 384,512"});
}

} // namespace
