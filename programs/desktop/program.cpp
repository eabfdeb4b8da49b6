// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/program.h"

#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/platform_facts.h"
#include "engine/posix/file_store.h"
#include "engine/posix/picture_folder.h"
#include "engine/posix/whole_file.h"
#include "engine/random.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_sound.h"
#include "engine/sdl/sdl_window.h"
#include "game/album.h"
#include "host/desktop/desktop_host.h"
#include "play/demo.h"
#include "play/focus.h"
#include "programs/desktop/host_in_window.h"
#include "programs/desktop/options.h"
#include "programs/desktop/script_file.h"
#include "programs/desktop/script_runner.h"
#include "programs/desktop/start_game.h"
#include "programs/desktop/trace.h"
#include "programs/desktop/window_loop.h"
#include "road/application.h"
#include "road/frame.h"
#include "road/recording.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

// The window's icon, the program's own (programs/desktop/icons, put in by the build).
extern const unsigned char scoop_window_icon[];
extern const std::size_t scoop_window_icon_size;

namespace scoop::desktop {

namespace {

using clock = std::chrono::steady_clock;

// Installs the desktop host as the bridge's host for as long as it lives.
struct host_in_use {
    explicit host_in_use(host::host_activity& h) { host::set_host(&h); }
    ~host_in_use() { host::set_host(nullptr); }
    host_in_use(const host_in_use&) = delete;
    host_in_use& operator=(const host_in_use&) = delete;
};

// The child's album for as long as the program runs: in the folder the options name, else (a
// scripted run) in memory. Its pictures are offered to the picture cache beside the assets, and
// taken on SDL's software renderer, off the screen. The demo plays by itself and keeps nothing:
// while it plays (in a window it plays on without end) the album keeps no picture.
class album_in_use {
public:
    album_in_use(const program_options& o, engine::layered_assets& assets)
        : shelf_(o.album.empty() ? std::unique_ptr<engine::picture_shelf>(
                                       std::make_unique<engine::memory_shelf>())
                                 : std::make_unique<engine::picture_folder>(o.album)),
          album_(*shelf_,
                 [&assets](int w, int h, const std::vector<const engine::node*>& nodes) {
                     return engine::take_picture(assets, w, h, [&](engine::renderer& r) {
                         engine::director::draw_nodes(r, nodes);
                     });
                 }),
          assets_(assets) {
        assets_.add(album::prefix, album_);
        set_album(&album_);
    }
    ~album_in_use() {
        set_album(nullptr);
        assets_.remove(album_);
    }
    album_in_use(const album_in_use&) = delete;
    album_in_use& operator=(const album_in_use&) = delete;

    // Keeps nothing while the demo plays, if there is one (none: keeps always), nor for a
    // press of the demo's own finger replayed from a recording (when demo_pressed is given and
    // says so).
    void leave_to(const demo_player* demo, const bool* demo_pressed = nullptr) {
        if (demo || demo_pressed)
            album_.set_keeping([demo, demo_pressed] {
                return (!demo || demo->finished()) && !(demo_pressed && *demo_pressed);
            });
        else
            album_.set_keeping(nullptr);
    }

    // What the album does goes into the trace.
    void trace_into(trace* tr) {
        if (!tr) {
            album_.observer = nullptr;
            return;
        }
        album_.observer = [tr](const char* op, const std::string& file, const std::string& where) {
            tr->event("album", {{"op", op}, {"file", file}, {"where", where}});
        };
    }

private:
    std::unique_ptr<engine::picture_shelf> shelf_;
    album album_;
    engine::layered_assets& assets_;
};

void to_background() {
    if (application* app = application::instance()) app->applicationDidEnterBackground();
}

void to_foreground() {
    if (application* app = application::instance()) app->applicationWillEnterForeground();
}

// What is logged before a trace exists (the store reading its file while the director is made),
// with its level, for the trace to begin with.
struct early_line {
    bool error = false;
    std::string text;
};
std::vector<early_line> lines_of(const engine::log_capture& log) {
    const std::vector<std::string> lines = log.lines(), errors = log.errors();
    std::vector<early_line> out;
    size_t next_error = 0;
    for (const std::string& line : lines) {
        const bool error = next_error < errors.size() && errors[next_error] == line;
        next_error += error;
        out.push_back({error, line});
    }
    return out;
}
void begin_with(trace& tr, const std::vector<early_line>& lines) {
    for (const early_line& line : lines) {
        if (line.error)
            tr.event("log", {{"text", line.text}, {"level", "error"}});
        else
            tr.event("log", {{"text", line.text}});
    }
}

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

int run_headless(const program_options& o, const std::vector<std::string>& earlier_log) {
    // Without a script, the demo alone: the road played once, to the finished ice cream.
    std::string script_text;
    if (!o.script.empty()) {
        auto read = read_script(o.script);
        if (const auto* e = std::get_if<script_error>(&read)) {
            if (e->line > 0)
                std::cerr << "script:" << e->line << ": " << e->message << '\n';
            else
                std::cerr << "scoop-kitchen: " << e->message << '\n';
            return 2;
        }
        script_text = std::move(std::get<std::string>(read));
    }
    const script_result parsed = parse_script(script_text);
    if (const auto* e = std::get_if<script_error>(&parsed)) {
        std::cerr << "script:" << e->line << ": " << e->message << '\n';
        return 2;
    }
    std::ofstream trace_file;
    std::ostream* out = &std::cout;
    if (!o.trace.empty()) {
        trace_file.open(o.trace, std::ios::binary | std::ios::trunc);
        if (!trace_file) {
            std::cerr << "scoop-kitchen: cannot write the trace " << o.trace << '\n';
            return 2;
        }
        out = &trace_file;
    }

    engine::folder_assets files(o.assets);
    engine::layered_assets assets(files);
    album_in_use kept(o, assets);
    engine::silent_sound sound(assets);
    // A fresh store each run unless one is named, so that the same script gives the same trace.
    std::unique_ptr<engine::store_file> store;
    if (o.store.empty())
        store = std::make_unique<engine::memory_store>();
    else
        store = std::make_unique<engine::file_store>(o.store);
    int code = 0;
    {
        auto opening = std::make_unique<engine::log_capture>();
        engine::director dir(assets, sound, *store);
        const std::vector<early_line> store_said = lines_of(*opening);
        opening.reset();
        trace tr(*out, dir);
        kept.trace_into(&tr);
        for (const std::string& line : earlier_log)
            tr.event("log", {{"text", line}});
        begin_with(tr, store_said);
        host::desktop_host host({o.banner, true, o.noquit, 1.0});
        host_in_use in_use(host);

        // Screenshots are drawn on SDL's software renderer: no window, display or driver needed.
        std::unique_ptr<engine::offscreen_frame> frame;
        std::unique_ptr<engine::sdl_renderer> painter;
        traced_runner runner(dir, host, tr);
        runner.take_screenshot = [&](const std::string& file) {
            if (!frame) {
                frame = std::make_unique<engine::offscreen_frame>(engine::design_width,
                                                                  engine::design_height);
                painter = std::make_unique<engine::sdl_renderer>(assets, frame->renderer());
            }
            if (!frame->ok()) return false;
            dir.draw(*painter);
            return frame->save_png(file);
        };

        std::unique_ptr<demo_player> demo;
        if (o.demo > 0) demo = std::make_unique<demo_player>(o.demo, false);
        // A recording of a session keeps the demo's presses on the demo's own finger: replayed,
        // they keep nothing, as the demo itself keeps nothing.
        bool demo_pressed = false;
        dir.set_delivery_watch([&demo_pressed](const engine::director::delivered_input& e) {
            if (!e.is_key && !e.cancel_all) demo_pressed = e.id == demo_touch_id;
        });
        kept.leave_to(demo.get(), &demo_pressed);
        // Keys and a switch play through the focus ring; nothing of it shows before they do.
        focus_ring focus(dir);
        focus.set_scan(o.scan);
        runner.players = {demo.get(), &focus};

        start_game(dir);
        code = runner.run(std::get<std::vector<script_command>>(parsed), std::cerr);
        if (code == 0 && demo && o.script.empty()) {
            // Ten minutes of game time is far more than the road takes.
            frame_clock fixed;
            for (long step = 0; step < engine::steps_in(600) && !demo->finished(); ++step)
                run_frame(dir, runner.players, engine::frame_interval, scripted_frames, fixed);
            if (!demo->finished()) {
                std::cerr << "scoop-kitchen: the demo did not reach the finished ice cream\n";
                code = 1;
            }
        }
        painter.reset(); // before its frame's renderer goes
        kept.trace_into(nullptr);
        kept.leave_to(nullptr);
        dir.set_delivery_watch(nullptr);
    }
    // A trace that could not be written whole (a full disk) fails the run, as one that could not
    // be opened does.
    if (!out->flush()) {
        std::cerr << "scoop-kitchen: cannot write the trace "
                  << (o.trace.empty() ? std::string("to the standard output") : o.trace) << '\n';
        return 2;
    }
    return code;
}

int run_window(const program_options& o, const application::surface_attributes& surface,
               clock::time_point started, const std::vector<std::string>& earlier_log) {
    // Without a session's runtime folder there is no Wayland display to reach, and looking for
    // one only has its library write a line of its own: the X display and the console are all
    // there is to try.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << no_window_line << " (no display: " << SDL_GetError() << ")\n";
        return 1;
    }
    if (!on_a_display(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        // Without a display SDL falls back to drawing into memory: a window nobody sees, and a
        // game that would run on until it is killed.
        std::cerr << no_window_line << " (no display)\n";
        SDL_Quit();
        return 1;
    }
    // A recorded session keeps the fixed seed of a headless run, so that its chances replay too.
    if (o.record.empty())
        engine::seed_random(static_cast<std::uint32_t>(clock::now().time_since_epoch().count()));
    int code = 0;
    {
        engine::folder_assets files(o.assets);
        engine::layered_assets assets(files);
        album_in_use kept(o, assets);
        std::unique_ptr<engine::sound_backend> sound = engine::open_sound(assets, !o.nosound);
        engine::file_store store(o.store);
        engine::sdl_renderer painter(assets);
        // A window or screen of another shape shows the frame whole, with bars of the main
        // menu's pink beside it, so that they read as part of the game.
        painter.set_bar_colour({241, 210, 232, 255});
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
        engine::sdl_window window(painter, wo);
        auto opening = std::make_unique<engine::log_capture>();
        engine::director dir(assets, *sound, store);
        const std::vector<early_line> store_said = lines_of(*opening);
        opening.reset();
        dir.set_view_backend(&window);
        dir.set_renderer(&painter);

        std::ofstream trace_file;
        std::unique_ptr<trace> tr;
        if (!o.trace.empty()) {
            trace_file.open(o.trace, std::ios::binary | std::ios::trunc);
            if (trace_file) {
                tr = std::make_unique<trace>(trace_file, dir);
                for (const std::string& line : earlier_log)
                    tr->event("log", {{"text", line}});
                begin_with(*tr, store_said);
                kept.trace_into(tr.get());
            } else
                engine::log_error("cannot write the trace %s", o.trace.c_str());
        }

        bool running = true;
        host::desktop_host host({o.banner, false, o.noquit, 1.0});
        host.quit = [&] { running = false; };
        // The exit question is asked in the window; a shared picture is taken once the frame is
        // drawn, before it is shown.
        host_in_window in_window(dir, host);
        host_in_use in_use(host);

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

        // The attract mode: the game plays itself with a finger of its own, beside the player's.
        std::unique_ptr<demo_player> demo;
        if (o.demo > 0) demo = std::make_unique<demo_player>(o.demo, true);
        kept.leave_to(demo.get());
        focus_ring focus(dir);
        focus.set_scan(o.scan);
        // A shared picture shows the screen as the child sees it, without the keys' ring (as it
        // is without the sign that it was kept).
        in_window.before_picture = [&focus] { focus.leave_out_of_picture(); };

        start_game(dir);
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
            .players = {demo.get(), &focus},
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
                        // name nothing stands at yet.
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
        kept.trace_into(nullptr);
        kept.leave_to(nullptr);
    }
    SDL_Quit();
    return code;
}

// SDL's own messages go into the game's log (a trace has them; the terminal only with
// --verbose, or an error in a window), not straight to the terminal.
void sdl_to_log(void*, int, SDL_LogPriority priority, const char* message) {
    if (priority >= SDL_LOG_PRIORITY_ERROR)
        engine::log_error("sdl: %s", message);
    else
        engine::log("sdl: %s", message);
}

// Whether --record may write where it is told, said in one line when it may not: a fifo, a
// device or a folder there is never written (a fifo would hold the game until someone read
// it), nor a place without a folder. A file there is replaced, and that is said too.
bool may_record(const std::string& path, std::ostream& err) {
    if (const std::string why = engine::why_not_writable(path, false); !why.empty()) {
        err << "scoop-kitchen: --record: " << why << "; nothing is recorded\n";
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) {
        err << "scoop-kitchen: --record: cannot write in " << (folder.empty() ? "." : folder)
            << "; nothing is recorded\n";
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        err << "scoop-kitchen: --record: " << path
            << " is there already; the recording replaces it\n";
    return true;
}

} // namespace

int run_program(int argc, const char* const* argv) {
    const clock::time_point started = clock::now();
    // A full disk or a file size limit is a write that fails, which the game reports, rather
    // than the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    SDL_LogSetOutputFunction(sdl_to_log, nullptr);
    program_options o;
    const getenv_fn env = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto code = parse_options(argc, argv, o, std::cout, std::cerr, env)) return *code;
    if (!o.record.empty() && !may_record(o.record, std::cerr)) return 2;
    engine::set_device_language(o.language);
    // The game's log is for testers: it reaches the terminal only with --verbose, and a trace
    // always has it.
    engine::set_log_to_stderr(o.verbose);
    if (!o.headless) {
        // What goes wrong in a window still says so in the terminal.
        const int errors =
            engine::add_log_sink([&o](engine::log_level level, const std::string& line) {
                if (level == engine::log_level::error && !o.verbose)
                    std::fprintf(stderr, "scoop-kitchen: %s\n", line.c_str());
            });
        // What the start-up writes before the trace exists is kept for it, as headless.
        std::vector<std::string> earlier;
        application::surface_attributes surface;
        {
            engine::log_capture start_up;
            surface = prepare_game();
            earlier = start_up.lines();
        }
        const int code = run_window(o, surface, started, earlier);
        engine::remove_log_sink(errors);
        return code;
    }
    // Headless, stderr keeps the script's own errors. What the start-up writes before the trace
    // exists is kept for it.
    std::vector<std::string> earlier;
    {
        engine::log_capture start_up;
        prepare_game();
        earlier = start_up.lines();
    }
    return run_headless(o, earlier);
}

} // namespace scoop::desktop
