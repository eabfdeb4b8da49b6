// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "screens/panels/settings_panel.h"

#include "engine/action.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "game/AdmobHelper.h"
#include "game/game_state.h"
#include "game/stages.h"
#include "host/host_bridge.h"

#include <string>

namespace scoop {

namespace {

constexpr int tag_settings = 1, tag_second = 2, tag_sound = 3, tag_share = 4, tag_more = 5;

// clang-format off
const settings_panel::design_values in_game_panel{
    "Setting_Playarea",
    3,
    {60, 960},
    "Menu-Button.png",
    false,
    true,
    false,
    {{}, {}, {{0.9f, 0.2f}, {1.0f, 0.2f}}, {}, {{0.5f, 0.2f}, {1.0f, 0.2f}},
     {{0.5f, 0.3f}, {1.0f, 0.3f}, {1.0f, 0.2f}}},
};
// clang-format on

// clang-format off
const settings_panel::design_values home_panel{
    "Baby_setting_panel",
    2,
    {700, 200},
    "Rate-Us.png",
    true,
    false,
    true,
    {{},
     {},
     {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}},
     {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}},
     {{0.5f, 0.2f}, {1.0f, 0.2f}},
     {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.0f, 0.2f}}},
};
// clang-format on

const char* sound_picture() {
    return state::is_music_on ? "Sound-On.png" : "Sound-Off.png";
}

} // namespace

Setting_Playarea::Setting_Playarea() : screen(in_game_panel) {}
Baby_setting_panel::Baby_setting_panel() : screen(home_panel) {}

settings_panel::settings_panel(const design_values& values)
    : screen_frame(values.class_name, 0), values_(values) {}

bool settings_panel::init() {
    read_window_size();
    button_count = 5;
    slide_direction = values_.slide_direction;

    const char* pictures[6] = {nullptr,         "Setting-Button.png",    values_.second_picture,
                               sound_picture(), "main_Share-Button.png", "More.png"};
    // The settings button is made last, so that it is drawn over the others folded under it.
    for (int slot : {2, 3, 4, 5, 1}) {
        auto button = engine::menu_item_image::create(
            pictures[slot], pictures[slot],
            [this](engine::menu_item_image* b) { panel_clicked(b); });
        button->set_name("items[" + std::to_string(slot) + "]");
        button->set_tag(slot);
        button->set_scale(uniform_scale() * (slot == tag_settings ? 1.2f : 1.0f));
        auto holder = engine::menu::create();
        holder->set_position(design(values_.place.x, values_.place.y));
        items[slot] = holder->add_child(std::move(button));
        menus[slot] = add_named(std::move(holder), "menus[" + std::to_string(slot) + "]", 100);
    }

    // A button whose service the host has not is left out of the row, which closes up over it.
    const bool offered[6] = {false,
                             true,
                             !values_.second_is_rate || host::offers(host::operation::rate),
                             true,
                             host::offers(host::operation::share),
                             host::offers(host::operation::more_games)};
    int place = 0;
    for (int slot = 1; slot <= button_count; ++slot) {
        row_place[slot] = offered[slot] ? place++ : -1;
        if (!offered[slot]) {
            menus[slot]->set_visible(false);
            menus[slot]->set_enabled(false);
        }
    }

    // Every panel built re-applies the sound switch, which outlives the panels.
    engine::sound_engine& sound = director().sound();
    if (!state::is_music_on) {
        sound.set_effects_volume(0);
        sound.set_music_volume(0);
    } else {
        sound.set_music_volume(0.5f);
        sound.set_effects_volume(1.0f);
        sound.resume_music();
    }
    return true;
}

void settings_panel::panel_clicked(engine::menu_item_image* button) {
    const int tag = button->tag();
    panel_desable(0);
    schedule_once(&settings_panel::panel_enable, 1.0f);
    play_effect("tap_sound.mp3");

    switch (tag) {
    case tag_settings:
        is_open_ = !is_open_;
        if (values_.settings_button_turns)
            button->run_action(engine::sequence(
                engine::delay(0), engine::rotate_by(0.5f, is_open_ ? 180.0f : -180.0f)));
        slide_row(is_open_);
        break;
    case tag_second:
        bounce(*button, values_.bounces[tag]);
        if (values_.second_is_rate) {
            engine::log("RATE US");
            AdmobHelper::rateUs();
        } else {
            schedule_once(&settings_panel::goto_levelScreen, 0.5f);
        }
        break;
    case tag_sound:
        bounce(*button, values_.bounces[tag]);
        toggle_sound(*button);
        break;
    case tag_share:
        if (values_.share_taps_twice) play_effect("tap_sound.mp3");
        bounce(*button, values_.bounces[tag]);
        AdmobHelper::shareApp();
        break;
    case tag_more:
        bounce(*button, values_.bounces[tag]);
        engine::log("More_games");
        AdmobHelper::moreGames();
        break;
    default:
        break;
    }
}

std::vector<tappable> settings_panel::tappables() const {
    std::vector<tappable> out;
    if (!menus[tag_settings]->enabled()) return out;
    auto add = [&](int slot) {
        if (row_place[slot] >= 0 && within_reach(*items[slot]))
            out.push_back({items[slot], tappable::kind::button, {}, false});
    };
    // Folded, the row lies under the settings button. Unfolded, it reads away from the button to
    // the right, or down towards it when it unfolds upwards.
    if (!is_open_) {
        add(tag_settings);
    } else if (slide_direction == 2) {
        for (int slot = button_count; slot >= 1; --slot)
            add(slot);
    } else {
        for (int slot = 1; slot <= button_count; ++slot)
            add(slot);
    }
    return out;
}

void settings_panel::slide_row(bool out) {
    const float sign = out ? 1.0f : -1.0f;
    for (int i = 1; i <= button_count; ++i) {
        if (row_place[i] < 0) continue;
        const auto place = static_cast<float>(row_place[i]);
        const float step = 120.0f * place * sign;
        const engine::vec2 by = slide_direction == 2 ? engine::vec2{0, step * scale_y}
                                                     : engine::vec2{step * scale_x, 0};
        const float seconds = 0.5f + 0.2f * place;
        // Relative moves: a fold started while the unfold still runs ends where the row began.
        menus[i]->run_action(engine::sequence(engine::delay(0),
                                              engine::ease_back_out(engine::move_by(seconds, by))));
    }
}

void settings_panel::bounce(engine::menu_item_image& button,
                            const std::vector<bounce_step>& steps) {
    if (steps.empty()) return;
    std::vector<engine::action_ptr> parts;
    for (const auto& s : steps)
        parts.push_back(engine::scale_to(s.seconds, s.factor * uniform_scale()));
    button.run_action(engine::sequence_of(std::move(parts)));
}

void settings_panel::toggle_sound(engine::menu_item_image& button) {
    engine::sound_engine& sound = director().sound();
    state::is_music_on = !state::is_music_on;
    button.set_normal_picture(sound_picture());
    button.set_selected_picture(sound_picture());
    if (state::is_music_on) {
        sound.set_effects_volume(1.0f);
        sound.set_music_volume(0.5f);
        play_effect("tap_sound.mp3");
    } else {
        sound.set_effects_volume(0);
        sound.set_music_volume(0);
    }
}

void settings_panel::panel_desable(float) {
    for (int i = 1; i <= button_count; ++i)
        menus[i]->set_enabled(false);
}

void settings_panel::panel_enable(float) {
    for (int i = 1; i <= button_count; ++i)
        menus[i]->set_enabled(row_place[i] >= 0);
}

void settings_panel::goto_levelScreen(float) {
    open_flavour_choice();
}

} // namespace scoop
