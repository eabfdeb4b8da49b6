// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "road/stages.h"

#include "game/stages.h"
#include "screens/album/album_screen.h"
#include "screens/decoration/decoration_level_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/Loading_Screen.h"
#include "screens/front/level_screen.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"

namespace scoop {

namespace {
// Which screen builds which stage.
struct stage_screen {
    // The key the factory is registered under, so the order of the rows in the table carries no
    // meaning.
    stage at;
    // The address of the screen's scene function, kept here without being called.
    stage_factory make;
};
constexpr stage_screen road[] = {
    {stage::splash, &Loading_Screen::scene},
    {stage::main_menu, &HelloWorld::scene},
    {stage::flavour_choice, &level_screen::scene},
    {stage::market, &market_playarea::scene},
    {stage::mixing, &icecream_making_playarea::scene},
    {stage::machine_choice, &machine_level_screen::scene},
    {stage::machine, &icecream_machine_playarea::scene},
    {stage::decoration_choice, &decoration_level_screen::scene},
    {stage::decoration, &icecream_decoration_playarea::scene},
    {stage::album, &album_screen::scene},
};
// Compares only the number of rows, ten here, with stage_count: a stage added to the count without
// a row stops the build, while naming each stage just once is left to whoever edits the table.
static_assert(std::size(road) == stage_count, "every stage has its screen");
} // namespace

void fill_stages() {
    // Passes on one pair a row, splash first and album last; no scene is built here.
    for (const stage_screen& s : road)
        set_stage_factory(s.at, s.make);
}

} // namespace scoop
