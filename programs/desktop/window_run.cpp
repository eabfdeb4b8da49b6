// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game in an SDL window: the running game drawn in the window, played by the mouse, the
// keys and a finger, its loop keeping to the frame interval; a trace and a recording on request.
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/posix/file_store.h"
#include "engine/posix/picture_folder.h"
#include "engine/posix/whole_file.h"
#include "engine/random.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_sound.h"
#include "engine/sdl/sdl_window.h"
#include "host/desktop/desktop_host.h"
#include "programs/desktop/host_in_window.h"
#include "programs/desktop/runs.h"
#include "programs/desktop/start_game.h"
#include "programs/desktop/trace.h"
#include "programs/desktop/window_loop.h"
#include "road/recording.h"
#include "road/running_game.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

// The window's icon, the program's own (programs/desktop/icons, put in by the build).
extern const unsigned char scoop_window_icon[];
extern const std::size_t scoop_window_icon_size;

namespace scoop::desktop {

namespace {

using clock = std::chrono::steady_clock;

// What the program says, in one line, when it has no window to play in.
constexpr const char* no_window_line =
    "scoop-kitchen: cannot open a window; --headless runs the game without one";

// Whether SDL's video shows on a display: not when, for want of one, it drew into memory with
// a driver nobody asked for by name (SDL_VIDEODRIVER).
bool on_a_display(const char* driver, const char* asked) {
    if (!driver) return false;
    const std::string d = driver;
    if (d != "offscreen" && d != "dummy") return true;
    return asked && *asked;
}

// The window's settings: its title and size, and the drawing surface the game asks for.
engine::window_options window_of(const program_options& o,
                                 const application::surface_attributes& surface) {
    engine::window_options wo;
    wo.title = "Scoop Kitchen";
    wo.fullscreen = o.fullscreen;
    wo.width = o.window_width;
    wo.height = o.window_height;
    wo.red = surface.red;
    wo.green = surface.green;
    wo.blue = surface.blue;
    wo.alpha = surface.alpha;
    wo.depth = surface.depth;
    wo.stencil = surface.stencil;
    return wo;
}

// Opens SDL's video; false (said in one line) when there is no display to show a window on.
bool open_video() {
    // Without a session's runtime folder there is no Wayland display to reach, and looking for
    // one only has its library write a line of its own: the X display and the console are all
    // there is to try.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << no_window_line << " (no display: " << SDL_GetError() << ")\n";
        return false;
    }
    if (!on_a_display(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        // Without a display SDL falls back to drawing into memory: a window nobody sees, and a
        // game that would run on until it is killed.
        std::cerr << no_window_line << " (no display)\n";
        SDL_Quit();
        return false;
    }
    return true;
}

} // namespace

int run_window(const program_options& o, const application::surface_attributes& surface,
               clock::time_point started, const std::vector<std::string>& earlier_log) {
    if (!open_video()) return 1;
    // A recorded session keeps the fixed seed of a headless run, so that its chances replay too.
    if (o.record.empty())
        engine::seed_random(static_cast<std::uint32_t>(clock::now().time_since_epoch().count()));
    int code = 0;
    {
        engine::folder_assets files(o.assets);
        std::unique_ptr<engine::sound_backend> sound = engine::open_sound(files, !o.nosound);
        engine::file_store store(o.store);
        std::unique_ptr<engine::picture_shelf> shelf;
        if (o.album.empty())
            shelf = std::make_unique<engine::memory_shelf>();
        else
            shelf = std::make_unique<engine::picture_folder>(o.album);
        bool running = true;
        host::desktop_host host({o.banner, false, o.noquit, 1.0});
        host.quit = [&] { running = false; };
        // The attract mode: the game plays itself with a finger of its own, beside the player's.
        running_game game({.files = files,
                           .sound = *sound,
                           .store = store,
                           .host = &host,
                           .shelf = shelf.get(),
                           .picture_taker = album_pictures_in_software,
                           .demo = o.demo,
                           .demo_loops = true,
                           .scan = o.scan});
        engine::director& dir = game.dir();
        engine::sdl_renderer painter(game.assets());
        // A window or screen of another shape shows the frame whole, with bars of the main
        // menu's pink beside it, so that they read as part of the game.
        painter.set_bar_colour({241, 210, 232, 255});
        engine::sdl_window window(painter, window_of(o, surface));
        dir.set_view_backend(&window);
        dir.set_renderer(&painter);

        std::ofstream trace_file;
        std::unique_ptr<trace> tr;
        std::unique_ptr<traced_game> traced;
        if (!o.trace.empty()) {
            trace_file.open(o.trace, std::ios::binary | std::ios::trunc);
            if (trace_file) {
                tr = std::make_unique<trace>(trace_file, dir);
                traced = std::make_unique<traced_game>(*tr, earlier_log, game);
            } else
                engine::log_error("cannot write the trace %s", o.trace.c_str());
        }

        // The exit question is asked in the window; a shared picture is taken once the frame is
        // drawn, before it is shown.
        host_in_window in_window(dir, host);

        // The session recorded as a script, kept at the file as it goes (every ten seconds of
        // game time, whatever the display's rate: a session that ends badly keeps what it had)
        // and at the end, each time written whole (a kill mid-write leaves the last whole one).
        // A failure is said once, until a write succeeds again.
        std::unique_ptr<session_recording> recording;
        std::uint64_t recording_kept_at = 0;
        if (!o.record.empty()) recording = std::make_unique<session_recording>(dir, o.banner);
        bool recording_failed = false;
        const auto keep_recording = [&] {
            if (!recording) return;
            recording_kept_at = dir.steps();
            const engine::whole_file_result r =
                engine::write_whole_file(o.record, recording->text());
            if (!r.written && !recording_failed)
                engine::log_error("cannot write the recording: %s", r.why.c_str());
            if (r.written && recording_failed)
                engine::log("the recording is written again to %s", o.record.c_str());
            recording_failed = !r.written;
        };

        engine::sdl_input input(dir);
        input.on_background = [&] {
            if (recording) recording->background();
            to_background();
            keep_recording();
        };
        input.on_foreground = [&] {
            to_foreground();
            if (recording) recording->foreground();
        };
        input.on_quit = [&] { running = false; };
        input.on_fullscreen = [&window] { window.toggle_fullscreen(); };

        // A shared picture shows the screen as the child sees it, without the keys' ring (as it
        // is without the sign that it was kept).
        in_window.before_picture = [&game] { game.focus()->leave_out_of_picture(); };

        game.launch();
        if (!window.is_open()) {
            std::cerr << no_window_line << '\n';
            code = 1;
            running = false;
        } else {
            window.set_icon(std::string(reinterpret_cast<const char*>(scoop_window_icon),
                                        scoop_window_icon_size));
            int w = 0, h = 0;
            SDL_GetWindowSize(window.window(), &w, &h);
            input.set_window_size(w, h);
        }

        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        long shown = 0;
        int trace_failed = 0; // said once
        window_loop loop{
            .dir = dir,
            .players = game.players(),
            .now =
                [frequency] {
                    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
                },
            .sleep = [](double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000)); },
            .pump =
                [&] {
                    // Each key once: Enter reaches the question over the game and the focus
                    // ring alike through the input's own key map.
                    if (running) input.pump();
                    return running;
                },
            .show =
                [&] {
                    in_window.after_drawing([&](const std::string& path) {
                        // The child's picture is the frame, without the bars beside it, at a
                        // name nothing stands at yet (a frame held as unchanged is drawn first,
                        // to be read back).
                        painter.draw_held();
                        const SDL_Rect frame = painter.frame_pixels();
                        const auto png = engine::png_of(window.sdl(), &frame);
                        if (!png) return false;
                        const engine::whole_file_result r =
                            engine::write_at_a_free_name(path, *png);
                        if (!r.written) {
                            engine::log("desktop host: %s", r.why.c_str());
                            return false;
                        }
                        if (r.path != path)
                            engine::log("desktop host: the shared picture is kept as %s",
                                        r.path.c_str());
                        return true;
                    });
                    window.present();
                    if (tr && !trace_file && trace_failed++ == 0)
                        engine::log_error("cannot write the trace %s", o.trace.c_str());
                    if (++shown == 1) {
                        const auto ms =
                            std::chrono::duration<double, std::milli>(clock::now() - started)
                                .count();
                        engine::log("first frame shown %.1f ms after start", ms);
                    }
                    if (dir.steps() - recording_kept_at >=
                        static_cast<std::uint64_t>(engine::steps_in(10)))
                        keep_recording();
                },
            .wait_away = [] { SDL_WaitEventTimeout(nullptr, 100); },
            .quit_after = o.quit_after,
        };
        loop.run();
        keep_recording();
        recording.reset();
    }
    SDL_Quit();
    return code;
}

} // namespace scoop::desktop
