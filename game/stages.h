// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The road through the game, as the screens see it: the stages by name, and the way on to one.
// The game core keeps one factory a stage; the launch fills them in with the screens that build
// each stage, so a screen never needs the class of the next one and the game core names none.
#pragma once

#include <memory>

namespace engine {
class scene;
}

namespace scoop {

// The stages a screen may lead on to, in the order a child meets them.
enum class stage {
    main_menu,
    flavour_choice,
    market,
    mixing,
    machine_choice,
    machine,
    decoration_choice,
    decoration,
    album, // the child's album, from the main menu
};
inline constexpr int stage_count = static_cast<int>(stage::album) + 1;

// What builds a new scene of a stage's screen.
using stage_factory = std::unique_ptr<engine::scene> (*)();

// The launch's part: the screen that builds a stage (null: none, the stage cannot be reached).
void set_stage_factory(stage s, stage_factory make);

// Replaces the running scene with a new screen of that stage, at the start of the next frame.
// A stage that no screen builds is logged and changes nothing. Once a new scene waits for the
// next frame, later requests of the same frame are dropped before anything is built.
void go_to(stage s);

} // namespace scoop
