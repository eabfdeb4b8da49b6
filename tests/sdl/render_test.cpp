// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// Frames of known scenes drawn by the SDL renderer on the software renderer and read back.
#include "engine/director.h"
#include "engine/headless/headless.h"
#include "engine/particles.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sprite.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace engine;
namespace fs = std::filesystem;

struct colour3 {
    int r, g, b;
};

colour3 rgb(std::uint32_t p) {
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)};
}

// A picture of w x h pixels, its left part (left_w pixels) one colour and the rest another.
void write_picture(const fs::path& file, int w, int h, int left_w, SDL_Color left,
                   SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Rect l{0, 0, left_w, h}, r{left_w, 0, w - left_w, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

class render_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new fs::path(fs::temp_directory_path() /
                               ("scoop-render-" + std::to_string(::getpid())));
        fs::create_directories(*folder_);
        const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
        write_picture(*folder_ / "red.png", 40, 40, 40, red, red);
        write_picture(*folder_ / "halves.png", 80, 20, 40, red, green);
        write_picture(*folder_ / "white.png", 16, 16, 16, white, white);
        write_picture(*folder_ / "screen_halves.png", 768, 1024, 384, red, green);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*folder_);
        delete folder_;
    }

    render_test()
        : assets(folder_->string()), dir(assets, sound, store), painter(assets, frame.renderer()) {
        auto s = std::make_unique<scene>();
        root = s.get();
        dir.run_with_scene(std::move(s));
    }

    sprite* add_sprite(node& parent, const std::string& file, vec2 at) {
        auto* s = parent.add_child(sprite::create(file));
        s->set_position(at);
        return s;
    }
    // The colour shown at a design point (y up), in a 384 x 512 frame: half the design size,
    // so that the stretch is part of every case.
    colour3 at(vec2 p) const {
        return rgb(frame.pixel(static_cast<int>(p.x / 2), static_cast<int>(512 - p.y / 2)));
    }
    void draw() { dir.draw(painter); }

    static fs::path* folder_;
    folder_assets assets;
    recording_sound sound;
    memory_store store;
    director dir;
    offscreen_frame frame{384, 512};
    sdl_renderer painter;
    scene* root = nullptr;
};

fs::path* render_test::folder_ = nullptr;

void expect_near(colour3 got, colour3 want, const std::string& where, int slack = 6) {
    EXPECT_NEAR(got.r, want.r, slack) << where;
    EXPECT_NEAR(got.g, want.g, slack) << where;
    EXPECT_NEAR(got.b, want.b, slack) << where;
}

TEST_F(render_test, sprites_land_on_their_pixels_with_y_up_and_clockwise_rotation) {
    add_sprite(*root, "red.png", {100, 100}); // bottom left
    // Turned a quarter clockwise: its right (green) half now points down the screen.
    add_sprite(*root, "halves.png", {384, 512})->set_rotation(90);
    // A child scaled along its own x inside a parent turned a quarter: the long side stands up.
    auto* parent = root->add_child(std::make_unique<node>());
    parent->set_position(200, 700);
    parent->set_rotation(90);
    add_sprite(*parent, "red.png", {0, 0})->set_scale(3, 1);
    // Mirrored: its left (red) half now on the right.
    add_sprite(*root, "halves.png", {600, 900})->set_scale(-1, 1);
    draw();

    const struct {
        vec2 p;
        colour3 want;
        const char* what;
    } cases[] = {
        {{100, 100}, {255, 0, 0}, "sprite centre"},
        {{620, 900}, {255, 0, 0}, "mirrored: red half on the right"},
        {{580, 900}, {0, 255, 0}, "mirrored: green half on the left"},
        {{100, 924}, {0, 0, 0}, "mirror point at the top stays empty (y up)"},
        {{130, 100}, {0, 0, 0}, "just right of the sprite"},
        {{384, 482}, {0, 255, 0}, "rotated: right half below the centre"},
        {{384, 542}, {255, 0, 0}, "rotated: left half above the centre"},
        {{354, 512}, {0, 0, 0}, "rotated: nothing where the unrotated picture was"},
        {{200, 750}, {255, 0, 0}, "scaled child of a rotated parent: long side vertical"},
        {{200, 650}, {255, 0, 0}, "... both ends"},
        {{240, 700}, {0, 0, 0}, "... and not horizontal"},
    };
    for (const auto& c : cases)
        expect_near(at(c.p), c.want, c.what);
}

TEST_F(render_test, a_full_screen_picture_is_mapped_whole_in_both_its_triangles) {
    // The software renderer once showed a shifted copy of a large picture in one of its halves,
    // drawn one pixel to a point as on a 768 x 1024 window.
    add_sprite(*root, "screen_halves.png", {384, 512});
    offscreen_frame full(768, 1024);
    sdl_renderer full_painter(assets, full.renderer());
    dir.draw(full_painter);
    for (int y : {40, 300, 512, 700, 980}) {
        for (int x : {30, 200, 370})
            expect_near(rgb(full.pixel(x, y)), {255, 0, 0}, "left half");
        for (int x : {400, 600, 740})
            expect_near(rgb(full.pixel(x, y)), {0, 255, 0}, "right half");
    }
}

TEST_F(render_test, opacity_and_colour_layers_fade_only_themselves) {
    add_sprite(*root, "red.png", {100, 900})->set_opacity(128);
    // A fully transparent strip still shows its pictures.
    auto* clear =
        root->add_child(std::make_unique<colour_layer>(rgba{0, 0, 255, 0}, size2{200, 200}));
    clear->set_position(500, 100);
    add_sprite(*clear, "red.png", {100, 100});
    // A half transparent blue layer over black, and its child drawn in full.
    auto* half =
        root->add_child(std::make_unique<colour_layer>(rgba{0, 0, 255, 128}, size2{200, 200}));
    half->set_position(100, 300);
    add_sprite(*half, "red.png", {100, 100});
    draw();

    const struct {
        vec2 p;
        colour3 want;
        const char* what;
    } cases[] = {
        {{100, 900}, {128, 0, 0}, "sprite at half opacity"},
        {{600, 200}, {255, 0, 0}, "child of a transparent layer"},
        {{520, 120}, {0, 0, 0}, "transparent layer itself"},
        {{120, 320}, {0, 0, 128}, "half transparent layer"},
        {{200, 400}, {255, 0, 0}, "its child, not faded"},
    };
    for (const auto& c : cases)
        expect_near(at(c.p), c.want, c.what);
}

TEST_F(render_test, particles_blend_normally_or_add_up) {
    const auto white = dir.pictures().get("white.png");
    particle_vertex p;
    p.size = 40;
    p.colour[0] = 1, p.colour[1] = 0, p.colour[2] = 0, p.colour[3] = 0.25f;
    const particle_vertex two_normal[2] = {p, p};
    particle_vertex q = p;
    q.position = {0, 0};
    const particle_vertex two_added[2] = {q, q};
    painter.begin_frame();
    painter.draw_particles(*white, two_normal, 2, affine::translation(200, 200),
                           blend_mode::normal);
    painter.draw_particles(*white, two_added, 2, affine::translation(500, 200),
                           blend_mode::additive);
    // A spun particle still covers its centre and not the far corner of its unspun square.
    particle_vertex spun = p;
    spun.colour[3] = 1;
    spun.rotation = 45;
    painter.draw_particles(*white, &spun, 1, affine::translation(300, 700), blend_mode::normal);
    painter.end_frame();

    expect_near(at({200, 200}), {112, 0, 0}, "two normal quarters: 64 + 0.75 * 64");
    expect_near(at({500, 200}), {128, 0, 0}, "two additive quarters: 64 + 64");
    expect_near(at({300, 700}), {255, 0, 0}, "spun particle centre");
    expect_near(at({319, 719}), {0, 0, 0}, "spun particle: the corner turned away");
}

TEST_F(render_test, a_frame_saved_as_png_reads_back_the_same) {
    add_sprite(*root, "red.png", {100, 100});
    draw();
    const fs::path file = *folder_ / "frame.png";
    ASSERT_TRUE(frame.save_png(file.string()));
    SDL_Surface* back = IMG_Load(file.string().c_str());
    ASSERT_NE(back, nullptr);
    SDL_Surface* rgba32 = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba32->w, 384);
    EXPECT_EQ(rgba32->h, 512);
    const auto* px =
        static_cast<const Uint8*>(rgba32->pixels) + (512 - 50) * rgba32->pitch + 50 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    SDL_FreeSurface(rgba32);
    SDL_FreeSurface(back);
}

TEST_F(render_test, an_output_of_another_shape_shows_the_frame_whole_between_bars) {
    // 400 x 200: the frame is 150 x 200 pixels from x 125, the rest bars.
    offscreen_frame wide{400, 200};
    sdl_renderer on_wide(assets, wide.renderer());
    on_wide.set_bar_colour({0, 0, 255, 255});
    root->add_child(std::make_unique<colour_layer>(rgba{255, 0, 0, 255}, size2{768, 1024}));
    // A square on the frame, and a strip beside it that lies beyond the frame's edge.
    add_sprite(*root, "white.png", {384, 512})->set_scale(16);
    root->add_child(std::make_unique<colour_layer>(rgba{0, 255, 0, 255}, size2{768, 1024}))
        ->set_position(768, 0);
    dir.draw(on_wide);
    const SDL_Rect area = on_wide.frame_pixels();
    EXPECT_EQ(area.x, 125);
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.w, 150);
    EXPECT_EQ(area.h, 200);
    const struct {
        int x, y;
        colour3 want;
        const char* what;
    } points[] = {
        {10, 100, {0, 0, 255}, "the left bar"},
        {390, 100, {0, 0, 255}, "the right bar: nothing beyond the frame is drawn there"},
        {130, 5, {255, 0, 0}, "the frame's corner"},
        {200, 100, {255, 255, 255}, "the square at the frame's middle"},
        // The square is 256 points across: 50 pixels both ways, not stretched.
        {200 + 22, 100, {255, 255, 255}, "inside the square to the right"},
        {200 + 28, 100, {255, 0, 0}, "beyond it to the right"},
        {200, 100 - 22, {255, 255, 255}, "inside the square upwards"},
        {200, 100 - 28, {255, 0, 0}, "beyond it upwards"},
    };
    for (const auto& p : points)
        expect_near(rgb(wide.pixel(p.x, p.y)), p.want, p.what, 20);
    // The frame alone can be kept as a picture, without the bars.
    const fs::path file = *folder_ / "wide.png";
    ASSERT_TRUE(save_png(wide.renderer(), file.string(), &area));
    SDL_Surface* back = IMG_Load(file.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 150);
    EXPECT_EQ(back->h, 200);
    SDL_FreeSurface(back);
}

TEST_F(render_test, the_frame_meets_its_bars_with_no_seam_at_any_size) {
    // A frame whose fitted edges fell on half pixels (1400 x 500: x 512.5 to 887.5) left a
    // column that neither the frame's pictures nor the bars covered, black between them.
    root->add_child(std::make_unique<colour_layer>(rgba{255, 0, 0, 255}, size2{768, 1024}));
    const struct {
        int w, h;
    } sizes[] = {{1400, 500}, {1001, 600}, {401, 200}, {500, 1401}, {599, 1001}, {1366, 768}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        offscreen_frame out{size.w, size.h};
        sdl_renderer painter_there(assets, out.renderer());
        painter_there.set_bar_colour({0, 0, 255, 255});
        dir.draw(painter_there);
        const SDL_Rect f = painter_there.frame_pixels();
        // Along the middle row and the middle column, every pixel is the frame's or a bar's.
        const auto first_wrong = [&](int count, auto pixel_at, int from, int to) {
            for (int i = 0; i < count; ++i) {
                const colour3 c = rgb(pixel_at(i));
                const bool inside = i >= from && i < to;
                const colour3 want = inside ? colour3{255, 0, 0} : colour3{0, 0, 255};
                if (std::abs(c.r - want.r) > 6 || std::abs(c.b - want.b) > 6 || c.g > 6) return i;
            }
            return -1;
        };
        EXPECT_EQ(first_wrong(
                      size.w, [&](int x) { return out.pixel(x, size.h / 2); }, f.x, f.x + f.w),
                  -1)
            << "a column neither the frame's nor a bar's, frame " << f.x << "+" << f.w;
        EXPECT_EQ(first_wrong(
                      size.h, [&](int y) { return out.pixel(size.w / 2, y); }, f.y, f.y + f.h),
                  -1)
            << "a row neither the frame's nor a bar's, frame " << f.y << "+" << f.h;
    }
}

TEST_F(render_test, a_layer_that_covers_the_output_shades_the_bars_too) {
    offscreen_frame wide{400, 200};
    sdl_renderer on_wide(assets, wide.renderer());
    on_wide.set_bar_colour({0, 0, 255, 255});
    root->add_child(std::make_unique<colour_layer>(rgba{255, 0, 0, 255}, size2{768, 1024}));
    // Half of black over everything, however the layer itself is placed and sized.
    auto* shade =
        root->add_child(std::make_unique<colour_layer>(rgba{0, 0, 0, 128}, size2{100, 100}));
    shade->set_position(300, 300);
    shade->set_covers_output(true);
    dir.draw(on_wide);
    expect_near(rgb(wide.pixel(10, 100)), {0, 0, 127}, "the left bar, shaded");
    expect_near(rgb(wide.pixel(390, 190)), {0, 0, 127}, "the right bar, shaded");
    expect_near(rgb(wide.pixel(130, 5)), {127, 0, 0}, "the frame's corner, shaded");
    expect_near(rgb(wide.pixel(200, 100)), {127, 0, 0}, "the frame's middle, shaded once");
}

TEST_F(render_test, a_window_holds_a_frame_in_which_nothing_changed) {
    painter.set_hold_unchanged(true);
    auto* square = add_sprite(*root, "red.png", {100, 100});
    const auto red_shown = [&](vec2 p) { return at(p).r > 200 && at(p).g < 50; };
    draw();
    EXPECT_FALSE(painter.held()) << "the first frame";
    draw();
    EXPECT_TRUE(painter.held()) << "nothing changed";
    EXPECT_TRUE(red_shown({100, 100})) << "what the target shows stays";
    // Whatever changes what is on screen draws the frame: a move, a new picture, a fade.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"moved", [&] { square->set_position(300, 300); }},
        {"another picture",
         [&] {
             add_sprite(*root, "halves.png", {600, 600});
         }},
        {"faded", [&] { square->set_opacity(100); }},
        {"the window lost its picture", [&] { painter.redraw_next(); }},
    };
    for (const auto& c : changes) {
        c.change();
        draw();
        EXPECT_FALSE(painter.held()) << c.what;
        draw();
        EXPECT_TRUE(painter.held()) << c.what << ", then nothing";
    }
    // A held frame is drawn after all when the screen is to be read back, as it was.
    SDL_FillRect(frame.surface(), nullptr, 0);
    painter.draw_held();
    expect_near(at({300, 300}), {100, 0, 0}, "the faded square, drawn again");
    // Without holding (a headless run's screenshots) every frame is drawn.
    painter.set_hold_unchanged(false);
    draw();
    EXPECT_FALSE(painter.held());
    EXPECT_TRUE(painter.unchanged());
}

TEST_F(render_test, textures_load_once_and_missing_pictures_draw_nothing) {
    for (int i = 0; i < 3; ++i)
        add_sprite(*root, "red.png", {100.0f + 60 * i, 100});
    add_sprite(*root, "no-such-picture.png", {384, 512});
    draw();
    draw();
    EXPECT_EQ(painter.textures_loaded(), 1);
    expect_near(at({384, 512}), {0, 0, 0}, "missing picture");
    // The texture lives with its picture: a new screen that no longer shows it lets both go, and
    // showing the picture again loads it afresh.
    auto next = std::make_unique<scene>();
    auto* fresh = next.get();
    dir.replace_scene(std::move(next));
    dir.step();
    EXPECT_EQ(dir.running_scene(), fresh);
    add_sprite(*fresh, "red.png", {100, 100});
    dir.draw(painter);
    EXPECT_EQ(painter.textures_loaded(), 2);
    expect_near(at({100, 100}), {255, 0, 0}, "the picture drawn again");
}

} // namespace
