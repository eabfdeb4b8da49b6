// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "programs/desktop/start_game.h"

namespace scoop::desktop {

application::surface_attributes prepare_game() {
    application& app = native_start();
    return app.surface_attributes_wanted();
}

void start_game(engine::director&) {
    application* app = application::instance();
    if (!app) app = &native_start();
    app->applicationDidFinishLaunching();
}

} // namespace scoop::desktop
