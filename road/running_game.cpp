// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/running_game.h"

#include "engine/log.h"
#include "road/application.h"

namespace scoop {

namespace {

// The lines of a capture with their levels: errors are the lines also told as errors, in order.
std::vector<logged_line> lines_of(const engine::log_capture& log) {
    const std::vector<std::string> lines = log.lines(), errors = log.errors();
    std::vector<logged_line> out;
    size_t next_error = 0;
    for (const std::string& line : lines) {
        const bool error = next_error < errors.size() && errors[next_error] == line;
        next_error += error;
        out.push_back({error, line});
    }
    return out;
}

} // namespace

running_game::running_game(const game_platform& p)
    : assets_(p.files), dir_(assets_, p.sound, p.store) {
    opening_ = lines_of(*capture_.log);
    capture_.log.reset();
    if (p.shelf) {
        album::picture_taker take;
        if (p.picture_taker) take = p.picture_taker(assets_);
        album_.emplace(*p.shelf, std::move(take));
        assets_.add(album::prefix, *album_);
        set_album(&*album_);
    }
    if (p.host) host::set_host(p.host);
    if (p.demo > 0) demo_ = std::make_unique<demo_player>(p.demo, p.demo_loops);
    // The demo plays by itself and keeps nothing: while it plays, the album keeps no picture.
    if (album_ && demo_) album_->set_keeping([demo = demo_.get()] { return demo->finished(); });
    if (p.focus) {
        // Keys and a switch play through the ring; nothing of it shows before they do.
        focus_ = std::make_unique<focus_ring>(dir_);
        focus_->set_scan(p.scan);
    }
}

running_game::~running_game() {
    focus_.reset();
    if (album_) {
        album_->set_keeping(nullptr);
        album_->observer = nullptr;
        set_album(nullptr);
        assets_.remove(*album_);
    }
    demo_.reset();
    host::set_host(nullptr);
}

void running_game::launch() {
    application* app = application::instance();
    if (!app) app = &native_start();
    app->applicationDidFinishLaunching();
}

} // namespace scoop
