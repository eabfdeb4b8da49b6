// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/start_game.h"

#include "engine/sdl/screenshot.h"

namespace scoop::desktop {

// Ties the application's life cycle and the album to a desktop run. The native start yields the
// surface attributes, the background trips go to the application if there is one, and a
// traced_game copies earlier log lines into the trace and then listens to the album.
application::surface_attributes prepare_game() {
    application& app = native_start();
    return app.surface_attributes_wanted();
}

album::picture_taker album_pictures_in_software(engine::asset_source& assets) {
    // Holds the assets by reference, so they must outlive the returned function.
    return [&assets](int w, int h, const std::vector<const engine::node*>& nodes) {
        return engine::take_picture(
            assets, w, h, [&](engine::renderer& r) { engine::director::draw_nodes(r, nodes); });
    };
}

void to_background() {
    if (application* app = application::instance()) app->applicationDidEnterBackground();
}

void to_foreground() {
    if (application* app = application::instance()) app->applicationWillEnterForeground();
}

traced_game::traced_game(trace& tr, const std::vector<std::string>& earlier_log, running_game& game)
    : game_(game) {
    for (const std::string& line : earlier_log)
        tr.event("log", {{"text", line}});
    for (const logged_line& line : game.opening_log()) {
        if (line.error)
            tr.event("log", {{"text", line.text}, {"level", "error"}});
        else
            tr.event("log", {{"text", line.text}});
    }
    // The observer refers to the trace directly, so the trace must outlive this object, whose
    // destructor removes the observer.
    if (album* kept = game.kept())
        kept->observer = [&tr](const char* op, const std::string& file, const std::string& where) {
            tr.event("album", {{"op", op}, {"file", file}, {"where", where}});
        };
}

traced_game::~traced_game() {
    if (album* kept = game_.kept()) kept->observer = nullptr;
}

} // namespace scoop::desktop
