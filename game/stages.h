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

// Asks for a new screen of that stage: the director builds it at the start of the next step and
// it replaces the running scene then. A stage that no screen builds is logged and changes
// nothing. Of the requests of one step the first wins; the later ones build nothing.
void go_to(stage s);

} // namespace scoop
