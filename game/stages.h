// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The road through the game, as the screens see it: the stages by name, and the way on to one.
// The game core keeps one factory a stage; the launch fills them in with the screens that build
// each stage, so a screen never needs the class of the next one and the game core names none.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class scene;
}

namespace scoop {

// The stages of the road, in the order a child meets them; each has its row below.
enum class stage {
    splash, // the first screen the launch runs
    main_menu,
    flavour_choice,
    market,
    mixing,
    machine_choice,
    machine,
    decoration_choice,
    decoration,
    album,      // the child's album, from the main menu
    end_of_road // not a stage: how many there are
};
inline constexpr int stage_count = static_cast<int>(stage::end_of_road);

// Each stage's row: the class of the screen that builds it, which names the screen's layer (the
// name the trace, the demo, the page's debug hook and the tests know the running screen by).
struct stage_row {
    stage at;
    const char* screen;
};
inline constexpr stage_row stage_rows[] = {
    {stage::splash, "Loading_Screen"},
    {stage::main_menu, "HelloWorld"},
    {stage::flavour_choice, "level_screen"},
    {stage::market, "market_playarea"},
    {stage::mixing, "icecream_making_playarea"},
    {stage::machine_choice, "machine_level_screen"},
    {stage::machine, "icecream_machine_playarea"},
    {stage::decoration_choice, "decoration_level_screen"},
    {stage::decoration, "icecream_decoration_playarea"},
    {stage::album, "album_screen"},
};
// A stage added without its row, or rows out of the stages' order, does not compile.
static_assert(std::size(stage_rows) == stage_count, "every stage has its row");
constexpr bool rows_in_order() {
    for (int i = 0; i < stage_count; ++i)
        if (static_cast<int>(stage_rows[i].at) != i) return false;
    return true;
}
static_assert(rows_in_order(), "the rows in the order of the stages");

// The name of the screen of a stage.
constexpr const char* screen_name(stage s) {
    return stage_rows[static_cast<int>(s)].screen;
}
// The stage whose screen goes by that name, if any.
std::optional<stage> stage_named(std::string_view screen);

// What builds a new scene of a stage's screen.
using stage_factory = std::unique_ptr<engine::scene> (*)();

// The launch's part: the screen that builds a stage (null: none, the stage cannot be reached).
void set_stage_factory(stage s, stage_factory make);

// Asks for a new screen of that stage: the director builds it at the start of the next step and
// it replaces the running scene then. A stage that no screen builds is logged and changes
// nothing. Of the requests of one step the first wins; the later ones build nothing.
void go_to(stage s);

} // namespace scoop
