// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The running game, put together once, from a small description of the platform: the window,
// the headless run, the page and the tests' kit each say what their platform has (its files, its
// sound, its store, its shelf for the album and how it takes a picture, its host, who plays
// beside the child) and get the same game made of it: the assets with the album's pictures laid
// beside them (and the list of the pictures' sizes that the files answer), the director on them,
// the album, the host installed, the demo and the keys' ring. What stays the platform's own is
// its loop, its files and its options.
#pragma once

#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/album.h"
#include "host/host_bridge.h"
#include "play/demo.h"
#include "play/focus.h"
#include "road/frame.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scoop {

// What a platform gives the game.
struct game_platform {
    // The game's files (a folder, the page's list): pictures, their sizes, particles, sounds.
    engine::asset_source& files;
    engine::sound_backend& sound;
    engine::store_file& store;
    // Installed as the game's host for the game's life (none: every host call finds no host).
    host::host_activity* host = nullptr;
    // Where the album keeps its pictures, and how the platform takes one off the screen, drawn
    // from the game's assets (the album's pictures among them); no shelf: no album, and the menu
    // sends its button away.
    engine::picture_shelf* shelf = nullptr;
    std::function<album::picture_taker(engine::asset_source& assets)> picture_taker = {};
    // The demo's flavour (1-5; 0: no demo) and whether it goes on from flavour to flavour.
    int demo = 0;
    bool demo_loops = false;
    // The keys' and switches' ring (a test plays its own) and its scan, in seconds (0: none).
    bool focus = true;
    float scan = 0;
};

// A line the game logged, with whether it was an error.
struct logged_line {
    bool error = false;
    std::string text;
};

class running_game {
public:
    explicit running_game(const game_platform& p);
    ~running_game();
    running_game(const running_game&) = delete;
    running_game& operator=(const running_game&) = delete;

    // What the game reads its pictures, particles and sounds from: the files, and the album's
    // pictures under its prefix. A renderer draws from these.
    engine::layered_assets& assets() { return assets_; }
    engine::director& dir() { return dir_; }
    // The album, or null when the platform has no shelf.
    album* kept() { return album_ ? &*album_ : nullptr; }
    demo_player* demo() { return demo_.get(); }
    focus_ring* focus() { return focus_.get(); }
    frame_players players() { return {demo_.get(), focus_.get()}; }
    // What was logged while the director was made (the store reading its file), for a trace
    // that begins after it.
    const std::vector<logged_line>& opening_log() const { return opening_; }

    // The launch, on this game's director: window, design frame, music, the first-run seeding,
    // the splash (the native start first, if the platform has not made it yet).
    void launch();

private:
    // Notes what is logged while the director is made.
    struct opening_capture {
        std::unique_ptr<engine::log_capture> log = std::make_unique<engine::log_capture>();
    };

    engine::layered_assets assets_;
    opening_capture capture_;
    engine::director dir_;
    std::vector<logged_line> opening_;
    std::optional<album> album_;
    std::unique_ptr<demo_player> demo_;
    std::unique_ptr<focus_ring> focus_;
};

} // namespace scoop
