// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The player's input in the page; the browser side is web_input.js.
#pragma once

namespace engine {

// Hands the page's pointer, touch and key events on the canvas, and the browser's back button, to
// the director as the game's touches and keys. Called once the canvas is open.
void attach_page_input();

} // namespace engine
