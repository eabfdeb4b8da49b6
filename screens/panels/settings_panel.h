// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
// The fold-out settings row: one settings button that unfolds four more in a row (sound on and
// off, share, more games, and the way back or rating). The in-game panel of the four stages and
// the home panel of the main menu are this one design with two sets of values.
#pragma once

#include "game/screen_frame.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {
class menu;
class menu_item_image;
} // namespace engine

namespace scoop {

class settings_panel : public screen_frame {
public:
    // A scale of the button's uniform design scale held for some seconds, one step of a bounce.
    struct bounce_step {
        float factor;
        float seconds;
    };
    // Which way the row unfolds (the numbers are the panel's slide_direction).
    enum class unfolding { upwards = 2, to_the_right = 3 };
    // What slot 2 does: lead back to the flavour choice, or ask for a rating.
    enum class second_button { way_back, rate };
    // Whether the settings button turns half round as the row unfolds and folds.
    enum class settings_turn { stays, turns };
    // How many taps a share sounds: the panel's own, or a second one of the share button's.
    enum class share_sound { once, twice };
    // What tells the two panels apart.
    struct design_values {
        const char* class_name;
        unfolding unfolds;
        engine::vec2 place;         // design point of every menu
        const char* second_picture; // slot 2: the way back to the flavour choice, or rating
        second_button second;
        settings_turn settings_button;
        share_sound share;
        std::vector<bounce_step> bounces[6]; // by tag 2-5; empty: none
    };

    bool init();

    // The callback of all five buttons, told apart by their tag.
    void panel_clicked(engine::menu_item_image* button);
    // Makes the whole panel deaf, or not.
    void panel_desable(float);
    void panel_enable(float);
    // Leads to the flavour choice (the in-game panel's menu button).
    void goto_levelScreen(float);

    // The row is unfolded (or unfolding).
    bool is_open() const { return is_open_; }
    // The settings button, and the four of the row while it is unfolded; nothing while the panel
    // is deaf. None of them leads the stage on.
    std::vector<tappable> tappables() const override;

protected:
    explicit settings_panel(const design_values& values);

private:
    void slide_row(bool out);
    void bounce(engine::menu_item_image& button, const std::vector<bounce_step>& steps);
    void toggle_sound(engine::menu_item_image& button);
    const design_values& values_;
    int button_count = 0;
    bool is_open_ = false;
    int slide_direction = 0;
    engine::menu_item_image* items[100] = {};
    engine::menu* menus[100] = {};
    // Where each slot stands in the unfolded row (0 under the settings button); -1 for a button
    // whose service the host has not, which is never shown, so the row closes up over it.
    int row_place[100] = {};
};

// The in-game panel of the market, the mixing, the machine and the decoration: top-left,
// unfolding to the right, with the way back to the flavour choice.
class Setting_Playarea : public screen<Setting_Playarea, settings_panel> {
public:
    Setting_Playarea();
    // A panel that goes with its scene clears the stage's global that held it.
    ~Setting_Playarea() override;
};

namespace state {

// The in-game settings panel of the market, the mixing, the machine and the decoration: set when
// that stage is built, null again once its scene (and the panel with it) is gone.
inline Setting_Playarea* Setting_Playarea = nullptr;
inline scoop::Setting_Playarea* Setting_Playarea_making = nullptr;
inline scoop::Setting_Playarea* Setting_Playarea_machine = nullptr;
inline scoop::Setting_Playarea* Setting_Playarea_decoration = nullptr;

// The four by name ("set" or null), for the dumps beside the game core's globals.
nlohmann::json panels_as_json();

} // namespace state

// The main menu's panel: bottom-right, unfolding upwards, with a rate button.
class Baby_setting_panel : public screen<Baby_setting_panel, settings_panel> {
public:
    Baby_setting_panel();
};

} // namespace scoop
