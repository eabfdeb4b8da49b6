// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The five flavours, each written once: its number (what the game state keeps as the chosen
// flavour), its word (the start of its node names, mix frames and log lines), its card's page on
// the flavour choice's strip, and the pictures each stage loads for it. The screens, the demo and
// the tests all read them from here.
#pragma once

#include <array>
#include <string_view>

namespace scoop {

struct flavour {
    int number;       // 1 to 5, as the chosen flavour is kept
    const char* word; // "<word>_picture" on the flavour choice, the shelf item's word, ...
    int strip_page;   // the page of its card on the flavour choice's strip, from 0

    // The flavour choice.
    const char* card;
    // The market: its item on the shelf, the shelf's hit area, the shopping list and the scoop
    // on the shop sign's cone.
    const char* shelf_picture;
    const char* shelf_area;
    const char* list_panel;
    const char* sign_scoop;
    // The mixing: the scoop on the recipe card's cone, its layer in the bowl and the item on the
    // table (none where the flavour comes as berries of their own).
    const char* recipe_scoop;
    const char* bowl_layer;
    const char* table_item;
    // The machine: the bowl's mix, the number of its first pour frame, and the words of its
    // crush and cream frames ("<crush>_crush_01.png", "cream_<word>_01.png").
    const char* machine_bowl;
    int pour_from;
    const char* crush;
};

// The five, by number.
const std::array<flavour, 5>& flavours();
// The flavour of a number, or null for a number outside 1-5.
const flavour* flavour_numbered(int number);
// The flavour of a word, or null for a word that is none of the five.
const flavour* flavour_named(std::string_view word);
// The chosen flavour (the game state's), or null when it is none of the five.
const flavour* chosen_flavour();

} // namespace scoop
