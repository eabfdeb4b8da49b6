// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/stages.h"

#include "engine/director.h"
#include "screens/decoration/decoration_level_screen.h"
#include "screens/decoration/icecream_decoration_playarea.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"
#include "screens/market/market_playarea.h"
#include "screens/mixing/icecream_making_playarea.h"

namespace scoop {

namespace {
void replace_with(std::unique_ptr<engine::scene> s) {
    engine::director::instance()->replace_scene(std::move(s));
}

} // namespace

void open_main_menu() {
    replace_with(HelloWorld::scene());
}
void open_flavour_choice() {
    replace_with(level_screen::scene());
}
void open_market() {
    replace_with(market_playarea::scene());
}
void open_mixing() {
    replace_with(icecream_making_playarea::scene());
}
void open_machine_choice() {
    replace_with(machine_level_screen::scene());
}
void open_machine() {
    replace_with(icecream_machine_playarea::scene());
}
void open_decoration_choice() {
    replace_with(decoration_level_screen::scene());
}
void open_decoration() {
    replace_with(icecream_decoration_playarea::scene());
}

} // namespace scoop
