// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// How the desktop program starts the game: the native start-up hook (before the director
// exists), the drawing-surface attributes it wants, then the launch on the director.
#pragma once

#include "engine/director.h"
#include "road/application.h"

namespace scoop::desktop {

// The native start: the application object, and the surface it asks for.
application::surface_attributes prepare_game();
// The launch, on the director that now exists: window, design frame, music, seeding, splash.
void start_game(engine::director& d);

} // namespace scoop::desktop
