// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "game/flavours.h"

#include "game/game_state.h"

namespace scoop {

namespace {

// Rows stand in number order, but strip_page follows the order of the cards on the strip: greentea
// is number 3 on page 3 and cookie number 4 on page 2, so neither can be worked out from the
// other. Strawberry has no table_item, so a reader must check that field for null. The crush words
// ("choco", "green", "strawbery") differ from word because they are parts of frame file names,
// where the spelling has to match.
const std::array<flavour, 5> table{{
    {.number = 1,
     .word = "vanilla",
     .strip_page = 0,
     .card = "iceream_level_venilla.png",
     .shelf_picture = "vanilla.png",
     .shelf_area = "panel_vanilla.png",
     .list_panel = "vanila_item_panel.png",
     .sign_scoop = "sign_scoop_vanilla.png",
     .recipe_scoop = "recipe_scoop_vanilla.png",
     .bowl_layer = "vanilla_bowl.png",
     .table_item = "vanilla_bottle_01.png",
     .machine_bowl = "machine_icecreem_04.png",
     .pour_from = 10,
     .crush = "vanilla"},
    {.number = 2,
     .word = "chocolate",
     .strip_page = 1,
     .card = "iceream_level_choclate.png",
     .shelf_picture = "chocolate.png",
     .shelf_area = "panel_chocolate.png",
     .list_panel = "chocolate_item_panel.png",
     .sign_scoop = "sign_scoop_chocolate.png",
     .recipe_scoop = "recipe_scoop_chocolate.png",
     .bowl_layer = "chocolate_01.png",
     .table_item = "chocolate_box.png",
     .machine_bowl = "machine_icecreem_05.png",
     .pour_from = 13,
     .crush = "choco"},
    {.number = 3,
     .word = "greentea",
     .strip_page = 3,
     .card = "iceream_level_greentea.png",
     .shelf_picture = "greentea.png",
     .shelf_area = "panel_greentea.png",
     .list_panel = "greentea_item_panel.png",
     .sign_scoop = "sign_scoop_greentea.png",
     .recipe_scoop = "recipe_scoop_greentea.png",
     .bowl_layer = "greentea_flavor.png",
     .table_item = "greentea_box.png",
     .machine_bowl = "machine_icecreem_02.png",
     .pour_from = 4,
     .crush = "green"},
    {.number = 4,
     .word = "cookie",
     .strip_page = 2,
     .card = "iceream_level_coockie.png",
     .shelf_picture = "cookie.png",
     .shelf_area = "panel_cookie.png",
     .list_panel = "cookie_item_panel.png",
     .sign_scoop = "sign_scoop_cookie.png",
     .recipe_scoop = "recipe_scoop_cookie.png",
     .bowl_layer = "cookies_01.png",
     .table_item = "cookie_box.png",
     .machine_bowl = "machine_icecreem_01.png",
     .pour_from = 1,
     .crush = "cookie"},
    {.number = 5,
     .word = "strawberry",
     .strip_page = 4,
     .card = "iceream_level_strwberry.png",
     .shelf_picture = "strawberry.png",
     .shelf_area = "panel_strawberry.png",
     .list_panel = "strawberry_item_panel.png",
     .sign_scoop = "sign_scoop_strawberry.png",
     .recipe_scoop = "recipe_scoop_strawberry.png",
     .bowl_layer = "_strawberry.png",
     .table_item = nullptr,
     .machine_bowl = "machine_icecreem_03.png",
     .pour_from = 7,
     .crush = "strawbery"},
}};

} // namespace

// The reference is to static storage, so it and pointers to its rows stay good for the whole run.
const std::array<flavour, 5>& flavours() {
    return table;
}

// The number field is compared, not used as an index: 1 finds the row at index 0, while 0 or 6
// matches no row and ends in null.
const flavour* flavour_numbered(int number) {
    for (const flavour& f : table)
        if (f.number == number) return &f;
    return nullptr;
}

// The whole word must match, letter case included: "chocolate" finds its row, but its crush word
// "choco" gives null.
const flavour* flavour_named(std::string_view word) {
    for (const flavour& f : table)
        if (word == f.word) return &f;
    return nullptr;
}

// The state is read anew at each call, so a pointer kept from before does not follow a later
// choice.
const flavour* chosen_flavour() {
    return flavour_numbered(state::level_choose);
}

} // namespace scoop
