// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game's window on SDL's dummy video driver: its name, its portrait size, its flags, and the
// frame drawn in it.
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sprite.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

// Checks what size a portrait window gets and what ends up in it. The first test calls the fitting
// function alone, without starting SDL; the others use a fixture that starts and quits SDL around
// each test. There a painter, a window and a director are joined in that order, create_view opens
// the window, and its title, flags and size, or a frame saved from it, are checked.
TEST(fit_portrait, is_three_by_four_inside_the_display) {
    const struct {
        int w, h;
    } displays[] = {{1920, 1080}, {1280, 1024}, {800, 1280},
                    {1024, 768},  {3840, 2160}, {600, 2000}};
    // The shape decides which side limits the fit: at 600 x 2000, 85% of the height is 1700, which
    // would need a width of 1275, so the width bound of 510 has to hold instead.
    for (const auto& d : displays) {
        const SDL_Point s = fit_portrait(d.w, d.h);
        EXPECT_LE(s.x, d.w) << d.w << "x" << d.h;
        EXPECT_LE(s.y, d.h) << d.w << "x" << d.h;
        EXPECT_NEAR(static_cast<double>(s.x) / s.y, 0.75, 0.01) << d.w << "x" << d.h;
        // As large as the display allows: most of its height, or of its width when that is short.
        EXPECT_TRUE(s.y >= d.h * 85 / 100 || s.x >= d.w * 85 / 100) << d.w << "x" << d.h;
    }
    // 92% of 1080 is 993.6, cut to 993; the loop alone would accept any height from 918.
    EXPECT_EQ(fit_portrait(1920, 1080).y, 993);
}

class window_test : public ::testing::Test {
protected:
    window_test() {
        // SDL picks its video driver during SDL_Init, so the variable comes first; the 1
        // overwrites a value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    // Runs after the test body's locals are gone, so windows and renderers are destroyed while SDL
    // is still up.
    ~window_test() override { SDL_Quit(); }
};

TEST_F(window_test, the_launch_opens_a_named_resizable_portrait_window_titled_as_the_program_says) {
    folder_assets assets(SCOOP_ASSETS_DIR);
    recording_sound sound;
    memory_store store;
    const struct {
        window_options options;
        int w, h;
    } cases[] = {
        {{false, 300, 400}, 300, 400},
        {{false, 0, 0}, 0, 0}, // fitted to the (dummy) display
        // The program's own title stands in for the view's name.
        {{false, 300, 400, 8, 8, 8, 8, 24, 8, "Scoop Kitchen"}, 300, 400},
    };
    for (const auto& c : cases) {
        sdl_renderer painter(assets);
        sdl_window window(painter, c.options);
        director dir(assets, sound, store);
        dir.set_view_backend(&window);
        dir.create_view("marbleswirl_studio");
        ASSERT_TRUE(window.is_open());
        // The conditional yields a string object, not a char pointer, so the texts are compared
        // and not their addresses.
        EXPECT_EQ(SDL_GetWindowTitle(window.window()),
                  c.options.title.empty() ? "marbleswirl_studio" : c.options.title);
        EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);
        int w = 0, h = 0;
        SDL_GetWindowSize(window.window(), &w, &h);
        // A zero width marks the fitted case, whose size depends on the display, so only its shape
        // is checked.
        if (c.w) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        } else {
            EXPECT_NEAR(static_cast<double>(w) / h, 0.75, 0.01);
        }
        EXPECT_EQ(painter.target(), window.sdl());
    }
}

TEST_F(window_test, the_design_frame_fills_the_window_and_a_picture_of_it_can_be_saved) {
    folder_assets assets(SCOOP_ASSETS_DIR);
    recording_sound sound;
    memory_store store;
    sdl_renderer painter(assets);
    sdl_window window(painter, {false, 192, 256});
    director dir(assets, sound, store);
    dir.set_view_backend(&window);
    dir.set_renderer(&painter);
    dir.create_view("marbleswirl_studio");
    dir.set_design_resolution({768, 1024});
    ASSERT_TRUE(window.is_open());
    auto s = std::make_unique<scene>();
    // A white strip over the whole top quarter of the design frame.
    s->add_child(std::make_unique<colour_layer>(rgba{255, 255, 255, 255}, size2{768, 256}))
        ->set_position(0, 768);
    dir.run_with_scene(std::move(s));
    dir.step();
    dir.draw_frame();
    const std::string file =
        (std::filesystem::temp_directory_path() / "scoop-window-frame.png").string();
    // Read back before present(), since SDL leaves the back buffer's contents undefined after
    // presenting.
    ASSERT_TRUE(save_png(window.sdl(), file));
    window.present();
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* px = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(px->w, 192);
    EXPECT_EQ(px->h, 256);
    auto red_at = [&](int x, int y) {
        // Rows are pitch bytes apart, which may exceed width * 4; RGBA32 puts red in the first
        // byte on any machine.
        return static_cast<const Uint8*>(px->pixels)[y * px->pitch + x * 4];
    };
    EXPECT_EQ(red_at(0, 0), 255);
    // 768 points on 192 pixels is a quarter, so the 256-point strip fills rows 0 to 63, and this
    // is its last corner.
    EXPECT_EQ(red_at(191, 63), 255);
    EXPECT_EQ(red_at(96, 65), 0);
    EXPECT_EQ(red_at(96, 255), 0);
    SDL_FreeSurface(px);
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

} // namespace
