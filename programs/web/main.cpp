// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The game in a web page. The page (page.js) reads the list of the game's files, then starts the
// game here and runs a frame at each of the browser's animation frames: the steps the time since
// the last one holds, then one drawing (the pictures arrive as the screens draw them); the player's
// input reaches the director from the backend's event handlers. The page's debug hook asks its
// questions of the running game in debug_hook.cpp.
#include "engine/director.h"
#include "engine/platform_facts.h"
#include "engine/random.h"
#include "engine/web/web_backend.h"
#include "engine/web/web_pictures.h"
#include "game/album.h"
#include "host/exit_question.h"
#include "host/web/web_host.h"
#include "play/demo.h"
#include "play/focus.h"
#include "programs/web/page_loop.h"
#include "road/application.h"
#include "road/frame.h"
#include "road/recording.h"
#include "road/running_game.h"

#include <emscripten.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the page gives the running game (road/running_game.h), and the game, for the life of
// the page.
struct web_game {
    web_game(int demo, bool loops)
        : game({.files = files,
                .sound = sound,
                .store = store,
                .host = &host,
                .shelf = &shelf,
                // The album's pictures are taken on a canvas of their own, drawn as the page
                // draws a frame.
                .picture_taker = [this](engine::asset_source&) -> scoop::album::picture_taker {
                    return [this](int w, int h, const std::vector<const engine::node*>& nodes) {
                        return engine::take_canvas_picture(
                            painter.design_size(), w, h,
                            [&](engine::renderer& r) { engine::director::draw_nodes(r, nodes); });
                    };
                },
                .demo = demo,
                .demo_loops = loops}) {}

    engine::web_assets files;
    engine::web_audio sound;
    engine::local_storage_store store{"scoop-kitchen.settings"};
    engine::canvas_renderer painter;
    engine::canvas_view view{painter};
    // The child's album in the browser's storage (the page has read it before the game starts).
    engine::browser_picture_shelf shelf{"scoop-kitchen.album", scoop::album::prefix};
    scoop::host::web_host host;
    scoop::running_game game;
    engine::director& dir = game.dir();
    scoop::host::exit_question question{dir}; // asked in the frame, as the desktop asks it
    scoop::web::page_loop loop;
    std::unique_ptr<scoop::session_recording> recording; // with ?record
    std::string recorded;                                // the last text asked for
    // A shared picture is offered once its frame is drawn, so that it leaves the ring out.
    std::function<void(const std::string&)> offer;
    std::string picture_to_offer;
};

web_game* game = nullptr;

// A shared picture is offered once the frame that left the ring out of it is drawn.
void after_frame() {
    if (!game->picture_to_offer.empty()) {
        const std::string file = std::exchange(game->picture_to_offer, {});
        if (game->offer) game->offer(file);
    }
}

} // namespace

extern "C" {

// Starts the game once the list of files is in (the page fetches the particle descriptions after
// the first frame, before the game moves on): language is the browser's two-letter code; seed 0
// keeps the fixed seed (the same run as a headless one on the desktop); demo 1-5 lets the demo play
// that flavour's road without end, or once (then it rests, and a player may go on).
EMSCRIPTEN_KEEPALIVE int scoop_web_start(const char* language, int seed, int demo, int once) {
    if (game) return 0;
    engine::log_to_console();
    engine::set_device_language(language && *language ? language : "en");
    if (seed != 0) engine::seed_random(static_cast<std::uint32_t>(seed));
    scoop::native_start();
    game = new web_game(demo >= 1 && demo <= 5 ? demo : 0, once == 0);
    game->dir.set_view_backend(&game->view);
    game->dir.set_renderer(&game->painter);
    game->host.ask = [](std::function<void(bool)> reply) { game->question.ask(std::move(reply)); };
    game->offer = std::move(game->host.offer_picture);
    game->host.offer_picture = [](const std::string& file) {
        game->game.focus()->leave_out_of_picture();
        game->picture_to_offer = file;
    };
    game->game.launch();
    return 1;
}

// One of the browser's animation frames, now_ms its timestamp: the steps the time since the last
// frame holds, drawn on the canvas once. Returns the steps run.
EMSCRIPTEN_KEEPALIVE int scoop_web_frame(double now_ms) {
    if (!game) return 0;
    const scoop::frame_done done = game->loop.frame(game->dir, game->game.players(), now_ms);
    after_frame();
    return done.steps;
}

// One frame of exactly one step (the page stepped by hand, or measured).
EMSCRIPTEN_KEEPALIVE void scoop_web_step() {
    if (!game) return;
    game->loop.step(game->dir, game->game.players());
    after_frame();
}

// The page's frame stood still (its pictures not in yet): that time is not caught up.
EMSCRIPTEN_KEEPALIVE void scoop_web_stood_still() {
    if (game) game->loop.stood_still();
}

// The length of one step of the game, in seconds.
EMSCRIPTEN_KEEPALIVE double scoop_web_frame_interval() {
    return engine::frame_interval;
}

// Play with one switch: the focus ring moves by itself every `seconds` (0: by keys only).
EMSCRIPTEN_KEEPALIVE void scoop_web_scan(float seconds) {
    if (game) game->game.focus()->set_scan(seconds);
}

// The page was hidden or shown again.
EMSCRIPTEN_KEEPALIVE void scoop_web_background() {
    if (scoop::application* app = scoop::application::instance(); app && game) {
        if (game->recording) game->recording->background();
        app->applicationDidEnterBackground();
    }
}

EMSCRIPTEN_KEEPALIVE void scoop_web_foreground() {
    if (scoop::application* app = scoop::application::instance(); app && game) {
        game->loop.stood_still(); // the time away is not caught up
        app->applicationWillEnterForeground();
        if (game->recording) game->recording->foreground();
    }
}

// The session records itself from now on (?record); the page's host answers no banner.
EMSCRIPTEN_KEEPALIVE void scoop_web_record() {
    if (game && !game->recording)
        game->recording = std::make_unique<scoop::session_recording>(game->dir, 1.0f);
}

// The session so far as a script that replays it headless, or "" when it is not recorded.
EMSCRIPTEN_KEEPALIVE const char* scoop_web_recording() {
    if (!game || !game->recording) return "";
    game->recorded = game->recording->text();
    return game->recorded.c_str();
}

} // extern "C"
