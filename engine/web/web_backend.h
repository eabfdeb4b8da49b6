// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The browser backend: the game's pictures, drawing, sound, stored settings, input and log over the
// page's own interfaces, a file per idea (each with its browser side, a .js of the same name, put
// together in web_backend.js): the assets fetched from the page's folder, drawing on a Canvas 2D,
// playing through Web Audio, the settings in localStorage, the pictures the game keeps (its album)
// in IndexedDB and taken off a canvas of their own, pointer, touch and key events as the game's
// input.
#pragma once

#include "engine/web/canvas_view.h"
#include "engine/web/web_assets.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_input.h"
#include "engine/web/web_pictures.h"
#include "engine/web/web_storage.h"

namespace engine {

// The game's log to the browser's console: lines to console.log, errors to console.error.
void log_to_console();

} // namespace engine
