// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// One frame of the game, as every program loop runs it: this frame's input from the players
// beside the child (the demo, the focus ring), what the host's threads handed over since the last
// frame, then the director's step. The loops differ only in the frame's time, which they measure
// themselves, and in the rules below, which are all written here.
#pragma once

namespace engine {
class director;
}

namespace scoop {

class demo_player;
class focus_ring;

// What a frame does while the game is in the background (the director paused).
enum class while_paused {
    nothing,   // no frame at all: the loop waits for the game to come back
    step_only, // the host's hand-over and the director's (idle) step; the players rest
    everything // the whole frame: the players go on queuing as if nothing had happened
};

struct frame_rules {
    while_paused paused;
};

// How each program loop runs its frames, side by side.
// The desktop window sleeps until the window comes back.
inline constexpr frame_rules window_frames{.paused = while_paused::nothing};
// The page is called by the browser's frame clock and keeps answering it.
inline constexpr frame_rules page_frames{.paused = while_paused::step_only};
// A script or a headless demo steps on a fixed clock; a paused game is part of what it plays.
inline constexpr frame_rules scripted_frames{.paused = while_paused::everything};

// Who plays beside the child; either may be missing.
struct frame_players {
    demo_player* demo = nullptr;
    focus_ring* focus = nullptr;
};

// Runs one frame of dt seconds under the rules. False when they let nothing run (the window
// while the game is in the background): the director has not stepped.
bool run_frame(engine::director& d, const frame_players& players, float dt,
               const frame_rules& rules);

} // namespace scoop
