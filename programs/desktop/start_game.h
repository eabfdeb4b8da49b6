// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// What the desktop's runs share around the running game (road/running_game.h): the native start
// (before the director exists, with the drawing-surface attributes it wants), the trips to the
// background and back, and the lines a trace begins with.
#pragma once

#include "programs/desktop/trace.h"
#include "road/application.h"
#include "road/running_game.h"

#include <string>
#include <vector>

namespace scoop::desktop {

// The native start: the application object, and the surface it asks for.
application::surface_attributes prepare_game();

// The album's pictures as the desktop takes them: drawn on SDL's software renderer, off the
// screen, from the game's assets.
album::picture_taker album_pictures_in_software(engine::asset_source& assets);

// The game goes to the background, and comes back.
void to_background();
void to_foreground();

// A trace of the running game, for as long as this lives: it begins with what was logged before
// it existed (the start-up's lines, then what the game logged while its director was made), and
// hears what the album does.
class traced_game {
public:
    traced_game(trace& tr, const std::vector<std::string>& earlier_log, running_game& game);
    ~traced_game();
    traced_game(const traced_game&) = delete;
    traced_game& operator=(const traced_game&) = delete;

private:
    running_game& game_;
};

} // namespace scoop::desktop
