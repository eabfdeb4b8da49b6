// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The language chooser: a popup over the main menu with the eleven languages. A choice is
// stored and shown at once by a new main menu. It is also where the game asks the host for the
// banner scale.
#pragma once

#include "game/screen_frame.h"

namespace engine {
class menu;
class menu_item_image;
} // namespace engine

namespace scoop {

class LanguageSelection : public screen<LanguageSelection> {
public:
    LanguageSelection() : screen("LanguageSelection", 0) {}
    bool init();

    // The callback of every button of the chooser, by the button's tag.
    void Button_TouchMethod(engine::menu_item_image* button);

    // Shown over the menu: not yet closed.
    bool is_open() const { return open_; }
    // Open and in the way: its backdrop takes the taps meant for the menu under it. A chooser
    // squashed flat (the host answered a banner scale of nothing) takes none.
    bool covers_the_menu() const { return open_ && within_reach(*backdrop_item); }
    // While open: the close button (the way back to the menu) and the languages, once they show.
    std::vector<tappable> tappables() const override;

    static constexpr int language_count = 11;
    static constexpr int tag_close = 420;
    static constexpr int tag_backdrop = 1000;

private:
    engine::menu_item_image* backdrop_item = nullptr;
    engine::menu* backdrop_menu = nullptr;
    engine::menu_item_image* close_item = nullptr;
    engine::menu* close_menu = nullptr;
    engine::menu_item_image* language_items[20] = {};
    engine::menu* language_menus[20] = {};
    bool open_ = true;
};

} // namespace scoop
