// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The scripted headless run: the script (or, without one, the demo played once to the finished
// ice cream) on the running game, its trace to a file or the standard output.
#include "engine/headless/headless.h"
#include "engine/posix/file_store.h"
#include "engine/posix/picture_folder.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_sound.h"
#include "host/desktop/desktop_host.h"
#include "programs/desktop/runs.h"
#include "programs/desktop/script_file.h"
#include "programs/desktop/script_runner.h"
#include "programs/desktop/start_game.h"
#include "programs/desktop/trace.h"
#include "road/frame.h"
#include "road/running_game.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace scoop::desktop {

int run_headless(const program_options& o, const std::vector<std::string>& earlier_log) {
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
    engine::silent_sound sound(files);
    // A fresh store and album each run unless they are named, so that the same script gives
    // the same trace.
    std::unique_ptr<engine::store_file> store;
    if (o.store.empty())
        store = std::make_unique<engine::memory_store>();
    else
        store = std::make_unique<engine::file_store>(o.store);
    std::unique_ptr<engine::picture_shelf> shelf;
    if (o.album.empty())
        shelf = std::make_unique<engine::memory_shelf>();
    else
        shelf = std::make_unique<engine::picture_folder>(o.album);
    host::desktop_host host({o.banner, true, o.noquit, 1.0});
    int code = 0;
    {
        running_game game({.files = files,
                           .sound = sound,
                           .store = *store,
                           .host = &host,
                           .shelf = shelf.get(),
                           .picture_taker = album_pictures_in_software,
                           .demo = o.demo,
                           .demo_loops = false,
                           .scan = o.scan});
        trace tr(*out, game.dir());
        traced_game traced(tr, earlier_log, game);

        // Screenshots are drawn on SDL's software renderer: no window, display or driver needed.
        std::unique_ptr<engine::offscreen_frame> frame;
        std::unique_ptr<engine::sdl_renderer> painter;
        traced_runner runner(game.dir(), host, tr);
        runner.take_screenshot = [&](const std::string& file) {
            if (!frame) {
                frame = std::make_unique<engine::offscreen_frame>(engine::design_width,
                                                                  engine::design_height);
                painter = std::make_unique<engine::sdl_renderer>(game.assets(), frame->renderer());
            }
            if (!frame->ok()) return false;
            game.dir().draw(*painter);
            return frame->save_png(file);
        };
        runner.players = game.players();
        // A recording of a session keeps the demo's presses on the demo's own finger: replayed,
        // they keep nothing, as the demo itself keeps nothing.
        bool demo_pressed = false;
        game.dir().set_delivery_watch([&demo_pressed](const engine::director::delivered_input& e) {
            if (!e.is_key && !e.cancel_all) demo_pressed = e.id == demo_touch_id;
        });
        game.kept()->set_keeping([demo = game.demo(), &demo_pressed] {
            return (!demo || demo->finished()) && !demo_pressed;
        });

        game.launch();
        code = runner.run(std::get<std::vector<script_command>>(parsed), std::cerr);
        demo_player* demo = game.demo();
        if (code == 0 && demo && o.script.empty()) {
            // Ten minutes of game time is far more than the road takes.
            frame_clock fixed;
            for (long step = 0; step < engine::steps_in(600) && !demo->finished(); ++step)
                run_frame(game.dir(), game.players(), engine::frame_interval, scripted_frames,
                          fixed);
            if (!demo->finished()) {
                std::cerr << "scoop-kitchen: the demo did not reach the finished ice cream\n";
                code = 1;
            }
        }
        painter.reset(); // before its frame's renderer goes
        game.kept()->set_keeping(nullptr);
        game.dir().set_delivery_watch(nullptr);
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

} // namespace scoop::desktop
