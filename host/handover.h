// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The one way another thread reaches the game: the host's callbacks (the rewarded-video callback
// from the Java host's threads, the desktop host's reward thread) are handed over here under a
// lock and run on the game thread, once a frame, before the frame is stepped. Nothing else of
// the game may be touched from another thread.
#pragma once

#include <functional>

namespace scoop::host {

// Any thread: runs fn on the game thread at the start of its next frame.
void hand_over(std::function<void()> fn);
// The game thread, once a frame before stepping it (and wherever the game thread stands between
// frames): runs what was handed over, in order. What is handed over while they run waits for the
// next time.
void run_handed_over();

} // namespace scoop::host
